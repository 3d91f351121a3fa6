// The rasteriser's view of a bitmap: pixels, a clip box, and the painting of single rows.
#pragma once

#include <orv/gui/canvas/coordinates.h>
#include <orv/gui/canvas/patterns.h>

#include <algorithm>
#include <cstdint>

namespace orv::detail {

/// A brush, ready to paint.
struct Filling {
    Filling(const TBrush& brush, TPenMode mode)
        : ink(brush.Color(), mode), style(brush.Style()), hatched(IsHatched(brush)) {}

    Ink ink;
    TBrushStyle style;
    bool hatched;
};

struct Surface {
    std::uint32_t* bits = nullptr;
    Coord width = 0;
    Box clip;  ///< Lies inside the bitmap.

    std::uint32_t* At(Coord x, Coord y) const { return bits + y * width + x; }

    void Plot(Coord x, Coord y, Ink ink) const {
        if (!clip.Contains(x, y)) return;
        std::uint32_t* pixel = At(x, y);
        *pixel = ink.Over(*pixel);
    }

    /// Paints the columns from `left` up to, but without, `right` of a row inside the clip box.
    void Span(Coord y, Coord left, Coord right, Ink ink) const {
        left = std::max(left, clip.left);
        right = std::min(right, clip.right);
        if (left >= right) return;
        std::uint32_t* pixel = At(left, y);
        std::uint32_t* const end = At(right, y);
        // Blocks of a fixed size become vector instructions at any optimisation level.
        constexpr int kBlock = 8;
        for (; end - pixel >= kBlock; pixel += kBlock) {
            for (int i = 0; i < kBlock; ++i) pixel[i] = ink.Over(pixel[i]);
        }
        for (; pixel != end; ++pixel) *pixel = ink.Over(*pixel);
    }

    void Span(Coord y, Coord left, Coord right, const Filling& filling) const {
        if (filling.style == bsClear) return;
        if (!filling.hatched) return Span(y, left, right, filling.ink);
        const unsigned row = HatchRow(filling.style, y);
        for (Coord x = std::max(left, clip.left); x < std::min(right, clip.right); ++x) {
            if (row >> (x % kHatchPeriod) & 1) Plot(x, y, filling.ink);
        }
    }

    /// `paint` is an `Ink` or a `Filling`.
    template <class Paint>
    void Fill(const Box& box, const Paint& paint) const {
        const Box visible = box.Within(clip);
        if (visible.Empty()) return;
        for (Coord y = visible.top; y < visible.bottom; ++y) Span(y, visible.left, visible.right, paint);
    }
};

}  // namespace orv::detail
