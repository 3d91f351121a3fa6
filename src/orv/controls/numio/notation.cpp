#include <orv/controls/numio/notation.h>
#include <orv/foundation/math1.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orv::numio {
namespace {

// A text has at least these digits, and more if its value needs them.
constexpr int kMinExponentFormDigits = 6;
constexpr int kMinFloatDecimals = 8;
constexpr std::size_t kMinRadixDigits = 8;

struct Radix {
    TInFormat format;
    char prefix;
    int base;
};

constexpr Radix kRadixes[] = {{itHex, '$', 16}, {itOct, '&', 8}, {itBin, '%', 2}};

const Radix* RadixOf(TInFormat format, std::string_view text = {}) {
    for (const Radix& radix : kRadixes) {
        if (format == radix.format || (format == itDynamic && text.starts_with(radix.prefix))) return &radix;
    }
    return nullptr;
}

// Unlike the scanners of the foundation, this does not wrap around. No digits at all read 0.
std::optional<std::uint32_t> ReadDigits(std::string_view digits, int base) {
    if (digits.empty()) return 0;
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<double> ReadBits(std::string_view text, const Radix& radix) {
    if (text.starts_with(radix.prefix)) text.remove_prefix(1);
    const auto bits = ReadDigits(text, radix.base);
    if (!bits) return std::nullopt;
    return static_cast<std::int32_t>(*bits);
}

bool FitsInteger(double value) {
    return WithinBounds(value, INT32_MIN, INT32_MAX);
}

std::optional<double> ReadInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto magnitude = ReadDigits(text, 10);
    if (!magnitude) return std::nullopt;
    const auto value = static_cast<double>(negative ? -std::int64_t{*magnitude} : *magnitude);
    return FitsInteger(value) ? std::optional(value) : std::nullopt;
}

std::optional<std::string> WriteBits(double value, const Radix& radix) {
    if (!FitsInteger(std::rint(value))) return std::nullopt;
    char digits[32];
    char* end =
        std::to_chars(digits, std::end(digits), static_cast<std::uint32_t>(Round(value)), radix.base).ptr;
    return PadLeft(UpperCase(std::string_view(digits, end)), kMinRadixDigits, '0');
}

std::string WriteFloat(double value) {
    const DecimalDigits number = DecimalDigits(value).RoundTo(RoundTripDigits(value));
    return FormatFixed(value, std::max(kMinFloatDecimals, number.Count() - 1 - number.Exponent()));
}

std::string WriteExponentForm(double value) {
    constexpr int kExponentDigits = 2;
    const int digits = RoundTripDigits(value, kMinExponentFormDigits);
    return FormatExponent(value, digits, kExponentDigits);
}

// Drops an exponent that has no digit yet.
std::string_view WithoutOpenExponent(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos) return text;
    const std::string_view rest = text.substr(mark + 1);
    return rest.empty() || rest == "-" || rest == "+" ? text.substr(0, mark) : text;
}

TDecPSep Resolved(TDecPSep separator) {
    if (separator != dsSystem) return separator;
    return QLocale().decimalPoint() == u',' ? dsComma : dsDot;
}

}  // namespace

Notation::Notation(const TNumIO& field)
    : format_(field.InputFormat()),
      separator_(Resolved(field.DecPlaceSep())),
      decimals_(field.FixPointDecPlaces()) {}

std::string_view Notation::Separators() const {
    return separator_ == dsBoth ? ".," : separator_ == dsComma ? "," : ".";
}

std::optional<double> Notation::Read(std::string_view text) const {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.find(' ') != std::string_view::npos) return std::nullopt;
    if (const Radix* radix = RadixOf(format_, text)) return ReadBits(text, *radix);
    if (format_ == itInt) return ReadInteger(text);
    return ReadReal(text, format_ == itExp || format_ == itDynamic);
}

bool Notation::MayReach(std::string_view text, double value, double low, double high) const {
    if (low <= value && value <= high) return true;
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (RadixOf(format_, text)) {
        // The digits are those of an unsigned number whose upper half stands for the negative ones.
        constexpr double kWrap = 4294967296.0;
        const double bits = value < 0 ? value + kWrap : value;
        return bits <= (low < 0 ? std::min(high, -1.0) + kWrap : high);
    }
    if (text.starts_with('-') && low > 0) return false;
    const bool takesExponent = format_ == itExp || format_ == itDynamic;
    if (takesExponent && value != 0) return value > 0 ? high > 0 : low < 0;
    return std::min(low, 0.0) <= value && value <= std::max(high, 0.0);
}

std::optional<double> Notation::ReadReal(std::string_view text, bool withExponent) const {
    if (withExponent) text = WithoutOpenExponent(text);
    const int mode = separator_ == dsBoth    ? kPointOrComma
                     : separator_ == dsComma ? kDecimalComma
                                             : kDecimalPoint;
    int pos = 1;
    const double value = ScanFPNum(text, withExponent, mode, pos);
    return pos > std::ssize(text) ? std::optional(value) : std::nullopt;
}

std::optional<std::string> Notation::Write(double value) const {
    if (!std::isfinite(value)) return std::nullopt;
    if (const Radix* radix = RadixOf(format_)) return WriteBits(value, *radix);
    std::string text = WriteReal(value);
    std::ranges::replace(text, '.', Separators().front());
    return text;
}

std::string Notation::WriteReal(double value) const {
    switch (format_) {
        case itFloat: return WriteFloat(value);
        case itFixPoint: return FormatFixed(value, decimals_);
        case itInt: return FormatFixed(value, 0);
        default: return WriteExponentForm(value);
    }
}

}  // namespace orv::numio
