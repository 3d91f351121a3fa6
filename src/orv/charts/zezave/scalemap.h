// The mapping between world values and pixels, for one axis and for a whole chart.
//
// A ScaleMap is a small value that knows nothing of the control it serves:
//
//     const ScaleMap x = ScaleMap::Horizontal({0, 1}, 50, 230, 240);
//     x.ToPixel(0.5);  // 140
//     x.ToWorld(230);  // 1.0
#pragma once

#include <orv/charts/common/pixels.h>

#include <cmath>
#include <limits>

namespace orv::zezave {

/// A logarithmic axis takes no bound below this, and shows no value below it.
inline constexpr double kSmallestLogValue = 1e-100;

/// Whether a bound is finite also as a double, which items and ticks are.
inline bool FitsDouble(long double bound) {
    return std::abs(bound) <= std::numeric_limits<double>::max();
}

/// The world values at the two ends of an axis. `low` above `high` mirrors the axis.
struct AxisRange {
    long double low = 0;   ///< at the left or bottom edge of the plot area
    long double high = 1;  ///< at the right or top edge
    bool logarithmic = false;

    bool operator==(const AxisRange&) const = default;
};

/// Maps the values of one linear or logarithmic axis to the pixels of the control, and back.
class ScaleMap {
public:
    /// Pixels are held within plus and minus this.
    static constexpr int kPixelLimit = 2147483647;

    /// A map that takes every value to pixel 0.
    ScaleMap() = default;

    /// An X axis from column `left` to column `right` of a control `width` pixels wide. Without room
    /// between the two, every value goes to the middle of the control.
    static ScaleMap Horizontal(const AxisRange& range, int left, int right, int width);

    /// A Y axis from row `bottom` up to row `top` of a control `height` pixels high.
    static ScaleMap Vertical(const AxisRange& range, int top, int bottom, int height);

    /// The pixel nearest to `value`; a half goes to the even neighbour. A value too small for a
    /// logarithmic axis lands on the edge of the control beyond the axis's small end, NaN on
    /// `-kPixelLimit`.
    int ToPixel(double value) const { return RoundWithin(ToExactPixel(value), kPixelLimit); }

    /// The position of `value` before it is limited and rounded.
    double ToExactPixel(double value) const {
        if (range_.logarithmic) {
            if (value < kSmallestLogValue) return underflowPixel_;
            value = std::log(value);
        }
        // Measured from the low bound, so that a narrow range far from zero keeps its digits, and in
        // halves, so that the widest range does not overflow.
        return ((0.5 * value - halfOrigin_) - halfOriginRest_) * twiceFactor_ + lowPixel_;
    }

    /// The value at `pixel`, which may lie outside the axis. An axis without room gives its low bound.
    double ToWorld(double pixel) const;

    /// The range that is mapped.
    const AxisRange& Range() const { return range_; }

private:
    ScaleMap(const AxisRange& range, double lowPixel, double highPixel, int underflowPixel);

    AxisRange range_;
    long double origin_ = 0;  // the low bound, or its logarithm
    long double factor_ = 0;
    double halfOrigin_ = 0;
    double halfOriginRest_ = 0;  // what a double cannot hold of it
    double twiceFactor_ = 0;
    double lowPixel_ = 0;
    double underflowPixel_ = 0;
};

/// The size of a chart and the place of its plot area, in the pixels of the control.
struct PlotGeometry {
    int width = 0;
    int height = 0;
    int left = 0;  ///< the four edges belong to the plot area
    int top = 0;
    int right = 0;
    int bottom = 0;
    int shadowWidth = 0;

    /// The distance between the left and the right edge; negative when the rims overlap.
    int PlotWidth() const { return right - left; }

    /// The distance between the top and the bottom edge; negative when the rims overlap.
    int PlotHeight() const { return bottom - top; }

    /// Whether a pixel lies in the plot area or on its edge.
    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

/// Both axes of a chart.
struct PlotMap {
    PlotMap() = default;
    PlotMap(const PlotGeometry& geometry, const AxisRange& rangeX, const AxisRange& rangeY);

    PlotGeometry area;
    ScaleMap x;
    ScaleMap y;
};

}  // namespace orv::zezave
