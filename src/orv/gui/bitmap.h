// A picture in memory, with 24 bits of colour per pixel and a canvas to draw on it.
//
//     TBitmap bitmap(320, 200);
//     bitmap.Canvas().Ellipse(10, 10, 310, 190);
//     bitmap.SaveToFile("ellipse.bmp");
//
// It reads BMP and JPEG files and writes BMP files. `<orv/gui/qtconvert.h>` turns it into a `QImage`.
#pragma once

#include <orv/gui/canvas.h>
#include <orv/runtime/exceptions.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace orv {

namespace detail {
class RasterDevice;
}

/// A file is no picture, or a picture is too large.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

/// The size of a picture in pixels.
struct TImageSize {
    int Width = 0;
    int Height = 0;
};

/// The size that a BMP or JPEG file declares, found without decoding it. Raises `EInOutError` if the
/// file cannot be opened and `EInvalidGraphic` if it is neither.
TImageSize ReadImageSize(std::string_view fileName);

/// A value: a copy has its own pixels, and a canvas with fresh tools.
class TBitmap {
public:
    /// The most pixels a bitmap may have; asking for more raises `EInvalidGraphic`.
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

    /// A bitmap of 0 x 0 pixels.
    TBitmap();

    /// A white bitmap.
    TBitmap(int width, int height);

    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    /// Takes size and pixels of `other`. The canvas keeps its tools.
    void Assign(const TBitmap& other);

    /// The size in pixels. Resizing keeps the picture in the top left corner and makes new pixels
    /// white; a negative size counts as 0.
    int Width() const;
    int Height() const;
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height);

    /// Whether the bitmap has no pixels.
    bool Empty() const { return Width() == 0 || Height() == 0; }

    /// The canvas, which stays the same object for the bitmap's life.
    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

    /// The pixels, row by row from the top, each as 0xFFRRGGBB. Valid until the size changes.
    std::span<std::uint32_t> Bits();
    std::span<const std::uint32_t> Bits() const;

    /// Reads a BMP or JPEG file, told apart by content. Raises `EInOutError` or `EInvalidGraphic`,
    /// and then leaves the bitmap as it was.
    void LoadFromFile(std::string_view fileName);

    /// Writes a 24-bit BMP file. Raises `EInOutError` if it cannot be written in full, and
    /// `EInvalidGraphic` if the bitmap is empty.
    void SaveToFile(std::string_view fileName) const;

private:
    std::unique_ptr<detail::RasterDevice> device_;
    TCanvas canvas_;
};

}  // namespace orv
