/*
 * Prints through a QPainter that is open on the QPrinter from Begin until End or Abort. Pens,
 * brushes and shapes are turned into their Qt counterparts, with pen modes worked out against
 * white paper. Drawing reaches the page through Painter(), which insists on a job and flushes the
 * pending line first, so that things land in the order of the calls. Failures are thrown as
 * EPrinter, but mapping, clipping and Abort do nothing without a job.
 */
#include <orv/gui/canvas/patterns.h>
#include <orv/gui/canvas/printerdevice.h>
#include <orv/gui/canvas/sector.h>
#include <orv/gui/canvas/typeface.h>
#include <orv/gui/printer.h>
#include <orv/gui/qtconvert.h>

#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QtMath>

namespace orv::detail {
namespace {

// Stands in for the canvas pixel in pen modes, since the real one cannot be read.
constexpr std::uint32_t kPaper = 0xFFFFFFFF;

// With the truth table 0b0110, for instance, a red pen comes out cyan. A mode that keeps the
// canvas would come out white and cover what is already there, so callers have to catch pmNop
// themselves.
QColor OnPaper(TColor color, TPenMode mode) {
    return QColor::fromRgb(Ink(color, mode).Over(kPaper));
}

QPen ToQPen(const TPen& pen, Qt::PenJoinStyle join = Qt::RoundJoin) {
    if (pen.Style() == psClear || pen.Mode() == pmNop) return Qt::NoPen;
    QPen result(OnPaper(pen.Color(), pen.Mode()), pen.Width(), Qt::SolidLine, Qt::RoundCap, join);
    if (IsDashed(pen)) {
        QList<qreal> pattern;
        for (const int length : DashLengths(pen.Style())) {
            // Qt measures dashes in pen widths, hence the division. For psDash at width 3 the
            // scale is 2, so 18 and 6 become 36 and 12 units, written as 12 and 4 widths.
            pattern << qreal(length * DashScale(pen)) / pen.Width();
        }
        result.setDashPattern(pattern);
        // Round caps would reach into the gaps at both ends of a dash.
        result.setCapStyle(Qt::FlatCap);
    }
    return result;
}

QBrush ToQBrush(const TBrush& brush, TPenMode mode) {
    if (brush.Style() == bsClear || mode == pmNop) return Qt::NoBrush;
    const QColor color = OnPaper(brush.Color(), mode);
    if (!IsHatched(brush)) return color;
    QImage tile(kHatchPeriod, kHatchPeriod, QImage::Format_ARGB32);
    for (int y = 0; y < kHatchPeriod; ++y) {
        const unsigned row = HatchRow(brush.Style(), y);
        // Pixels between the hatch lines are transparent, so what was printed before shows
        // through.
        for (int x = 0; x < kHatchPeriod; ++x) tile.setPixel(x, y, row >> x & 1 ? color.rgb() : 0);
    }
    return tile;
}

QRectF ToQRect(const TRectF& box) {
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

// A pixel is the unit square right of and below its coordinates; lines run through its centre.
QPolygonF ThroughCentres(std::span<const TPointF> points) {
    QPolygonF centres;
    centres.reserve(std::ssize(points));
    for (const auto [x, y] : points) centres << QPointF(x + 0.5, y + 0.5);
    return centres;
}

// The path of the pen around a box.
QRectF OutlineOf(const TRectF& box, const TPen& pen) {
    // Without a pen the shape takes up the whole box. An inside frame is moved in by half its
    // width, so a pen of 4 on 0..10 runs along 2..8 and its ink ends at the box. Other pens run
    // through the centres of the edge pixels, along 0.5..9.5.
    const qreal inset = pen.Style() == psClear ? 0 : pen.Style() == psInsideFrame ? pen.Width() / 2.0 : 0.5;
    return ToQRect(box).adjusted(inset, inset, -inset, -inset);
}

QPainterPath PathOf(const EllipseArc& arc, const TRectF& box, const TPen& pen, bool closed) {
    const Sector sector(arc);
    const QRectF outline = OutlineOf(box, pen);
    const qreal start = qRadiansToDegrees(sector.StartAngle());
    QPainterPath path(outline.center());
    // The path begins at the centre. An open arc jumps to its start from there; for a pie, arcTo
    // draws the first radius and closeSubpath the second.
    if (!closed) path.arcMoveTo(outline, start);
    path.arcTo(outline, start, qRadiansToDegrees(sector.Sweep()));
    if (closed) path.closeSubpath();
    return path;
}

// Qt does not notice a full disk, but the file then lacks its last line.
bool IsCompletePdf(const QString& fileName) {
    // The end mark is looked for in the last 16 bytes; a file that is no longer than that counts
    // as incomplete.
    constexpr int kTail = 16;
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) && file.size() > kTail && file.seek(file.size() - kTail) &&
           file.read(kTail).contains("%%EOF");
}

}  // namespace

// ---- The job

void PrinterDevice::Begin() {
    if (Active()) throw EPrinter("printing is already in progress");
    const std::string fileName = FromQString(printer_.outputFileName());
    // A QPrinter that finds no printer falls back to PDF output, here still without a file name.
    if (fileName.empty() && printer_.outputFormat() == QPrinter::PdfFormat) {
        throw EPrinter("there is no printer to print on");
    }
    if (!painter_.begin(&printer_)) {
        throw EPrinter(fileName.empty() ? "the printer cannot start the job" : "cannot create " + fileName);
    }
    // Keeps Qt from storing pictures in a PDF with lossy compression.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    // Clears the scale and origin of an earlier job. It must follow begin(), because SetView
    // ignores calls without a job.
    SetView(1, {});
}

void PrinterDevice::NewPage() {
    // Called for its checks and its flush: a pending line still belongs to the old page.
    Painter();
    if (!printer_.newPage()) throw EPrinter("the printer cannot start a new page");
}

void PrinterDevice::End() {
    // Painter() throws if there is no job and flushes the last line before the painter closes. The
    // file is checked afterwards, since it is complete only once the painter has ended, and its
    // message takes precedence over the general one.
    const bool ended = Painter().end() && printer_.printerState() != QPrinter::Error;
    const QString fileName = printer_.outputFileName();
    if (!fileName.isEmpty() && !IsCompletePdf(fileName)) {
        throw EPrinter("cannot write " + FromQString(fileName));
    }
    if (!ended) throw EPrinter("the print job has failed");
}

void PrinterDevice::Abort() {
    if (!Active()) return;
    // Flushed while the job is still active, as DrawLine would throw once the painter has ended.
    FlushLine();
    printer_.abort();
    painter_.end();
    // Removes the partial output, but only if the name is that of a regular file; a device path
    // stays.
    if (QFileInfo(printer_.outputFileName()).isFile()) QFile::remove(printer_.outputFileName());
}

void PrinterDevice::RequireJob() const {
    if (!Active()) throw EPrinter("the printer is not printing");
}

QPainter& PrinterDevice::Painter() {
    RequireJob();
    FlushLine();
    return painter_;
}

QPainter& PrinterDevice::Painter(const QPen& pen, const QBrush& brush) {
    // The flush inside Painter() has to come before the new pen is set, because DrawLine sets a
    // pen and brush of its own.
    Painter().setPen(pen);
    painter_.setBrush(brush);
    return painter_;
}

// ---- Mapping and clipping

void PrinterDevice::SetMapping(TPoint windowExt, TPoint viewportExt) {
    SetView(IsotropicScale(windowExt, viewportExt), origin_);
}

void PrinterDevice::SetOrigin(TPoint origin) {
    SetView(scale_, origin);
}

// Without a job there is nothing to change, and that is no error: scope guards come here when
// printing has failed.
void PrinterDevice::SetView(double scale, TPoint origin) {
    if (!Active()) return;
    // Painter() flushes first, so a pending line is still drawn under the old view. The origin is
    // not scaled: with scale 2 and origin (100, 50), the point (10, 10) lands on (120, 70).
    Painter().setTransform(QTransform(scale, 0, 0, scale, origin.X, origin.Y));
    scale_ = scale;
    origin_ = origin;
}

void PrinterDevice::Clip(const std::optional<TRect>& rect) {
    if (!Active()) return;
    // The rectangle is in the coordinates of the current view, and a pending line is still drawn
    // under the old clipping.
    if (rect) return Painter().setClipRect(QRectF(rect->Left, rect->Top, rect->Width(), rect->Height()));
    Painter().setClipping(false);
}

// ---- Drawing

void PrinterDevice::Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) {
    // Checked here so that a stroke without a job fails at the call itself, whatever the base
    // class does with the points.
    RequireJob();
    VectorDevice::Stroke(points, pen, goesOn);
}

