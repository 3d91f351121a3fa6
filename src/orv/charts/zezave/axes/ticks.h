// Chooses the ticks of an axis and their labels, in world values and without a canvas.
//
//     for (const Tick& tick : GenerateTicks({.range = {0, 10}, .minTicks = 4}, sctYL).ticks) {
//         // 0, 2, ... 10, labelled "0.0" to "10.0"
//     }
#pragma once

#include <orv/charts/zezave/axes/axissettings.h>

#include <string>
#include <vector>

namespace orv::zezave {

/// The line that a tick draws.
enum class TickMark { Major, Minor, None };

/// One stop along an axis.
struct Tick {
    double value = 0;
    TickMark mark = TickMark::Major;
    bool recorded = true;        ///< whether the grid gets a line for it
    bool reportedFirst = false;  ///< whether the host hears of it before its label is written
    std::string label{};
    std::string date{};  ///< a second line beside a time of day
};

/// Why a date-time axis shows a message in place of ticks.
enum class AxisProblem { None, InvalidDates, BelowOneSecond };

/// The ticks of an axis in the order in which they are drawn.
struct AxisTicks {
    std::vector<Tick> ticks{};
    AxisProblem problem = AxisProblem::None;
};

/// Whether a side carries an X axis.
constexpr bool IsHorizontal(TScaleType side) {
    return side == sctXB || side == sctXT;
}

/// The ticks of `axis` on one side of the plot area. Their number is limited for any range, and a range
/// that is not finite has none.
///
/// A time axis whose intervals are a day or more, or less than a millisecond, is labelled with numbers.
/// A logarithmic axis of less than a decade gets the ticks of a linear one.
AxisTicks GenerateTicks(const AxisSettings& axis, TScaleType side);

}  // namespace orv::zezave
