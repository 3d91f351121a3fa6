/*
 * Renders a display list as readable text, a block of "label: value" lines per item. `DumpItems`
 * walks from the first item and takes each through three steps in a fixed order: number, addresses
 * and kind, then the fields common to the kinds, then those that its shape gives a meaning. The
 * tail record closes the dump with the first step alone. All output goes through one
 * `FieldWriter`, which holds nothing but a reference to the stream, so the stream must outlive it.
 */
#include <orv/charts/common/listfile.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>
#include <orv/runtime/textfile.h>

#include <ostream>
#include <string>

namespace orv {
namespace {

// In the order of `Shape`. The two query kinds have no name.
constexpr std::array<std::string_view, 17> kShapeNames{
    "tkNone",       "tkMarkAt",     "tkLine",   "tkLineTo",     "tkRect", "tkRectFrame",
    "tk3DBar",      "tkText",       "tkMoveTo", "tkEllipse",    "",       "",
    "tkMoveRelPix", "tkLineRelPix", "tkArrow",  "tkPoleCircle", ""};

// Indexed by `FrameStyle`: 0 gives "rbLowered", 3 gives "rbEngraved". A style of 4 or more has no
// entry here, and the dump then leaves out its "frametype" line.
constexpr std::array<std::string_view, 4> kFrameNames{"rbLowered", "rbRaised", "rbEmbossed", "rbEngraved"};

// Writes lines of the form "label: value", with the labels aligned at the colon.
class FieldWriter {
public:
    explicit FieldWriter(std::ostream& out) : out_(out) {}

    void Heading(int number) {
        out_ << kLineEnd << "------ item " << FormatInteger(number) << " ------" << kLineEnd;
    }

    void Link(std::string_view label, const void* address) {
        // On a 64-bit platform the upper half of the address is dropped, so two records whose
        // addresses differ only above bit 31 show the same number.
        const auto lowBits = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address));
        out_ << label << ": " << FormatHex(lowBits, 8) << kLineEnd;
    }

    void Text(std::string_view label, std::string_view value) {
        // The length of the longest labels, such as "fillcolor" and "linewidth". A longer one
        // would push its colon out of the column.
        constexpr std::size_t kLabelWidth = 9;
        out_ << PadLeft(std::string(label), kLabelWidth) << ": " << value << kLineEnd;
    }

    void Number(std::string_view label, int value) { Text(label, FormatInteger(value)); }
    void Color(std::string_view label, TColor value) { Text(label, FormatHex(value, 8)); }
    void Point(std::string_view label, double x, double y) {
        Text(label, '[' + Real(x) + '/' + Real(y) + ']');
    }
    // For two values that are not a position, such as half axes; hence no brackets and slash as in
    // `Point`.
    void Pair(std::string_view label, double x, double y) { Text(label, Real(x) + ' ' + Real(y)); }

    void Fill(TColor color, bool transparent) {
        Color("fillcolor", color);
        Text("transp.", transparent ? "TRUE" : "FALSE");
    }

private:
    static std::string Real(double value) { return FormatFixed(value, 4); }

    std::ostream& out_;
};

template <class Item>
void WriteHead(FieldWriter& write, const Item& item, int number) {
    write.Heading(number);
    write.Link("self", &item);
    write.Link("prev", item.Prev);
    write.Link("next", item.Next);
    // The shape is used as an index without a check, so `kShapeNames` needs an entry for each
    // shape that can occur, even if it is empty.
    const std::string_view name = kShapeNames[static_cast<std::size_t>(ShapeOf(item.ElemType))];
    if (!name.empty()) write.Text("elemtype", name);
}

template <class Item>
void WriteCommonFields(FieldWriter& write, const Item& item) {
    write.Point("startpnt", item.X, item.Y);
    write.Color("color", item.Color);
    write.Text("penstyle", FormatHex(static_cast<std::uint8_t>(item.PenStyle), 2));
    write.Number("linewidth", item.LineWidth);
    write.Number("classnum", item.ClassNum);
}

template <class Item>
void WriteFieldsOfKind(FieldWriter& write, const Item& item) {
    // The shape decides what a field means: `X2` and `Y2` are a corner of a rectangle, but the
    // half axes of an ellipse.
    switch (ShapeOf(item.ElemType)) {
        case Shape::Mark: return write.Number("marktype", item.MarkType);
        case Shape::Line: return write.Point("endpoint", item.X2, item.Y2);
        case Shape::PoleCircle: return write.Fill(item.FillColor, item.Transparent);
        case Shape::Rect:
            write.Point("corner", item.X2, item.Y2);
            return write.Fill(item.FillColor, item.Transparent);
        case Shape::Ellipse:
            write.Pair("halfaxes", item.X2, item.Y2);
            return write.Fill(item.FillColor, item.Transparent);
        case Shape::RectFrame:
            write.Point("corner", item.X2, item.Y2);
            write.Color("fillcolor", item.FillColor);
            if (item.FrameStyle < kFrameNames.size()) write.Text("frametype", kFrameNames[item.FrameStyle]);
            write.Color("shadowcol", item.FrameShadowColor);
            return write.Color("hilitecol", item.FrameHiliteColor);
        case Shape::Bar:
            write.Point("endpoint", item.X2, item.Y2);
            write.Color("fillcolor", item.FillColor);
            write.Number("depth", item.BarDepth);
            return write.Number("angle", item.BarAngle);
        case Shape::Text:
            // The quotes make blanks at either end of the text visible.
            write.Text("text", '\'' + std::string(item.TextStr) + '\'');
            return write.Number("size", item.TextSize);
        case Shape::Arrow:
            write.Point("arrow", item.X2, item.Y2);
            write.Fill(item.FillColor, item.ArrowTransparent);
            return write.Number("headsize", item.HeadSize);
        default: return;
    }
}

}  // namespace

template <class Kind>
void DumpItems(std::ostream& out, const DisplayList<Kind>& list) {
    FieldWriter write(out);
    int number = 1;
    for (const auto& item : ItemsFrom(list.FirstItem())) {
        WriteHead(write, item, number++);
        WriteCommonFields(write, item);
        WriteFieldsOfKind(write, item);
    }
    // `number` has already moved past the last item: after three items the tail is number 4, in an
    // empty list number 1.
    WriteHead(write, *list.TailItem(), number);
}

// The template is defined in this source file, so a list of another kind needs its own line here,
// or its callers fail to link.
template void DumpItems(std::ostream&, const DisplayList<zezave::ItemType>&);
template void DumpItems(std::ostream&, const DisplayList<polchart::TpcItem>&);

}  // namespace orv
