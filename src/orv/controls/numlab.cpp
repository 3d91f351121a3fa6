/*
 * Turns a label's value into text and paints it in a framed field with a text on either side.
 * Paint gives a LabelPainter an off-screen bitmap, on which the painter fills the side areas, lays
 * the field over them and writes the value last. PlainText yields nothing for a value that its
 * display type cannot show; NumberText then puts the overflow indicator there, and otherwise
 * settles separator and sign. No layout is kept between paints: a new painter reads the label's
 * settings each time.
 */
#include <orv/controls/numlab.h>
#include <orv/foundation/math1.h>
#include <orv/gui/frame.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/datetime.h>
#include <orv/runtime/format.h>
#include <orv/runtime/registry.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace orv {
namespace {

constexpr int kStartWidth = 160;
constexpr int kStartHeight = 28;
constexpr int kMaxPrecision = 15;
// The pixels that PaintValue keeps free of text, 4 at the left of the field and 2 at the right.
// Change them together.
constexpr int kFieldPadding = 6;

// The last `count` digits of a value that fits 32 bits, signed or not.
std::optional<std::string> LastDigits(std::string (*write)(int, std::uint8_t), double value, int count) {
    if (!WithinBounds(value, INT32_MIN, UINT32_MAX)) return std::nullopt;
    if (count == 0) return "";
    // The wrap to 32 bits keeps the bit pattern: 4294967295 becomes -1, and both are FFFFFFFF in
    // hexadecimal. The count fits its narrow type because SetDecP holds the precision within 0 to
    // 15.
    return write(static_cast<int>(Round<std::int64_t>(value)), static_cast<std::uint8_t>(count));
}

// Octal digits are padded to eight at most. More places than that show the leading digits of a large
// value too, up to eleven, where eight would silently drop them.
std::optional<std::string> OctalDigits(double value, int count) {
    constexpr int kPadded = 8;
    if (count <= kPadded) return LastDigits(Octal, value, count);
    if (!WithinBounds(value, INT32_MIN, UINT32_MAX)) return std::nullopt;
    // 32 bits need at most 11 octal digits, as in 37777777777, so to_chars cannot run out of room.
    // It writes no terminator, hence the string is built up to its end pointer.
    char digits[11];
    const auto bits = static_cast<std::uint32_t>(Round<std::int64_t>(value));
    char* end = std::to_chars(digits, std::end(digits), bits, 8).ptr;
    const std::string all = PadLeft(std::string(digits, end), kPadded, '0');
    // The minimum keeps the start from falling below 0. With 10 places 37777777777 loses its first
    // digit; with 12 places 00000010 stays whole.
    return all.substr(all.size() - std::min<std::size_t>(all.size(), count));
}

// Nothing if the display type has no text for the value.
std::optional<std::string> PlainText(const TNumLab& label) {
    const double value = label.Value();
    const int precision = label.Precision();
    if (!std::isfinite(value)) return std::nullopt;
    switch (label.DisplayType()) {
        case dtFloat: return FormatGeneral(value, std::max(precision, 1));
        case dtExp: return FormatExponent(value, std::max(precision, 1));
        case dtInt: return FormatFixed(value, 0);
        case dtHex: return LastDigits(Hex, value, precision);
        case dtBin: return LastDigits(Bin, value, precision);
        case dtOct: return OctalDigits(value, precision);
        case dtZeroInt:
            if (!WithinBounds(value, INT32_MIN, INT32_MAX)) return std::nullopt;
            return FormatInteger(Round(value), precision);
        case dtDateTime:
            if (!IsValidDateTime(value)) return std::nullopt;
            return FormatDateTime(label.DTFormat(), value, LocalDateNames());
        // This is the case of dtFixP. PaintValue takes the state text for dtState and does not
        // come here.
        default: return FormatFixed(value, precision);
    }
}

std::string NumberText(const TNumLab& label) {
    std::string text = PlainText(label).value_or(label.OverflowIndicator());
    const TDisplay type = label.DisplayType();
    // Dates leave before the replacement, which would turn the comma of "mmm-dd, yyyy" into a dot
    // while Comma is off.
    if (type == dtDateTime || type == dtHex || type == dtBin) return text;
    std::ranges::replace(text, label.Comma() ? '.' : ',', label.Comma() ? ',' : '.');
    return label.ForcePlusSign() && label.Value() > 0 ? '+' + text : text;
}

// The places of a text: where it starts, where it ends, and the stretch that it is centred on.
struct TextPlaces {
    int start;
    int end;
    int centredFrom;
    int centredWidth;

