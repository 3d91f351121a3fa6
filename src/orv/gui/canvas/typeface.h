// A font as the devices need it: metrics and glyph pictures, each asked of Qt only once.
//
// Characters advance by whole pixels and are not kerned, so a text is as wide as its parts together,
// and equally wide on every device.
#pragma once

#include <orv/gui/font.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QFont;

namespace orv::detail {

/// How much of each pixel a glyph covers, 0..255, placed from the top left corner of its cell.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One character, or a whole text in a script whose characters join or change places.
struct Glyph {
    std::u16string text;
    int advance = 0;
    std::optional<GlyphMask> mask;
};

class Typeface {
public:
    /// The typeface of the font's name, height and style. The font remembers it.
    static Typeface& Of(const TFont& font) { return font.face_ ? *font.face_ : *(font.face_ = Find(font)); }

    explicit Typeface(const TFont& font);
    ~Typeface();

    const QFont& QtFont() const { return *qtFont_; }

    /// The family to name in a file that other machines will show.
    const std::string& PortableName() const { return portableName_; }

    TFontStyles Style() const { return style_; }
    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }
    int Width(std::string_view text);

    template <class Visit>
    void ForEachGlyph(std::string_view text, Visit visit) {
        if (IsAscii(text)) {
            for (const char c : text) visit(AsciiGlyph(c));
        } else {
            for (Glyph* glyph : Split(text)) visit(*glyph);
        }
    }

    /// Valid until the next call.
    const GlyphMask& MaskOf(Glyph& glyph);

private:
    static std::shared_ptr<Typeface> Find(const TFont& font);
    static bool IsAscii(std::string_view text);

    Glyph& AsciiGlyph(char c) {
        std::optional<Glyph>& glyph = ascii_[static_cast<unsigned char>(c)];
        return glyph ? *glyph : glyph.emplace(Measure(std::u16string(1, char16_t(c))));
    }

    std::vector<Glyph*> Split(std::string_view text);
    Glyph Measure(std::u16string text) const;
    GlyphMask Render(const Glyph& glyph) const;

    std::unique_ptr<QFont> qtFont_;
    std::string portableName_;
    TFontStyles style_;
    bool greek_ = false;
    int pixelSize_ = 0;
    int ascent_ = 0;
    int height_ = 0;
    std::array<std::optional<Glyph>, 128> ascii_;
    std::unordered_map<std::u16string, Glyph> others_;
    GlyphMask largeMask_;
};

}  // namespace orv::detail
