// Draws the items of a display list on a canvas, for either chart and for any device.
//
// The chart supplies its mapping as a callable that takes a point of the data to a `PixelPos`:
//
//     ItemPainter painter(canvas, look);
//     painter.Paint(list.FirstItem(), [&](double x, double y) { return PixelPos{2 * x, 100 - y}; });
//
// An item with a coordinate that is NaN is left out, and a polyline has a gap there. Lines keep their
// course however far outside their ends lie; other figures are held within `kItemPixelLimit`.
#pragma once

#include <orv/charts/common/displaylist.h>
#include <orv/charts/common/pixels.h>
#include <orv/gui/canvas.h>
#include <orv/gui/controltypes.h>

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

namespace orv {

/// How a chart shows its text items.
struct TextItemStyle {
    TFontStyles fontStyle{};
    TTextBkg background = tbClear;
    TColor backgroundColor = clWhite;
    TAlignment alignment = taCenter;
};

/// What a pass over the items needs to know of the chart.
struct ItemLook {
    TPoint origin{};  ///< Where the pen starts on the canvas.
    TPoint shift{};   ///< From the pixels of the control to those of the canvas.
    bool blackWhite = false;
    bool wholeRectFrame = false;  ///< The body of a `tkRectFrame` includes its right and bottom edge.
    std::bitset<256> hiddenClasses;
    TFont font;
    TextItemStyle text;
};

/// One pass over the items of a chart.
class ItemPainter {
public:
    /// Where a pass has left the pen, so that the next one can go on from there.
    struct PenState {
        TPoint current;               ///< Where the next polyline starts, on the canvas.
        TPointF exactCurrent;         ///< The same, with its fraction on a canvas of figures.
        std::optional<PixelPos> far;  ///< Where it really is, if that is far outside or NaN.
        TPoint canvasPen;             ///< The canvas's position, from which pixel offsets count.
    };

    ItemPainter(TCanvas& canvas, ItemLook look);

    /// Puts the pen where an earlier pass on the same canvas has left it, in place of `ItemLook::origin`.
    void ResumeAt(const PenState& pen);
    /// Where the pen is now.
    PenState Pen() const { return {current_, exactCurrent_, farPen_, canvas_.PenPos()}; }

    /// Draws the items from `start` to the end of the list, and leaves the pen one pixel wide.
    ///
    /// For `tkPoleCircle` items `map` also has the members `Pole()` and `PixelRadius(radius)`.
    template <class Kind, class Map>
    void Paint(const DrawItem<Kind>* start, const Map& map) {
        for (const DrawItem<Kind>* item = start; item->ElemType != Kind::tkNone;) {
            if (look_.hiddenClasses[item->ClassNum]) {
                item = item->Next;
            } else if (item->ElemType == Kind::tkMarkAt || (item->ElemType == Kind::tkLineto && !farPen_)) {
                item = exact_ ? PaintRun<true>(item, map) : PaintRun<false>(item, map);
            } else {
                PaintSingle(*item, map);
                item = item->Next;
            }
        }
        FlushPolyLine();
        canvas_.Pen().SetWidth(1);
    }

private:
    static constexpr std::size_t kPolylineSize = 200;
    static constexpr std::size_t kRunSize = 256;

    template <class Item>
    static bool LookAlike(const Item& a, const Item& b) {
        return a.Color == b.Color && a.PenStyle == b.PenStyle && a.LineWidth == b.LineWidth &&
               a.ClassNum == b.ClassNum && a.ElemType == b.ElemType && a.MarkType == b.MarkType;
    }

