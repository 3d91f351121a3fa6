#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Digits taken at once, enough for the usual formats; rounding to fewer needs no second conversion.
constexpr int kHeldDigits = 18;
// Digits converted beyond those kept; one that is not 0 shows that no carry of the conversion reached them.
constexpr int kGuardDigits = 2;
constexpr int kLowestFixedExponent = -5;
constexpr int kFloatToStrDigits = 15;

// Room for the text of a scientific form beside its digits: "d.", "e-4951" and a little more.
constexpr int kScientificFrame = 16;

// `precision` digits after the first one, in the scientific form of the standard conversion, which rounds
// correctly but takes an exact half to even. `buffer` holds at least `precision + kScientificFrame`.
std::string_view Scientific(long double magnitude, int precision, std::span<char> buffer) {
    const auto write = [&](auto x) {
        return std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific,
                             precision)
            .ptr;
    };
    // Both give the same digits, but a double is converted many times faster.
    const auto narrow =
        static_cast<double>(std::min<long double>(magnitude, std::numeric_limits<double>::max()));
    return {buffer.data(), narrow == magnitude ? write(narrow) : write(magnitude)};
}

// The digits after the first one that the exact decimal expansion of `magnitude` needs, or one more: a
// binary fraction with n places after the point has n decimal places.
int ExactPrecision(long double magnitude) {
    constexpr int kMantissaBits = std::numeric_limits<long double>::digits;
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    const int binaryPlaces = std::max(0, kMantissaBits - exponent - std::countr_zero(mantissa));
    const int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    return std::max(0, decimalExponent + 1 + binaryPlaces);
}

// Puts the digits of a scientific text into `digits` and returns its power of ten.
int SplitScientific(std::string_view text, std::string& digits) {
    const auto mark = text.find('e');
    digits.assign(1, text[0]);
    if (mark > 2) digits.append(text.substr(2, mark - 2));
    return ParseInt(text.substr(mark + 1)).value_or(0);
}

std::string NonFiniteText(long double value) {
    return std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF";
}

// Digit `first` is the first one shown; `whole` digits stand before the point and `decimals` after.
std::string Mantissa(const DecimalDigits& number, int first, int whole, int decimals) {
    std::string text = number.IsNegative() ? "-" : "";
    text += number.Digits(first, whole);
    if (decimals > 0) text.append(".").append(number.Digits(first + whole, decimals));
    return text;
}

std::string FixedForm(const DecimalDigits& number, int decimals) {
    const int exponent = number.Exponent();
    return Mantissa(number, std::min(exponent, 0), std::max(exponent, 0) + 1, decimals);
}

std::string PaddedDigits(std::uint64_t value, int base, int digits) {
    char buffer[24];
    return PadLeft(std::string(buffer, std::to_chars(buffer, std::end(buffer), value, base).ptr), digits,
                   '0');
}

// Takes a leading sign off `text`; true for a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

template <class Number, class... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The power of ten of the first significant digit of a decimal number text, whose digits are not all 0.
std::int64_t DecimalOrder(std::string_view text) {
    // Far beyond any floating-point type, and far from the ends of the integer.
    constexpr std::int64_t kHuge = std::int64_t{1} << 40;
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    std::string_view exponentText = text.substr(std::min(mark + 1, text.size()));
    const bool negativeExponent = TakeSign(exponentText);
    std::int64_t exponent = std::min(ParseWhole<std::int64_t>(exponentText).value_or(kHuge), kHuge);
    if (mark == text.size()) exponent = 0;
    const std::string_view mantissa = text.substr(0, mark);
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first =
        static_cast<std::int64_t>(std::min(mantissa.find_first_of("123456789"), mantissa.size()));
    return (negativeExponent ? -exponent : exponent) + (first < point ? point - first - 1 : point - first);
}

}  // namespace

DecimalDigits::DecimalDigits(long double value) : magnitude_(std::abs(value)), negative_(value < 0) {
    if (magnitude_ != 0 && std::isfinite(magnitude_)) Expand(kHeldDigits);
}

DecimalDigits& DecimalDigits::RoundTo(int count) {
    if (count >= known_) Expand(count + 1);
    // The digits up to `count` are those of the exact value, so a 5 there means at least a half.
    const bool up = count >= 0 && count < Count() && digits_[count] >= '5';
    if (count < Count()) digits_.resize(std::max(count, 0));
    if (up) {
        digits_.erase(digits_.find_last_not_of('9') + 1);
        if (digits_.empty()) {
            digits_.push_back('1');
            ++exponent_;
        } else {
            ++digits_.back();
        }
    }
    known_ = kAllKnown;
    DropTrailingZeros();
    return *this;
}

