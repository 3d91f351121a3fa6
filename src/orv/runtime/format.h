// Numbers as text and back. The decimal separator is always a point, whatever the locale.
//
// Reals are rounded once, from the exact value of their binary form, and an exact half goes away from
// zero: 0.125 to two places is 0.13, while 2.675, a little less in binary, is 2.67. NaN and the infinities
// are written "NAN", "INF" and "-INF", and a value that rounds to zero has no minus sign.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

/// The leading decimal digits of a finite real, from which every real-number format is built.
/// The value is d0.d1d2... times ten to the `Exponent()`.
class DecimalDigits {
public:
    explicit DecimalDigits(long double value);

    /// Keeps `count` significant digits, rounded once from the exact binary value, so that 17 digits always
    /// read back as the same double. Fewer than one leave zero, or a carry into the next place.
    DecimalDigits& RoundTo(int count);

    /// Keeps the digits down to `decimals` places after the point.
    DecimalDigits& RoundToDecimals(int decimals) { return RoundTo(exponent_ + 1 + decimals); }

    bool IsNegative() const { return negative_ && !digits_.empty(); }

    /// The power of ten of the first digit; 0 for zero.
    int Exponent() const { return exponent_; }

    /// The number of digits up to the last one that is not 0.
    int Count() const { return static_cast<int>(digits_.size()); }

    /// `count` digits from digit `first` on; positions before and after the digits read '0'.
    std::string Digits(int first, int count) const;

private:
    static constexpr int kAllKnown = std::numeric_limits<int>::max();

    void Expand(int count);
    void DropTrailingZeros();

    long double magnitude_;
    std::string digits_;
    int exponent_ = 0;
    int known_ = kAllKnown;  // How many of the leading digits are the value's own; all, once rounded.
    bool negative_;
};

/// Fixed form with `decimals` digits after the point: "-12.50".
std::string FormatFixed(long double value, int decimals);

/// Scientific form with `digits` significant digits and a signed exponent of at least
/// `exponentDigits` digits: "-1.25E+001".
std::string FormatExponent(long double value, int digits, int exponentDigits = 3);

/// At most `digits` significant digits and no trailing zeros. The form is fixed from 0.00001 up to
/// the values whose integer part fills the digits, and scientific outside: "0.25", "1.5E20", "1E-6".
std::string FormatGeneral(long double value, int digits);

/// The general form with 15 significant digits.
std::string FloatToStr(long double value);

/// The fewest significant digits, and at least `least`, whose general form reads back as `value`; never
/// more than 17, which always do.
int RoundTripDigits(double value, int least = 1);

/// The text of `FloatToStr`, or, where that would not read back as `value`, the general form with the
/// 16 or 17 digits that do.
std::string RoundTripText(double value);

/// Decimal form, padded with zeros to at least `digits` digits: "-007".
std::string FormatInteger(std::int64_t value, int digits = 1);

/// Upper-case hexadecimal form, padded with zeros to at least `digits` digits.
std::string FormatHex(std::uint64_t value, int digits = 1);

/// The integer that is the whole of `text`, apart from blanks around it: an optional sign, then
/// decimal digits or "$" and up to 32 bits of hexadecimal digits.
std::optional<int> ParseInt(std::string_view text);

/// The finite real that is the whole of `text`, apart from blanks around it. A value too small for
/// a double reads as 0 of its sign; one too large is refused.
std::optional<double> ParseReal(std::string_view text);

namespace detail {

/// The whole of `text` by the standard conversion, except that a value too small for `Real` reads as 0 of
/// its sign.
template <std::floating_point Real>
std::optional<Real> ParseFloat(std::string_view text);

}  // namespace detail

}  // namespace orv
