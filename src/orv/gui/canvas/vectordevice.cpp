/*
 * Reduces the drawing calls to a few figures for devices that take shapes instead of pixels.
 * Connected strokes collect in line_ under one pen until FlushLine hands them to DrawLine as a
 * single polyline. Boxes and polygons are widened to floating point and passed to the Exact
 * methods, while pixel patterns become filled rectangles.
 */
#include <orv/gui/canvas/coordinates.h>
#include <orv/gui/canvas/vectordevice.h>
#include <orv/runtime/exceptions.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace orv::detail {
namespace {

// Readers of metafiles and printer drivers choke on much longer figures.
constexpr std::size_t kMaxLinePoints = 8000;

}  // namespace

void VectorDevice::Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) {
    // One polyline has one pen, so a change of pen ends it even if the stroke goes on.
    if (!goesOn || pen != linePen_) FlushLine();
    linePen_ = pen;
    for (const TPoint point : points) Gather(Exact(point));
}

void VectorDevice::StrokeExact(std::span<const TPointF> points, const TPen& pen) {
    FlushLine();
    linePen_ = pen;
    for (const TPointF point : points) Gather(Shifted(point));
}

void VectorDevice::Gather(TPointF point) {
    // A stroke that goes on from the last point repeats it, and the repetition is dropped here.
    if (!line_.empty() && line_.back() == point) return;
    if (line_.size() == kMaxLinePoints) {
        // The next piece starts at the last point of the full one, so no gap opens between them.
        const TPointF joint = line_.back();
        FlushLine();
        line_.push_back(joint);
    }
    line_.push_back(point);
}

void VectorDevice::FlushLine() {
    // line_ is already empty while DrawLine runs, so a nested flush would find nothing to draw
    // twice.
    if (!line_.empty()) DrawLine(std::exchange(line_, {}), linePen_);
}

void VectorDevice::Polygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) {
    std::vector<TPointF> exact(points.size());
    std::ranges::transform(points, exact.begin(), [](TPoint point) {
        return TPointF{1.0 * point.X, 1.0 * point.Y};
    });
    PolygonExact(exact, pen, brush);
}

void VectorDevice::Rectangle(const TRect& box, const TPen& pen, const TBrush& brush) {
    RectangleExact({double(box.Left), double(box.Top), double(box.Right), double(box.Bottom)}, pen, brush);
}

void VectorDevice::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
    EllipseExact({double(box.Left), double(box.Top), double(box.Right), double(box.Bottom)}, pen, brush);
}

void VectorDevice::SetPixel(TPoint at, TColor color) {
    constexpr std::uint8_t kLeftmost[] = {0x80};
    StampPixels(at, kLeftmost, color);
}

// Each byte is a row of eight pixels, highest bit leftmost, and each run of set bits becomes one
// box. 01101000 gives a box over columns 1 and 2, then one over column 4.
void VectorDevice::StampPixels(TPoint corner, std::span<const std::uint8_t> rows, TColor color) {
    TBrush brush;
    brush.SetColor(color);
    Coord y = corner.Y;
    for (std::uint8_t row : rows) {
        for (Coord x = corner.X; row != 0;) {
            const int gap = std::countl_zero(row);
            const int run = std::countl_one(std::uint8_t(row << gap));
            const TRect box = Box{x + gap, y, x + gap + run, y + 1}.ToRect();
            if (!box.IsEmpty()) Fill(box, brush);
            x += gap + run;
            row = std::uint8_t(row << (gap + run));
        }
        ++y;
    }
}

void VectorDevice::StampShape(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) {
    for (const TPoint centre : centres) {
        for (const auto [dx, dy] : shape) {
            SetPixel({Saturate(Coord{centre.X} + dx), Saturate(Coord{centre.Y} + dy)}, color);
        }
    }
}

double VectorDevice::IsotropicScale(TPoint windowExt, TPoint viewportExt) {
    if (std::min({windowExt.X, windowExt.Y, viewportExt.X, viewportExt.Y}) <= 0) {
        throw Exception("the scale of a drawing must be positive");
    }
    // A window of 200 by 100 in a viewport of 400 by 300 gives ratios 2 and 3; taking 2 makes both
    // directions fit.
    return std::min(double(viewportExt.X) / windowExt.X, double(viewportExt.Y) / windowExt.Y);
}

}  // namespace orv::detail
