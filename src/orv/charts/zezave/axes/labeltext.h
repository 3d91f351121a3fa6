// The texts of axis labels: numbers, durations and dates.
#pragma once

#include <orv/charts/common/labelformat.h>
#include <orv/charts/zezave/axes/axissettings.h>

#include <string>
#include <string_view>

namespace orv::zezave {

/// In place of a number of decimals: chosen from the range.
inline constexpr int kAutoDecimals = -2;

/// In place of a number of decimals: the bare power of ten on a logarithmic axis, elsewhere as
/// `kAutoDecimals`.
inline constexpr int kDecadeExponents = -3;

/// Date-time values closer than this many days, just under a millisecond, are the same instant.
inline constexpr double kSameInstant = 1e-8;

/// The decimals of the labels of a linear axis: `decPlaces` itself unless it asks for a choice. A very
/// wide or very narrow range gets the exponent form, -1.
int AutoDecPlaces(int decPlaces, long double low, long double high);

/// The same for a logarithmic axis, where `kDecadeExponents` passes through.
int AutoDecPlacesLog(int decPlaces, long double low, long double high);

/// The places of a label in the exponent form, " 1.25E+03", unless neighbouring ticks need more.
inline constexpr int kExponentPlaces = 2;

/// `value` with `decimals` places, cut to 14 characters. Where the cut would leave another number, by
/// taking digits before the point or all but zeros behind it, the exponent form is used. The exponent
/// form has `exponentPlaces` places behind the point and is never cut.
std::string NumberLabel(double value, int decimals, int exponentPlaces = kExponentPlaces);

/// What labelled tick number `index` of an axis shows, counted from 1: nothing, the host's text, or
/// `number` within the axis's inscription.
std::string TickLabel(const AxisSettings& axis, std::string_view number, int index);

/// `inscription` with `number` in place of its first "&", or behind it if it has none. An empty
/// `number` stays empty.
std::string AddScaleInscription(std::string_view number, std::string_view inscription);

/// A number of seconds as " 01:02:05" or "-00:00:00.500". Hours are not folded into days.
std::string SecondsToTimeStr(bool withMillis, double seconds);

/// The day of a value on a date-time axis. A value within a millisecond of midnight belongs to the day
/// that begins then.
double DayOf(double days);

/// `FormatDateTime` for a value on an axis, where time runs evenly through negative values too: -1.25
/// is a day and a quarter before the zero date. Months and days have the names of the program's
/// locale, `LocalDateNames`.
std::string RCFormatDateTime(std::string_view pattern, double days);

/// The label of a year tick: empty, "01" or "2001".
std::string YearLabel(const DateTimeFormat& format, double days);

/// The label of a month tick, such as "Mar-2001". Without a year the separator stays.
std::string MonthLabel(const DateTimeFormat& format, double days);

/// The label of a day tick, such as "05-Mar-2001". Without a year both separators stay.
std::string DayLabel(const DateTimeFormat& format, double days);

/// The date beside a time of day: a day's label, with a single separator when there is no year.
std::string DTLabelDateStr(const DateTimeFormat& format, double days);

}  // namespace orv::zezave
