// String utilities: searching, replacing, trimming and filling, texts for numbers, Booleans and times, a
// few simple encodings, and the regular expressions of `TGrep`.
//
//     orv::NumberedPos("bc", "abcabc", 1, 2, false);   // 5, the second occurrence
//     orv::CenterString("ab", 6);                      // "  ab  "
//     orv::strff(-12.5, -8, 2);                        // "-0012.50"
//
// Strings are bytes, and positions count from 1, with 0 for "not found". A blank is the byte 32 and nothing
// else; letters and their cases are those of ASCII.
#pragma once

#include <orv/foundation/stringl/grep.h>
#include <orv/runtime/text.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orv {

// ---- Searching

/// The position of the `nth` occurrence of `subStr` at or after `startAt`. Occurrences do not overlap, and
/// an empty `subStr` has none.
int NumberedPos(std::string_view subStr, std::string_view text, int startAt, int nth, bool ignoreCase);

/// The position of the last occurrence as `NumberedPos` counts them: `aaa` holds `aa` once, at 1.
int PosLast(std::string_view subStr, std::string_view text);

/// The index, from 1, of the first string in `list` that equals `text`; 0 if none does.
template <class List = std::initializer_list<std::string_view>>
int StringIx(std::string_view text, const List& list) {
    int index = 0;
    for (const auto& entry : list) {
        ++index;
        if (text == entry) return index;
    }
    return 0;
}

/// How often `c` occurs in `text`.
int CountCharInString(char c, std::string_view text, bool caseSensitive);

/// Whether `text` consists of one or more `c` and nothing else.
bool TestAllChar(std::string_view text, char c);

// ---- Replacing and removing

/// `text` with every `oldChar` turned into `newChar`.
std::string ReplaceCharInString(std::string_view text, char oldChar, char newChar);

/// `text` with every `oldStr` replaced by `newStr`. What was inserted is not searched again.
std::string ReplaceStringInString(std::string_view text, std::string_view oldStr, std::string_view newStr,
                                  bool ignoreCase);

/// `text` without any `c`.
std::string RemoveCharInString(std::string_view text, char c);

/// `text` without the bytes below 32.
std::string RemoveControlChars(std::string_view text);

/// `text` with an underscore for every byte that is neither a letter nor a digit.
std::string ReduceStringToAZ09(std::string_view text);

// ---- Trimming and filling

/// `text` without leading and trailing blanks.
std::string StripLTBlanks(std::string_view text);

/// `text` without leading blanks. Of a text of blanks only, one is left.
std::string StripLeadingBlanks(std::string_view text);

/// `text` without trailing blanks. Of a text of blanks only, one is left.
std::string StripTrailingBlanks(std::string_view text);

/// `text` ending in `c`, unless it is empty.
std::string EnsureTrailingChar(char c, std::string_view text);

/// `text` ending in a backslash, unless it is empty.
std::string EnsureTrailingBkSlash(std::string_view text);

/// `text` left-aligned in exactly `length` characters; a longer text loses its end.
std::string LeftString(std::string_view text, std::uint8_t length);

/// `text` right-aligned in exactly `length` characters; a longer text loses its end.
std::string RightString(std::string_view text, std::uint8_t length);

/// `text` centred in exactly `length` characters, an odd blank going behind; a longer text loses its end.
std::string CenterString(std::string_view text, std::uint8_t length);

/// `text`, or if it is longer than `maxLength` its beginning and two points.
std::string AbbrevString(std::string_view text, int maxLength);

/// `count` (1..255) copies of `c`.
std::string MultiChar(char c, int count);

// ---- Character classes
// `IsDigit` and `IsLetter` come with `runtime/text.h`.

/// Whether `c` is a digit or a letter.
constexpr bool IsDigitLetter(char c) {
    return IsDigit(c) || IsLetter(c);
}

/// Whether `c` is a hexadecimal digit of either case.
constexpr bool IsHexChar(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// ---- Values as text

/// As `strf` of `math1.h`, in extended precision. A negative `width` fills the field with zeros.
std::string strff(long double x, int width, int decimals);

/// `x` with `decimals` (0..8) places if it fits nine digits and does not vanish in them; otherwise in the
/// exponent form of `strff`, six characters wider.
std::string FormatData(double x, int width, int decimals);

/// By `format`: 1 `T`/`F`, 2 `.T.`/`.F.`, 3 `1`/`0`, 4 `-1`/`0`, 5 `FF`/`00`, any other `TRUE`/`FALSE`.
std::string BoolToStr(bool value, int format);

/// A duration or time of day, cut and not rounded; the hundredths are the first two decimals of the value
/// as it reads in decimal, so 0.29 gives `.29`. By `format`: 0 `01:02:05.50`, 1 `01:02:05`, 2 ` 1h02`,
/// 3 ` 1h02'05"`, 4 `01:02`, 5 ` 1:02a` on the 12-hour clock; any other gives an empty text.
std::string TimeString(double seconds, std::uint8_t format);

// ---- Lines

/// Whether `c`, coming after `previous`, ends a line. By `mode`, lines end at: 0 LF, 1 CR, 2 either,
/// 3 LF CR, 4 CR LF; with any other mode they never do.
constexpr bool EndsLine(char c, char previous, int mode) {
    switch (mode) {
        case 0: return c == '\n';
        case 1: return c == '\r';
        case 2: return c == '\n' || c == '\r';
        case 3: return c == '\r' && previous == '\n';
        case 4: return c == '\n' && previous == '\r';
        default: return false;
    }
}

/// The line that begins at `pos`, without any control characters; `pos` moves behind its end (see
/// `EndsLine`). `endOfString` tells whether the text ran out first.
std::string ReadLnString(std::string_view text, int& pos, bool& endOfString, int mode);

// ---- Encodings

/// Up to 95 bytes as one printable line: a length character, then six bits a character. A longer text gives
/// an empty result.
std::string UUEncodeStr(std::string_view text);

/// The inverse of `UUEncodeStr`.
std::string UUDecodeStr(std::string_view line);

/// Draws a new substitution table for `Scramble` from `seed`. This reseeds `Random`.
void InitScramble(int seed);

/// Substitutes every byte but 0 by another. It hides a text from a glance and is no encryption. Until
/// `InitScramble` is called, the table is the same in every run.
std::string Scramble(std::string_view text);

/// The inverse of `Scramble`.
std::string DeScramble(std::string_view text);

/// Spells out the German umlauts, the sharp s and the micro sign: `Ärger` becomes `Aerger`, `ÄRGER` becomes
/// `AERGER`. The text is Windows-1252, or UTF-8 if all of it is valid as that.
std::string ExpandDiphtongs(std::string_view text);

/// The first 255 bytes of `text`, from code page 850 to Windows-1252. What has no counterpart becomes `?`.
std::string WinAnsiString(std::string_view text);

/// The first 255 bytes of `text`, from Windows-1252 to code page 850. What has no counterpart becomes `?`.
std::string OEMString(std::string_view text);

}  // namespace orv
