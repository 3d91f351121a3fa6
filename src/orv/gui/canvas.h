// The drawing surface of controls, bitmaps, metafiles and the printer.
//
// A canvas holds a pen, a brush, a font and a current position. Coordinates are whole pixels, with
// y growing downwards, and may have any value: what lies outside costs no time. The rules that
// surprise:
//
//   - a line leaves out its end pixel, so connected lines set every pixel once;
//   - a rectangle or an ellipse leaves out the right and the bottom edge of its box;
//   - setting the colour of a clear brush makes it solid;
//   - text stands on a background in the brush colour if, and only if, the brush is solid.
//
// Text is UTF-8; a byte that is not part of a valid sequence is shown as in Windows-1252. Text needs
// a `QGuiApplication` and belongs to its thread.
//
//     TBitmap bitmap(200, 100);
//     TCanvas& canvas = bitmap.Canvas();
//     canvas.Pen().SetColor(clRed);
//     canvas.MoveTo(10, 90);
//     canvas.LineTo(190, 10);
//     canvas.TextOut(10, 10, "rising");
#pragma once

#include <orv/gui/font.h>
#include <orv/gui/pen.h>
#include <orv/runtime/geometry.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace orv {

class TBitmap;

namespace detail {
class Device;
}

/// How a bitmap is combined with the canvas, bit by bit: replacing it, by AND, or by OR.
enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint };

/// A canvas belongs to a `TBitmap`, a `TMetafile`, the `TPrinter` or a control, and is got from there.
class TCanvas {
public:
    explicit TCanvas(detail::Device& device) : device_(device) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // ---- Tools

    /// Draws lines and outlines.
    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& pen) { pen_ = pen; }

    /// Fills shapes and the background of text.
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush) { brush_ = brush; }

    /// Writes text.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    /// How `Draw`, `StretchDraw` and `CopyRect` combine their source with the canvas.
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }

    /// Whether this is the printer's canvas, where a pixel is too fine to be drawn on its own.
    bool IsPrinter() const;

    /// Whether the canvas holds pixels, as that of a bitmap or a control does, and not drawing commands.
    bool IsBitmap() const;

    // ---- Lines

    /// The current position. Only `MoveTo`, `LineTo`, `TextOut` and `SetPenPos` move it.
    TPoint PenPos() const { return position_; }
    void SetPenPos(TPoint position) { MoveTo(position.X, position.Y); }

    /// Moves the current position and starts the dash pattern afresh.
    void MoveTo(int x, int y) {
        position_ = {x, y};
        lineGoesOn_ = false;
    }

    /// Draws from the current position up to, but without, (x, y), and moves there.
    void LineTo(int x, int y);

    /// Joins the points, leaving out the last pixel. Much the fastest way to draw a long curve.
    void Polyline(std::span<const TPoint> points);
    void Polyline(std::initializer_list<TPoint> points) { Polyline({points.begin(), points.size()}); }

    /// As `Polyline`, on a canvas of figures (a metafile, the printer) without rounding the points to
    /// whole pixels; a bitmap rounds them to the nearest, halves to even.
    void Polyline(std::span<const TPointF> points);

    /// Part of the outline of `Ellipse(x1, y1, x2, y2)`: counterclockwise from the ray from its centre
    /// through (x3, y3) to the ray through (x4, y4). Equal rays give the whole outline.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // ---- Shapes, outlined with the pen and filled with the brush. Corners may come in any order.

    /// A closed figure, filled by the even-odd rule. Its outline runs through the points themselves.
    void Polygon(std::span<const TPoint> points);
    void Polygon(std::initializer_list<TPoint> points) { Polygon({points.begin(), points.size()}); }

    /// As `Polygon`, without rounding on a canvas of figures.
    void Polygon(std::span<const TPointF> points);

    /// Covers the columns x1..x2 - 1 and the rows y1..y2 - 1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& box) { Rectangle(box.Left, box.Top, box.Right, box.Bottom); }

    /// The ellipse that fits into `Rectangle(x1, y1, x2, y2)`.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& box) { Ellipse(box.Left, box.Top, box.Right, box.Bottom); }

    /// As `Rectangle` and `Ellipse`, without rounding on a canvas of figures.
    void Rectangle(const TRectF& box);
    void Ellipse(const TRectF& box);

    /// Moves everything drawn from now on by `shift`, a fraction of a pixel, on a canvas of figures, so
    /// that a mark or a text can stand exactly where it belongs. A bitmap, whose pixels cannot move by a
    /// fraction, leaves it out. Whole pixels are the caller's to add.
    void SetSubpixelShift(TPointF shift);

    /// The sector between the centre and the `Arc` with the same arguments.
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    /// Fills a rectangle with the brush, without outline and whatever the pen's mode.
    void FillRect(const TRect& rect);

    // ---- Pixels

    /// The colour of a pixel; `clNone` outside a bitmap, in a metafile and on the printer.
    TColor Pixels(int x, int y) const;

    /// Sets one pixel, whatever the pen.
    void SetPixel(int x, int y, TColor color);

    /// Sets the pixels of a small pattern at once. Each byte is a row, the first at `top`; bit 7 is
    /// the pixel at `left` and bit 0 the pixel at `left + 7`. Clear bits leave the canvas as it is.
    void StampPixels(int left, int top, std::span<const std::uint8_t> rows, TColor color);

    /// Sets the same few pixels around many points: those at each offset in `shape` from each centre.
    void StampPixels(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color);

    // ---- Text, always a single line

    /// Writes text with its top left corner at (x, y) and moves to its top right corner.
    void TextOut(int x, int y, std::string_view text);

    /// Fills `rect` if the brush is solid, then writes as much of the text at (x, y) as lies in it.
    void TextRect(const TRect& rect, int x, int y, std::string_view text);

    /// The width of the text in the current font. It is the same on every kind of canvas.
    int TextWidth(std::string_view text) const;

    /// The height of a line in the current font, whatever the text.
    int TextHeight(std::string_view text = {}) const;

    // ---- Bitmaps

    /// Copies a bitmap at its own size, with its top left corner at (x, y).
    void Draw(int x, int y, const TBitmap& bitmap);

    /// Copies a bitmap stretched over `rect`.
    void StretchDraw(const TRect& rect, const TBitmap& bitmap);

    /// Copies the part `from` of a bitmap, or of its canvas, stretched over `to`. Where `from` lies
    /// outside the source, nothing is drawn. Source and target may be the same.
    void CopyRect(const TRect& to, const TBitmap& source, const TRect& from);
    void CopyRect(const TRect& to, const TCanvas& source, const TRect& from);

    // ---- Clipping

    /// The rectangle to which all drawing is confined, in this canvas's coordinates; `std::nullopt`
    /// for none. Its right and bottom edge are left out.
    const std::optional<TRect>& ClipRect() const { return clip_; }
    void SetClipRect(const std::optional<TRect>& rect);

    // ---- For the owner

    /// Has `listener` called once, just before the next drawing. A control uses it to schedule
    /// showing its picture, at no cost to the thousands of calls that follow.
    void NotifyOnNextDraw(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    detail::Device& DeviceForDrawing();
    void WriteText(int x, int y, std::string_view text);

    detail::Device& device_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TCopyMode copyMode_ = cmSrcCopy;
    TPoint position_{};
    bool lineGoesOn_ = false;
    std::optional<TRect> clip_;
    std::function<void()> listener_;
};

}  // namespace orv
