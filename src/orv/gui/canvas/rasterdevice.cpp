/*
 * Draws into a block of 32-bit pixels that the device owns. The drawing methods work on surface_,
 * a view of that block with its row width and clip box. Whatever replaces the pixels or the clip
 * must end in UpdateSurface, or the view would point to freed memory or keep an old clip. Lines
 * and shapes go to the shared painters, while glyphs, stamps and bitmap copies are written here.
 * dashPhase_ carries a dash pattern from one Stroke call to the next.
 */
#include <orv/gui/canvas/oval.h>
#include <orv/gui/canvas/rasterdevice.h>
#include <orv/gui/canvas/stroker.h>
#include <orv/gui/canvas/typeface.h>

#include <bit>

namespace orv::detail {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Mixes two pixels; `coverage` runs from 0 (all `under`) to 255 (all `over`).
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
    // Stretches 255 to 256, so that full coverage gives exactly `over` after the shift by 8. Black
    // under white at coverage 128 has weight 129 and gives 255 * 129 >> 8 = 128.
    const unsigned weight = coverage + (coverage >> 7);  // 0..256
    const auto mix = [&](std::uint32_t channels) {
        return (((over & channels) * weight + (under & channels) * (256 - weight)) >> 8) & channels;
    };
    // Red and blue are mixed in one go, as the eight bits between them hold the intermediate
    // result; green takes a turn of its own. The weights add up to 256, so no sum exceeds 32 bits.
    return kOpaque | mix(0xFF00FF) | mix(0x00FF00);
}

void DrawMask(const Surface& surface, Coord x, Coord y, const GlyphMask& mask, std::uint32_t pixel) {
    const Box box{x + mask.left, y + mask.top, x + mask.left + mask.width, y + mask.top + mask.height};
    const Box visible = box.Within(surface.clip);
    if (visible.Empty()) return;
    for (Coord row = visible.top; row < visible.bottom; ++row) {
        // The mask is stored row by row without padding. The offset skips the rows and columns
        // that are clipped away at the top and left.
        const std::uint8_t* coverage = &mask.coverage[(row - box.top) * mask.width + visible.left - box.left];
        std::uint32_t* target = surface.At(visible.left, row);
        for (Coord i = 0; i < visible.Width(); ++i) target[i] = Blend(target[i], pixel, coverage[i]);
    }
}

void CombineRow(const std::uint32_t* source, std::uint32_t* target, Coord count, TCopyMode mode) {
    switch (mode) {
        case cmSrcAnd: std::transform(source, source + count, target, target, std::bit_and()); break;
        case cmSrcPaint: std::transform(source, source + count, target, target, std::bit_or()); break;
        default: std::copy_n(source, count, target);
    }
}

// The source pixel under the centre of target pixel `index`.
Coord Sample(Coord index, Coord targetSize, Coord sourceSize) {
    // For an index within the target the result stays within the source. Stretching 2 pixels to 4
    // picks 0, 0, 1, 1; shrinking 4 to 2 picks 1 and 3; equal sizes give the index itself.
    return (2 * index + 1) * sourceSize / (2 * targetSize);
}

}  // namespace

void RasterDevice::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    std::vector<std::uint32_t> resized(std::size_t(width) * std::size_t(height), kWhite);
    const int keptColumns = std::min(width, width_);
    // If no column is kept, no row is either, so the copy never indexes an empty block.
    const int keptRows = keptColumns > 0 ? std::min(height, height_) : 0;
    // Reads through surface_, which still shows the old pixels, and so must come before the move.
    for (Coord y = 0; y < keptRows; ++y) std::copy_n(surface_.At(0, y), keptColumns, &resized[y * width]);
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
    UpdateSurface();
}

// Takes over the pixels and the size, but keeps this device's own clip.
void RasterDevice::CopyPicture(const RasterDevice& other) {
    pixels_ = other.pixels_;
    width_ = other.width_;
    height_ = other.height_;
    UpdateSurface();
}

void RasterDevice::UpdateSurface() {
    const Box whole{0, 0, width_, height_};
    // clip_ stays as it was requested and is cut to the bitmap anew each time. A clip of 0..100
    // shows 0..50 on a bitmap 50 wide, and 0..80 once that has grown to 80.
    const Box visible = clip_ ? Box::Of(*clip_).Within(whole) : whole;
    surface_ = {pixels_.data(), width_, visible.Empty() ? Box{} : visible};
}

void RasterDevice::Clip(const std::optional<TRect>& rect) {
    clip_ = rect;
    UpdateSurface();
}

