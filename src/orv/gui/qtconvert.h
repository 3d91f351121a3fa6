// Conversions between the library's text, colours, fonts and bitmaps and those of Qt.
#pragma once

#include <orv/runtime/color.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>

#include <string>
#include <string_view>

namespace orv {

class TBitmap;
class TFont;

/// Reads valid UTF-8 sequences as UTF-8 and every other byte as Windows-1252.
QString ToQString(std::string_view text);

/// The text as UTF-8.
std::string FromQString(const QString& text);

/// The opaque colour as it is shown, system colours resolved.
QColor ToQColor(TColor color);

/// Gives the palette the selection colours of the system colour table, in which its text can be read,
/// whatever the desktop's style would show.
void UseSelectionColors(QPalette& palette);

/// The plain colour; alpha is dropped.
TColor FromQColor(const QColor& color);

/// The font that a canvas writes with, sized in pixels. A `QFont` has no colour.
QFont ToQFont(const TFont& font);

/// Family, size and style of `font`, in the given colour.
TFont FromQFont(const QFont& font, TColor color = clWindowText);

/// A copy of the bitmap's pixels.
QImage ToQImage(const TBitmap& bitmap);

/// The bitmap's own pixels, without a copy. Use it at once: it dangles when the bitmap is resized.
QImage ImageView(const TBitmap& bitmap);

/// A copy of the image; what is transparent in it stands on white.
TBitmap FromQImage(const QImage& image);

}  // namespace orv