// The conversion rounds, so its last digits serve to show that the carry did not reach the first `count`.
// Where they are all 0, the expansion may end there, and it is taken whole; so it is where more digits are
// asked for than it has.
void DecimalDigits::Expand(int count) {
    std::array<char, kHeldDigits + kGuardDigits + kScientificFrame> usual;
    std::vector<char> longer;
    const auto convert = [&](int precision) {
        std::span<char> buffer = usual;
        if (precision + kScientificFrame > std::ssize(usual)) {
            longer.resize(precision + kScientificFrame);
            buffer = longer;
        }
        return Scientific(magnitude_, precision, buffer);
    };
    if (count <= kHeldDigits || count < ExactPrecision(magnitude_) - 1) {
        exponent_ = SplitScientific(convert(count - 1 + kGuardDigits), digits_);
        if (digits_.find_first_not_of('0', count) != std::string::npos) {
            digits_.resize(count);
            known_ = count;
            DropTrailingZeros();
            return;
        }
    }
    exponent_ = SplitScientific(convert(ExactPrecision(magnitude_)), digits_);
    known_ = kAllKnown;
    DropTrailingZeros();
}

std::string DecimalDigits::Digits(int first, int count) const {
    std::string text(std::max(count, 0), '0');
    for (int i = std::max(first, 0); i < std::min(first + count, Count()); ++i) text[i - first] = digits_[i];
    return text;
}

void DecimalDigits::DropTrailingZeros() {
    digits_.erase(digits_.find_last_not_of('0') + 1);
    if (digits_.empty()) exponent_ = 0;
}

std::string FormatFixed(long double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::max(decimals, 0);
    return FixedForm(DecimalDigits(value).RoundToDecimals(decimals), decimals);
}

std::string FormatExponent(long double value, int digits, int exponentDigits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    digits = std::max(digits, 1);
    const DecimalDigits number = DecimalDigits(value).RoundTo(digits);
    return Mantissa(number, 0, 1, digits - 1) + (number.Exponent() < 0 ? "E" : "E+") +
           FormatInteger(number.Exponent(), exponentDigits);
}

std::string FormatGeneral(long double value, int digits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    digits = std::max(digits, 1);
    const DecimalDigits number = DecimalDigits(value).RoundTo(digits);
    const int exponent = number.Exponent();
    if (exponent >= kLowestFixedExponent && exponent < digits) {
        return FixedForm(number, number.Count() - 1 - exponent);
    }
    return Mantissa(number, 0, 1, number.Count() - 1) + "E" + FormatInteger(exponent);
}

std::string FloatToStr(long double value) {
    return FormatGeneral(value, kFloatToStrDigits);
}

int RoundTripDigits(double value, int least) {
    constexpr int kAlwaysEnough = std::numeric_limits<double>::max_digits10;
    int digits = std::clamp(least, 1, kAlwaysEnough);
    if (!std::isfinite(value)) return digits;
    // No fewer digits than the shortest text that reads back can do.
    char shortest[32];
    const std::string_view text(
        shortest, std::to_chars(shortest, std::end(shortest), value, std::chars_format::scientific).ptr);
    const auto significant = std::ranges::count_if(text.substr(0, text.find('e')), IsDigit);
    digits = std::max(digits, static_cast<int>(significant));
    while (digits < kAlwaysEnough && ParseReal(FormatGeneral(value, digits)) != value) ++digits;
    return digits;
}

std::string RoundTripText(double value) {
    return FormatGeneral(value, RoundTripDigits(value, kFloatToStrDigits));
}

std::string FormatInteger(std::int64_t value, int digits) {
    const auto bits = static_cast<std::uint64_t>(value);
    std::string text = PaddedDigits(value < 0 ? -bits : bits, 10, digits);
    if (value < 0) text.insert(text.begin(), '-');
    return text;
}

std::string FormatHex(std::uint64_t value, int digits) {
    return UpperCase(PaddedDigits(value, 16, digits));
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    const bool hexadecimal = text.starts_with('$');
    const auto magnitude = ParseWhole<std::uint32_t>(text.substr(hexadecimal), hexadecimal ? 16 : 10);
    if (!magnitude) return std::nullopt;
    const std::int64_t value = negative ? -std::int64_t{*magnitude} : *magnitude;
    if (!hexadecimal && !std::in_range<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseReal(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return std::nullopt;
    const auto magnitude = detail::ParseFloat<double>(text);
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

template <std::floating_point Real>
std::optional<Real> detail::ParseFloat(std::string_view text) {
    Real value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end) return std::nullopt;
    // The conversion reports values too small and too large alike.
    if (error == std::errc::result_out_of_range && DecimalOrder(text) < 0) {
        return text.starts_with('-') ? -Real{0} : Real{0};
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

template std::optional<float> detail::ParseFloat(std::string_view);
template std::optional<double> detail::ParseFloat(std::string_view);
template std::optional<long double> detail::ParseFloat(std::string_view);

}  // namespace orv