void RasterDevice::Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) {
    // Comes before the early return, so that a new line starts its dashes afresh even if its first
    // segment draws nothing.
    if (!goesOn) dashPhase_ = 0;
    // Most segments of a dense curve stay within one pixel.
    if (points.size() == 2 && points[0] == points[1] && pen.Width() == 1) return;
    Stroker stroker(surface_, pen, dashPhase_);
    if (points.size() == 2) {
        stroker.Line(points[0], points[1]);
    } else {
        stroker.Polyline(points);
    }
    dashPhase_ = stroker.Phase();
}

void RasterDevice::Arc(const EllipseArc& arc, const TPen& pen) {
    DrawArc(surface_, arc, pen);
}

void RasterDevice::Polygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) {
    polygons_.Draw(surface_, points, pen, brush);
}

void RasterDevice::Rectangle(const TRect& box, const TPen& pen, const TBrush& brush) {
    DrawRectangle(surface_, Box::Of(box), pen, brush);
}

void RasterDevice::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
    DrawEllipse(surface_, Box::Of(box), pen, brush);
}

void RasterDevice::Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) {
    DrawPie(surface_, arc, pen, brush);
}

void RasterDevice::Fill(const TRect& box, const TBrush& brush) {
    surface_.Fill(Box::Of(box), Filling(brush, pmCopy));
}

void RasterDevice::SetPixel(TPoint at, TColor color) {
    surface_.Plot(at.X, at.Y, Ink(color));
}

void RasterDevice::StampPixels(TPoint corner, std::span<const std::uint8_t> rows, TColor color) {
    const Ink ink(color);
    Coord y = corner.Y;
    for (const std::uint8_t row : rows) {
        // Each round clears the lowest set bit. Bit 7 is the leftmost pixel, so 0b10000001 paints
        // column 7 and then column 0.
        for (unsigned bits = row; bits != 0; bits &= bits - 1) {
            surface_.Plot(Coord{corner.X} + 7 - std::countr_zero(bits), y, ink);
        }
        ++y;
    }
}

void RasterDevice::StampShape(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) {
    Coord radius = 0;
    std::vector<Coord> offsets;
    for (const auto [dx, dy] : shape) {
        radius = std::max({radius, std::abs(Coord{dx}), std::abs(Coord{dy})});
        // The distance from the centre within the pixel block: on a surface 100 wide, (1, -1) is
        // -99.
        offsets.push_back(dy * surface_.width + dx);
    }
    // Around a centre in this box the whole shape lies within the clip, so it can be written
    // without checks. Nearer to the edge, every pixel goes through Plot.
    const Box unclipped = surface_.clip.Grown(-radius);
    const Ink ink(color);
    const std::uint32_t pixel = ToPixel(color);
    for (const auto [x, y] : centres) {
        if (unclipped.Contains(x, y)) {
            std::uint32_t* centre = surface_.At(x, y);
            for (const Coord offset : offsets) centre[offset] = pixel;
        } else {
            for (const auto [dx, dy] : shape) surface_.Plot(Coord{x} + dx, Coord{y} + dy, ink);
        }
    }
}

void RasterDevice::Text(TPoint corner, std::string_view text, Typeface& face, TColor color) {
    // A glyph may overhang its cell, but not by more than the height of a line.
    const Box reach = surface_.clip.Grown(face.Height());
    if (Coord{corner.Y} + face.Height() < reach.top || corner.Y > reach.bottom) return;
    const std::uint32_t pixel = ToPixel(color);
    Coord x = corner.X;
    face.ForEachGlyph(text, [&](Glyph& glyph) {
        // Glyphs out of reach need no mask, but their advance still counts, or the ones after them
        // would move.
        if (x + glyph.advance >= reach.left && x <= reach.right) {
            DrawMask(surface_, x, corner.Y, face.MaskOf(glyph), pixel);
        }
        x += glyph.advance;
    });
}

void RasterDevice::Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) {
    const Box target = Box::Of(to);
    const Box origin = Box::Of(from);
    const Box visible = target.Within(surface_.clip);
    if (visible.Empty()) return;

    std::vector<Coord> columns;
    if (target.Width() != origin.Width()) {
        for (Coord x = visible.left; x < visible.right; ++x) {
            // The columns are worked out once for all rows. With equal widths the list stays
            // empty, and the source row is used directly.
            columns.push_back(Sample(x - target.left, target.Width(), origin.Width()));
        }
    }
    std::vector<std::uint32_t> stretched(columns.size());
    for (Coord y = visible.top; y < visible.bottom; ++y) {
        const std::uint32_t* row =
            source.Row(origin.top + Sample(y - target.top, target.Height(), origin.Height())) + origin.left;
        std::ranges::transform(columns, stretched.begin(), [&](Coord column) { return row[column]; });
        CombineRow(columns.empty() ? row + (visible.left - target.left) : stretched.data(),
                   surface_.At(visible.left, y), visible.Width(), mode);
    }
}

}  // namespace orv::detail
