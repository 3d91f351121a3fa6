// The pen and the brush of a canvas. The pen draws lines and outlines; the brush fills shapes and
// the background of text. Both are small values, and changing them costs next to nothing.
//
//     canvas.Pen().SetColor(clNavy);
//     canvas.Brush().SetStyle(bsClear);
//     canvas.Ellipse(10, 10, 50, 50);   // a hollow navy circle
#pragma once

#include <orv/runtime/color.h>
#include <orv/runtime/enums.h>

#include <cstdint>

namespace orv {
namespace pentypes {
ORV_ENUM_NAMESPACE

/// The dash pattern of a pen. Gaps leave the picture as it is; `psClear` draws nothing at all, and
/// `psInsideFrame` is a solid pen that keeps a wide outline inside a rectangle or an ellipse.
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
ORV_ENUM(TPenStyle)

}  // namespace pentypes

ORV_USING_ENUM(pentypes::TPenStyle)

/// How the colour of pen or brush is combined, bit by bit, with what the canvas already shows.
/// Drawing twice with `pmXor`, `pmNotXor` or `pmNot` restores the picture. Paper cannot be read
/// back: there `pmNop` draws nothing and every other mode draws as it would on a blank sheet.
enum TPenMode : std::uint8_t {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

/// A solid fill, no fill, or one of six hatchings, whose gaps leave the picture as it is.
enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

/// Starts black, solid, one pixel wide and in `pmCopy` mode.
class TPen {
public:
    /// The widest line a pen draws.
    static constexpr int kMaxWidth = 255;

    /// The colour of lines and outlines.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    /// The width in pixels, limited to 1..`kMaxWidth`. Wide lines have round ends.
    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width < 1 ? 1 : width > kMaxWidth ? kMaxWidth : width; }

    /// The dash pattern. A value outside `TPenStyle` draws solid lines.
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style) { style_ = style; }

    /// The mode applies to the outline and to the filling of a shape, not to text, pixels or bitmaps.
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode) { mode_ = mode; }

    bool operator==(const TPen&) const = default;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

/// Starts white and solid.
class TBrush {
public:
    /// The colour of the filling. Setting it makes a clear brush solid; a hatching stays.
    TColor Color() const { return color_; }
    void SetColor(TColor color) {
        color_ = color;
        if (style_ == bsClear) style_ = bsSolid;
    }

    /// The pattern of the filling. A clear brush remembers its colour.
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }

    bool operator==(const TBrush&) const = default;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

}  // namespace orv
