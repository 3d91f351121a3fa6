// Points and rectangles in pixels. X grows to the right and Y downwards.
#pragma once

namespace orv {

/// A point, in whole pixels or between them.
template <class Coordinate>
struct BasicPoint {
    Coordinate X = 0;
    Coordinate Y = 0;

    friend constexpr bool operator==(BasicPoint, BasicPoint) = default;
    friend constexpr BasicPoint operator+(BasicPoint a, BasicPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr BasicPoint operator-(BasicPoint a, BasicPoint b) { return {a.X - b.X, a.Y - b.Y}; }
};

/// A pixel position.
using TPoint = BasicPoint<int>;

/// A position between pixels, for drawings that keep fractions: those of a metafile or a printer.
using TPointF = BasicPoint<double>;

/// A block of pixels. The column `Right` and the row `Bottom` lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

/// A block that need not begin or end at a whole pixel; `Right` and `Bottom` lie just outside it, as
/// for a `TRect`.
struct TRectF {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    friend constexpr bool operator==(const TRectF&, const TRectF&) = default;
};

}  // namespace orv
