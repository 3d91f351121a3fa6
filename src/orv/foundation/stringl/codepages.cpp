/*
 * Spells out special letters and converts between two code pages, each through a table. One string
 * of 128 entries serves both directions: WinAnsiString uses the byte as an index, OEMString
 * searches for the byte and turns its index back into one. Both leave ASCII alone and keep one
 * byte per character, whereas ExpandDiphtongs may change the length and has no limit.
 */
#include <orv/foundation/stringl.h>
#include <orv/runtime/utf8.h>

#include <algorithm>

namespace orv {
namespace {

constexpr std::size_t kMaxConverted = 255;
constexpr unsigned char kFirstNonAscii = 128;

// The bytes 128..255 of code page 850 in Windows-1252. The question marks are mostly box drawings.
constexpr std::string_view kOemAsAnsi =
    "\xC7\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5"
    "\xC9\xE6\xC6\xF4\xF6\xF2\xFB\xF9\xFF\xD6\xDC\xF8\xA3\xD8\xD7\x83"
    "\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA\xBF\xAE\xAC\xBD\xBC\xA1\xAB\xBB"
    "\x3F\x3F\x3F\x3F\x3F\xC1\xC2\xC0\xA9\x3F\x3F\x3F\x3F\xA2\xA5\x3F"
    "\x3F\x3F\x3F\x3F\x3F\x3F\xE3\xC3\x3F\x3F\x3F\x3F\x3F\x3F\x3F\xA4"
    "\xF0\xD0\xCA\xCB\xC8\x3F\xCD\xCE\xCF\x3F\x3F\x3F\x3F\xA6\xCC\x3F"
    "\xD3\xDF\xD4\xD2\xF5\xD5\xB5\xFE\xDE\xDA\xDB\xD9\xFD\xDD\xAF\xB4"
    "\xAD\xB1\x3F\xBE\xB6\xA7\xF7\xB8\xB0\xA8\xB7\xB9\xB3\xB2\x3F\xA0";

// One letter in both encodings with its replacements. The two differ only for capitals, whose
// second letter follows the case of the text.
struct Spelling {
    std::string_view ansi;
    std::string_view utf8;
    std::string_view beforeLowerCase;
    std::string_view otherwise;
};

constexpr Spelling kSpellings[] = {
    {"\xE4", "\xC3\xA4", "ae", "ae"}, {"\xF6", "\xC3\xB6", "oe", "oe"}, {"\xFC", "\xC3\xBC", "ue", "ue"},
    {"\xC4", "\xC3\x84", "Ae", "AE"}, {"\xD6", "\xC3\x96", "Oe", "OE"}, {"\xDC", "\xC3\x9C", "Ue", "UE"},
    {"\xDF", "\xC3\x9F", "ss", "ss"}, {"\xB5", "\xC2\xB5", "u", "u"},
};

template <class Convert>
std::string ConvertUpperHalf(std::string_view text, Convert convert) {
    std::string converted(text.substr(0, kMaxConverted));
    for (char& c : converted) {
        // Where char is signed, bytes from 128 up are negative, so the comparison needs the cast.
        if (static_cast<unsigned char>(c) >= kFirstNonAscii) c = convert(c);
    }
    return converted;
}

}  // namespace

std::string ExpandDiphtongs(std::string_view text) {
    // The encoding is chosen once for the whole text, as a pointer to the column that the search
    // below compares.
    const auto letter = detail::IsUtf8(text) ? &Spelling::utf8 : &Spelling::ansi;
    std::string expanded;
    while (!text.empty()) {
        const auto* spelling = std::ranges::find_if(
            kSpellings, [&](std::string_view bytes) { return text.starts_with(bytes); }, letter);
        if (spelling == std::end(kSpellings)) {
            expanded += text.front();
            text.remove_prefix(1);
        } else {
            text.remove_prefix((spelling->*letter).size());
            // A byte that UpperCase would change is a lower-case letter. In Öl the l gives Oe,
            // while a final Ö gives OE.
            const bool lowerCaseFollows = !text.empty() && text.front() != UpperCase(text.front());
            expanded += lowerCaseFollows ? spelling->beforeLowerCase : spelling->otherwise;
        }
    }
    return expanded;
}

std::string WinAnsiString(std::string_view text) {
    // Only bytes from 128 up arrive here, so the index lies in 0..127; byte 130 reads entry 2.
    return ConvertUpperHalf(text, [](unsigned char c) { return kOemAsAnsi[c - kFirstNonAscii]; });
}

std::string OEMString(std::string_view text) {
    return ConvertUpperHalf(text, [](char c) {
        // A real question mark is ASCII and never gets here, so the search cannot hit the table's
        // placeholders. Index 2 gives byte 130.
        const std::size_t index = kOemAsAnsi.find(c);
        return index == std::string_view::npos ? '?' : static_cast<char>(kFirstNonAscii + index);
    });
}

}  // namespace orv
