/*
 * Splits UTF-8 text by its lead bytes, with one helper for both counting and cutting, so that the
 * two agree on where a character ends even in malformed text.
 */
#include <orv/gui/grid/celltext.h>

#include <algorithm>
#include <bit>

namespace orv::detail {
namespace {

std::size_t FirstCharacterSize(std::string_view text) {
    const auto leadingOnes = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)); };
    const std::size_t size = leadingOnes(text.front());
    // A lead byte of 0xE2 has three leading ones and announces three bytes. ASCII has none and a
    // stray continuation byte has one, so both stand alone, as does a sequence that the end of the
    // text cuts short.
    if (size < 2 || size > 4 || size > text.size()) return 1;
    const auto continues = [&](char byte) { return leadingOnes(byte) == 1; };
    return std::ranges::all_of(text.substr(1, size - 1), continues) ? size : 1;
}

}  // namespace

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

}  // namespace orv::detail
