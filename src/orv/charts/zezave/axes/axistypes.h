// The choices that a Cartesian chart offers for its axes: where they stand, what their labels say, and
// how dates and times are written.
//
//     chart.SetXAxisPos(xapBoth);
//     chart.SetXLabelType(ftDateTime);
//     chart.DTXFormat().SetDateOrder(doYYMMDD);
#pragma once

#include <orv/runtime/enums.h>

namespace orv::axes {
ORV_ENUM_NAMESPACE

/// What the labels of an axis say.
enum FigType {
    ftNoFigs,    ///< ticks without labels
    ftNum,       ///< numbers
    ftTime,      ///< seconds, as hours, minutes and seconds; numbers from a day per interval on
    ftNoScales,  ///< no axis at all
    ftDateTime,  ///< `TDateTime` values, as dates or times of day
    ftUserText,  ///< the host's own texts, one for each labelled tick
};
ORV_ENUM(FigType)

/// Where the X axis is drawn.
enum TXaxPos { xapTop, xapBottom, xapBoth };
ORV_ENUM(TXaxPos)

/// Where the Y axis is drawn.
enum TYaxPos { yapLeft, yapRight, yapBoth };
ORV_ENUM(TYaxPos)

/// A side of the plot area: bottom, top, left or right.
enum TScaleType { sctXB, sctXT, sctYL, sctYR };
ORV_ENUM(TScaleType)

/// How a date-time axis writes a time of day: 14:30, 14h30 or 2:30pm.
enum TimeFormatType { tfHHMMSS, tfHHhMM, tfAMPM };
ORV_ENUM(TimeFormatType)

/// How many digits of the year a date shows.
enum YearLengthType { ylNone, ylYY, ylYYYY };
ORV_ENUM(YearLengthType)

/// The order of day, month and year in a date.
enum DateOrderType { doMMDDYY, doDDMMYY, doYYMMDD };
ORV_ENUM(DateOrderType)

/// Which times of day get their date beside them: none, the first, the first of each day, or all.
enum DateForTimeType { dtNone, dtOnePezEzave, dtOnePerDay, dtAllTicks };
ORV_ENUM(DateForTimeType)

}  // namespace orv::axes

namespace orv {
ORV_USING_ENUM(axes::FigType)
ORV_USING_ENUM(axes::TXaxPos)
ORV_USING_ENUM(axes::TYaxPos)
ORV_USING_ENUM(axes::TScaleType)
ORV_USING_ENUM(axes::TimeFormatType)
ORV_USING_ENUM(axes::YearLengthType)
ORV_USING_ENUM(axes::DateOrderType)
ORV_USING_ENUM(axes::DateForTimeType)
}  // namespace orv
