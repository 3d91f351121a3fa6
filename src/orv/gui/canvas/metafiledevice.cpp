/*
 * Turns drawing calls into metafile records, with coordinates in sixteenths of a pixel. A figure
 * first flushes the line still pending, then brings pen, brush or font up to date, then writes its
 * own record. The tools write only what differs from selection_, which mirrors what a reader has
 * selected at that point. A clip is a saved state in the file, so a change of clip releases the
 * tools and forgets the selection, and the next figure writes its tools anew.
 */
#include <orv/gui/canvas/metafiledevice.h>
#include <orv/gui/canvas/patterns.h>
#include <orv/gui/canvas/typeface.h>
#include <orv/gui/qtconvert.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace orv::detail {
namespace {

// Values that the file format prescribes.
constexpr std::int64_t kStockObject = 0x80000000;
constexpr std::int64_t kNoBrush = kStockObject | 5;
constexpr std::int64_t kNoPen = kStockObject | 8;
constexpr std::int64_t kSystemFont = kStockObject | 13;
constexpr int kTransparentBackground = 1;
constexpr int kCompatibleGraphics = 1;
constexpr int kStretchBySampling = 3;
constexpr int kIsotropic = 7;
constexpr int kAlignBaseline = 24;
constexpr int kGeometricPen = 0x10000;
constexpr int kFlatEnds = 0x200;
constexpr int kSolidBrush = 0;
constexpr int kHatchedBrush = 2;
constexpr int kRegularWeight = 400;
constexpr int kBoldWeight = 700;
constexpr int kDefaultCharset = 1;
constexpr std::size_t kFaceNameLength = 32;
constexpr std::size_t kFontTrailerLength = 114;  // full name, style name and classification, left empty
constexpr int kTextFieldsSize = 76;
constexpr int kBitmapFieldsSize = 80;
constexpr int kBitmapHeaderSize = 40;

// The file counts in sixteenths of a pixel, so that a point keeps its place between pixels, and a
// transform at its start takes them back to pixels. A power of two leaves whole pixels exact.
constexpr int kUnitsPerPixel = 16;

// Clamping comes before the cast, because a double outside the integer's range has no defined
// conversion. The result fits the 32 bits of a field; 2.5 pixels become 40 units.
std::int64_t Units(double pixels) {
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::rint(std::clamp(pixels * kUnitsPerPixel, -kLimit, kLimit)));
}

std::int64_t Units(int pixels) {
    return Units(static_cast<double>(pixels));
}

// Modes other than cmSrcAnd and cmSrcPaint are written as a plain copy.
std::int64_t RasterOperation(TCopyMode mode) {
    return mode == cmSrcAnd ? 0x008800C6 : mode == cmSrcPaint ? 0x00EE0086 : 0x00CC0020;
}

}  // namespace

MetafileDevice::MetafileDevice(TPoint size) : size_(size) {
    writer_.Record(EmfType::SetBackgroundMode, {kTransparentBackground});
    writer_.Record(EmfType::SetTextAlign, {kAlignBaseline});
    writer_.Record(EmfType::SetStretchMode, {kStretchBySampling});
    // Pen widths and fonts follow this transform as the points do, in every reader.
    const auto scale = std::bit_cast<std::uint32_t>(1.0f / kUnitsPerPixel);
    // The first four fields are the matrix, the last two its offset. Fields are integers, so the
    // scale goes in as the bit pattern of its float.
    writer_.Record(EmfType::SetWorldTransform, {scale, 0, 0, scale, 0, 0});
    SetMapping({1, 1}, {1, 1});
}

void MetafileDevice::SetMapping(TPoint windowExt, TPoint viewportExt) {
    IsotropicScale(windowExt, viewportExt);
    // The end of a clipped stretch would take back a mapping set inside it.
    const std::optional<TRect> clip = clip_;
    // Even without a clip this call matters: it flushes the pending line, which still belongs to
    // the old mapping.
    Clip(std::nullopt);
    writer_.Record(EmfType::SetMapMode, {kIsotropic});
    writer_.Record(EmfType::SetWindowExt, {windowExt.X, windowExt.Y});
    writer_.Record(EmfType::SetViewportExt, {viewportExt.X, viewportExt.Y});
    Clip(clip);
}

std::string MetafileDevice::File() {
    const std::optional<TRect> clip = clip_;
    // Closing the clip writes the restore that matches its saved state, so the file ends with none
    // open. It also flushes the last line.
    Clip(std::nullopt);
    std::string file = writer_.File(size_, kFont);
    // Reopens the clip for later drawing. These records come after the copy in `file`, so the
    // returned file lacks them.
    Clip(clip);
    return file;
}

