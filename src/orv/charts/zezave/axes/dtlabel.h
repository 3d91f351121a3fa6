// The label format of a date-time axis, as the chart's properties DTXFormat and DTYFormat offer it.
//
//     chart.DTXFormat().SetMonthName(false);
//     chart.DTXFormat().SetDateSeparator('.');  // 05.03.2001
#pragma once

#include <orv/charts/zezave/axes/axissettings.h>
#include <orv/runtime/object.h>

namespace orv {

/// How a date-time axis writes dates and times. A new one writes "05-Mar-2001" and "14:30".
class TDTLabel : public TPersistent {
public:
    /// Fires after a change; after `SetTimeFormat` and `SetDateOrder` even when the value is the same.
    TNotifyEvent OnChange;

    /// How a time of day is written.
    TimeFormatType TimeFormat() const { return format_.timeFormat; }
    void SetTimeFormat(TimeFormatType value);

    /// The character between day, month and year.
    char DateSeparator() const { return format_.dateSeparator; }
    void SetDateSeparator(char value);

    /// A separator for the host's own time texts. The axes keep to those of `TimeFormat`.
    char TimeSeparator() const { return timeSeparator_; }
    void SetTimeSeparator(char value);

    /// How many digits of the year are written.
    YearLengthType YearLength() const { return format_.yearLength; }
    void SetYearLength(YearLengthType value);

    /// Whether a month is written by its short name in place of its number.
    bool MonthName() const { return format_.monthName; }
    void SetMonthName(bool value);

    /// The order of day, month and year. Both setters do the same.
    DateOrderType DateOrder() const { return format_.dateOrder; }
    void SetDAteOrder(DateOrderType value);
    void SetDateOrder(DateOrderType value) { SetDAteOrder(value); }

    /// Which times of day get their date beside them.
    DateForTimeType DateForTime() const { return format_.dateForTime; }
    void SetDateForTime(DateForTimeType value);

    /// Takes over the settings of `source`, but not its `OnChange`, and reports one change.
    void Assign(const TDTLabel& source);

    /// The settings that an axis reads.
    const zezave::DateTimeFormat& Format() const { return format_; }

private:
    template <class T>
    void Update(T& field, T value);
    void Changed();

    zezave::DateTimeFormat format_;
    char timeSeparator_ = ':';
};

}  // namespace orv
