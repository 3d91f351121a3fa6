#include <orv/charts/common/figures.h>
#include <orv/charts/common/pixels.h>

#include <cmath>
#include <numbers>

namespace orv::figures {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kArrowHalfAngle = 20 * kDegree;

TPoint Step(double length, double angle) {
    return FarPixel(PixelPos{length * std::cos(angle), length * std::sin(angle)});
}

PixelArea Between(TPoint a, TPoint b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

void DrawPath(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points) {
    canvas.Pen().SetColor(color);
    canvas.Polyline(points);
    canvas.SetPenPos(*std::rbegin(points));
}

void DrawOutline(TCanvas& canvas, TColor color, const PixelArea& area) {
    const auto [left, top, right, bottom] = area;
    DrawPath(canvas, color, {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

}  // namespace

TRect Spanning(TPoint a, TPoint b) {
    const PixelArea area = Between(a, b);
    return {area.left, area.top, area.right + 1, area.bottom + 1};
}

TRect Around(TPoint centre, int radius) {
    return Spanning(centre - TPoint{radius, radius}, centre + TPoint{radius, radius});
}

void DrawBar(TCanvas& canvas, TPoint a, TPoint b, int depth, int degrees) {
    auto [plainSide, top, facedSide, bottom] = Between(a, b);
    if (degrees > 90) std::swap(plainSide, facedSide);  // The side face is on the left.
    const TPoint back = Step(depth, -(degrees * kDegree));
    const TPoint topPlain{plainSide, top};
    const TPoint topFaced{facedSide, top};
    const TPoint bottomFaced{facedSide, bottom};
    canvas.Polygon({topPlain, topPlain + back, topFaced + back, topFaced});
    canvas.Polygon({topFaced + back, topFaced, bottomFaced, bottomFaced + back});
    canvas.Rectangle(Spanning(a, b));
}

void DrawArrow(TCanvas& canvas, TPoint tail, TPoint tip, int headSize) {
    // Like the corners of a rectangle, the ends reach one pixel further right and down.
    ++(tail.X >= tip.X ? tail.X : tip.X);
    ++(tail.Y >= tip.Y ? tail.Y : tip.Y);
    const TColor color = canvas.Pen().Color();
    DrawPath(canvas, color, {tail, tip});
    if (headSize <= 0) return;

    const double direction = std::atan2(tip.Y - tail.Y, tip.X - tail.X);
    const TPoint oneBarb = tip - Step(headSize, direction + kArrowHalfAngle);
    const TPoint otherBarb = tip - Step(headSize, direction - kArrowHalfAngle);
    if (canvas.Brush().Style() == bsClear) {
        DrawPath(canvas, color, {tip, oneBarb});
        DrawPath(canvas, color, {tip, otherBarb});
    } else {
        canvas.Polygon({tip, oneBarb, otherBarb});
    }
}

void DrawRelief(TCanvas& canvas, TPoint a, TPoint b, TRFrameStyle style, TColor shadow, TColor hilite) {
    const auto [left, top, right, bottom] = Between(a, b);
    if (style == rbRaised || style == rbEngraved) std::swap(shadow, hilite);
    if (style == rbLowered || style == rbRaised) {
        DrawPath(canvas, shadow, {{left, bottom}, {left, top}, {right, top}});
        DrawPath(canvas, hilite, {{right, top}, {right, bottom}, {left, bottom}});
    } else if (style == rbEmbossed || style == rbEngraved) {
        DrawOutline(canvas, shadow, {left + 1, top + 1, right, bottom});
        DrawOutline(canvas, hilite, {left, top, right - 1, bottom - 1});
    }
}

}  // namespace orv::figures
