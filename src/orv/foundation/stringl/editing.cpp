/*
 * Searches, replaces, trims, pads and splits text, mostly by building a new string and leaving the
 * argument as it was. The searching functions go through `Find`, which works with offsets from 0,
 * while callers see positions from 1 with 0 for "not found". Left, centred and right alignment
 * share `Aligned`. `ReadLnString` is the one that carries state between calls, in the caller's
 * `pos`.
 */
#include <orv/foundation/stringl.h>
#include <orv/runtime/text.h>

#include <algorithm>

namespace orv {
namespace {

constexpr auto npos = std::string_view::npos;

// The index of the first `subStr` at or after `from`, or `npos`; an empty one is never found.
std::size_t Find(std::string_view subStr, std::string_view text, std::size_t from, bool ignoreCase) {
    // An empty `subStr` must fail here: callers step on by its size, so a hit of length 0 would
    // keep their loops at the same place. The second test keeps `text.begin() + from` within the
    // text.
    if (subStr.empty() || from > text.size()) return npos;
    if (!ignoreCase) return text.find(subStr, from);
    const auto found = std::search(text.begin() + from, text.end(), subStr.begin(), subStr.end(),
                                   [](char a, char b) { return LowerCase(a) == LowerCase(b); });
    return found == text.end() ? npos : found - text.begin();
}

// `text` in a field of `length` characters, with `halvesInFront` halves of the blanks before it.
std::string Aligned(std::string_view text, std::size_t length, int halvesInFront) {
    text = text.substr(0, length);
    std::string field(length, ' ');
    // With "abc" in a field of 10 there are 7 blanks: 0 halves put none in front, 1 half puts 7 /
    // 2 = 3 in front and 4 behind, 2 halves put all 7 in front.
    std::ranges::copy(text, field.begin() + (length - text.size()) * halvesInFront / 2);
    return field;
}

}  // namespace

// Occurrences do not overlap, since the search resumes behind the last hit: the second "aa" in
// "aaaa" is at 3. A `startAt` below 1 counts as 1, and an `nth` below 1 gives 0.
int NumberedPos(std::string_view subStr, std::string_view text, int startAt, int nth, bool ignoreCase) {
    std::size_t from = std::max(startAt, 1) - 1;
    for (; nth >= 1; --nth) {
        const std::size_t found = Find(subStr, text, from, ignoreCase);
        if (found == npos) break;
        if (nth == 1) return static_cast<int>(found) + 1;
        from = found + subStr.size();
    }
    return 0;
}

// Scans from the left without overlap and keeps the latest hit, so "aa" in "aaa" gives 1.
int PosLast(std::string_view subStr, std::string_view text) {
    int last = 0;
    std::size_t found = Find(subStr, text, 0, false);
    for (; found != npos; found = Find(subStr, text, found + subStr.size(), false)) {
        last = static_cast<int>(found) + 1;
    }
    return last;
}

int CountCharInString(char c, std::string_view text, bool caseSensitive) {
    return static_cast<int>(std::ranges::count_if(
        text, [&](char other) { return caseSensitive ? other == c : UpperCase(other) == UpperCase(c); }));
}

bool TestAllChar(std::string_view text, char c) {
    return !text.empty() && text.find_first_not_of(c) == npos;
}

std::string ReplaceCharInString(std::string_view text, char oldChar, char newChar) {
    std::string result(text);
    std::ranges::replace(result, oldChar, newChar);
    return result;
}

std::string ReplaceStringInString(std::string_view text, std::string_view oldStr, std::string_view newStr,
                                  bool ignoreCase) {
    std::string result;
    // Each round searches only what is left of `text`, never what was already put into `result`.
    // So replacing "a" by "aa" comes to an end.
    for (std::size_t found; (found = Find(oldStr, text, 0, ignoreCase)) != npos;) {
        result.append(text.substr(0, found)).append(newStr);
        text.remove_prefix(found + oldStr.size());
    }
    return result.append(text);
}

std::string RemoveCharInString(std::string_view text, char c) {
    std::string result(text);
    std::erase(result, c);
    return result;
}

std::string RemoveControlChars(std::string_view text) {
    std::string result(text);
    std::erase_if(result, IsControl);
    return result;
}

std::string ReduceStringToAZ09(std::string_view text) {
    std::string result(text);
    std::ranges::replace_if(
        result, [](char c) { return !IsDigitLetter(c); }, '_');
    return result;
}

std::string StripLTBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == npos) return {};
    // `first` has shown that there is a non-blank character, so `find_last_not_of` cannot return
    // `npos` here.
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// The last character stays even if it is a blank: a text of blanks only becomes one blank, where
// `StripLTBlanks` returns an empty string.
std::string StripLeadingBlanks(std::string_view text) {
    while (text.size() > 1 && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

std::string StripTrailingBlanks(std::string_view text) {
    while (text.size() > 1 && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

std::string EnsureTrailingChar(char c, std::string_view text) {
    std::string result(text);
    // An empty text stays empty and gets no `c`; `back()` would not be valid on it either.
    if (!text.empty() && text.back() != c) result += c;
    return result;
}

std::string EnsureTrailingBkSlash(std::string_view text) {
    return EnsureTrailingChar('\\', text);
}

std::string LeftString(std::string_view text, std::uint8_t length) {
    return Aligned(text, length, 0);
}

std::string CenterString(std::string_view text, std::uint8_t length) {
    return Aligned(text, length, 1);
}

std::string RightString(std::string_view text, std::uint8_t length) {
    return Aligned(text, length, 2);
}

std::string AbbrevString(std::string_view text, int maxLength) {
    if (std::ssize(text) <= maxLength) return std::string(text);
    // The two dots count towards the limit: "abcdefg" with a limit of 5 becomes "abc..". A limit
    // below 2 still gives both dots.
    return std::string(text.substr(0, std::max(maxLength, 2) - 2)) + "..";
}

std::string MultiChar(char c, int count) {
    // A count of 0 or less still gives one character, and 255 is the most.
    return std::string(std::clamp(count, 1, 255), c);
}

// Call it again with the same `pos` to get line after line. `endOfString` becomes true only when
// the text runs out before a line end is met, so a text that closes with a line end yields one
// more, empty line.
std::string ReadLnString(std::string_view text, int& pos, bool& endOfString, int mode) {
    std::string line;
    char previous = 0;
    endOfString = false;
    for (pos = std::max(pos, 1); pos <= std::ssize(text);) {
        // `pos` moves on before the character is judged, so after a return it already stands
        // behind the line end.
        const char c = text[pos++ - 1];
        if (EndsLine(c, previous, mode)) return line;
        if (!IsControl(c)) line += c;
        // Control characters are left out of the line but still remembered, because `EndsLine`
        // judges a character together with the one before it.
        previous = c;
    }
    endOfString = true;
    return line;
}

}  // namespace orv
