// Dashes, hatchings and pen modes, in the form that all devices share.
#pragma once

#include <orv/gui/canvas/coordinates.h>
#include <orv/gui/canvas/device.h>

#include <array>
#include <cstdint>
#include <span>

namespace orv::detail {

/// The lengths of dash, gap, dash, ... for a thin pen; empty for a solid one.
inline std::span<const int> DashLengths(TPenStyle style) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
        case psDash: return kDash;
        case psDot: return kDot;
        case psDashDot: return kDashDot;
        case psDashDotDot: return kDashDotDot;
        default: return {};
    }
}

inline bool IsDashed(const TPen& pen) {
    return pen.Style() >= psDash && pen.Style() <= psDashDotDot;
}

/// How much longer the dashes of this pen are than those of a thin one.
inline int DashScale(const TPen& pen) {
    return (pen.Width() + 1) / 2;
}

/// The outer edge of the outline that a pen draws around a box. A wide pen straddles the box's edge
/// pixels; with an even width, the odd pixel goes above and to the left.
inline Box OuterEdge(const Box& box, const TPen& pen) {
    if (pen.Style() == psInsideFrame) return box;
    const int before = pen.Width() / 2;
    const int after = (pen.Width() - 1) / 2;
    return {box.left - before, box.top - before, box.right + after, box.bottom + after};
}

inline bool IsHatched(const TBrush& brush) {
    return brush.Style() >= bsHorizontal && brush.Style() <= bsDiagCross;
}

/// Hatch lines lie this many pixels apart.
inline constexpr int kHatchPeriod = 8;

/// Bit x % 8 is set where a hatched brush paints the pixel (x, y).
inline unsigned HatchRow(TBrushStyle style, Coord y) {
    const int row = static_cast<int>(y & (kHatchPeriod - 1));
    const unsigned horizontal = row == 0 ? 0xFF : 0;
    const unsigned vertical = 1;
    const unsigned falling = 1u << row;
    const unsigned rising = 0x80u >> row;
    switch (style) {
        case bsHorizontal: return horizontal;
        case bsVertical: return vertical;
        case bsFDiagonal: return falling;
        case bsBDiagonal: return rising;
        case bsCross: return horizontal | vertical;
        default: return falling | rising;
    }
}

/// A pen mode as a truth table: bit `2 * pen + canvas` is the result for those two bits.
inline unsigned TruthTable(TPenMode mode) {
    static constexpr std::array<std::uint8_t, 16> kTables{0b0000, 0b1111, 0b1010, 0b0101, 0b1100, 0b0011,
                                                          0b1101, 0b0100, 0b1011, 0b0010, 0b1110, 0b0001,
                                                          0b1000, 0b0111, 0b0110, 0b1001};
    return kTables[mode & 15];
}

/// A colour in a pen mode. With the colour fixed, every mode is `(pixel & keep) ^ flip`.
class Ink {
public:
    explicit Ink(TColor color, TPenMode mode = pmCopy) : flip_(ToPixel(color)) {
        if (mode == pmCopy) return;
        const unsigned table = TruthTable(mode);
        const std::uint32_t pen = flip_;
        const auto over = [&](int canvasBit) {
            return (table >> canvasBit & 1 ? ~pen : 0) | (table >> (2 + canvasBit) & 1 ? pen : 0);
        };
        keep_ = (over(0) ^ over(1)) & kColorBits;
        flip_ = over(0) | kOpaque;
    }

    std::uint32_t Over(std::uint32_t pixel) const { return (pixel & keep_) ^ flip_; }

    /// Whether the result is the same whatever lies beneath.
    bool Covers() const { return keep_ == 0; }

private:
    std::uint32_t keep_ = 0;
    std::uint32_t flip_;
};

}  // namespace orv::detail