    /// Draws line points or marks that look alike in one go, and returns the item after them. Nearly all
    /// the time of a large chart is spent in this loop, which is why `map` is a template argument and a
    /// copy: its numbers stay in registers, and why the unrounded points are a loop of their own.
    template <bool kExact, class Item, class Map>
    const Item* PaintRun(const Item* item, const Map map) {
        const Item first = *item;
        const TPoint shift = look_.shift;
        std::size_t count = 0;
        do {
            PrefetchAhead(item);
            const PixelPos position = map(item->X, item->Y);
            if (IsNear(position)) [[likely]] {
                run_[count] = TPoint{RoundUnchecked(position.x), RoundUnchecked(position.y)} + shift;
                if constexpr (kExact) exactRun_[count] = Exact(position);
                ++count;
            } else if (position.IsDefined() && ShapeOf(first.ElemType) == Shape::Mark) {
                run_[count] = ClampPixelCoords(position) + shift;
                exactRun_[count] = ToExact(run_[count]);
                ++count;
            } else {
                break;
            }
            item = item->Next;
        } while (count < kRunSize && LookAlike(*item, first));

        if (count == 0) {
            PaintSingle(*item, map);
            return item->Next;
        }
        PaintPoints(first, std::span(run_).first(count), std::span(exactRun_).first(count));
        return item;
    }

    template <class Item, class Map>
    void PaintSingle(const Item& item, const Map& map) {
        const Shape shape = ShapeOf(item.ElemType);
        if (IsPixelOffset(shape)) return PaintOffset(item);
        if (shape == Shape::Ellipse) {
            return PaintFigure(item, map(item.X - item.X2, item.Y + item.Y2),
                               map(item.X + item.X2, item.Y - item.Y2));
        }
        if constexpr (requires { map.Pole(); }) {
            if (shape == Shape::PoleCircle) return PaintCircle(item, map.Pole(), map.PixelRadius(item.X));
        }
        const PixelPos position = map(item.X, item.Y);
        if (shape == Shape::LineTo) return PaintFarSegment(item, position);
        PaintFigure(item, position, HasSecondPoint(shape) ? map(item.X2, item.Y2) : position);
    }

    template <class Item>
    void PaintPoints(const Item& item, std::span<const TPoint> points, std::span<const TPointF> exact);
    /// A step of a polyline that has an end far outside, or ends in NaN.
    template <class Item>
    void PaintFarSegment(const Item& item, PixelPos to);
    template <class Item>
    void PaintOffset(const Item& item);
    template <class Item>
    void PaintFigure(const Item& item, PixelPos first, PixelPos second);
    template <class Item>
    void PaintCircle(const Item& item, TPoint centre, double radius);
    template <class Item>
    void UsePenOf(const Item& item);
    template <class Item>
    void UseFillOf(const Item& item, bool transparent);

    template <class Item, class Point>
    void DrawFigure(const Item& item, Shape shape, Point a, Point b);

    TPoint OnCanvas(PixelPos position) const { return ClampPixelCoords(position) + look_.shift; }
    /// The position on the canvas without rounding, for a position that `IsNear`.
    TPointF Exact(PixelPos position) const {
        return {position.x + look_.shift.X, position.y + look_.shift.Y};
    }
    static TPointF ToExact(TPoint point) { return {1.0 * point.X, 1.0 * point.Y}; }
    /// `OnCanvas`, with its fraction on a canvas of figures.
    TPointF ExactOnCanvas(PixelPos position) const {
        return exact_ && IsNear(position) ? Exact(position) : ToExact(OnCanvas(position));
    }
    void MovePen(TPoint to);
    void PlacePen(PixelPos at);
    /// Adds points to the polyline of whole or of fractional pixels, drawing it whenever it is full.
    template <class Point>
    void AddPolyPoints(std::vector<Point>& polyline, const Point& start, std::span<const Point> points);
    void FlushPolyLine();
    void WriteText(std::string_view text, int size, TPoint at);

    TCanvas& canvas_;
    ItemLook look_;
    // A canvas of figures gets the points with their fractions, so that a printout or a metafile, enlarged,
    // shows them where they belong and not on the pixels of the screen.
    bool exact_ = false;
    TPoint current_;                  // Where the next polyline starts.
    TPointF exactCurrent_;            // The same, with its fraction.
    std::optional<PixelPos> farPen_;  // Where the pen really is while that is far outside or NaN.
    std::vector<TPoint> polyline_;
    std::vector<TPointF> exactPolyline_;
    std::array<TPoint, kRunSize> run_;
    std::array<TPointF, kRunSize> exactRun_;
};

}  // namespace orv
