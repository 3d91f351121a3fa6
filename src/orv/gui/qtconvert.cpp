/*
 * Converts text, colours, fonts and bitmaps to and from their Qt counterparts. Text on its way
 * into Qt is decoded here sequence by sequence, so that a byte that fits no UTF-8 sequence still
 * becomes a character, while text from Qt leaves as plain UTF-8. Bitmaps and `QImage` share a
 * 32-bit pixel layout, so both directions lay a `QImage` over the bitmap's own memory.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/canvas/typeface.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/utf8.h>

#include <QPainter>

namespace orv {
namespace {

// The bytes 0x80..0x9F of Windows-1252; all others are their own code points.
constexpr std::u16string_view kCodePageExtras = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

// Decodes the UTF-8 sequence of two or more bytes that opens the text; returns its length, or 0.
int ReadSequence(std::string_view text, char32_t& code) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const int length = static_cast<int>(detail::FirstCharacterSize(text));
    if (length == 1) return 0;
    // Keeps the payload of the lead byte: 5, 4 or 3 bits for a length of 2, 3 or 4. E2 82 AC gives
    // 2, then 0x82, then 0x20AC.
    code = text[0] & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
    // Refuses surrogates, codes beyond Unicode and overlong forms: C0 80 would give 0, below the
    // 0x80 that two bytes must reach.
    const bool valid =
        code >= kLeast[length] && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
    return valid ? length : 0;
}

}  // namespace

QString ToQString(std::string_view text) {
    QString result;
    result.reserve(std::ssize(text));
    while (!text.empty()) {
        char32_t code = 0;
        const int length = ReadSequence(text, code);
        // ASCII takes this branch too, as a single byte never counts as a sequence.
        if (length == 0) {
            const unsigned char byte = text[0];
            code = byte >= 0x80 && byte < 0xA0 ? kCodePageExtras[byte - 0x80] : byte;
        }
        result += QStringView(QChar::fromUcs4(code));
        text.remove_prefix(std::max(length, 1));
    }
    return result;
}

std::string FromQString(const QString& text) {
    return text.toStdString();
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
}

void UseSelectionColors(QPalette& palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, ToQColor(clHighlight));
        palette.setColor(group, QPalette::HighlightedText, ToQColor(clHighlightText));
    }
}

TColor FromQColor(const QColor& color) {
    return PackRGB(color.red(), color.green(), color.blue());
}

QFont ToQFont(const TFont& font) {
    return detail::Typeface::Of(font).QtFont();
}

TFont FromQFont(const QFont& font, TColor color) {
    TFontStyles style;
    if (font.bold()) style.Include(fsBold);
    if (font.italic()) style.Include(fsItalic);
    if (font.underline()) style.Include(fsUnderline);
    if (font.strikeOut()) style.Include(fsStrikeOut);

    constexpr double kPixelsPerPoint = kScreenPixelsPerInch / 72.0;
    TFont result;
    result.SetName(FromQString(font.family()));
    // Qt reports a pixel size of -1 for a font set in points; 72 points then give a height of
    // -kScreenPixelsPerInch.
    result.SetHeight(font.pixelSize() > 0 ? -font.pixelSize() : -qRound(font.pointSizeF() * kPixelsPerPoint));
    result.SetStyle(style);
    result.SetColor(color);
    return result;
}

QImage ToQImage(const TBitmap& bitmap) {
    return ImageView(bitmap).copy();
}

QImage ImageView(const TBitmap& bitmap) {
    if (bitmap.Empty()) return {};
    // Over const data a `QImage` copies itself before a write, so the view cannot alter the
    // bitmap.
    return {reinterpret_cast<const uchar*>(bitmap.Bits().data()), bitmap.Width(), bitmap.Height(),
            QImage::Format_RGB32};
}

TBitmap FromQImage(const QImage& image) {
    TBitmap bitmap(image.width(), image.height());
    if (!bitmap.Empty()) {
        QImage target(reinterpret_cast<uchar*>(bitmap.Bits().data()), bitmap.Width(), bitmap.Height(),
                      QImage::Format_RGB32);
        // The temporary painter ends with this statement, while `target` and the pixels under it
        // still exist.
        QPainter(&target).drawImage(target.rect(), image);
    }
    return bitmap;
}

}  // namespace orv
