// The geometry of a gauge: where its scale lies, and which values have a tick.
#pragma once

#include <orv/runtime/geometry.h>

#include <vector>

namespace orv {
class TMeter;
}

namespace orv::meter {

/// The circle of a scale. Angles are in radians, counterclockwise from three o'clock.
struct Dial {
    TRect window;  ///< What the rims leave open.
    TPoint pivot;
    double radius;   ///< Not positive if the window is too small.
    int cap;         ///< The radius of the cap over the pivot.
    bool surrounds;  ///< Whether the scale reaches below the pivot.
    double sweep;
    long double min;
    long double max;

    /// The dial of a gauge at its present size.
    static Dial Of(const TMeter& gauge);

    /// The direction of a value. A value beyond the range points at the range's end; in an empty range
    /// every value points at the start of the scale.
    double AngleOf(long double value) const;

    /// The direction of the point `share` of the way along the scale.
    double AngleAt(double share) const;

    /// The pixel at an angle and a distance from the pivot.
    TPoint At(double angle, double distance) const;
};

/// The values that have a tick, in rising order.
struct Ticks {
    std::vector<long double> labelled;
    std::vector<long double> between;
};

/// Round values in at least `steps` steps. An empty range has one tick, at `min`.
Ticks TicksOf(long double min, long double max, int steps);

}  // namespace orv::meter
