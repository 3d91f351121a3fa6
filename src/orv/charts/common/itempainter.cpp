/*
 * Turns mapped points and figures into canvas calls and keeps track of the pen between them.
 * `Paint` in the header sends runs of marks and line points to `PaintPoints` and single items to
 * the other methods. Line points only gather in a polyline, so each of these methods flushes it
 * before it draws anything else, which keeps the items in their order. `exact_`, fixed in the
 * constructor, decides whether whole pixels or points with fractions reach the canvas.
 */
#include <orv/charts/common/figures.h>
#include <orv/charts/common/itempainter.h>
#include <orv/charts/common/marks.h>

#include <type_traits>

namespace orv {

ItemPainter::ItemPainter(TCanvas& canvas, ItemLook look)
    : canvas_(canvas), look_(std::move(look)), exact_(!canvas.IsBitmap()) {
    polyline_.reserve(kPolylineSize);
    if (exact_) exactPolyline_.reserve(kPolylineSize);
    canvas_.SetFont(look_.font);
    MovePen(look_.origin);
}

// Sets the four parts one by one, since `MovePen` would drop the fraction and the far position.
// The canvas's pen can also differ from `current_`: a `tkLine` moves only the former.
void ItemPainter::ResumeAt(const PenState& pen) {
    current_ = pen.current;
    exactCurrent_ = pen.exactCurrent;
    farPen_ = pen.far;
    canvas_.SetPenPos(pen.canvasPen);
}

template <class Item>
void ItemPainter::UsePenOf(const Item& item) {
    TPen pen;
    pen.SetColor(look_.blackWhite ? clBlack : item.Color);
    pen.SetStyle(item.PenStyle);
    pen.SetWidth(item.LineWidth);
    if (pen == canvas_.Pen()) return;
    // The gathered points belong to the old pen, so they are drawn before it changes. The flush
    // leaves `current_` at their last point, where a line in the new colour goes on.
    FlushPolyLine();
    canvas_.SetPen(pen);
}

template <class Item>
void ItemPainter::UseFillOf(const Item& item, bool transparent) {
    canvas_.Brush().SetColor(look_.blackWhite ? clSilver : item.FillColor);
    canvas_.Brush().SetStyle(transparent ? bsClear : bsSolid);
}

template <class Item>
void ItemPainter::PaintPoints(const Item& item, std::span<const TPoint> points,
                              std::span<const TPointF> exact) {
    UsePenOf(item);
    // Line points are only gathered here; with an unchanged pen, several runs join into one
    // polyline.
    if (ShapeOf(item.ElemType) == Shape::LineTo)
        return exact_ ? AddPolyPoints(exactPolyline_, exactCurrent_, exact)
                      : AddPolyPoints(polyline_, current_, points);

    FlushPolyLine();
    // Character marks take their colour from the font, and a clear brush keeps their background
    // from being filled.
    if (item.MarkType >= kFirstCharacterMark) {
        canvas_.Font().SetColor(canvas_.Pen().Color());
        canvas_.Brush().SetStyle(bsClear);
    }
    if (!exact_) return DrawMarks(canvas_, item.MarkType, points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Marks are placed at whole pixels, and the shift adds the rest: for 10.3 rounded to 10 it
        // is 0.3. It has to be reset after the loop, or later drawing would be displaced too.
        canvas_.SetSubpixelShift(exact[i] - ToExact(points[i]));
        DrawMark(canvas_, item.MarkType, points[i].X, points[i].Y);
    }
    canvas_.SetSubpixelShift({});
}

template <class Item>
void ItemPainter::PaintFarSegment(const Item& item, PixelPos to) {
    // The flush has to come first, because it brings `exactCurrent_` to the end of the gathered
    // line. That position includes the shift, which is taken off again since `to` is in pixels of
    // the control.
    FlushPolyLine();
    const TPointF pen = exactCurrent_ - ToExact(look_.shift);
    PixelPos start = farPen_.value_or(PixelPos{pen.X, pen.Y});
    PixelPos end = to;
    if (start.IsDefined() && to.IsDefined() && CutAtItemLimit(start, end)) {
        UsePenOf(item);
        if (exact_) {
            const TPointF ends[] = {ExactOnCanvas(start), ExactOnCanvas(end)};
            canvas_.Polyline(ends);
        } else {
            canvas_.Polyline({OnCanvas(start), OnCanvas(end)});
        }
    }
    // The pen goes to the uncut `to`, so that the next segment starts from the true point and
    // keeps its slope. A NaN is remembered as well, which makes the gap.
    PlacePen(to);
}

template <class Item>
void ItemPainter::PaintOffset(const Item& item) {
    FlushPolyLine();
    const PixelPos offset{item.X, item.Y};
    // From an undefined pen position there is nothing to count an offset from, so the item is
    // skipped.
    if ((farPen_ && !farPen_->IsDefined()) || !offset.IsDefined()) return;
    const TPoint target = FarPixel(canvas_.PenPos() + FarPixel(offset));
    if (ShapeOf(item.ElemType) == Shape::MoveBy) return MovePen(target);
    UsePenOf(item);
    canvas_.LineTo(target.X, target.Y);
    // Sets the end pixel itself, which a `LineTo` in the manner of GDI leaves out. `current_`
    // stays as it was, so a later `tkLineto` does not start from here, while a further pixel
    // offset does.
    canvas_.SetPixel(target.X, target.Y, canvas_.Pen().Color());
}

template <class Item>
void ItemPainter::PaintFigure(const Item& item, PixelPos first, PixelPos second) {
    FlushPolyLine();
    const Shape shape = ShapeOf(item.ElemType);
    // This comes before the test for NaN because `PlacePen` has to record an undefined position,
    // too.
    if (shape == Shape::MoveTo) return PlacePen(first);
    if (!IsItemShape(shape) || !first.IsDefined() || !second.IsDefined()) return;
    const bool straight = shape == Shape::Line || shape == Shape::Arrow;
    // A line is cut, which keeps its course; the other figures have their corners clamped by
    // `OnCanvas`. If nothing of the line is left, the canvas's pen still moves, as later pixel
    // offsets count from it.
    if (straight && !CutAtItemLimit(first, second)) return canvas_.SetPenPos(OnCanvas(second));

    const TPoint a = OnCanvas(first);
    const TPoint b = OnCanvas(second);
    UsePenOf(item);
    const bool canBeHollow = shape == Shape::Rect || shape == Shape::Ellipse;
    if (shape != Shape::Text) {
        UseFillOf(item, shape == Shape::Arrow ? item.ArrowTransparent : canBeHollow && item.Transparent);
        // With the pen in the fill colour, the body shows no outline of its own under the relief.
        // `UsePenOf` compares with the canvas's pen, so the next item gets its own colour back.
        if (shape == Shape::RectFrame) canvas_.Pen().SetColor(canvas_.Brush().Color());
    }
    // A bar is excepted because its depth can still show faces when both corners coincide.
    if (shape == Shape::Text || (a == b && shape != Shape::Bar)) {
        // A text, or a figure that covers one pixel, stands where its point lies.
        if (exact_) canvas_.SetSubpixelShift(ExactOnCanvas(first) - ToExact(a));
        if (shape == Shape::Text) {
            WriteText(item.TextStr, item.TextSize, a);
        } else {
            canvas_.SetPixel(a.X, a.Y, canvas_.Pen().Color());
        }
        if (exact_) canvas_.SetSubpixelShift({});
        return;
    }
    if (!exact_) return DrawFigure(item, shape, a, b);
    DrawFigure(item, shape, ExactOnCanvas(first), ExactOnCanvas(second));
    // `Polyline` is not relied on to move the pen, as `LineTo` does on a bitmap.
    if (shape == Shape::Line) canvas_.SetPenPos(b);
}

template <class Item, class Point>
void ItemPainter::DrawFigure(const Item& item, Shape shape, Point a, Point b) {
    switch (shape) {
        case Shape::Line:
            if constexpr (std::is_same_v<Point, TPoint>) {
                canvas_.SetPenPos(a);
                return canvas_.LineTo(b.X, b.Y);
            } else {
                const TPointF ends[] = {a, b};
                return canvas_.Polyline(ends);
            }
        case Shape::Rect: return canvas_.Rectangle(figures::Spanning(a, b));
        case Shape::Ellipse: return canvas_.Ellipse(figures::Spanning(a, b));
        case Shape::Bar: return figures::DrawBar(canvas_, a, b, item.BarDepth, item.BarAngle);
        case Shape::Arrow: return figures::DrawArrow(canvas_, a, b, item.HeadSize);
        case Shape::RectFrame: {
            using Box = decltype(figures::Spanning(a, b));
            // `Spanning` takes the corners in any order and covers both; the plain box keeps them
            // as given and leaves out the right and bottom edge.
            canvas_.Rectangle(look_.wholeRectFrame ? figures::Spanning(a, b) : Box{a.X, a.Y, b.X, b.Y});
            return figures::DrawRelief(canvas_, a, b, item.FrameStyle, item.FrameShadowColor,
                                       item.FrameHiliteColor);
        }
        default: return;
    }
}

template <class Item>
void ItemPainter::PaintCircle(const Item& item, TPoint centre, double radius) {
    FlushPolyLine();
    // `std::clamp` would let a NaN through, so it is stopped before either branch.
    if (std::isnan(radius)) return;
    UsePenOf(item);
    UseFillOf(item, item.Transparent);
    if (!exact_)
        return canvas_.Ellipse(figures::Around(centre + look_.shift, RoundWithin(radius, kItemPixelLimit)));
    const double limit = kItemPixelLimit;
    canvas_.Ellipse(figures::Around(ToExact(centre + look_.shift), std::clamp(radius, -limit, limit)));
}

void ItemPainter::MovePen(TPoint to) {
    current_ = to;
    exactCurrent_ = ToExact(to);
    farPen_.reset();
    canvas_.SetPenPos(to);
}

// `MovePen` clears the far position and the fraction, so both are set after it. With a shift of 5,
// x = 10.4 gives 15 in `current_` and, on a canvas of figures, 15.4 in `exactCurrent_`.
void ItemPainter::PlacePen(PixelPos at) {
    MovePen(OnCanvas(at));
    if (!IsNear(at)) farPen_ = at;
    if (exact_ && IsNear(at)) exactCurrent_ = Exact(at);
}

// `start` is where the pen stands, which a flush moves.
template <class Point>
void ItemPainter::AddPolyPoints(std::vector<Point>& polyline, const Point& start,
                                std::span<const Point> points) {
    while (!points.empty()) {
        // A polyline begins with the pen position, which takes one of its 200 places. Of 256
        // points, 199 fit at first; after the flush the last of them is the new start, and the
        // other 57 follow.
        if (polyline.empty()) polyline.push_back(start);
        const auto fitting = points.first(std::min(points.size(), kPolylineSize - polyline.size()));
        polyline.insert(polyline.end(), fitting.begin(), fitting.end());
        points = points.subspan(fitting.size());
        if (polyline.size() == kPolylineSize) FlushPolyLine();
    }
}

// Draws the gathered points and leaves the pen at the last one. With nothing gathered it changes
// nothing, so a far pen position survives the call.
void ItemPainter::FlushPolyLine() {
    if (!exactPolyline_.empty()) {
        canvas_.Polyline(exactPolyline_);
        const TPointF last = exactPolyline_.back();
        MovePen({RoundUnchecked(last.X), RoundUnchecked(last.Y)});
        // Restores the fraction that `MovePen` has just dropped; otherwise the next polyline would
        // start beside the end of this one.
        exactCurrent_ = last;
        exactPolyline_.clear();
    }
    if (polyline_.empty()) return;
    canvas_.Polyline(polyline_);
    MovePen(polyline_.back());
    polyline_.clear();
}

void ItemPainter::WriteText(std::string_view text, int size, TPoint at) {
    canvas_.Font().SetColor(canvas_.Pen().Color());
    canvas_.Font().SetStyle(look_.text.fontStyle);
    // A damaged file may ask for any size, and one giant text takes seconds to draw.
    constexpr int kLargestSize = 300;
    canvas_.Font().SetSize(std::clamp(size, -kLargestSize, kLargestSize));
    canvas_.Brush().SetColor(look_.text.backgroundColor);
    canvas_.Brush().SetStyle(look_.text.background == tbSolid ? bsSolid : bsClear);
    // The text is measured with the font set above, so this has to come last. A text 12 pixels
    // high at Y = 50 starts at 44, with its middle on the point.
    canvas_.TextOut(at.X - AlignedShare(canvas_.TextWidth(text), look_.text.alignment),
                    at.Y - canvas_.TextHeight(text) / 2, text);
}

// `Paint` is instantiated wherever a chart calls it, but these bodies are visible only here, so
// each item type needs its own set. `PaintCircle` is needed just for maps that have `Pole()`.
template void ItemPainter::PaintPoints(const TDrawCan&, std::span<const TPoint>, std::span<const TPointF>);
template void ItemPainter::PaintFarSegment(const TDrawCan&, PixelPos);
template void ItemPainter::PaintOffset(const TDrawCan&);
template void ItemPainter::PaintFigure(const TDrawCan&, PixelPos, PixelPos);

template void ItemPainter::PaintPoints(const TpcDrawCan&, std::span<const TPoint>, std::span<const TPointF>);
template void ItemPainter::PaintFarSegment(const TpcDrawCan&, PixelPos);
template void ItemPainter::PaintOffset(const TpcDrawCan&);
template void ItemPainter::PaintFigure(const TpcDrawCan&, PixelPos, PixelPos);
template void ItemPainter::PaintCircle(const TpcDrawCan&, TPoint, double);

}  // namespace orv
