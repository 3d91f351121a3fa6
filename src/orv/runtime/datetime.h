// Dates and times as real numbers, so that they can be plotted and subtracted.
//
// A `TDateTime` counts days from 30 December 1899, and its fraction is the time of day: 2.75 is
// 1 January 1900, 18:00. Before day 0 the integer part is still the day and the size of the fraction
// still the time, so -1.25 is 29 December 1899, 06:00. The calendar is the Gregorian one throughout
// and covers the years 1 to 9999.
#pragma once

#include <array>
#include <functional>
#include <locale>
#include <string>
#include <string_view>

namespace orv {

using TDateTime = double;

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

/// The day numbers of 1 January 1 and of 31 December 9999.
inline constexpr int kFirstDay = -693593;
inline constexpr int kLastDay = 2958465;

/// Whether `value` is a moment of the years 1 to 9999. NaN is not.
bool IsValidDateTime(TDateTime value);

/// Midnight at the start of a day. Raises `EConvertError` if the calendar has no such day.
TDateTime EncodeDate(int year, int month, int day);

/// The present moment in local time, to the second.
TDateTime Now();

/// The calendar day of `value`; all three are 0 outside the calendar.
void DecodeDate(TDateTime value, int& year, int& month, int& day);

/// Writes `value`, rounded to the millisecond, after a pattern; outside the calendar the result is
/// empty. Pattern letters have no case, and names are English, as files expect them.
///
/// | Pattern | Gives |
/// |---|---|
/// | `d` `dd` `ddd` `dddd` | day 5, 05, Sat, Saturday |
/// | `m` `mm` `mmm` `mmmm` | month 3, 03, Mar, March; `m` and `mm` after an hour are minutes |
/// | `yy` `yyyy` | year 26, 2026 |
/// | `h` `hh`, `n` `nn`, `s` `ss`, `z` `zzz` | hour, minute, second, millisecond: bare, padded |
/// | `am/pm`, `a/p` | the half of the day, in the pattern's case; hours then count to 12 |
/// | `ddddd`, `t`, `tt` | yyyy-mm-dd, hh:nn, hh:nn:ss |
/// | `c`, or an empty pattern | the date, and the time unless it is midnight |
/// | text in single or double quotes, any other character | itself |
std::string FormatDateTime(std::string_view pattern, TDateTime value);

/// The names of the months, from January, and of the days of the week, from Sunday.
struct DateNames {
    std::array<std::string, 12> months{};
    std::array<std::string, 12> shortMonths{};
    std::array<std::string, 7> days{};
    std::array<std::string, 7> shortDays{};
};

/// The same, with the names of another language, as for a text that people read.
///
///     FormatDateTime("dd-mmm", EncodeDate(2001, 3, 5), LocalDateNames());  // "05-Mär" in German
std::string FormatDateTime(std::string_view pattern, TDateTime value, const DateNames& names);

/// "January", "Jan", "Sunday", "Sun".
const DateNames& EnglishDateNames();

/// The names of a C++ locale, in its encoding; the C locale has the English ones.
DateNames DateNamesOf(const std::locale& locale);

/// The names of the program's locale. Without a source of its own, the program's locale is the global
/// C++ locale; the controls' library makes it that of Qt.
DateNames LocalDateNames();

/// Where `LocalDateNames` takes its names from; an empty function goes back to the C++ locale.
void SetDateNamesSource(std::function<DateNames()> source);

}  // namespace orv