// A clip can only be widened by restoring a saved state, and no state may hold an object that is
// deleted meanwhile: so the tools are put away at both ends.
void MetafileDevice::Clip(const std::optional<TRect>& rect) {
    // Has to come before the comparison, since callers rely on the flush even when the clip stays
    // the same.
    FlushLine();
    if (rect == clip_) return;
    for (const Tool tool : {kPen, kBrush, kFont}) Release(tool);
    // Restoring also takes back mix mode and text colour, so nothing remembered here would hold
    // afterwards. With an empty selection each setting is written again at its next use.
    selection_ = {};
    // -1 means the state saved last. States never pile up, because the old one is restored before
    // a new one is saved.
    if (clip_) writer_.Record(EmfType::RestoreState, {-1});
    clip_ = rect;
    if (!clip_) return;
    // Saved before the clip is set, so that restoring brings back the unclipped state.
    writer_.Record(EmfType::SaveState, {});
    writer_.Record(EmfType::IntersectClipRect,
                   {Units(clip_->Left), Units(clip_->Top), Units(clip_->Right), Units(clip_->Bottom)});
}

// ---- Figures

void MetafileDevice::DrawLine(std::span<const TPointF> points, const TPen& pen) {
    const TPointF dot[] = {points[0], points[0]};
    // A single point leaves a mark only with a wider pen, as a line from the point to itself.
    if (points.size() == 1 && pen.Width() == 1) return;
    UsePen(pen);
    WritePoints(EmfType::Polyline16, EmfType::Polyline, points.size() == 1 ? dot : points);
}

void MetafileDevice::PolygonExact(std::span<const TPointF> points, const TPen& pen, const TBrush& brush) {
    Use(pen, brush);
    std::vector<TPointF> shifted(points.size());
    std::ranges::transform(points, shifted.begin(), [&](TPointF point) { return Shifted(point); });
    WritePoints(EmfType::Polygon16, EmfType::Polygon, shifted);
}

