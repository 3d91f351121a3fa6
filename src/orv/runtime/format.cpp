#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace orv {
namespace {

constexpr int kSignificantDigits = 18;  // What a long double holds for certain.
constexpr int kLowestFixedExponent = -5;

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

}  // namespace

DecimalDigits::DecimalDigits(long double value) : negative_(value < 0) {
    const long double magnitude = std::abs(value);
    const auto narrow =
        static_cast<double>(std::min<long double>(magnitude, std::numeric_limits<double>::max()));
    char buffer[32];
    const auto write = [&](auto x) {
        return std::to_chars(buffer, std::end(buffer), x, std::chars_format::scientific,
                             kSignificantDigits - 1);
    };
    // Both give the same digits, but a double is converted many times faster.
    const std::string_view text(buffer, narrow == magnitude ? write(narrow).ptr : write(magnitude).ptr);
    const auto mark = text.find('e');
    if (mark == text.npos) return;
    digits_.assign(1, text[0]).append(text.substr(2, mark - 2));
    exponent_ = ParseInt(text.substr(mark + 1)).value_or(0);
    DropTrailingZeros();
}

DecimalDigits& DecimalDigits::RoundTo(int count) {
    if (count >= Count()) return *this;
    const bool up = count >= 0 && digits_[count] >= '5';
    digits_.resize(std::max(count, 0));
    if (up) {
        digits_.erase(digits_.find_last_not_of('9') + 1);
        if (digits_.empty()) {
            digits_.push_back('1');
            ++exponent_;
        } else {
            ++digits_.back();
        }
    }
    DropTrailingZeros();
    return *this;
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
    return FormatGeneral(value, 15);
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
    auto magnitude = ParseWhole<double>(text);
    if (!magnitude) {
        // Underflow and overflow are reported alike; the wider type tells them apart.
        const auto wide = ParseWhole<long double>(text);
        if (!wide || *wide > 1) return std::nullopt;
        magnitude = static_cast<double>(*wide);
    }
    return negative ? -*magnitude : *magnitude;
}

}  // namespace orv
