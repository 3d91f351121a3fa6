/*
 * Cuts texts by the number of leading one bits in each byte. The other functions advance by
 * FirstCharacterSize, which returns at least 1, so their loops move on even through broken
 * sequences.
 */
#include <orv/runtime/utf8.h>

#include <algorithm>
#include <bit>

namespace orv::detail {
namespace {

constexpr std::size_t kLongestSequence = 4;

// 0 for ASCII, 1 inside a sequence, and its length at its start.
std::size_t LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

std::size_t FirstCharacterSize(std::string_view text) {
    const std::size_t size = LeadingOnes(text.front());
    // An incomplete sequence falls apart into single bytes: E2 82 announces three bytes but has
    // two, so it counts as two characters.
    if (size < 2 || size > kLongestSequence || size > text.size()) return 1;
    const auto continues = [](char byte) { return LeadingOnes(byte) == 1; };
    return std::ranges::all_of(text.substr(1, size - 1), continues) ? size : 1;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t size = FirstCharacterSize(text);
        // A single byte with leading ones is a stray or incomplete part of a sequence.
        if (size == 1 && LeadingOnes(text.front()) > 0) return false;
        text.remove_prefix(size);
    }
    return true;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(FirstCharacterSize(text));
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::size_t size = 0;
    for (; count > 0 && size < text.size(); --count) size += FirstCharacterSize(text.substr(size));
    return text.substr(0, size);
}

std::string_view CharactersWithin(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    for (std::size_t size = 0;;) {
        // The text is longer than `bytes`, so some character must cross the limit and end the
        // loop. With 13 ASCII bytes, a three-byte character and a limit of 15, `next` goes from 13
        // to 16 and 13 bytes are kept.
        const std::size_t next = size + FirstCharacterSize(text.substr(size));
        if (next > bytes) return text.substr(0, size);
        size = next;
    }
}

}  // namespace orv::detail
