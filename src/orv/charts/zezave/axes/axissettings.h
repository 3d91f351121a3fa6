// Everything that decides the ticks and labels of an axis, as plain values.
#pragma once

#include <orv/charts/zezave/axes/axistypes.h>
#include <orv/charts/zezave/scalemap.h>

#include <string>

namespace orv::zezave {

/// How a date-time axis writes its labels.
struct DateTimeFormat {
    TimeFormatType timeFormat = tfHHMMSS;
    char dateSeparator = '-';
    YearLengthType yearLength = ylYYYY;
    bool monthName = true;  ///< "Mar" in place of "03"
    DateOrderType dateOrder = doDDMMYY;
    DateForTimeType dateForTime = dtOnePerDay;
    char timeSeparator = ':';  ///< for the host; no axis reads it
};

/// The settings of an X or a Y axis.
struct AxisSettings {
    AxisRange range{};
    int minTicks = 3;   ///< the least number of intervals; taken as 2 to 20
    int decPlaces = 1;  ///< 0 to 12, or one of the codes of `labeltext.h`
    FigType labelType = ftNum;
    bool shortTicks = true;     ///< whether minor ticks are drawn
    std::string inscription{};  ///< the text around each number, with "&" in the number's place
    std::string userTexts{};    ///< the labels of `ftUserText`, separated by "|"
    std::string caption{};
    DateTimeFormat dateTime{};
};

}  // namespace orv::zezave
