/*
 * Forwards a bitmap's size, pixels and copying to its raster device, which holds the picture; the
 * canvas draws on that same device, so both work on one set of pixels.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/canvas/rasterdevice.h>

#include <algorithm>
#include <string>

namespace orv {

// The canvas keeps a reference to the device, so `device_` must stay declared before `canvas_` and
// be built first.
TBitmap::TBitmap() : device_(std::make_unique<detail::RasterDevice>()), canvas_(*device_) {}

TBitmap::TBitmap(int width, int height) : TBitmap() {
    SetSize(width, height);
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap() {
    Assign(other);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    Assign(other);
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& other) {
    device_->CopyPicture(*other.device_);
}

int TBitmap::Width() const {
    return device_->Picture().width;
}

int TBitmap::Height() const {
    return device_->Picture().height;
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Multiplied in 64 bits, since 65536 x 65536 is 2^32 and would overflow an `int`.
    if (std::int64_t{width} * height > kMaxPixels) {
        throw EInvalidGraphic("a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels is too large");
    }
    device_->Resize(width, height);
}

std::span<std::uint32_t> TBitmap::Bits() {
    return device_->Bits();
}

std::span<const std::uint32_t> TBitmap::Bits() const {
    return device_->Bits();
}

}  // namespace orv
