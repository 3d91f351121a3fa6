// The label format of a date-time axis, as the chart's properties DTXFormat and DTYFormat offer it.
//
//     chart.DTXFormat().SetMonthName(false);
//     chart.DTXFormat().SetDateSeparator('.');  // 05.03.2001
#pragma once

#include <orv/charts/zezave/axes/axissettings.h>
#include <orv/runtime/subobject.h>

namespace orv {

/// How a date-time axis writes dates and times. A new one writes "05-Mar-2001" and "14:30".
///
/// `SetTimeFormat` and `SetDateOrder` report every call through `OnChange`, the other setters only a change.
class TDTLabel : public SubObject<zezave::DateTimeFormat> {
public:
    /// How a time of day is written.
    TimeFormatType TimeFormat() const { return Settings().timeFormat; }
    void SetTimeFormat(TimeFormatType value) { Store(Settings().timeFormat, value); }

    /// The character between day, month and year.
    char DateSeparator() const { return Settings().dateSeparator; }
    void SetDateSeparator(char value) { Change(Settings().dateSeparator, value); }

    /// A separator for the host's own time texts. The axes keep to those of `TimeFormat`.
    char TimeSeparator() const { return Settings().timeSeparator; }
    void SetTimeSeparator(char value) { Change(Settings().timeSeparator, value); }

    /// How many digits of the year are written.
    YearLengthType YearLength() const { return Settings().yearLength; }
    void SetYearLength(YearLengthType value) { Change(Settings().yearLength, value); }

    /// Whether a month is written by its short name in place of its number.
    bool MonthName() const { return Settings().monthName; }
    void SetMonthName(bool value) { Change(Settings().monthName, value); }

    /// The order of day, month and year. Both setters do the same.
    DateOrderType DateOrder() const { return Settings().dateOrder; }
    void SetDAteOrder(DateOrderType value) { Store(Settings().dateOrder, value); }
    void SetDateOrder(DateOrderType value) { SetDAteOrder(value); }

    /// Which times of day get their date beside them.
    DateForTimeType DateForTime() const { return Settings().dateForTime; }
    void SetDateForTime(DateForTimeType value) { Change(Settings().dateForTime, value); }
};

}  // namespace orv
