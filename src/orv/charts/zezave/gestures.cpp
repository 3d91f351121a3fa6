/*
 * Computes new axis bounds from pointer movements without changing the chart. Panning and drag
 * zooming start from the bounds saved when the button went down and apply the whole movement since
 * then, so successive moves do not add up rounding errors. A zoom window is instead converted from
 * pixels through the current map.
 */
#include <orv/charts/zezave/gestures.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv::zezave {
namespace {

// Moves a pair of bounds towards `high` by a share of the span that `now` has.
void Shift(long double& low, long double& high, const AxisRange& now, long double share) {
    if (now.logarithmic) {
        // Equal distances are equal ratios here: for 1 to 100 and a share of 0.5 the factor is 10,
        // giving 10 to 1000.
        const long double factor = std::pow(now.high / now.low, share);
        low *= factor;
        high *= factor;
    } else {
        const long double distance = (now.high - now.low) * share;
        low += distance;
        high += distance;
    }
}

// About the middle of the plot area, which on a logarithmic axis is the geometric mean of the bounds.
void ScaleAboutCentre(long double& low, long double& high, long double factor, bool logarithmic) {
    if (logarithmic) {
        // Taking the roots separately keeps the product of two very large or very small bounds
        // from leaving the number range.
        const long double centre = std::sqrt(low) * std::sqrt(high);
        const long double half = std::pow(high / low, factor / 2);
        low = centre / half;
        high = centre * half;
        return;
    }
    const long double centre = (high + low) / 2;
    const long double half = (high - low) * factor / 2;
    low = centre - half;
    high = centre + half;
}

void Orient(long double& low, long double& high, const AxisRange& like) {
    if ((low < high) != (like.low < like.high)) std::swap(low, high);
}

long double Share(int pixels, int whole) {
    // A plot area without extent yields no movement in place of a division by zero.
    return whole > 0 ? static_cast<long double>(pixels) / whole : 0;
}

}  // namespace

Bounds Panned(const Drag& drag, TPoint to, const PlotMap& map, bool alongX, bool alongY) {
    const AxisRange& x = map.x.Range();
    const AxisRange& y = map.y.Range();
    Bounds moved = drag.start;
    // The differences are taken in opposite order because pixel rows grow downwards while values
    // normally grow upwards.
    Shift(moved.lowX, moved.highX, x, Share(drag.from.X - to.X, map.area.PlotWidth()));
    Shift(moved.lowY, moved.highY, y, Share(to.Y - drag.from.Y, map.area.PlotHeight()));
    return {alongX ? moved.lowX : x.low, alongY ? moved.lowY : y.low, alongX ? moved.highX : x.high,
            alongY ? moved.highY : y.high};
}

Bounds DragZoomed(const Drag& drag, TPoint to, const PlotMap& map, bool isometric) {
    const PlotGeometry& area = map.area;
    // Moving 100 pixels right in a width of 400 gives 0.75, so three quarters of the span remain.
    const long double factorX = 1 - Share(to.X - drag.from.X, area.width);
    const long double factorY = isometric ? factorX : 1 + Share(to.Y - drag.from.Y, area.height);
    Bounds bounds = drag.start;
    ScaleAboutCentre(bounds.lowX, bounds.highX, factorX, map.x.Range().logarithmic);
    ScaleAboutCentre(bounds.lowY, bounds.highY, factorY, map.y.Range().logarithmic);
    return bounds;
}

TPoint WindowCorner(TPoint anchor, TPoint pointer, const PlotGeometry& area, bool square) {
    // Nested min and max stay defined even if the area's edges are reversed, which std::clamp does
    // not allow.
    const int x = std::min(std::max(pointer.X, area.left), area.right);
    int y = pointer.Y;
    if (square) {
        const int side = x - anchor.X;
        const bool falling = (side > 0 && y > anchor.Y) || (side < 0 && y < anchor.Y);
        // The horizontal distance sets the size: from anchor (100, 100), a pointer at (150, 80)
        // has side 50 and moves to row 50.
        y = falling ? anchor.Y + side : anchor.Y - side;
    }
    return {x, std::min(std::max(y, area.top), area.bottom)};
}

std::optional<Bounds> WindowBounds(TPoint from, TPoint to, const PlotMap& map, bool keepDirection) {
    if (from.X == to.X || from.Y == to.Y) return std::nullopt;
    Bounds bounds{map.x.ToWorld(from.X), map.y.ToWorld(from.Y), map.x.ToWorld(to.X), map.y.ToWorld(to.Y)};
    if (keepDirection) {
        // A window drawn from right to left yields its bounds in reverse; swapping them keeps the
        // axis from flipping.
        Orient(bounds.lowX, bounds.highX, map.x.Range());
        Orient(bounds.lowY, bounds.highY, map.y.Range());
    }
    return bounds;
}

}  // namespace orv::zezave
