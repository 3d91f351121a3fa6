#include <orv/charts/common/drawitem.h>

#include <algorithm>
#include <bit>

namespace orv {

namespace {

/// The number of leading 1 bits: 0 for ASCII, 1 inside a UTF-8 character, its length at its start.
std::size_t LeadingOnes(char c) {
    return std::countl_one(static_cast<unsigned char>(c));
}

/// `cut`, or the start of the UTF-8 character that a cut there would split.
std::size_t CharacterBoundary(std::string_view text, std::size_t cut) {
    constexpr std::size_t kLongestCharacter = 4;
    std::size_t start = cut;
    while (cut - start < kLongestCharacter - 1 && LeadingOnes(text[start]) == 1) --start;
    return start + LeadingOnes(text[start]) > cut ? start : cut;
}

}  // namespace

ItemText& ItemText::operator=(std::string_view text) {
    length_ = text.size() > kCapacity ? CharacterBoundary(text, kCapacity) : text.size();
    std::copy_n(text.begin(), length_, bytes_.begin());
    return *this;
}

}  // namespace orv
