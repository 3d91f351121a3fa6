// Positions on a chart in pixels, before and after rounding.
#pragma once

#include <orv/gui/canvas.h>

#include <algorithm>

namespace orv {

/// A position in the pixels of a control that is not yet rounded. It may be infinite or NaN.
struct PixelPos {
    double x = 0;
    double y = 0;
};

/// A rectangle of pixels whose four edges belong to it.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    TPoint TopLeft() const { return {left, top}; }
    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }

    /// The pixel of the area that is nearest to (x, y).
    TPoint Nearest(int x, int y) const {
        return {std::max(left, std::min(x, right)), std::max(top, std::min(y, bottom))};
    }
};

/// Items are drawn no further than this from the control's corner, which every device can take.
inline constexpr int kItemPixelLimit = 30000;

/// The whole number nearest to `value` within plus and minus `limit`. A half goes to the even neighbour,
/// NaN to `-limit`.
inline int RoundWithin(double value, int limit) {
    const double held = std::min<double>(limit, std::max<double>(-limit, value));
    // At this magnitude a double has no fraction, so the sum rounds without a library call.
    constexpr double kWholeNumbers = 0x1.8p52;
    return static_cast<int>((held + kWholeNumbers) - kWholeNumbers);
}

/// The pixel at which an item at `position` is drawn.
inline TPoint ClampPixelCoords(PixelPos position) {
    return {RoundWithin(position.x, kItemPixelLimit), RoundWithin(position.y, kItemPixelLimit)};
}

}  // namespace orv