// Drawn as a polygon without outline, whose corners lie on Right and Bottom themselves.
void MetafileDevice::Fill(const TRect& box, const TBrush& brush) {
    TPen none;
    none.SetStyle(psClear);
    const TPoint corners[] = {
        {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
    Polygon(corners, none, brush);
}

void MetafileDevice::RectangleExact(const TRectF& box, const TPen& pen, const TBrush& brush) {
    Use(pen, brush);
    WriteShape(EmfType::Rectangle, Shifted(box), pen);
}

void MetafileDevice::EllipseExact(const TRectF& box, const TPen& pen, const TBrush& brush) {
    Use(pen, brush);
    WriteShape(EmfType::Ellipse, Shifted(box), pen);
}

void MetafileDevice::Arc(const EllipseArc& arc, const TPen& pen) {
    // An arc has no interior, so the brush is left alone and Use, which would select one, is not
    // called.
    FlushLine();
    UsePen(pen);
    WriteArc(EmfType::Arc, arc, pen);
}

void MetafileDevice::Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) {
    Use(pen, brush);
    WriteArc(EmfType::Pie, arc, pen);
}

void MetafileDevice::WriteArc(EmfType type, const EllipseArc& arc, const TPen& pen) {
    const TPointF start = Exact(arc.start);
    const TPointF end = Exact(arc.end);
    // The two points that set the rays follow the box as four extra fields.
    WriteShape(type, Exact(arc.box), pen, {Units(start.X), Units(start.Y), Units(end.X), Units(end.Y)});
}

// The file's boxes include their right and bottom edge.
void MetafileDevice::WriteShape(EmfType type, const TRectF& box, const TPen& pen, EmfWriter::Fields more) {
    const double inset = pen.Width() / 2;
    // A box no larger than the pen would turn inside out, so it keeps its own edges. With a pen 4
    // wide, a psInsideFrame box from 0 to 10 has its path from 2 to 8, written as 32 to 112 after
    // the last pixel is taken off.
    const bool insetFits = box.Right - box.Left > 2 * inset && box.Bottom - box.Top > 2 * inset;
    const TRectF path = pen.Style() == psInsideFrame && insetFits
                            ? TRectF{box.Left + inset, box.Top + inset, box.Right - inset, box.Bottom - inset}
                            : box;
    const int last = pen.Style() == psClear ? 0 : -1;  // with no outline, the filling has to reach the edge
    writer_.Begin(type,
                  {Units(path.Left), Units(path.Top), Units(path.Right + last), Units(path.Bottom + last)});
    writer_.Put(more);
    writer_.End();
}

// Picks the 16-bit record if all coordinates fit, which holds from -2048 to just under 2048
// pixels, and the 32-bit one otherwise. There must be at least one point, because minmax needs an
// element.
void MetafileDevice::WritePoints(EmfType narrow, EmfType wide, std::span<const TPointF> points) {
    std::vector<std::pair<std::int64_t, std::int64_t>> units(points.size());
    std::ranges::transform(points, units.begin(),
                           [](TPointF point) { return std::pair(Units(point.X), Units(point.Y)); });
    const auto [left, right] = std::ranges::minmax(units, {}, &std::pair<std::int64_t, std::int64_t>::first);
    const auto [top, bottom] = std::ranges::minmax(units, {}, &std::pair<std::int64_t, std::int64_t>::second);
    using Short = std::numeric_limits<std::int16_t>;
    const bool fits = std::min(left.first, top.second) >= Short::min() &&
                      std::max(right.first, bottom.second) <= Short::max();
    writer_.Begin(fits ? narrow : wide,
                  {left.first, top.second, right.first, bottom.second, std::ssize(units)});
    for (const auto& [x, y] : units) {
        if (fits) {
            // Two 16-bit halves fill one field, so the record needs no padding.
            writer_.Put16(int(x));
            writer_.Put16(int(y));
        } else {
            writer_.Put({x, y});
        }
    }
    writer_.End();
}

// The advances are written too, so the text keeps its width where another font has to stand in.
void MetafileDevice::Text(TPoint corner, std::string_view text, Typeface& face, TColor color) {
    std::u16string units;
    std::vector<int> advances;
    face.ForEachGlyph(text, [&](const Glyph& glyph) {
        units += glyph.text;
        const Coord count = std::ssize(glyph.text);
        for (Coord i = 0; i < count; ++i) {
            // Each UTF-16 unit needs an advance of its own, so a glyph's width is shared out as
            // differences of running totals: 10 pixels over 2 units give 5 each, written as 80.
            advances.push_back(int(glyph.advance * (i + 1) / count - glyph.advance * i / count) *
                               kUnitsPerPixel);
        }
    });
    // Leaves before the flush, so empty text neither breaks a line nor changes the font.
    if (units.empty()) return;

    FlushLine();
    UseFont(face);
    if (std::exchange(selection_.textColor, color) != color) {
        writer_.Record(EmfType::SetTextColor, {ColorToRGB(color)});
    }
    const std::int64_t count = std::ssize(units);
    // Hundredths of a millimetre for each file unit, again as the bits of a float.
    const auto unitSize = std::bit_cast<std::uint32_t>(2540.0f / kScreenPixelsPerInch / kUnitsPerPixel);
    const TPointF origin = Exact(corner);
    writer_.Begin(EmfType::Text, {0, 0, -1, -1, kCompatibleGraphics, unitSize, unitSize});
    // The text is aligned to its baseline, while `corner` is the top, hence the ascent.
    writer_.Put({Units(origin.X), Units(origin.Y + face.Ascent()), count, kTextFieldsSize});
    // The last field says where the advances start, after the padded text: 3 units take 8 bytes,
    // so they start at 76 + 8 = 84.
    writer_.Put({0, 0, 0, -1, -1, kTextFieldsSize + (count + 1) / 2 * 4});
    writer_.PutText(units);
    for (const int advance : advances) writer_.Put({advance});
    writer_.End();
}

void MetafileDevice::Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) {
    FlushLine();
    const TRectF target = Exact(to);
    // Rows are padded to a multiple of four bytes: 5 pixels are 15 bytes and take 16.
    const int rowSize = (3 * from.Width() + 3) / 4 * 4;
    const std::int64_t size = std::int64_t{rowSize} * from.Height();
    writer_.Begin(EmfType::StretchBitmap, {to.Left, to.Top, to.Right - 1, to.Bottom - 1});
    writer_.Put({Units(target.Left), Units(target.Top), 0, 0, from.Width(), from.Height()});
    writer_.Put({kBitmapFieldsSize, kBitmapHeaderSize, kBitmapFieldsSize + kBitmapHeaderSize, size});
    // Width and height are differences of rounded edges, so pictures that share an edge also meet
    // in the file.
    writer_.Put({0, RasterOperation(mode), Units(target.Right) - Units(target.Left),
                 Units(target.Bottom) - Units(target.Top)});

    constexpr int kOnePlaneOf24Bits = 1 | 24 << 16;
    writer_.Put({kBitmapHeaderSize, from.Width(), from.Height(), kOnePlaneOf24Bits, 0, size, 0, 0, 0, 0});
    std::string row(rowSize, '\0');
    // A positive height in the bitmap header means that the bottom row comes first.
    for (int y = from.Bottom - 1; y >= from.Top; --y) {
        const std::uint32_t* pixels = source.Row(y) + from.Left;
        // Bytes go out as blue, green, red: 0xFF112233 gives 33, 22, 11. The loop stops short of
        // the padding, which stays zero.
        for (int i = 0; i < 3 * from.Width(); ++i) row[i] = char(pixels[i / 3] >> 8 * (i % 3));
        writer_.PutBytes(row);
    }
    writer_.End();
}

