// The choices that a Cartesian chart offers for its axes: where they stand, what their labels say, and
// how dates and times are written.
//
//     chart.SetXAxisPos(xapBoth);
//     chart.SetXLabelType(ftDateTime);
//     chart.DTXFormat().SetDateOrder(doYYMMDD);
#pragma once

namespace orv::axes {

/// What the labels of an axis say.
enum FigType {
    ftNoFigs,    ///< ticks without labels
    ftNum,       ///< numbers
    ftTime,      ///< seconds, as hours, minutes and seconds; numbers from a day per interval on
    ftNoScales,  ///< no axis at all
    ftDateTime,  ///< `TDateTime` values, as dates or times of day
    ftUserText,  ///< the host's own texts, one for each labelled tick
};

/// Where the X axis is drawn.
enum TXaxPos { xapTop, xapBottom, xapBoth };

/// Where the Y axis is drawn.
enum TYaxPos { yapLeft, yapRight, yapBoth };

/// A side of the plot area: bottom, top, left or right.
enum TScaleType { sctXB, sctXT, sctYL, sctYR };

/// How a date-time axis writes a time of day: 14:30, 14h30 or 2:30pm.
enum TimeFormatType { tfHHMMSS, tfHHhMM, tfAMPM };

/// How many digits of the year a date shows.
enum YearLengthType { ylNone, ylYY, ylYYYY };

/// The order of day, month and year in a date.
enum DateOrderType { doMMDDYY, doDDMMYY, doYYMMDD };

/// Which times of day get their date beside them: none, the first, the first of each day, or all.
enum DateForTimeType { dtNone, dtOnePezEzave, dtOnePerDay, dtAllTicks };

}  // namespace orv::axes

namespace orv {
using namespace axes;
}  // namespace orv
