// Positions on a chart in pixels, before and after rounding.
#pragma once

#include <orv/gui/controltypes.h>
#include <orv/runtime/geometry.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace orv {

/// A position in the pixels of a control that is not yet rounded. It may be infinite or NaN.
struct PixelPos {
    double x = 0;
    double y = 0;

    bool IsDefined() const { return !std::isunordered(x, y); }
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

/// Other positions and distances are held within this, so that a few of them can be added safely.
inline constexpr int kFarPixelLimit = 1 << 28;

/// The whole number nearest to `value`, which must fit an `int`. A half goes to the even neighbour.
inline int RoundUnchecked(double value) {
    // At this magnitude a double has no fraction, so the sum rounds, and its low bits hold the result.
    constexpr double kWholeNumbers = 0x1.8p52;
    return static_cast<int>(std::bit_cast<std::int64_t>(value + kWholeNumbers));
}

/// The whole number nearest to `value` within plus and minus `limit`; NaN goes to `-limit`.
inline int RoundWithin(double value, int limit) {
    return RoundUnchecked(std::min<double>(limit, std::max<double>(-limit, value)));
}

/// A quick test that `position` is a number and well inside `kItemPixelLimit`.
inline bool IsNear(PixelPos position) {
    return std::abs(position.x) + std::abs(position.y) < kItemPixelLimit;
}

/// Moves the ends of a line along it until they are within `kItemPixelLimit`; limiting each coordinate
/// by itself would turn the line. Returns false if no part of it lies there.
bool CutAtItemLimit(PixelPos& from, PixelPos& to);

/// The pixel at which an item at `position` is drawn.
inline TPoint ClampPixelCoords(PixelPos position) {
    return {RoundWithin(position.x, kItemPixelLimit), RoundWithin(position.y, kItemPixelLimit)};
}

/// The pixel at `position`, which may lie far outside the control.
inline TPoint FarPixel(PixelPos position) {
    return {RoundWithin(position.x, kFarPixelLimit), RoundWithin(position.y, kFarPixelLimit)};
}

/// `point`, held so that offsets can be added to it.
inline TPoint FarPixel(TPoint point) {
    return {std::clamp(point.X, -kFarPixelLimit, kFarPixelLimit),
            std::clamp(point.Y, -kFarPixelLimit, kFarPixelLimit)};
}

/// How much of `width` lies to the left of the point that a text is aligned to.
constexpr int AlignedShare(int width, TAlignment alignment) {
    return alignment == taRightJustify ? width : alignment == taCenter ? width / 2 : 0;
}

}  // namespace orv