// ---- Tools

void MetafileDevice::Use(const TPen& pen, const TBrush& brush) {
    // The pending line needs its own pen, and flushing it may select that one; the new tools must
    // come after it.
    FlushLine();
    UsePen(pen);
    UseBrush(brush);
}

void MetafileDevice::UsePen(const TPen& pen) {
    // UsePen must not flush, because flushing a line comes here through DrawLine. The file's mix
    // modes count from 1, hence the addition.
    if (std::exchange(selection_.mode, pen.Mode()) != pen.Mode()) {
        writer_.Record(EmfType::SetMixMode, {TruthTable(pen.Mode()) + 1});
    }
    if (std::exchange(selection_.pen, pen) == pen) return;
    // The number is used again for the new pen, so the old one has to go first. A clear pen is a
    // stock object: created_ stays false and nothing is deleted later.
    Release(kPen);
    if (pen.Style() == psClear) return writer_.Record(EmfType::SelectObject, {kNoPen});

    const TColor color = ColorToRGB(pen.Color());
    // A geometric pen, even one pixel wide: a cosmetic one would be a sixteenth of a pixel in some
    // readers. Only a geometric pen can have flat ends too; round ones would close the gaps between dots.
    const int style = kGeometricPen | (IsDashed(pen) ? pen.Style() | kFlatEnds : psSolid);
    writer_.Record(EmfType::CreateGeometricPen,
                   {kPen, 0, 0, 0, 0, style, Units(pen.Width()), kSolidBrush, color, 0, 0, 0});
    Select(kPen);
}

void MetafileDevice::UseBrush(const TBrush& brush) {
    if (std::exchange(selection_.brush, brush) == brush) return;
    Release(kBrush);
    if (brush.Style() == bsClear) return writer_.Record(EmfType::SelectObject, {kNoBrush});
    const bool hatched = IsHatched(brush);
    // Hatches are numbered from 0 at bsHorizontal, so the order of the hatched brush styles has to
    // match the file's.
    writer_.Record(EmfType::CreateBrush,
                   {kBrush, hatched ? kHatchedBrush : kSolidBrush, ColorToRGB(brush.Color()),
                    hatched ? brush.Style() - bsHorizontal : 0});
    Select(kBrush);
}

void MetafileDevice::UseFont(const Typeface& face) {
    const TFontStyles style = face.Style();
    const std::tuple font{face.PortableName(), face.PixelSize(), style};
    if (std::exchange(selection_.font, font) == font) return;
    Release(kFont);

    // Cut to 31 units, so that the 32-unit name field keeps a closing zero. The resize fills the
    // rest of the name and the trailer with zeros.
    std::u16string name = ToQString(face.PortableName()).left(kFaceNameLength - 1).toStdU16String();
    name.resize(kFaceNameLength + kFontTrailerLength);
    // Four one-byte fields packed into one, italic lowest: italic and underlined give 0x01000101.
    const int flags = style.Contains(fsItalic) | style.Contains(fsUnderline) << 8 |
                      style.Contains(fsStrikeOut) << 16 | kDefaultCharset << 24;
    // A negative height asks for the size of the characters, not of the whole line cell.
    writer_.Begin(EmfType::CreateFont, {kFont, -Units(face.PixelSize()), 0, 0, 0});
    writer_.Put({style.Contains(fsBold) ? kBoldWeight : kRegularWeight, flags, 0});
    writer_.PutText(name);
    writer_.End();
    Select(kFont);
}

void MetafileDevice::Select(Tool tool) {
    writer_.Record(EmfType::SelectObject, {tool});
    created_[tool] = true;
}

void MetafileDevice::Release(Tool tool) {
    if (!std::exchange(created_[tool], false)) return;
    // An object must not be deleted while it is selected, so a stock object takes its place first.
    // selection_ is left to the caller.
    writer_.Record(EmfType::SelectObject, {tool == kPen ? kNoPen : tool == kBrush ? kNoBrush : kSystemFont});
    writer_.Record(EmfType::DeleteObject, {tool});
}

}  // namespace orv::detail
