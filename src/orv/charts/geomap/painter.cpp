/*
 * Turns positions given in image pixels into drawing calls on a canvas that shows the image from
 * some top left pixel on. Positions stay real numbers through offsets and rotations, and become
 * canvas points in one place, where that top left is subtracted. Landmarks go through one
 * dispatcher, which sets pen and brush before it hands over to the routine for the symbol; those
 * routines rely on these colours.
 */
#include <orv/charts/geomap/painter.h>
#include <orv/runtime/arithmetic.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace orv::geomap {
namespace {

constexpr int kPlainCrossArm = 4;
constexpr int kStraightEnd = 10;  // pixels at the far end of a graticule line that are one segment
constexpr double kTriangleTurn = 120;
constexpr double kBarbTurn = 20;

}  // namespace

// Degrees run clockwise from up, and y grows downwards, hence sine for x and minus cosine for y.
// From (5, 20), 90 degrees and a distance of 10 lead to (15, 20).
MapPainter::Spot MapPainter::Spot::Towards(double degrees, double distance) const {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::rint(x + distance * std::sin(angle)), std::rint(y - distance * std::cos(angle))};
}

TPoint MapPainter::OnCanvas(Spot spot) const {
    return {Trunc(spot.x - topLeft_.X), Trunc(spot.y - topLeft_.Y)};
}

// The two reaches are separate so that a box can extend further to the right and below: 4 and 5
// around 100 give 96 to 105.
TRect MapPainter::BoxAround(Spot centre, double before, double after) const {
    const TPoint first = OnCanvas(centre.Moved(-before, -before));
    const TPoint last = OnCanvas(centre.Moved(after, after));
    return {first.X, first.Y, last.X, last.Y};
}

void MapPainter::DrawImage(const TBitmap& image, int margin) {
    // The image's origin lies left of and above the canvas once the map is panned: a top left of
    // (30, 20) puts it at (-30, -20).
    const TPoint corner = OnCanvas({0, 0});
    canvas_.SetClipRect(TRect{margin, margin, width_ - margin, height_ - margin});
    canvas_.Draw(corner.X, corner.Y, image);
    canvas_.SetClipRect({});
}

// A parallel is followed along x and its course gives y; for a meridian the two are swapped. The
// course is evaluated in image pixels, so the line stays in place on the image when the map is
// panned.
void MapPainter::DrawGratLine(TGratLineKind kind, const Parabola& course, TColor color) {
    const bool parallel = kind == gtlParallel;
    const int length = parallel ? width_ : height_;
    const double start = parallel ? topLeft_.X : topLeft_.Y;
    const auto pointAt = [&](int step) {
        const double along = start + step;
        const double across = std::rint(course(along));
        return OnCanvas(parallel ? Spot{along, across} : Spot{across, along});
    };

    std::vector<TPoint> points{pointAt(0)};
    // A length of 500 gives steps 0 to 490 and then 500. Up to a length of 10 the loop adds
    // nothing, and the line is a single segment.
    for (int step = 1; step <= length - kStraightEnd; ++step) points.push_back(pointAt(step));
    points.push_back(pointAt(length));
    canvas_.Pen().SetColor(color);
    canvas_.Polyline(points);
}

void MapPainter::DrawCalibPoint(TPoint pixel, TColor color) {
    canvas_.Pen().SetColor(color);
    DrawPlus({double(pixel.X), double(pixel.Y)}, kPlainCrossArm, kPlainCrossArm);
}

void MapPainter::DrawLandMark(const TLandMark& mark, TPoint pixel) {
    const Spot at{double(pixel.X), double(pixel.Y)};
    canvas_.Pen().SetColor(mark.ColorFg);
    canvas_.Brush().SetColor(mark.ColorBg);
    switch (mark.Element) {
        case lmCross: return DrawCross(mark, at);
        case lmSquare: return DrawSquare(mark, at);
        case lmTriangle: return DrawTriangle(mark, at);
        case lmCircle: return DrawCircle(mark, at);
        // Both arrows use the same shaft end, but swap tip and tail. The barbs must lead back to
        // the tail, which lies against the direction here and along it for `lmArrowTo`, hence the
        // opposite signs.
        case lmArrowFrom: return DrawArrow(mark, at, at.Towards(mark.Dir, mark.Leng), -double(mark.Size));
        case lmArrowTo: return DrawArrow(mark, at.Towards(mark.Dir, mark.Leng), at, mark.Size);
    }
    // Reached when the element is none of the named symbols.
    DrawPlus(at, kPlainCrossArm, kPlainCrossArm + 1);
}

