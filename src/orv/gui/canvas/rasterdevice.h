// The device behind a bitmap.
#pragma once

#include <orv/gui/canvas/device.h>
#include <orv/gui/canvas/polygon.h>
#include <orv/gui/canvas/surface.h>

#include <vector>

namespace orv::detail {

// Implements Device over a vector of 32-bit pixels. Callers size it, draw through the overrides,
// then read the result through Picture or reach the pixels directly through Bits. Both hand out
// the vector's own memory without a copy, so a view taken before the vector reallocates must not
// be used afterwards. Clip, surface and dash phase are members and outlast a single drawing call.
class RasterDevice final : public Device {
public:
    /// Keeps the picture in the top left corner; new pixels are white.
    void Resize(int width, int height);
    void CopyPicture(const RasterDevice& other);
    std::span<std::uint32_t> Bits() { return pixels_; }

    void Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) override;
    void Arc(const EllipseArc& arc, const TPen& pen) override;
    void Polygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) override;
    void Rectangle(const TRect& box, const TPen& pen, const TBrush& brush) override;
    void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;
    void Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) override;
    void Fill(const TRect& box, const TBrush& brush) override;
    void SetPixel(TPoint at, TColor color) override;
    void StampPixels(TPoint corner, std::span<const std::uint8_t> rows, TColor color) override;
    void StampShape(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) override;
    void Text(TPoint corner, std::string_view text, Typeface& face, TColor color) override;
    void Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) override;
    void Clip(const std::optional<TRect>& rect) override;
    PixelView Picture() const override { return {pixels_.data(), width_, height_}; }
    bool IsBitmap() const override { return true; }

private:
    void UpdateSurface();

    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    std::optional<TRect> clip_;
    // A Surface has a bare pointer, a width and a clip box of its own, so it does not follow
    // pixels_, width_ or clip_ by itself when they change.
    Surface surface_;
    Coord dashPhase_ = 0;
    PolygonPainter polygons_;
};

}  // namespace orv::detail
