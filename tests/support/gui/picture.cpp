#include "support/gui/picture.h"

#include <orv/gui/qtconvert.h>

#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <ostream>

#include "support/tempfolder.h"

namespace orv {

void PrintTo(TPoint point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

void PrintTo(const TRect& rect, std::ostream* out) {
    *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

namespace test {
namespace {

TRect Bounds(const TBitmap& picture, TColor color, bool ofThatColor) {
    const QRgb pixel = ToQColor(color).rgb();
    const std::uint32_t* next = picture.Bits().data();
    QRect bounds;
    for (int y = 0, width = picture.Width(); y < picture.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if ((*next++ == pixel) == ofThatColor) bounds |= QRect(x, y, 1, 1);
        }
    }
    return {bounds.x(), bounds.y(), bounds.x() + bounds.width(), bounds.y() + bounds.height()};
}

void Run(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << ToQString(argument);
    if (QProcess::execute(ToQString(program), list) != 0) throw Exception(program + " has failed");
}

}  // namespace

TBitmap PictureOf(QWidget& widget) {
    return FromQImage(widget.grab().toImage());
}

TBitmap Crop(const TBitmap& picture, const TRect& area) {
    TBitmap part(area.Width(), area.Height());
    part.Canvas().Draw(-area.Left, -area.Top, picture);
    return part;
}

int CountPixels(const TBitmap& picture, TColor color) {
    return int(std::ranges::count(picture.Bits(), ToQColor(color).rgb()));
}

TRect BoundsOf(const TBitmap& picture, TColor color) {
    return Bounds(picture, color, true);
}

TRect InkBounds(const TBitmap& picture, TColor background) {
    return Bounds(picture, background, false);
}

int CountDifferences(const TBitmap& a, const TBitmap& b) {
    const auto first = a.Bits();
    const auto second = b.Bits();
    if (a.Width() != b.Width() || a.Height() != b.Height()) return int(std::max(first.size(), second.size()));
    int count = 0;
    for (std::size_t i = 0; i < first.size(); ++i) count += first[i] != second[i];
    return count;
}

TBitmap Mirrored(const TBitmap& picture) {
    return FromQImage(ImageView(picture).mirrored(true, false));
}

TBitmap UpsideDown(const TBitmap& picture) {
    return FromQImage(ImageView(picture).mirrored(false, true));
}

Sketch SketchOf(const TBitmap& picture) {
    Sketch rows(picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor color = picture.Canvas().Pixels(x, y);
            rows[y] += color == clWhite ? '.' : color == clBlack ? '#' : 'o';
        }
    }
    return rows;
}

TBitmap RenderMetafile(const std::string& fileName, int zoom) {
    const TempFolder folder;
    Run("emf2svg-conv", {"-i", fileName, "-o", folder.Path("picture.svg")});
    Run("rsvg-convert",
        {"-z", std::to_string(zoom), "-o", folder.Path("picture.png"), folder.Path("picture.svg")});
    return FromQImage(QImage(ToQString(folder.Path("picture.png"))));
}

TBitmap RenderPdf(const std::string& fileName, int pixelsPerInch, int page) {
    const TempFolder folder;
    Run("pdftoppm", {"-r", std::to_string(pixelsPerInch), "-f", std::to_string(page), "-singlefile", fileName,
                     folder.Path("page")});
    return FromQImage(QImage(ToQString(folder.Path("page.ppm"))));
}

}  // namespace test
}  // namespace orv
