/*
 * Draws bars with depth, arrows and relief frames from two points, in whole pixels or in
 * floating-point coordinates. The same templates serve both point types; only Step and DrawPath
 * treat them differently. Fills come from the brush that the caller has set, while DrawPath sets
 * the pen's colour and leaves it changed.
 */
#include <orv/charts/common/figures.h>
#include <orv/charts/common/pixels.h>

#include <cmath>
#include <numbers>
#include <type_traits>

namespace orv::figures {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kArrowHalfAngle = 20 * kDegree;

template <class Point>
struct Area {
    decltype(Point::X) left, top, right, bottom;
};

// On the canvas y grows downwards, so a positive angle turns clockwise.
template <class Point>
Point Step(double length, double angle) {
    if constexpr (std::is_same_v<Point, TPointF>) {
        return {length * std::cos(angle), length * std::sin(angle)};
    } else {
        return FarPixel(PixelPos{length * std::cos(angle), length * std::sin(angle)});
    }
}

// Sorts the coordinates, so callers may pass any two opposite corners.
template <class Point>
Area<Point> Between(Point a, Point b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

template <class Point>
void Polygon(TCanvas& canvas, std::initializer_list<Point> points) {
    canvas.Polygon(std::span<const Point>(points.begin(), points.size()));
}

template <class Point>
void DrawPath(TCanvas& canvas, TColor color, std::initializer_list<Point> points) {
    canvas.Pen().SetColor(color);
    canvas.Polyline(std::span<const Point>(points.begin(), points.size()));
    // There must be at least one point. The pen is left at the last one, and as its position is
    // whole pixels, floating-point ends are rounded and limited.
    const Point last = *std::rbegin(points);
    if constexpr (std::is_same_v<Point, TPointF>) {
        canvas.SetPenPos({RoundWithin(last.X, kFarPixelLimit), RoundWithin(last.Y, kFarPixelLimit)});
    } else {
        canvas.SetPenPos(last);
    }
}

template <class Point>
void DrawOutline(TCanvas& canvas, TColor color, const Area<Point>& area) {
    const auto [left, top, right, bottom] = area;
    DrawPath<Point>(canvas, color,
                    {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

}  // namespace

// The right and bottom bounds are exclusive, hence the added pixel: points at 2 and 5 give 2 to 6,
// which covers four pixels.
TRect Spanning(TPoint a, TPoint b) {
    const Area<TPoint> area = Between(a, b);
    return {area.left, area.top, area.right + 1, area.bottom + 1};
}

TRectF Spanning(TPointF a, TPointF b) {
    const Area<TPointF> area = Between(a, b);
    return {area.left, area.top, area.right + 1, area.bottom + 1};
}

// A centre at 10 with radius 3 spans 7 to 14, which is seven pixels with the centre in the middle.
TRect Around(TPoint centre, int radius) {
    return Spanning(centre - TPoint{radius, radius}, centre + TPoint{radius, radius});
}

TRectF Around(TPointF centre, double radius) {
    return Spanning(centre - TPointF{radius, radius}, centre + TPointF{radius, radius});
}

template <class Point>
void DrawBar(TCanvas& canvas, Point a, Point b, int depth, int degrees) {
    auto [plainSide, top, facedSide, bottom] = Between(a, b);
    if (degrees > 90) std::swap(plainSide, facedSide);  // The side face is on the left.
    // The angle is negated so that the depth rises on the screen. A depth of 10 at 30 degrees
    // leads 8.7 right and 5 up; at 120 degrees it leads 5 left and 8.7 up, which is why the sides
    // were swapped.
    const Point back = Step<Point>(depth, -(degrees * kDegree));
    const Point topPlain{plainSide, top};
    const Point topFaced{facedSide, top};
    const Point bottomFaced{facedSide, bottom};
    Polygon<Point>(canvas, {topPlain, topPlain + back, topFaced + back, topFaced});
    Polygon<Point>(canvas, {topFaced + back, topFaced, bottomFaced, bottomFaced + back});
    // The front comes last, over the edges that it shares with the top and the side.
    canvas.Rectangle(Spanning(a, b));
}

template <class Point>
void DrawArrow(TCanvas& canvas, Point tail, Point tip, int headSize) {
    // Like the corners of a rectangle, the ends reach one pixel further right and down.
    ++(tail.X >= tip.X ? tail.X : tip.X);
    ++(tail.Y >= tip.Y ? tail.Y : tip.Y);
    const TColor color = canvas.Pen().Color();
    DrawPath<Point>(canvas, color, {tail, tip});
    if (headSize <= 0) return;

    // atan2 copes with vertical arrows, where a quotient would divide by zero. The barbs lie back
    // from the tip, 20 degrees to either side: for a head of 10 pointing right, 9.4 to the left of
    // the tip and 3.4 above and below it.
    const double direction = std::atan2(tip.Y - tail.Y, tip.X - tail.X);
    const Point oneBarb = tip - Step<Point>(headSize, direction + kArrowHalfAngle);
    const Point otherBarb = tip - Step<Point>(headSize, direction - kArrowHalfAngle);
    // A clear brush stands for an open head, drawn as two strokes from the tip instead of a filled
    // triangle.
    if (canvas.Brush().Style() == bsClear) {
        DrawPath<Point>(canvas, color, {tip, oneBarb});
        DrawPath<Point>(canvas, color, {tip, otherBarb});
    } else {
        Polygon<Point>(canvas, {tip, oneBarb, otherBarb});
    }
}

template <class Point>
void DrawRelief(TCanvas& canvas, Point a, Point b, TRFrameStyle style, TColor shadow, TColor hilite) {
    const auto [left, top, right, bottom] = Between(a, b);
    // Raised is lowered with the two colours exchanged, and engraved is embossed likewise, so two
    // ways of drawing cover four styles. Any other style draws nothing.
    if (style == rbRaised || style == rbEngraved) std::swap(shadow, hilite);
    if (style == rbLowered || style == rbRaised) {
        DrawPath<Point>(canvas, shadow, {{left, bottom}, {left, top}, {right, top}});
        DrawPath<Point>(canvas, hilite, {{right, top}, {right, bottom}, {left, bottom}});
    } else if (style == rbEmbossed || style == rbEngraved) {
        // The two outlines are one pixel apart: between 0 and 10 the shadow runs from 1 to 10 and
        // the highlight from 0 to 9. The highlight is drawn second and wins where they cross.
        DrawOutline<Point>(canvas, shadow, {left + 1, top + 1, right, bottom});
        DrawOutline<Point>(canvas, hilite, {left, top, right - 1, bottom - 1});
    }
}

// The template bodies are visible only in this file, so callers depend on these instances for both
// point types.
template void DrawBar(TCanvas&, TPoint, TPoint, int, int);
template void DrawBar(TCanvas&, TPointF, TPointF, int, int);
template void DrawArrow(TCanvas&, TPoint, TPoint, int);
template void DrawArrow(TCanvas&, TPointF, TPointF, int);
template void DrawRelief(TCanvas&, TPoint, TPoint, TRFrameStyle, TColor, TColor);
template void DrawRelief(TCanvas&, TPointF, TPointF, TRFrameStyle, TColor, TColor);

}  // namespace orv::figures
