// Questions to ask of a picture. A test states what a picture must show (this pixel, this symmetry)
// instead of comparing it with a stored one, which would break with every font.
#pragma once

#include <orv/gui/bitmap.h>

#include <iosfwd>
#include <string>
#include <vector>

class QWidget;

namespace orv {

void PrintTo(TPoint point, std::ostream* out);
void PrintTo(const TRect& rect, std::ostream* out);

namespace test {

/// What the widget shows.
TBitmap PictureOf(QWidget& widget);

/// A part of a picture.
TBitmap Crop(const TBitmap& picture, const TRect& area);

/// The number of pixels of that colour.
int CountPixels(const TBitmap& picture, TColor color);

/// The smallest rectangle around the pixels of that colour; empty if there is none.
TRect BoundsOf(const TBitmap& picture, TColor color);

/// The smallest rectangle around the pixels that differ from the background; empty if there is none.
TRect InkBounds(const TBitmap& picture, TColor background = clWhite);

/// The number of pixels in which two pictures differ; all of them if the sizes do.
int CountDifferences(const TBitmap& a, const TBitmap& b);

/// The contrast of two colours as readers see it, from 1 for equal ones to 21 for black and white. It is
/// worked out here from the relative luminance of each colour, not by the library, which it checks.
double Contrast(TColor a, TColor b);

/// The pixel that stands out most from the background: the core of a text's strokes.
TColor Ink(const TBitmap& picture, TColor background);

/// The picture flipped from left to right, or from top to bottom.
TBitmap Mirrored(const TBitmap& picture);
TBitmap UpsideDown(const TBitmap& picture);

/// One text for each row, with '.' for white, '#' for black and 'o' for any other colour.
using Sketch = std::vector<std::string>;
Sketch SketchOf(const TBitmap& picture);

/// The lines drawn in a colour in a metafile, with the points where `emf2svg-conv` puts them, in pixels of
/// the drawing. Raises if it cannot read the file.
std::vector<std::vector<TPointF>> MetafileLines(const std::string& fileName, TColor color);

/// A text written in a metafile: its characters, where its baseline starts and how far its advances
/// reach, in pixels of the drawing.
struct MetafileText {
    std::string text;
    TPointF origin;
    double width = 0;
};

/// The texts of a metafile that this library has written, in the order written. Raises if it cannot read
/// the file.
std::vector<MetafileText> MetafileTexts(const std::string& fileName);

/// The lines drawn in a colour on the first page of a PDF file, with the points where `pdftocairo` puts
/// them, in points from the page's top left corner. Raises if it cannot read the file.
std::vector<std::vector<TPointF>> PdfLines(const std::string& fileName, TColor color);

/// The picture of a metafile, as `emf2svg-conv` and `rsvg-convert` read it. Raises if they cannot.
TBitmap RenderMetafile(const std::string& fileName, int zoom = 1);

/// A whole page of a PDF file, as `pdftoppm` reads it. Raises if it cannot.
TBitmap RenderPdf(const std::string& fileName, int pixelsPerInch = kScreenPixelsPerInch, int page = 1);

}  // namespace test
}  // namespace orv
