// Lines of any width and dash pattern on a bitmap.
#pragma once

#include <orv/gui/canvas/surface.h>

#include <span>

namespace orv::detail {

/// Where a line passes exactly between two pixels, it takes the one on this side.
enum class Tie {
    /// That of its left end if it is flat, of its upper end if it is steep. The line is then the same
    /// in both directions, and the two strokes of an upright or level arrow head mirror each other.
    TowardsFirstEnd,
    /// Left or right, looking along the line. A polygon takes its outer side, and so keeps every
    /// symmetry that its corners have.
    Left,
    Right
};

/// Draws with one pen, which must not be clear, and keeps its place in the dash pattern.
class Stroker {
public:
    Stroker(const Surface& surface, const TPen& pen, Coord phase = 0);

    /// Draws from `from` up to `to`; a thin pen leaves out that last pixel.
    void Line(TPoint from, TPoint to, Tie tie = Tie::TowardsFirstEnd);

    void Polyline(std::span<const TPoint> points);

    /// Draws the next pixel of a curve, unless it falls into a gap.
    void Step(Coord x, Coord y);

    /// The box outside which a point of a line leaves no trace.
    Box Reach() const { return surface_.clip.Grown(width_ / 2); }

    /// The place in the dash pattern, for a later stroker to go on from.
    Coord Phase() const { return phase_; }

private:
    void Column(int x, int top, int bottom);
    void ThinLine(TPoint from, TPoint to, Tie tie);
    void SteppedLine(TPoint from, TPoint to, Tie tie);
    void WideLine(double x1, double y1, double x2, double y2);
    bool InDash() const;
    void SetPhase(Coord phase) { phase_ = period_ > 1 ? phase % period_ : 0; }

    const Surface& surface_;
    Ink ink_;
    int width_;
    std::span<const int> dashes_;
    int dashScale_;
    int period_ = 1;
    Coord phase_ = 0;
};

}  // namespace orv::detail
