/*
 * Conversions and comparisons go byte by byte through the character functions of text.h, so bytes
 * beyond ASCII count as they are.
 */
#include <orv/runtime/text.h>

#include <algorithm>

namespace orv {

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerCase(c);
    return result;
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperCase(c);
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

bool EndsText(std::string_view text, std::string_view ending) {
    // The size test comes first, as the subtraction would wrap around for a longer ending.
    return text.size() >= ending.size() && SameText(text.substr(text.size() - ending.size()), ending);
}

int CompareText(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return static_cast<unsigned char>(LowerCase(c)); };
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, lower, lower);
    // A text that has ended counts as -1, below every byte: "ab" against "abc" gives -1 - 99 =
    // -100, and equal texts give 0.
    return (inA == a.end() ? -1 : lower(*inA)) - (inB == b.end() ? -1 : lower(*inB));
}

std::string_view Trim(std::string_view text) {
    // Taken as unsigned, bytes from 0x80 up are not mistaken for blanks where char is signed.
    const auto isSpace = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string PadLeft(std::string text, int width, char filler) {
    // The signed size lets a negative width leave the text alone.
    if (std::ssize(text) < width) text.insert(0, width - text.size(), filler);
    return text;
}

}  // namespace orv