void PrinterDevice::DrawLine(std::span<const TPointF> points, const TPen& pen) {
    const QPolygonF centres = ThroughCentres(points);
    if (points.size() > 1) return Painter(ToQPen(pen), Qt::NoBrush).drawPolyline(centres);
    // A single point becomes a disc as wide as the pen. This path bypasses ToQPen, so it has to
    // catch pmNop itself.
    if (pen.Mode() == pmNop) return;
    const qreal radius = pen.Width() / 2.0;
    Painter(Qt::NoPen, OnPaper(pen.Color(), pen.Mode())).drawEllipse(centres.front(), radius, radius);
}

void PrinterDevice::Arc(const EllipseArc& arc, const TPen& pen) {
    Painter(ToQPen(pen), Qt::NoBrush).drawPath(PathOf(arc, Exact(arc.box), pen, false));
}

void PrinterDevice::PolygonExact(std::span<const TPointF> points, const TPen& pen, const TBrush& brush) {
    std::vector<TPointF> shifted(points.size());
    std::ranges::transform(points, shifted.begin(), [&](TPointF point) { return Shifted(point); });
    // drawPolygon fills by the odd-even rule unless told otherwise, the same rule by which
    // PolygonPainter pairs its crossings.
    Painter(ToQPen(pen), ToQBrush(brush, pen.Mode())).drawPolygon(ThroughCentres(shifted));
}

