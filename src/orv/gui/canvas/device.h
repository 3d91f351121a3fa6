// What a canvas draws on. The canvas keeps the tools and tidies the arguments; a device turns the
// calls into pixels, metafile records or print.
#pragma once

#include <orv/gui/canvas.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orv::detail {

/// Pixels in memory, row by row from the top, as 0xFFRRGGBB.
struct PixelView {
    const std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;

    const std::uint32_t* Row(std::int64_t y) const { return bits + y * width; }
};

inline constexpr std::uint32_t kOpaque = 0xFF000000;
inline constexpr std::uint32_t kColorBits = 0x00FFFFFF;

/// Colours keep red in their lowest byte, pixels blue.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t value) {
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

inline std::uint32_t ToPixel(TColor color) {
    return kOpaque | SwapRedAndBlue(static_cast<std::uint32_t>(ColorToRGB(color)));
}

inline TColor FromPixel(std::uint32_t pixel) {
    return static_cast<TColor>(SwapRedAndBlue(pixel));
}

/// The part of an ellipse that lies counterclockwise between the rays through two points.
struct EllipseArc {
    TRect box;
    TPoint start;
    TPoint end;
};

/// Every rectangle that a device is asked to draw has its corners in order and is not empty.
class Device {
public:
    virtual ~Device() = default;

    /// Joins two or more points. `goesOn` is set when they continue the line drawn last.
    virtual void Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) = 0;
    virtual void Arc(const EllipseArc& arc, const TPen& pen) = 0;

    virtual void Polygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) = 0;
    virtual void Rectangle(const TRect& box, const TPen& pen, const TBrush& brush) = 0;
    virtual void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) = 0;
    virtual void Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) = 0;
    virtual void Fill(const TRect& box, const TBrush& brush) = 0;

    virtual void SetPixel(TPoint at, TColor color) = 0;
    virtual void StampPixels(TPoint corner, std::span<const std::uint8_t> rows, TColor color) = 0;
    virtual void StampShape(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) = 0;

    /// Writes the characters alone, without a background.
    virtual void Text(TPoint corner, std::string_view text, Typeface& face, TColor color) = 0;

    /// `from` lies inside `source`, which is not the device's own memory.
    virtual void Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) = 0;

    /// The rectangle has its corners in order, but may be empty.
    virtual void Clip(const std::optional<TRect>& rect) = 0;

    // Figures whose points keep their fractions. A device of pixels rounds them to the nearest pixel.

    /// Moves everything that is drawn from now on by a fraction of a pixel.
    virtual void SetShift(TPointF) {}
    virtual void StrokeExact(std::span<const TPointF> points, const TPen& pen);
    virtual void PolygonExact(std::span<const TPointF> points, const TPen& pen, const TBrush& brush);
    /// The box has its corners in order and is not empty.
    virtual void RectangleExact(const TRectF& box, const TPen& pen, const TBrush& brush);
    virtual void EllipseExact(const TRectF& box, const TPen& pen, const TBrush& brush);

    /// The picture, if the device can be read back.
    virtual PixelView Picture() const { return {}; }

    virtual bool IsBitmap() const { return false; }
    virtual bool IsPrinter() const { return false; }
};

}  // namespace orv::detail
