/*
 * Picks the tick generator for an axis, falling back from time to logarithmic to linear ticks when
 * one declines the range.
 */
#include <orv/charts/zezave/axes/generators.h>
#include <orv/charts/zezave/axes/ticks.h>

#include <algorithm>
#include <utility>

namespace orv::zezave {
namespace {

constexpr int kFewestIntervals = 2;
constexpr int kMostIntervals = 20;

}  // namespace

AxisTicks GenerateTicks(const AxisSettings& axis, TScaleType side) {
    AxisSettings held = axis;
    held.minTicks = std::clamp(axis.minTicks, kFewestIntervals, kMostIntervals);

    // Comes before the finiteness test because the date-time generator, unlike the others, also
    // accepts a range that is not finite.
    if (axis.labelType == ftDateTime) return DateTimeTicks(held);
    if (!FitsDouble(axis.range.low) || !FitsDouble(axis.range.high)) return {};
    std::optional<std::vector<Tick>> ticks;
    if (axis.labelType == ftTime) ticks = TimeTicks(held, side);
    if (!ticks && axis.range.logarithmic) ticks = LogTicks(held, side);
    return {.ticks = ticks ? std::move(*ticks) : LinearTicks(held, side)};
}

}  // namespace orv::zezave
