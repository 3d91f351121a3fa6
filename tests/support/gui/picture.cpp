/*
 * Answers questions about bitmaps by going through their pixels, and about metafiles and PDF files
 * by turning them into something simpler first. Lines come from an SVG file that an outside
 * converter writes, which StraightPaths then searches with regular expressions. Texts of a
 * metafile are read straight from its records instead. The Render functions let converters draw
 * the file and load the resulting image. Converters write into a TempFolder local to the call, so
 * results are read before the function returns.
 */
#include "support/gui/picture.h"

#include <orv/gui/qtconvert.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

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

// Collects the pixels that equal the colour, or with `ofThatColor` false those that don't. Right
// and Bottom lie one past the last pixel: a single one at (3, 2) gives (3, 2, 4, 3). Without any,
// the result is (0, 0, 0, 0).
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
    // execute gives a negative number if the program cannot start or crashes, so this covers those
    // cases as well as a failing exit code. No shell is involved, so spaces in file names need no
    // quotes.
    if (QProcess::execute(ToQString(program), list) != 0) throw Exception(program + " has failed");
}

// An affine transform as SVG writes it: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    // The start values leave a point where it is, which is what a path without any matrix needs.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    TPointF operator()(TPointF p) const { return {a * p.X + c * p.Y + e, b * p.X + d * p.Y + f}; }
};

std::vector<double> NumbersIn(const QString& text) {
    // SVG may leave out separators, so a sign or a second decimal point starts a new number:
    // "10-5" gives 10 and -5, and "1.5.5" gives 1.5 and .5.
    static const QRegularExpression number(R"re([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)re");
    std::vector<double> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        numbers.push_back(match.captured().toDouble());
    }
    return numbers;
}

Affine MatrixIn(const QString& text) {
    const std::vector<double> n = NumbersIn(text);
    // A search for a matrix that found nothing ends here too and yields the identity.
    if (n.size() != 6) return {};
    return {n[0], n[1], n[2], n[3], n[4], n[5]};
}

// The straight paths of an SVG file that `isInColour` accepts. A path takes its own transform, or else
// that of the first group with one, which is how both converters write them.
std::vector<std::vector<TPointF>> StraightPaths(const std::string& svgFile,
                                                const std::function<bool(const QString&)>& isInColour) {
    QFile file(ToQString(svgFile));
    if (!file.open(QIODevice::ReadOnly)) throw Exception("cannot read " + svgFile);
    const QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression groupMatrix(R"re(<g [^>]*transform="(matrix\([^)]*\))")re");
    const Affine global = MatrixIn(groupMatrix.match(svg).captured(1));
    static const QRegularExpression path(R"re(<path\b[^>]*>)re");
    static const QRegularExpression shape(R"re(\bd="([^"]*)")re");
    static const QRegularExpression own(R"re(\btransform="(matrix\([^)]*\))")re");
    std::vector<std::vector<TPointF>> lines;
    for (const QRegularExpressionMatch& element : path.globalMatch(svg)) {
        const QString tag = element.captured();
        const QString outline = shape.match(tag).captured(1);
        // The numbers of a remaining outline are taken as x, y pairs. H and V have one number and
        // an arc seven, which would shift the pairs, and the control points of curves need not lie
        // on the line.
        if (!isInColour(tag) || outline.contains(QRegularExpression("[AaCcQqSsTtHhVv]"))) continue;
        const QRegularExpressionMatch transform = own.match(tag);
        const Affine map = transform.hasMatch() ? MatrixIn(transform.captured(1)) : global;
        const std::vector<double> numbers = NumbersIn(outline);
        std::vector<TPointF> points;
        // "M 0 0 L 10 5" becomes the points (0, 0) and (10, 5), each mapped by the transform. All
        // parts of one path end up in one list.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            points.push_back(map({numbers[i], numbers[i + 1]}));
        lines.push_back(std::move(points));
    }
    return lines;
}

}  // namespace

std::vector<std::vector<TPointF>> MetafileLines(const std::string& fileName, TColor color) {
    const TempFolder folder;
    Run("emf2svg-conv", {"-i", fileName, "-o", folder.Path("picture.svg")});
    // QColor names a colour as #rrggbb. The comparison ignores case, since hex digits may be
    // written either way.
    const QString stroke = QString("stroke=\"%1\"").arg(ToQColor(color).name());
    return StraightPaths(folder.Path("picture.svg"),
                         [&](const QString& tag) { return tag.contains(stroke, Qt::CaseInsensitive); });
}

