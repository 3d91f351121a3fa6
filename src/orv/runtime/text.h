// Byte strings without a locale: only the ASCII letters have a case.
#pragma once

#include <string>
#include <string_view>

namespace orv {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsLetter(char c) {
    return LowerCase(c) != UpperCase(c);
}

/// A byte below the blank: a tab, a line end or another control character.
constexpr bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

/// `text` with A..Z turned into a..z.
std::string LowerCase(std::string_view text);

/// `text` with a..z turned into A..Z.
std::string UpperCase(std::string_view text);

/// Whether two texts are equal but for case.
bool SameText(std::string_view a, std::string_view b);

/// Whether `text` ends in `ending` but for case.
bool EndsText(std::string_view text, std::string_view ending);

/// Compares the bytes of two texts as if they were in lower case: below 0 when `a` comes first.
int CompareText(std::string_view a, std::string_view b);

/// The part of `text` between its leading and trailing blanks and control characters.
std::string_view Trim(std::string_view text);

/// `text` behind as many of `filler` as bring it to `width` bytes. A longer text is not cut.
std::string PadLeft(std::string text, int width, char filler = ' ');

}  // namespace orv
