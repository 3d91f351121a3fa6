// A font: family, size, style and colour.
//
//     TFont font;
//     font.SetSize(12);
//     font.SetStyle({fsBold, fsItalic});
//     canvas.SetFont(font);
//
// A family that is not installed is replaced by the nearest one. In the family "Symbol" the Latin
// letters stand for Greek ones ("p" shows as pi), whether or not such a font is installed.
#pragma once

#include <orv/runtime/color.h>
#include <orv/runtime/enums.h>
#include <orv/runtime/object.h>

#include <memory>
#include <string>
#include <string_view>

namespace orv {

namespace detail {
class Typeface;
}

/// The density at which sizes in points become pixels on the screen, in bitmaps and in metafiles.
inline constexpr int kScreenPixelsPerInch = 96;

namespace fonttypes {
ORV_ENUM_NAMESPACE

/// An attribute of text.
enum TFontStyle : int { fsRegular = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
ORV_SET_ENUM(TFontStyle)

}  // namespace fonttypes

ORV_USING_ENUM(fonttypes::TFontStyle)

/// A set of text attributes; the empty set is regular text.
using TFontStyles = TSet<TFontStyle>;

/// Starts as regular Liberation Sans of 8 points in `clWindowText`.
class TFont : public TPersistent {
public:
    TFont() = default;

    /// A copy has the attributes of `other`, but not its `OnChange`.
    TFont(const TFont& other);

    /// The same as `Assign`.
    TFont& operator=(const TFont& other);

    /// Takes name, size in points, style and colour of `other`; `PixelsPerInch` and `OnChange` stay.
    void Assign(const TFont& other);

    /// The family.
    const std::string& Name() const { return name_; }
    void SetName(std::string_view name);

    /// The size in points. It is another view of `Height`: `Size = -Height * 72 / PixelsPerInch`.
    int Size() const;
    void SetSize(int points);

    /// The size in pixels: if negative, of the characters; if positive, of a whole line. Zero gives
    /// the default size.
    int Height() const { return height_; }
    void SetHeight(int height);

    /// The density that relates `Size` to `Height`. Changing it keeps `Height`.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch);

    /// Bold, italic, underlined, struck out.
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    /// The colour of the characters.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    /// Compares name, height, style and colour.
    bool operator==(const TFont& other) const;

    /// Fired after name, size, style or colour has changed.
    TNotifyEvent OnChange;

private:
    friend class detail::Typeface;

    void FaceChanged();
    void Changed();

    std::string name_ = "Liberation Sans";
    int height_ = -11;
    int pixelsPerInch_ = kScreenPixelsPerInch;
    TFontStyles style_;
    TColor color_ = clWindowText;
    mutable std::shared_ptr<detail::Typeface> face_;  // looked up at the first use after a change
};

}  // namespace orv