    // In a field 80 wide that begins at 35, the places are 39, 113, 37 and 80. A text 30 wide then
    // starts at 39, 83 or, centred, 37 + 25 = 62. A centred text wider than its stretch begins to
    // the left of it.
    int LeftOf(int textWidth, TAlignment alignment) const {
        if (alignment == taLeftJustify) return start;
        return alignment == taRightJustify ? end - textWidth : centredFrom + (centredWidth - textWidth) / 2;
    }
};

class LabelPainter {
public:
    // The field width may be any int, even negative, while the left space is never below 0. Both
    // are limited to Qt's largest widget size so that the sums of coordinates below cannot
    // overflow.
    LabelPainter(const TNumLab& label, TCanvas& canvas)
        : label_(label),
          canvas_(canvas),
          height_(label.Height()),
          left_(std::min(label.LeftSpace(), QWIDGETSIZE_MAX)),
          field_(std::clamp(label.LabelWidth(), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {}

    // The font comes first because texts are measured with it. The sides fill the whole client
    // area and so must precede the field, which also covers what a long side text leaves beneath
    // it.
    void Paint() {
        canvas_.SetFont(label_.Font());
        PaintSides();
        PaintField();
        if (!label_.Empty()) PaintValue();
    }

private:
    void Write(std::string_view text, TAlignment alignment, const TextPlaces& places) {
        const int left = places.LeftOf(canvas_.TextWidth(text), alignment);
        canvas_.TextOut(left, (height_ - canvas_.TextHeight()) / 2, text);
    }

    void PaintSides() {
        const int width = label_.Width();
        const int right = left_ + field_;
        canvas_.Brush().SetColor(label_.ColorOutBakG());
        canvas_.FillRect(label_.ClientRect());
        canvas_.Font().SetColor(label_.ColorOutText());
        Write(label_.LeftText(), label_.LeftTextAlignment(), {7, left_ - 5, 0, left_});
        Write(label_.RightText(), label_.RightTextAlignment(),
              {right + 7, width - 6, right + 1, width - right});
    }

    void PaintField() {
        // A relief takes the last row, and one more column, for its outer line.
        const int relief = FrameWidth(label_.FrameStyle()) > 1 ? 1 : 0;
        const int right = left_ + field_ + 2;
        const FrameColors colors = FrameColors::Of(label_.ColorScheme());
        canvas_.Brush().SetColor(label_.ColorLabBakG());
        canvas_.FillRect({left_, 0, right, height_ - relief});
        DrawFrame(canvas_, {left_, 0, right + relief, height_}, label_.FrameStyle(), colors, colors.shade);
    }

    void PaintValue() {
        const bool state = label_.DisplayType() == dtState;
        std::string text = state ? label_.StateText() : NumberText(label_);
        // An 80 pixel field has room for 74. The indicator is not measured in turn; one that is
        // too wide is cut by the clip rectangle, as a state text is.
        if (!state && canvas_.TextWidth(text) > field_ - kFieldPadding) text = label_.OverflowIndicator();
        canvas_.Font().SetColor(label_.ColorLabText());
        // Nothing lifts this clip again, so anything painted later on this canvas would be
        // confined to the field.
        canvas_.SetClipRect(TRect{left_ + 3, 2, left_ + field_ - 1, height_ - 3});
        Write(text, label_.Alignment(), {left_ + 4, left_ + field_ - 2, left_ + 2, field_});
    }

    const TNumLab& label_;
    TCanvas& canvas_;
    int height_;
    int left_;
    int field_;
};

}  // namespace

TNumLab::TNumLab(TOwner owner) : TGraphicControl(owner) {
    SetBounds(0, 0, kStartWidth, kStartHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Writes the members directly instead of calling the setters, so that the label is painted once
// and not after each of them.
void TNumLab::Assign(const TNumLab& source) {
    value_ = source.value_;
    displayType_ = source.displayType_;
    precision_ = source.precision_;
    empty_ = source.empty_;
    overflowIndicator_ = source.overflowIndicator_;
    stateText_ = source.stateText_;
    labelWidth_ = source.labelWidth_;
    leftSpace_ = source.leftSpace_;
    leftText_ = source.leftText_;
    rightText_ = source.rightText_;
    leftTextAlignment_ = source.leftTextAlignment_;
    rightTextAlignment_ = source.rightTextAlignment_;
    alignment_ = source.alignment_;
    frameStyle_ = source.frameStyle_;
    colorScheme_ = source.colorScheme_;
    colorLabBakG_ = source.colorLabBakG_;
    colorLabText_ = source.colorLabText_;
    colorOutBakG_ = source.colorOutBakG_;
    colorOutText_ = source.colorOutText_;
    Paint();
}

void TNumLab::SetDecP(int precision) {
    if (precision >= 0) Change(precision_, std::min(precision, kMaxPrecision));
}

// With a width of 160, a space of 200 becomes 160. During loading it is stored unlimited, since
// the width is not final yet.
void TNumLab::SetLeftSpace(int space) {
    // A label in a layout gets its width only after the form has been read.
    if (space >= 0 && space != leftSpace_) Change(leftSpace_, IsLoading() ? space : std::min(space, Width()));
}

void TNumLab::Paint() {
    if (!Visible() && !IsDesigning()) return;
    TBitmap picture(Width(), Height());
    LabelPainter(*this, picture.Canvas()).Paint();
    Canvas().SetFont(Font());
    Canvas().Draw(0, 0, picture);
}

// With the initial layout, x up to 35 gives 0, 36 to 115 gives 1 and the rest 2. The area is
// stored before the base class handles the move, so that code called from there finds the new one.
void TNumLab::MouseMove(TShiftState shift, int x, int y) {
    mouseArea_ = x <= leftSpace_ ? 0 : x - leftSpace_ <= labelWidth_ ? 1 : 2;
    TGraphicControl::MouseMove(shift, x, y);
}

void numlab::Register() {
    RegisterComponents<TNumLab>(kPalettePage, "TNumLab", "orv/controls/numlab.h");
}

}  // namespace orv
