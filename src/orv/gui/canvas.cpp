/*
 * Turns drawing calls into calls on a device, after putting the corners of boxes in order and
 * dropping empty ones. The canvas owns the tools, the position, the clip rectangle and the dash
 * state, and hands the device what a call needs. Drawing goes through `DeviceForDrawing`, which
 * first fires a one-time listener, whereas queries, clipping and the subpixel shift use the device
 * directly. Shapes with fractional points take the `...Exact` methods, whose versions here round
 * and forward to the whole-pixel ones. Bitmap copies all end in the `CopyRect` that takes a
 * canvas.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/canvas.h>
#include <orv/gui/canvas/coordinates.h>
#include <orv/gui/canvas/device.h>
#include <orv/gui/canvas/typeface.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/scopeguard.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orv {

using detail::Box;
using detail::Coord;
using detail::Saturate;
using detail::Typeface;

namespace {

TRect Ordered(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

TRect Ordered(const TRect& rect) {
    return Ordered(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

// Where `part` of the box `from` comes to lie when `from` is stretched over `to`.
Box MapPart(const Box& part, const Box& from, const Box& to) {
    // Unsigned, because each factor may need all of 32 bits.
    const auto scale = [](Coord offset, Coord toSize, Coord fromSize) {
        // Needs an offset of at least 0 and a `from` that is not empty, which holds once `part`
        // has been cut to lie within `from`. The division rounds down: stretching 10 pixels to 25
        // takes offset 3 to 7 and offset 5 to 12.
        return Coord(std::uint64_t(offset) * std::uint64_t(toSize) / std::uint64_t(fromSize));
    };
    // Both edges of a part go through the same mapping, so parts that touch in the source also
    // touch in the target, without gap or overlap.
    const auto mapX = [&](Coord x) { return to.left + scale(x - from.left, to.Width(), from.Width()); };
    const auto mapY = [&](Coord y) { return to.top + scale(y - from.top, to.Height(), from.Height()); };
    return {mapX(part.left), mapY(part.top), mapX(part.right), mapY(part.bottom)};
}

TPoint Rounded(TPointF point) {
    return {Round(point.X), Round(point.Y)};
}

TRect Rounded(const TRectF& box) {
    return {Round(box.Left), Round(box.Top), Round(box.Right), Round(box.Bottom)};
}

TRectF Ordered(const TRectF& box) {
    return {std::min(box.Left, box.Right), std::min(box.Top, box.Bottom), std::max(box.Left, box.Right),
            std::max(box.Top, box.Bottom)};
}

std::vector<TPoint> Rounded(std::span<const TPointF> points) {
    std::vector<TPoint> rounded(points.size());
    std::ranges::transform(points, rounded.begin(), [](TPointF point) { return Rounded(point); });
    return rounded;
}

bool IsFinite(std::span<const TPointF> points) {
    // One test covers both coordinates: an infinity or NaN in either leaves the sum infinite or
    // NaN, even when opposite infinities meet.
    return std::ranges::all_of(points, [](TPointF point) { return std::isfinite(point.X + point.Y); });
}

}  // namespace

namespace detail {

void Device::StrokeExact(std::span<const TPointF> points, const TPen& pen) {
    Stroke(Rounded(points), pen, false);
}

void Device::PolygonExact(std::span<const TPointF> points, const TPen& pen, const TBrush& brush) {
    Polygon(Rounded(points), pen, brush);
}

void Device::RectangleExact(const TRectF& box, const TPen& pen, const TBrush& brush) {
    const TRect rounded = Rounded(box);
    // Rounding can empty a box that had some width: 0.6 to 1.4 becomes 1 to 1, and nothing is
    // drawn.
    if (!rounded.IsEmpty()) Rectangle(rounded, pen, brush);
}

void Device::EllipseExact(const TRectF& box, const TPen& pen, const TBrush& brush) {
    const TRect rounded = Rounded(box);
    if (!rounded.IsEmpty()) Ellipse(rounded, pen, brush);
}

}  // namespace detail

detail::Device& TCanvas::DeviceForDrawing() {
    if (listener_) [[unlikely]] {
        // The listener is taken out before it is called, so it may draw or register a successor
        // without being called again by its own drawing.
        std::exchange(listener_, nullptr)();
    }
    return device_;
}

bool TCanvas::IsPrinter() const {
    return device_.IsPrinter();
}

bool TCanvas::IsBitmap() const {
    return device_.IsBitmap();
}

void TCanvas::LineTo(int x, int y) {
    // The old position has to be read before the next statement overwrites it.
    const TPoint ends[] = {position_, {x, y}};
    position_ = ends[1];
    const bool visible = pen_.Style() != psClear;
    if (visible) DeviceForDrawing().Stroke(ends, pen_, lineGoesOn_);
    // A line with a clear pen still moves the position but breaks the dash pattern, so the next
    // visible line starts it afresh.
    lineGoesOn_ = visible;
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    lineGoesOn_ = false;
    if (points.size() >= 2 && pen_.Style() != psClear) DeviceForDrawing().Stroke(points, pen_, false);
}

void TCanvas::Polyline(std::span<const TPointF> points) {
    lineGoesOn_ = false;
    // The test that walks all the points comes last, and a rejected curve does not use up the
    // listener.
    if (points.size() < 2 || pen_.Style() == psClear || !IsFinite(points)) return;
    DeviceForDrawing().StrokeExact(points, pen_);
}

void TCanvas::Polygon(std::span<const TPointF> points) {
    // The pen's style is not tested as for lines, because the brush may still fill the figure when
    // the pen is clear.
    if (points.size() >= 2 && IsFinite(points)) DeviceForDrawing().PolygonExact(points, pen_, brush_);
}

void TCanvas::Rectangle(const TRectF& box) {
    const TRectF ordered = Ordered(box);
    // A NaN corner fails these comparisons too, so such a box draws nothing.
    if (ordered.Left < ordered.Right && ordered.Top < ordered.Bottom) {
        DeviceForDrawing().RectangleExact(ordered, pen_, brush_);
    }
}

void TCanvas::Ellipse(const TRectF& box) {
    const TRectF ordered = Ordered(box);
    if (ordered.Left < ordered.Right && ordered.Top < ordered.Bottom) {
        DeviceForDrawing().EllipseExact(ordered, pen_, brush_);
    }
}

void TCanvas::SetSubpixelShift(TPointF shift) {
    // Draws nothing by itself, so the listener stays in place for the next real drawing.
    device_.SetShift(shift);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const TRect box = Ordered(x1, y1, x2, y2);
    // Only the corners of the box are put in order; the two ray points keep their roles, since
    // swapping them would select the other part of the outline.
    if (!box.IsEmpty()) DeviceForDrawing().Arc({box, {x3, y3}, {x4, y4}}, pen_);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (points.size() >= 2) DeviceForDrawing().Polygon(points, pen_, brush_);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const TRect box = Ordered(x1, y1, x2, y2);
    if (!box.IsEmpty()) DeviceForDrawing().Rectangle(box, pen_, brush_);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const TRect box = Ordered(x1, y1, x2, y2);
    if (!box.IsEmpty()) DeviceForDrawing().Ellipse(box, pen_, brush_);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const TRect box = Ordered(x1, y1, x2, y2);
    if (!box.IsEmpty()) DeviceForDrawing().Pie({box, {x3, y3}, {x4, y4}}, pen_, brush_);
}

void TCanvas::FillRect(const TRect& rect) {
    const TRect box = Ordered(rect);
    if (!box.IsEmpty() && brush_.Style() != bsClear) DeviceForDrawing().Fill(box, brush_);
}

TColor TCanvas::Pixels(int x, int y) const {
    const detail::PixelView picture = device_.Picture();
    if (!Box{0, 0, picture.width, picture.height}.Contains(x, y)) return clNone;
    return detail::FromPixel(picture.Row(y)[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    DeviceForDrawing().SetPixel({x, y}, color);
}

void TCanvas::StampPixels(int left, int top, std::span<const std::uint8_t> rows, TColor color) {
    DeviceForDrawing().StampPixels({left, top}, rows, color);
}

void TCanvas::StampPixels(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) {
    DeviceForDrawing().StampShape(shape, centres, color);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    // Added in the wider `Coord` and then brought back into range, as `x` near the largest `int`
    // plus the width would overflow.
    const int right = Saturate(Coord{x} + TextWidth(text));
    if (brush_.Style() == bsSolid) FillRect({x, y, right, Saturate(Coord{y} + TextHeight())});
    WriteText(x, y, text);
    // Besides moving the position, this restarts the dash pattern for a following `LineTo`.
    MoveTo(right, y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
    // The text is confined to the part of `rect` inside the canvas's own clip rectangle, so it
    // cannot widen that clip.
    const Box visible = clip_ ? Box::Of(rect).Within(Box::Of(*clip_)) : Box::Of(rect);
    if (visible.Empty()) return;
    if (brush_.Style() == bsSolid) FillRect(rect);
    if (text.empty()) return;
    device_.Clip(visible.ToRect());
    // Puts the canvas's clip back on the device even if writing throws. `clip_` itself is
    // untouched throughout.
    const ScopeGuard restoreClip([&] { device_.Clip(clip_); });
    WriteText(x, y, text);
}

void TCanvas::WriteText(int x, int y, std::string_view text) {
    if (text.empty()) return;
    detail::Device& device = DeviceForDrawing();
    device.Text({x, y}, text, Typeface::Of(font_), font_.Color());
}

int TCanvas::TextWidth(std::string_view text) const {
    // Measured from the typeface and not the device, which is why the width agrees on every kind
    // of canvas.
    return Typeface::Of(font_).Width(text);
}

int TCanvas::TextHeight(std::string_view) const {
    return Typeface::Of(font_).Height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    StretchDraw(Box{x, y, Coord{x} + bitmap.Width(), Coord{y} + bitmap.Height()}.ToRect(), bitmap);
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap) {
    CopyRect(rect, bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
}

void TCanvas::CopyRect(const TRect& to, const TBitmap& source, const TRect& from) {
    CopyRect(to, source.Canvas(), from);
}

void TCanvas::CopyRect(const TRect& to, const TCanvas& source, const TRect& from) {
    detail::Device& device = DeviceForDrawing();
    detail::PixelView picture = source.device_.Picture();
    // Only the part of `from` that exists in the source is copied, and the target shrinks in
    // proportion. With `from` 20 wide, a source 10 wide and `to` 40 wide, columns 0 to 10 go to
    // columns 0 to 20, at the scale asked for.
    const Box present = Box::Of(from).Within({0, 0, picture.width, picture.height});
    if (present.Empty() || to.IsEmpty()) return;
    const Box target = MapPart(present, Box::Of(from), Box::Of(to));
    if (target.Empty()) return;

    std::vector<std::uint32_t> snapshot;
    // Copying within one canvas reads from a snapshot, because overlapping areas would otherwise
    // read pixels that the copy has already overwritten.
    if (&source == this) {
        snapshot.assign(picture.bits, picture.Row(picture.height));
        picture.bits = snapshot.data();
    }
    device.Blit(target.ToRect(), picture, present.ToRect(), copyMode_);
}

void TCanvas::SetClipRect(const std::optional<TRect>& rect) {
    clip_ = rect;
    // An empty or reversed rectangle becomes one fixed empty clip that lets nothing through,
    // unlike `std::nullopt`, which lifts the clipping.
    if (clip_ && clip_->IsEmpty()) clip_ = TRect{0, 0, 0, 0};
    device_.Clip(clip_);
}

}  // namespace orv
