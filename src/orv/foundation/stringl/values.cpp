/*
 * Turns numbers, truth values and times of day into text. `FormatData` picks fixed or exponent
 * form by magnitude, handing the latter to `strff`, which adds zero filling for negative widths.
 * `TimeString` splits its seconds into whole units and takes the decimals separately from
 * `Hundredths`, cutting both rather than rounding.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace orv {
namespace {

// The magnitudes that `FormatData` shows in fixed form, by the number of decimals.
constexpr struct {
    long double lowest;
    long double highest;
} kFixedRanges[] = {
    {1, 999999999},       {0.1L, 9999999.9L},    {0.01L, 999999.99L},
    {0.001L, 99999.999L}, {0.0001L, 9999.9999L}, {1e-5L, 999.99999L},
    {1e-6L, 99.999999L},  {1e-7L, 9.9999999L},   {1e-8L, 0.99999999L},
};

// Indexed by the `format` of `BoolToStr`; the first pair also serves formats outside the table.
constexpr struct {
    const char* yes;
    const char* no;
} kBooleanTexts[] = {{"TRUE", "FALSE"}, {"T", "F"}, {".T.", ".F."}, {"1", "0"}, {"-1", "0"}, {"FF", "00"}};

// Needs at least one character that is not a blank. "  -5" becomes "00-5", and the swap then
// brings the sign to the front: "-005".
void FillWithZeros(std::string& text) {
    const std::size_t blanks = text.find_first_not_of(' ');
    text.replace(0, blanks, blanks, '0');
    if (text[blanks] == '-') std::swap(text[0], text[blanks]);
}

// The first two decimals of `seconds` as it reads in decimal, cut. The binary value of 0.29 lies a little
// below 29 hundredths, so they are taken from the shortest text that reads back as the value.
std::string Hundredths(double seconds) {
    // The fixed form of the largest double has 309 digits.
    std::array<char, 400> text{};
    const char* end = std::to_chars(text.begin(), text.end(), seconds, std::chars_format::fixed).ptr;
    const std::string_view written(text.data(), end);
    const std::size_t point = written.find('.');
    std::string decimals(point == std::string_view::npos ? "" : written.substr(point + 1, 2));
    // Fills up what the shortest form leaves out: 0.5 gives "5" and then "50", and 7 has no point
    // at all and gives "00".
    return decimals.append(2 - decimals.size(), '0');
}

}  // namespace

std::string strff(long double x, int width, int decimals) {
    // The smallest `int` has no positive counterpart, so it is raised by one before `std::abs`.
    const int field = std::abs(std::max(width, -std::numeric_limits<int>::max()));
    std::string text = decimals == -2 ? detail::ShortExponentForm(x, field) : StrReal(x, field, decimals);
    // Infinities and NaN are kept as they are, since zeros in front of their names would make no
    // sense.
    if (width < 0 && std::isfinite(x)) FillWithZeros(text);
    return text;
}

std::string FormatData(double x, int width, int decimals) {
    if (decimals >= 0 && decimals < std::ssize(kFixedRanges)) {
        const auto [lowest, highest] = kFixedRanges[decimals];
        // Zero lies below every `lowest` and needs its own test. With 2 decimals, 0.005 is under
        // 0.01 and goes to the exponent form; NaN fails both comparisons and goes there too.
        if (x == 0 || (lowest <= std::abs(x) && std::abs(x) <= highest)) return StrReal(x, width, decimals);
    }
    // The exponent form gets a field wider by 6; the `std::min` keeps that addition from
    // overflowing.
    return strff(x, std::min(width, std::numeric_limits<int>::max() - 6) + 6, -2);
}

std::string BoolToStr(bool value, int format) {
    const auto& texts = kBooleanTexts[format >= 0 && format < std::ssize(kBooleanTexts) ? format : 0];
    return value ? texts.yes : texts.no;
}

std::string TimeString(double seconds, std::uint8_t format) {
    // Written so that NaN, for which the comparison is false, becomes 0 just as negative values
    // do.
    seconds = seconds > 0 ? seconds : 0;
    const auto whole = Trunc<std::int64_t>(seconds);
    // Hours are not wrapped at 24: 90000 seconds give 25.
    const std::int64_t hours = whole / 3600;
    const std::string hh = FormatInteger(hours, 2);
    const std::string mm = FormatInteger(whole / 60 % 60, 2);
    const std::string ss = FormatInteger(whole % 60, 2);
    const std::string hundredths = Hundredths(seconds);
    switch (format) {
        case 0: return hh + ':' + mm + ':' + ss + '.' + hundredths;
        case 1: return hh + ':' + mm + ':' + ss;
        case 2: return StrReal(hours, 2, 0) + 'h' + mm;
        case 3: return StrReal(hours, 2, 0) + 'h' + mm + '\'' + ss + '"';
        case 4: return hh + ':' + mm;
        case 5: {
            // Hour 0 reads 12 with an "a", hour 12 stays 12 with a "p", and hour 13 becomes 1 with
            // a "p".
            const std::int64_t dial = hours == 0 ? 12 : hours > 12 ? hours - 12 : hours;
            return StrReal(dial, 2, 0) + ':' + mm + (hours < 12 ? 'a' : 'p');
        }
        default: return {};
    }
}

}  // namespace orv
