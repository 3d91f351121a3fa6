// The tick generators behind GenerateTicks, one for each kind of axis. They expect at least two
// intervals and, but for the date-time one, a finite range.
#pragma once

#include <orv/charts/zezave/axes/ticks.h>

#include <optional>
#include <vector>

namespace orv::zezave {

/// Ticks at 1, 2 or 5 times a power of ten apart.
std::vector<Tick> LinearTicks(const AxisSettings& axis, TScaleType side);

/// Ticks at the decades and, given room, within them. None unless the range is positive and spans a
/// decade.
std::optional<std::vector<Tick>> LogTicks(const AxisSettings& axis, TScaleType side);

/// Ticks at round numbers of seconds, minutes or hours. None unless one of those steps suits the range.
std::optional<std::vector<Tick>> TimeTicks(const AxisSettings& axis, TScaleType side);

/// Ticks by the calendar and the clock, from years down to seconds. They are the same on every side.
AxisTicks DateTimeTicks(const AxisSettings& axis);

}  // namespace orv::zezave
