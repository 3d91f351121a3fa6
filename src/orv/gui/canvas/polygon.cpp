/*
 * Paints polygons, the filling first and the outline over it, and rectangles. Fill collects the
 * columns where edges cross a row and paints between pairs of them, so a part that is enclosed
 * twice stays empty. StrokeClosed runs one Stroker around the whole ring. DrawRectangle uses it
 * for dashed pens, and otherwise lays the outline down as four bands. A polygon needs at least one
 * point, because the loops start from its last one.
 */
#include <orv/gui/canvas/polygon.h>
#include <orv/gui/canvas/stroker.h>

#include <algorithm>

namespace orv::detail {
namespace {

// The first column at or right of the point where the edge crosses row y.
Coord Crossing(TPoint a, TPoint b, Coord y) {
    // Multiplied before it is divided, so that a crossing on a pixel centre comes out exact.
    const double offset = double(y - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y);
    // The cast cuts towards zero, and the comparison then adds one if that fell short, which
    // rounds up for both signs: 1.5 gives 2, and -1.5 gives -1.
    const Coord whole = Coord(offset);
    return a.X + whole + (double(whole) < offset);
}

// Sums twice the signed area, with y running downwards. The square (0,0), (2,0), (2,2), (0,2)
// gives +8, so it is clockwise; a ring without area counts as not clockwise.
bool IsClockwise(std::span<const TPoint> points) {
    double area = 0;
    TPoint previous = points.back();
    for (const TPoint point : points) {
        area += (double(previous.X) - point.X) * (double(previous.Y) + point.Y);
        previous = point;
    }
    return area > 0;
}

void StrokeClosed(const Surface& surface, std::span<const TPoint> points, const TPen& pen) {
    // On a clockwise walk the outside lies to the left of every edge of a simple polygon, so the
    // direction decides which way ties go.
    const Tie outside = IsClockwise(points) ? Tie::Left : Tie::Right;
    Stroker stroker(surface, pen);
    bool moved = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint next = points[i + 1 < points.size() ? i + 1 : 0];
        if (next == points[i]) continue;
        stroker.Line(points[i], next, outside);
        moved = true;
    }
    // The cells of a fine mesh shrink to single pixels, which must not leave holes.
    if (!moved) stroker.Step(points[0].X, points[0].Y);
}

}  // namespace

void PolygonPainter::Draw(const Surface& surface, std::span<const TPoint> points, const TPen& pen,
                          const TBrush& brush) {
    if (brush.Style() != bsClear) Fill(surface, points, Filling(brush, pen.Mode()));
    if (pen.Style() != psClear) StrokeClosed(surface, points, pen);
}

// Paints the pixels whose centres lie inside, or on a left or upper edge.
void PolygonPainter::Fill(const Surface& surface, std::span<const TPoint> points, const Filling& filling) {
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &TPoint::Y);
    const Coord bottom = std::min<Coord>(lowest.Y, surface.clip.bottom);
    for (Coord y = std::max<Coord>(highest.Y, surface.clip.top); y < bottom; ++y) {
        crossings_.clear();
        TPoint previous = points.back();
        for (const TPoint point : points) {
            // An end on row y counts as above it. A corner where the outline passes through is
            // thus counted once and a peak twice or not at all, which keeps the crossings even in
            // number. Horizontal edges never pass the test, so Crossing does not divide by zero.
            if ((previous.Y <= y) != (point.Y <= y)) crossings_.push_back(Crossing(previous, point, y));
            previous = point;
        }
        // Two crossings may stay in either order, as the minmax below sorts a pair; more must be
        // sorted first, or the wrong ones would be paired.
        if (crossings_.size() > 2) std::ranges::sort(crossings_);
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            const auto [left, right] = std::minmax(crossings_[i], crossings_[i + 1]);
            surface.Span(y, left, right, filling);
        }
    }
}

void DrawRectangle(const Surface& surface, const Box& box, const TPen& pen, const TBrush& brush) {
    const Filling filling(brush, pen.Mode());
    if (pen.Style() == psClear) return surface.Fill(box, filling);
    if (IsDashed(pen)) {
        surface.Fill(box, filling);
        // Right and bottom of a box are exclusive, so the outline runs one pixel before them.
        const auto [left, top, right, bottom] =
            Box{box.left, box.top, box.right - 1, box.bottom - 1}.ToRect();
        const TPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        return StrokeClosed(surface, corners, pen);
    }
    const Ink ink(pen.Color(), pen.Mode());
    const Box outer = OuterEdge(box, pen);
    const Box inner = outer.Grown(-pen.Width());
    if (inner.Empty()) return surface.Fill(outer, ink);
    // The four bands do not overlap. In a mode that inverts, a corner painted twice would vanish.
    // A pen of width 3 around 0..10 gives outer -1..11 and inner 2..8.
    surface.Fill({outer.left, outer.top, outer.right, inner.top}, ink);
    surface.Fill({outer.left, inner.top, inner.left, inner.bottom}, ink);
    surface.Fill({inner.right, inner.top, outer.right, inner.bottom}, ink);
    surface.Fill({outer.left, inner.bottom, outer.right, outer.bottom}, ink);
    if (brush.Style() != bsClear) surface.Fill(inner, filling);
}

}  // namespace orv::detail
