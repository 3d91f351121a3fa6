/*
 * Turns tick values into label text. For numbers, the count of decimals is chosen from the range,
 * the value is written with it, and the result is set into the axis's inscription. Dates are
 * joined from year, month and day texts that are formatted one by one through RCFormatDateTime,
 * which converts values before the zero date; the day label builds on the month label. No state is
 * kept between calls.
 */
#include <orv/charts/zezave/axes/labeltext.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/datetime.h>

#include <algorithm>
#include <cmath>

namespace orv::zezave {
namespace {

constexpr std::size_t kLongestNumber = 14;

bool NeedsExponentForm(long double span) {
    // The negation sends a NaN span to the exponent form as well, since both comparisons are then
    // false. A zero span goes there too, so AutoDecPlaces never takes its logarithm.
    return !(span < 1e6L && span > 1e-4L);
}

std::string ZeroPadded(double whole, int digits) {
    std::string text = RCSpecStrf(whole, digits, 0);
    std::ranges::replace(text, ' ', '0');
    return text;
}

std::string YearText(const DateTimeFormat& format, double days) {
    return format.yearLength == ylNone ? std::string()
                                       : RCFormatDateTime(format.yearLength == ylYY ? "yy" : "yyyy", days);
}

std::string MonthText(const DateTimeFormat& format, double days) {
    return RCFormatDateTime(format.monthName ? "mmm" : "mm", days);
}

}  // namespace

int AutoDecPlaces(int decPlaces, long double low, long double high) {
    if (decPlaces != kAutoDecimals && decPlaces != kDecadeExponents) return decPlaces;
    const long double span = std::abs(high - low);
    if (NeedsExponentForm(span)) return kExponentForm;
    // A span of 10 gives ln 10 / 2.5 = 0.92, rounded to 1, hence one decimal; a span of 0.01 gives
    // -1.84, rounded to -2, hence four.
    return span >= 100 ? 0 : 2 - Round(std::log(span) / 2.5L);
}

int AutoDecPlacesLog(int decPlaces, long double low, long double high) {
    if (decPlaces != kAutoDecimals) return decPlaces;
    const long double least = std::min(low, high);
    if (NeedsExponentForm(std::abs(high - low)) || least <= 0) return kExponentForm;
    return least >= 1 ? 0 : 1 - Round(std::log10(least));
}

std::string NumberLabel(double value, int decimals, int exponentPlaces) {
    // The sign or blank, "1." and "E+00" stand around the places; a field that wide needs no padding.
    constexpr int kExponentFrame = 7;
    const auto exponentForm = [&] {
        return RCSpecStrf(value, exponentPlaces + kExponentFrame, kExponentForm);
    };
    if (decimals == kExponentForm) return exponentForm();
    const std::string text = RCSpecStrf(value, 1, decimals);
    if (text.size() <= kLongestNumber) return text;
    const std::size_t leadingDigit = text.find_first_of("123456789");
    // A long text without a point yields npos here and takes the exponent form, because a cut
    // would drop whole digits.
    const bool keepsWholePart = text.find('.') <= kLongestNumber;
    const bool keepsLeadingDigit = leadingDigit < kLongestNumber || leadingDigit == std::string::npos;
    return keepsWholePart && keepsLeadingDigit ? text.substr(0, kLongestNumber) : exponentForm();
}

std::string TickLabel(const AxisSettings& axis, std::string_view number, int index) {
    switch (axis.labelType) {
        case ftNoFigs: return {};
        case ftUserText: return ExtractUserText(axis.userTexts, index);
        default: return AddScaleInscription(number, axis.inscription);
    }
}

std::string AddScaleInscription(std::string_view number, std::string_view inscription) {
    // On a decade-exponent axis the ticks at 2 and 5 pass an empty number; without this test they
    // would show the bare inscription.
    if (number.empty()) return {};
    std::string text(inscription);
    const std::size_t place = text.find('&');
    return place == std::string::npos ? text.append(number) : text.replace(place, 1, number);
}

std::string SecondsToTimeStr(bool withMillis, double seconds) {
    double whole = 0;
    int millis = Round(std::modf(std::abs(seconds), &whole) * 1000);
    // Rounding can fill the second: 59.9996 leaves 1000 milliseconds, which must be carried before
    // the split into fields, giving " 00:01:00.000".
    if (millis == 1000) {
        millis = 0;
        whole += 1;
    }
    const double withinHour = std::fmod(whole, 3600);
    std::string text = seconds < 0 ? "-" : " ";
    text += ZeroPadded((whole - withinHour) / 3600, 2) + ':';
    text += ZeroPadded(std::floor(withinHour / 60), 2) + ':';
    text += ZeroPadded(std::fmod(withinHour, 60), 2);
    return withMillis ? text + '.' + ZeroPadded(millis, 3) : text;
}

double DayOf(double days) {
    return std::floor(days + kSameInstant);
}

std::string RCFormatDateTime(std::string_view pattern, double days) {
    // Before the zero date a TDateTime counts its days backwards but its time of day forwards.
    const double day = DayOf(days);
    // DayOf may have moved a value just before midnight on to the next day, which leaves a tiny
    // negative time; it counts as midnight.
    const double time = std::max(days - day, 0.0);
    // For -1.25 the day is -2 and the time 0.75, so -2.75 is passed on: 18:00 on the second day
    // before zero.
    return FormatDateTime(pattern, day < 0 ? day - time : day + time, LocalDateNames());
}

std::string YearLabel(const DateTimeFormat& format, double days) {
    std::string year = YearText(format, days);
    // Year 476 loses the zero of "0476" here, while month and day labels take YearText and keep
    // it.
    if (format.yearLength == ylYYYY) year.erase(0, year.find_first_not_of('0'));
    return year;
}

std::string MonthLabel(const DateTimeFormat& format, double days) {
    const std::string year = YearText(format, days);
    const std::string month = MonthText(format, days);
    return format.dateOrder == doYYMMDD ? year + format.dateSeparator + month
                                        : month + format.dateSeparator + year;
}

std::string DayLabel(const DateTimeFormat& format, double days) {
    const std::string day = RCFormatDateTime("dd", days);
    const char separator = format.dateSeparator;
    switch (format.dateOrder) {
        case doMMDDYY: return MonthText(format, days) + separator + day + separator + YearText(format, days);
        case doYYMMDD: return MonthLabel(format, days) + separator + day;
        default: return day + separator + MonthLabel(format, days);
    }
}

std::string DTLabelDateStr(const DateTimeFormat& format, double days) {
    std::string text = DayLabel(format, days);
    // Relies on DayLabel leaving both separators: "05-Mar-" loses its last character, "-Mar-05"
    // its first.
    if (format.yearLength == ylNone) text.erase(format.dateOrder == doYYMMDD ? 0 : text.size() - 1, 1);
    return text;
}

}  // namespace orv::zezave