void PrinterDevice::RectangleExact(const TRectF& box, const TPen& pen, const TBrush& brush) {
    // Mitred joins keep the corners square, where the default would round them.
    Painter(ToQPen(pen, Qt::MiterJoin), ToQBrush(brush, pen.Mode())).drawRect(OutlineOf(Shifted(box), pen));
}

void PrinterDevice::EllipseExact(const TRectF& box, const TPen& pen, const TBrush& brush) {
    Painter(ToQPen(pen), ToQBrush(brush, pen.Mode())).drawEllipse(OutlineOf(Shifted(box), pen));
}

void PrinterDevice::Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) {
    Painter(ToQPen(pen), ToQBrush(brush, pen.Mode())).drawPath(PathOf(arc, Exact(arc.box), pen, true));
}

void PrinterDevice::Fill(const TRect& box, const TBrush& brush) {
    Painter(Qt::NoPen, ToQBrush(brush, pmCopy)).drawRect(ToQRect(Exact(box)));
}

// The characters are set in their true shapes and spacing, and the line is then fitted to the width it
// has on the screen, by which the caller has placed it.
void PrinterDevice::Text(TPoint corner, std::string_view text, Typeface& face, TColor color) {
    QPainter& painter = Painter(ToQColor(color), Qt::NoBrush);
    std::u16string units;
    face.ForEachGlyph(text, [&](const Glyph& glyph) { units += glyph.text; });
    const QString characters = QString::fromStdU16String(units);

    constexpr int kDesignSize = 256;  // large, so that no metric is rounded to a coarse pixel
    QFont font = face.QtFont();
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kDesignSize);
    const qreal designWidth = QFontMetricsF(font, &printer_).horizontalAdvance(characters);
    const int width = face.Width(text);
    // Returns before the division below and before the painter's state is saved.
    if (designWidth <= 0 || width <= 0) return;

    painter.save();
    painter.setFont(font);
    const TPointF origin = Exact(corner);
    // drawText places the baseline at the given point, while the corner is the top of the line;
    // the ascent bridges the two.
    painter.translate(origin.X, origin.Y + face.Ascent());
    // Both axes are scaled on their own. Text that is 1000 wide at the design size and 50 on the
    // screen, at 12 pixels, is scaled by 0.05 across and 12/256 down.
    painter.scale(width / designWidth, qreal(face.PixelSize()) / kDesignSize);
    painter.drawText(QPointF(), characters);
    // Brings back the view set by SetView, on which the next drawing call relies.
    painter.restore();
}

// Paper cannot be read back. The colour that would leave a picture unchanged is left out instead.
void PrinterDevice::Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) {
    QImage image(from.Width(), from.Height(),
                 mode == cmSrcCopy ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull()) throw EPrinter("not enough memory to print a bitmap");
    for (int y = 0; y < from.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::copy_n(source.Row(from.Top + y) + from.Left, from.Width(), row);
        // White changes nothing under AND, and black nothing under OR, so those pixels become
        // transparent; the others are printed as they are.
        if (mode != cmSrcCopy) std::replace(row, row + from.Width(), mode == cmSrcAnd ? kPaper : kOpaque, 0u);
    }
    Painter().drawImage(ToQRect(Exact(to)), image);
}

}  // namespace orv::detail