std::vector<MetafileText> MetafileTexts(const std::string& fileName) {
    QFile file(ToQString(fileName));
    if (!file.open(QIODevice::ReadOnly)) throw Exception("cannot read " + fileName);
    const QByteArray bytes = file.readAll();
    // Little-endian, as the format has it.
    const auto word = [&](qsizetype at) {
        // All reads go through this check, so an offset taken from the file cannot lead outside
        // the bytes.
        if (at < 0 || at + 4 > bytes.size()) throw Exception(fileName + " ends inside a record");
        std::uint32_t value = 0;
        // Starts at the highest byte: 01 02 00 00 gives 513. The cast keeps a byte above 127 from
        // being extended with its sign, which would overwrite the bytes already gathered.
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    const auto real = [&](qsizetype at) { return double(std::bit_cast<float>(word(at))); };
    constexpr std::uint32_t kEnd = 14;
    constexpr std::uint32_t kWorldTransform = 35;
    constexpr std::uint32_t kText = 84;
    Affine world;
    std::vector<MetafileText> texts;
    for (qsizetype at = 0; at < bytes.size();) {
        const std::uint32_t type = word(at);
        const std::uint32_t size = word(at + 4);
        // The size counts the 8 bytes of type and size themselves. A size of 0 would keep the loop
        // on the same record for ever.
        if (size < 8 || size % 4 != 0) throw Exception(fileName + " has a record of a wrong size");
        if (type == kWorldTransform) {
            // The six values lie in the order of Affine's fields. They replace the former
            // transform and hold for the texts that follow.
            world = {real(at + 8), real(at + 12), real(at + 16), real(at + 20), real(at + 24), real(at + 28)};
        } else if (type == kText) {
            // The text record: bounds, graphics mode and scales, then the reference point, the count of
            // characters with their offset, options, a clipping box and the offset of their advances.
            const auto count = qsizetype(word(at + 44));
            // Both offsets count from the start of the record, not of the file.
            const qsizetype characters = at + word(at + 48);
            const qsizetype advances = at + word(at + 72);
            // A character takes 2 bytes and an advance 4, so five characters need 10 and 20 bytes
            // inside the record.
            if (characters + 2 * count > at + size || advances + 4 * count > at + size) {
                throw Exception(fileName + " has a text that leaves its record");
            }
            const auto x = double(std::int32_t(word(at + 36)));
            const auto y = double(std::int32_t(word(at + 40)));
            double reach = 0;
            for (qsizetype i = 0; i < count; ++i) reach += std::int32_t(word(advances + 4 * i));
            std::u16string units;
            // Each word holds two UTF-16 units, the first in its low half. With a count of 3, the
            // second word gives only its low half, and the rest is padding.
            for (qsizetype i = 0; i < count; i += 2) {
                const std::uint32_t pair = word(characters + 2 * i);
                units += char16_t(pair & 0xFFFF);
                if (i + 1 < count) units += char16_t(pair >> 16);
            }
            // Subtracting the mapped zero point removes the shift of the transform and leaves its
            // scale: a reach of 30 at scale 2 is 60 wide, wherever the text stands.
            texts.push_back({.text = QString::fromStdU16String(units).toStdString(),
                             .origin = world({x, y}),
                             .width = world({reach, 0}).X - world({0, 0}).X});
        }
        if (type == kEnd) break;
        at += size;
    }
    return texts;
}

std::vector<std::vector<TPointF>> PdfLines(const std::string& fileName, TColor color) {
    const TempFolder folder;
    Run("pdftocairo", {"-svg", "-f", "1", "-l", "1", fileName, folder.Path("page.svg")});
    const QColor rgb = ToQColor(color);
    // The colour is compared as text, so the digits must be those in the SVG file: 255 becomes
    // 100% and 128 becomes 50.1961%.
    const auto percent = [](int value) { return QString::number(value * 100.0 / 255, 'g', 6) + "%"; };
    const QString stroke =
        "stroke:rgb(" + percent(rgb.red()) + "," + percent(rgb.green()) + "," + percent(rgb.blue()) + ")";
    return StraightPaths(folder.Path("page.svg"), [&](const QString& tag) { return tag.contains(stroke); });
}

TBitmap PictureOf(QWidget& widget) {
    return FromQImage(widget.grab().toImage());
}

TBitmap Crop(const TBitmap& picture, const TRect& area) {
    TBitmap part(area.Width(), area.Height());
    // The negative offset brings the corner of the area to (0, 0). For the area (10, 20, 30, 50),
    // the part is 20 by 30 and starts with pixel (10, 20).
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
    // Pictures of 2 by 3 and 3 by 2 have equally many pixels, so the sizes are compared and not
    // just the counts. The larger count is returned, and the loop below can rely on equal lengths.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return int(std::max(first.size(), second.size()));
    int count = 0;
    for (std::size_t i = 0; i < first.size(); ++i) count += first[i] != second[i];
    return count;
}

double Contrast(TColor a, TColor b) {
    const auto luminance = [](TColor color) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            // The sRGB curve is straight near black: channels up to 10 take the first branch,
            // those from 11 the power.
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(RedOf(color)) + 0.7152 * linear(GreenOf(color)) +
               0.0722 * linear(BlueOf(color));
    };
    // Sorting makes the order of the colours irrelevant and the result at least 1. The weights
    // above add up to 1, so white against black is 1.05 / 0.05 = 21.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

TColor Ink(const TBitmap& picture, TColor background) {
    TColor ink = background;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor pixel = picture.Canvas().Pixels(x, y);
            // The search starts at contrast 1, so a plain picture gives back the background. Among
            // equals, the first pixel from the top left wins.
            if (Contrast(pixel, background) > Contrast(ink, background)) ink = pixel;
        }
    }
    return ink;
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
            // A row of white, black and red pixels reads ".#o".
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
    // With -singlefile the output is page.ppm, without a page number in its name, and only the
    // page given by -f is drawn.
    Run("pdftoppm", {"-r", std::to_string(pixelsPerInch), "-f", std::to_string(page), "-singlefile", fileName,
                     folder.Path("page")});
    return FromQImage(QImage(ToQString(folder.Path("page.ppm"))));
}

}  // namespace test
}  // namespace orv
