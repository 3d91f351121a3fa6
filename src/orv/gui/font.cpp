/*
 * Setting the name, height, style or colour to the value it already has does nothing; a new value
 * fires `OnChange`. A new name, height or style also drops the cached face first, while a new
 * colour keeps it.
 */
#include <orv/gui/font.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>

namespace orv {
namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

// The density is copied first, so that `Assign` finds equal densities and takes the height without
// rounding.
TFont::TFont(const TFont& other) : TPersistent(), pixelsPerInch_(other.pixelsPerInch_) {
    Assign(other);
}

TFont& TFont::operator=(const TFont& other) {
    Assign(other);
    return *this;
}

void TFont::Assign(const TFont& other) {
    // Between densities the size in points is kept: -11 at 96 per inch is 8 points, which at 192
    // becomes -21.
    const int height = pixelsPerInch_ == other.pixelsPerInch_
                           ? other.height_
                           : Round(-(other.Size() * (pixelsPerInch_ / kPointsPerInch)));
    const bool sameFace = height == height_ && style_ == other.style_ && name_ == other.name_;
    if (sameFace && color_ == other.color_) return;
    if (!sameFace) {
        name_ = other.name_;
        height_ = height;
        style_ = other.style_;
        // A face can be shared only at the same pixel height; otherwise it is dropped.
        face_ = height == other.height_ ? other.face_ : nullptr;
    }
    color_ = other.color_;
    Changed();
}

void TFont::SetName(std::string_view name) {
    if (name == name_) return;
    name_ = name;
    FaceChanged();
}

int TFont::Size() const {
    return Round(-(height_ * kPointsPerInch / pixelsPerInch_));
}

void TFont::SetSize(int points) {
    SetHeight(Round(-(points * (pixelsPerInch_ / kPointsPerInch))));
}

void TFont::SetHeight(int height) {
    if (height == height_) return;
    height_ = height;
    FaceChanged();
}

void TFont::SetPixelsPerInch(int pixelsPerInch) {
    // At least 1, because `Size` divides by it. Nothing is fired, as the height stays.
    pixelsPerInch_ = std::max(1, pixelsPerInch);
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_) return;
    style_ = style;
    FaceChanged();
}

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

bool TFont::operator==(const TFont& other) const {
    return height_ == other.height_ && style_ == other.style_ && color_ == other.color_ &&
           name_ == other.name_;
}

void TFont::FaceChanged() {
    face_.reset();
    Changed();
}

void TFont::Changed() {
    Fire(OnChange, *this);
}

}  // namespace orv
