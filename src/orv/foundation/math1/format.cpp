/*
 * Turns integers and floating-point numbers into text of a set layout. The hexadecimal, octal and
 * binary forms share one digit loop, and the real-number forms are padded on the left through
 * `RightAligned`. In `StrReal` a negative number of decimals selects the exponent form; `strf`
 * takes -2 out beforehand for the variant with a two-digit exponent.
 */
#include <orv/foundation/math1.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <cmath>

namespace orv {
namespace {

// More than any long double has digits for; it keeps an absurd argument from exhausting the memory.
constexpr int kMaxField = 5000;

// What the exponent form holds beside the places after the point: "-1." and "E+0000".
constexpr int kExponentFormFrame = 9;
constexpr int kPlacesInNarrowField = 2;

std::string RightAligned(std::string text, int width) {
    return PadLeft(std::move(text), std::min(width, kMaxField));
}

// Works from the right on the unsigned bit pattern, so -1 in two hex digits is "FF", and higher
// digits that do not fit are dropped.
std::string LowestDigits(int value, int digits, int bitsPerDigit) {
    std::string text(digits, '0');
    auto bits = static_cast<std::uint32_t>(value);
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, bits >>= bitsPerDigit) {
        *digit = "0123456789ABCDEF"[bits & ((1U << bitsPerDigit) - 1)];
    }
    return text;
}

}  // namespace

std::string Hex(int value, std::uint8_t digits) {
    return LowestDigits(value, std::clamp<int>(digits, 1, 8), 4);
}

std::string Octal(int value, std::uint8_t digits) {
    return LowestDigits(value, std::clamp<int>(digits, 1, 8), 3);
}

std::string Bin(int value, std::uint8_t digits) {
    return LowestDigits(value, std::clamp<int>(digits, 1, 32), 1);
}

std::string Decimal(int value, std::uint8_t digits) {
    const int count = std::max<int>(digits, 1);
    // Widening to 64 bits gives even the lowest int an absolute value. Only the last `count`
    // digits are kept: -1234 with two digits gives "-34".
    const std::string all = FormatInteger(std::abs(std::int64_t{value}), count);
    return (value < 0 ? "-" : "") + all.substr(all.size() - count);
}

std::string StrReal(long double x, int width, int decimals) {
    if (decimals >= 0) return RightAligned(FormatFixed(x, std::min(decimals, kMaxField)), width);
    // A width of 15 leaves 15 - 9 = 6 places. A width of 9 or less still gets 2, so the text is
    // then 11 wide and exceeds its field.
    const int places =
        width > kExponentFormFrame ? std::min(width, kMaxField) - kExponentFormFrame : kPlacesInNarrowField;
    return RightAligned(FormatExponent(x, places + 1, 4),
                        std::isfinite(x) ? places + kExponentFormFrame : width);
}

std::string detail::ShortExponentForm(long double x, int width) {
    if (!std::isfinite(x)) return StrReal(x, width, -1);
    // The two extra columns make up for the two exponent digits erased below. Limiting the width
    // first keeps the addition from overflowing.
    std::string text = StrReal(x, std::min(width, kMaxField) + 2, -1);
    const std::size_t exponent = text.size() - 4;
    const bool fits = text.compare(exponent, 2, "00") == 0;
    text.erase(exponent, 2);
    return fits ? text : std::string(text.size(), '*');
}

std::string strf(double x, int width, int decimals) {
    return decimals == -2 ? detail::ShortExponentForm(x, width) : StrReal(x, width, decimals);
}

std::string MakeEFormat(double x, int width, int decimals) {
    width = std::clamp(width, 8, 40);
    decimals = std::clamp(decimals, 2, 15);
    if (!std::isfinite(x)) return StrReal(x, width, 0);
    const DecimalDigits number = DecimalDigits(x).RoundTo(decimals);
    // Read after the rounding, which can add a digit: 9.999 at two digits becomes 10, hence
    // 0.10E+02.
    const int exponent = x == 0 ? 0 : number.Exponent() + 1;
    const std::string mantissa = (x < 0 ? "-0." : " 0.") + number.Digits(0, decimals);
    return RightAligned(mantissa + (exponent < 0 ? "E" : "E+") + FormatInteger(exponent, 2), width);
}

}  // namespace orv
