/*
 * Converts between a field's text and its number, in the notation that the field is set to.
 * Reading is lenient, so that a number still being typed gets through, and a separate test tells
 * whether the text is complete. Each object copies the field's settings when it is made, so a
 * changed format or separator needs a new object. To stay within a range, a number is written,
 * read back and, if rounding carried it outside, moved by one step.
 */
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
constexpr std::string_view kDecimalDigits = "0123456789";

struct Radix {
    TInFormat format;
    char prefix;
    int base;
};

constexpr Radix kRadixes[] = {{itHex, '$', 16}, {itOct, '&', 8}, {itBin, '%', 2}};

// In itHex, itOct and itBin the format alone decides, and the prefix is optional; in itDynamic the
// text's prefix decides. Without a text itDynamic finds no radix, so Write gives it the exponent
// form.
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
    // Too large a number is an error, and a stray character ends the scan early: "12x" stops at
    // the x. As the target is unsigned, a minus is refused too, so "--5" fails in ReadInteger.
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<double> ReadBits(std::string_view text, const Radix& radix) {
    if (text.starts_with(radix.prefix)) text.remove_prefix(1);
    const auto bits = ReadDigits(text, radix.base);
    if (!bits) return std::nullopt;
    // Takes the bits as two's complement: "$80000000" reads -2147483648.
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
    // Negates in 64 bits. In 32 unsigned bits "-4294967295" would wrap round to 1 and be accepted.
    const auto value = static_cast<double>(negative ? -std::int64_t{*magnitude} : *magnitude);
    return FitsInteger(value) ? std::optional(value) : std::nullopt;
}

// Checks the rounded value, so 2147483647.4 counts as 2147483647. The unsigned cast gives negative
// numbers their two's complement digits: -1 becomes "FFFFFFFF" in itHex.
std::optional<std::string> WriteBits(double value, const Radix& radix) {
    if (!FitsInteger(std::rint(value))) return std::nullopt;
    // Holds the longest case, 32 binary digits. to_chars adds no terminator, so its end pointer
    // bounds the text.
    char digits[32];
    char* end =
        std::to_chars(digits, std::end(digits), static_cast<std::uint32_t>(Round(value)), radix.base).ptr;
    return PadLeft(UpperCase(std::string_view(digits, end)), kMinRadixDigits, '0');
}

// Nine digits that begin at the fourth decimal, as in 0.000123456789, need 9 - 1 + 4 = 12 places;
// 1234.5 needs one and gets the minimum of 8.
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

// Never returns dsSystem, so the other methods can take whatever is neither dsBoth nor dsComma as
// the point.
TDecPSep Resolved(TDecPSep separator) {
    if (separator != dsSystem) return separator;
    return QLocale().decimalPoint() == u',' ? dsComma : dsDot;
}

}  // namespace

Notation::Notation(const TNumIO& field)
    : format_(field.InputFormat()),
      separator_(Resolved(field.DecPlaceSep())),
      decimals_(field.FixPointDecPlaces()) {}

// Write uses the first character, which is why the point leads for dsBoth.
std::string_view Notation::Separators() const {
    return separator_ == dsBoth ? ".," : separator_ == dsComma ? "," : ".";
}

std::optional<double> Notation::Read(std::string_view text) const {
    // For an empty or blank text the search gives npos, which the minimum cuts down to the text's
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // A blank that is left stands inside or behind the number, as in "1 2".
    if (text.find(' ') != std::string_view::npos) return std::nullopt;
    if (const Radix* radix = RadixOf(format_, text)) return ReadBits(text, *radix);
    if (format_ == itInt) return ReadInteger(text);
    return ReadReal(text, format_ == itExp || format_ == itDynamic);
}

// Expects a text that Read accepts: it looks only for missing parts and would pass "1x". An empty
// text counts as complete; "$", "-" and "." do not.
bool Notation::IsNumber(std::string_view text) const {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty()) return true;
    if (const Radix* radix = RadixOf(format_, text)) {
        if (text.starts_with(radix->prefix)) text.remove_prefix(1);
        return !text.empty();
    }
    const bool withExponent = format_ == itExp || format_ == itDynamic;
    if (withExponent && WithoutOpenExponent(text).size() != text.size()) return false;
    // Digits of the exponent do not count, so "e5" is incomplete.
    const std::string_view mantissa = text.substr(0, withExponent ? text.find_first_of("eE") : text.npos);
    return mantissa.find_first_of(kDecimalDigits) != std::string_view::npos;
}

std::optional<double> Notation::ReadReal(std::string_view text, bool withExponent) const {
    if (withExponent) text = WithoutOpenExponent(text);
    const int mode = separator_ == dsBoth    ? kPointOrComma
                     : separator_ == dsComma ? kDecimalComma
                                             : kDecimalPoint;
    int pos = 1;
    const double value = ScanFPNum(text, withExponent, mode, pos);
    // `pos` counts from 1, so the whole text was read only if it ends up past the length: 4 for
    // "1.5".
    return pos > std::ssize(text) ? std::optional(value) : std::nullopt;
}

// Infinity and NaN have no text. An itInt number beyond 32 bits does get one, but Read refuses it.
std::optional<std::string> Notation::Write(double value) const {
    if (!std::isfinite(value)) return std::nullopt;
    if (const Radix* radix = RadixOf(format_)) return WriteBits(value, *radix);
    std::string text = WriteReal(value);
    std::ranges::replace(text, '.', Separators().front());
    return text;
}

std::optional<std::string> Notation::WriteWithin(double value, double low, double high) const {
    std::optional<std::string> text = Write(value);
    const std::optional<double> written = text ? Read(*text) : std::nullopt;
    if (!written) return std::nullopt;
    if (low <= *written && *written <= high) return text;
    // A real is written with the digits that read it back, so only a rounding format gets here.
    if (format_ != itFixPoint && format_ != itInt && !RadixOf(format_)) return std::nullopt;
    // With two decimals and a range of 0.124 to 1, the low end is written "0.12", which is too
    // low; one step of 0.01 gives "0.13". A range of 0.121 to 0.124 has no such number, and the
    // result is empty.
    const double step = format_ == itFixPoint ? std::pow(10.0, -decimals_) : 1;
    text = Write(*written < low ? *written + step : *written - step);
    const std::optional<double> inside = text ? Read(*text) : std::nullopt;
    return inside && low <= *inside && *inside <= high ? text : std::nullopt;
}

// Write has already dealt with the radix formats, so the default case means itExp and itDynamic.
std::string Notation::WriteReal(double value) const {
    switch (format_) {
        case itFloat: return WriteFloat(value);
        case itFixPoint: return FormatFixed(value, decimals_);
        case itInt: return FormatFixed(value, 0);
        default: return WriteExponentForm(value);
    }
}

}  // namespace orv::numio