void MapPainter::DrawPlus(Spot centre, double before, double after) {
    const auto [x, y] = OnCanvas(centre);
    const TRect box = BoxAround(centre, before, after);
    canvas_.Polyline({{x, box.Top}, {x, box.Bottom}});
    canvas_.Polyline({{box.Left, y}, {box.Right, y}});
}

void MapPainter::DrawCross(const TLandMark& mark, Spot centre) {
    const double arm = mark.Size;
    if (!mark.Transp) {
        // The halo reaches one pixel beyond the arms, all around.
        const TRect core = BoxAround(centre, 1, 2);
        const TRect reach = BoxAround(centre, arm + 1, arm + 2);
        // The halo is filled before the lines are drawn, or it would cover them. At size 7 its
        // bars run from -8 to 9 and are 3 wide, from -1 to 2.
        canvas_.FillRect({core.Left, reach.Top, core.Right, reach.Bottom});
        canvas_.FillRect({reach.Left, core.Top, reach.Right, core.Bottom});
    }
    DrawPlus(centre, arm, arm + 1);
}

void MapPainter::DrawSquare(const TLandMark& mark, Spot centre) {
    const auto [left, top, right, bottom] = BoxAround(centre, mark.Size, mark.Size);
    // An opaque square first gets a ring in the background colour, then the filled rectangle,
    // which starts one pixel further in at the left and top.
    canvas_.Pen().SetColor(mark.Transp ? mark.ColorFg : mark.ColorBg);
    canvas_.Polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
    if (mark.Transp) return;
    canvas_.Pen().SetColor(mark.ColorFg);
    canvas_.Rectangle(BoxAround(centre, mark.Size - 1.0, mark.Size));
}

void MapPainter::DrawTriangle(const TLandMark& mark, Spot centre) {
    const auto corner = [&](double turn) { return OnCanvas(centre.Towards(mark.Dir + turn, mark.Size)); };
    // The first corner is repeated to close the polyline; the polygon takes three corners.
    // Pointing up at size 10, they lie at (0, -10), (9, 5) and (-9, 5) from the centre.
    const TPoint outline[] = {corner(0), corner(kTriangleTurn), corner(-kTriangleTurn), corner(0)};
    if (mark.Transp) {
        canvas_.Polyline(outline);
    } else {
        canvas_.Polygon(std::span(outline).first(3));
    }
}

void MapPainter::DrawCircle(const TLandMark& mark, Spot centre) {
    if (mark.Transp) canvas_.Brush().SetStyle(bsClear);
    canvas_.Ellipse(BoxAround(centre, mark.Size, mark.Size));
}

// The barbs run from the tip in the landmark's direction, or against it if `barbLength` is negative.
void MapPainter::DrawArrow(const TLandMark& mark, Spot tail, Spot tip, double barbLength) {
    const auto barb = [&](double turn) {
        // At direction 0 and length 7 the first barb ends at (2, -7) from the tip; at length -7 it
        // ends at (-2, 7).
        const Spot offset = Spot{0, 0}.Towards(mark.Dir + turn, barbLength);
        return OnCanvas(tip.Moved(offset.x, offset.y));
    };
    const TPoint point = OnCanvas(tip);
    canvas_.Polyline({OnCanvas(tail), point});
    if (mark.Transp) {
        for (const double turn : {kBarbTurn, -kBarbTurn}) canvas_.Polyline({point, barb(turn)});
    } else {
        canvas_.Polygon({point, barb(kBarbTurn), barb(-kBarbTurn)});
    }
}

}  // namespace orv::geomap
