/*
 * Turns text into integers and reals: the runtime's parsers judge the syntax, and the code here
 * adds the special reals, the trimming and the splitting of a number from what follows it.
 */
#include <orv/foundation/math1.h>
#include <orv/numerics/matrix/numbertext.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <limits>

namespace orv::detail {

template <>
std::optional<int> WholeNumber(std::string_view text) {
    return ParseInt(text);
}

template <>
std::optional<double> WholeNumber(std::string_view text) {
    using Limits = std::numeric_limits<double>;
    if (const auto value = ParseReal(text)) return value;
    // Comparing with FloatToStr's own output keeps reading in step with writing.
    for (const double special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
        if (SameText(text, FloatToStr(special))) return special;
    }
    return std::nullopt;
}

std::optional<int> TakeInteger(std::string_view& text) {
    // The position counts from 1 and stops just past the number: for "12,5" it ends at 3, so two
    // characters go, even if ParseInt then refuses them.
    int end = 1;
    ScanDecimal(text, end);
    const std::string_view number = text.substr(0, end - 1);
    text.remove_prefix(number.size());
    return ParseInt(number);
}

template <>
std::optional<int> LeadingNumber(std::string_view text) {
    text = Trim(text);
    return TakeInteger(text);
}

template <>
std::optional<double> LeadingNumber(std::string_view text) {
    text = Trim(text);
    if (const auto whole = WholeNumber<double>(text)) return whole;
    int end = 1;
    const double value = ScanFPNum(text, true, kDecimalPoint, end);
    // The scanner gives 0 for broken syntax too.
    if (value == 0 && ParseReal(text.substr(0, end - 1)) != 0.0) return std::nullopt;
    return value;
}

}  // namespace orv::detail
