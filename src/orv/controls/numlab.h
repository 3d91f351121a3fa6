// TNumLab, a label that shows one number in a framed field, between two optional texts.
//
//     auto* label = new orv::TNumLab(&window);
//     label->SetLeftText("Mass");
//     label->SetRightText("kg");
//     label->SetPrecision(3);
//     label->SetValue(12.5);   // Mass [ 12.500 ] kg
//
// From left to right the control has `LeftSpace` pixels for the left text, `LabelWidth` + 2 for the
// field, and the rest for the right text. The field shows `OverflowIndicator` in place of a value that
// is too wide for it, lies outside the range of its display type, or is not finite. Every change is
// painted at once. Where the setter of a property `X` has another name, `SetX` does the same.
#pragma once

#include <orv/foundation/orvbase.h>
#include <orv/gui/graphiccontrol.h>

namespace orv::numlab {
ORV_ENUM_NAMESPACE

/// How the value is written. The hexadecimal, binary and octal types take a value that fits 32 bits,
/// signed or not, and show its last digits only: none at all with a `Precision` of 0.
enum TDisplay {
    dtFloat,     ///< General form with `Precision` significant digits.
    dtFixP,      ///< Fixed form with `Precision` decimals.
    dtExp,       ///< Scientific form with `Precision` significant digits.
    dtHex,       ///< `Precision` hexadecimal digits, at most 8.
    dtZeroInt,   ///< A signed 32-bit integer, padded with zeros to `Precision` digits.
    dtInt,       ///< Rounded to a whole number.
    dtDateTime,  ///< A `TDateTime`, written after `DTFormat`.
    dtState,     ///< `StateText`, whatever the value; clipped if it is too wide.
    dtBin,       ///< `Precision` binary digits.
    dtOct        ///< `Precision` octal digits, padded to 8 at most, and up to 11 if the value has them.
};
ORV_ENUM(TDisplay)

/// Puts `TNumLab` on the palette.
void Register();

}  // namespace orv::numlab

namespace orv {

ORV_USING_ENUM(numlab::TDisplay)

/// A label for a number. It starts at 160 x 28 pixels and shows "0.00" in a lowered frame.
class TNumLab : public TGraphicControl {
    Q_OBJECT

public:
    /// A label that `owner` frees.
    explicit TNumLab(TOwner owner = {});

    /// Takes value, texts, layout and colours of `source`, but not `Comma`, `ForcePlusSign`, `DTFormat`,
    /// size or font.
    void Assign(const TNumLab& source);
    /// The same as `target.Assign(*this)`.
    void AssignTo(TNumLab& target) const { target.Assign(*this); }

    // ---- The value

    /// The number shown.
    double Value() const { return value_; }
    void SetLabValue(double value) { Change(value_, value); }

    /// How it is written; `dtFixP` at first.
    TDisplay DisplayType() const { return displayType_; }
    void SetDisplayType(TDisplay type) { Change(displayType_, type); }

    /// The number of decimals or digits, at most 15; 2 at first. A negative one is ignored.
    int Precision() const { return precision_; }
    void SetDecP(int precision);

    /// Whether the decimal separator is a comma.
    bool Comma() const { return comma_; }
    void SetFComma(bool comma) { Change(comma_, comma); }

    /// Whether a value above 0 has a plus sign. Dates, states, `dtHex` and `dtBin` never have one.
    bool ForcePlusSign() const { return forcePlusSign_; }
    void SetFPlusSign(bool force) { Change(forcePlusSign_, force); }

    /// Whether the field is left blank.
    bool Empty() const { return empty_; }
    void SetEmpty(bool empty) { Change(empty_, empty); }

    /// What stands in place of a value that cannot be shown; nine asterisks at first.
    const std::string& OverflowIndicator() const { return overflowIndicator_; }
    void SetOverFlowIndi(std::string_view text) { Change(overflowIndicator_, text); }

    /// The text of `dtState`; "undefined" at first.
    const std::string& StateText() const { return stateText_; }
    void SetStateText(std::string_view text) { Change(stateText_, text); }

    /// The `FormatDateTime` pattern of `dtDateTime`; "mmm-dd, yyyy" at first. Months and days have the
    /// names of the program's locale.
    const std::string& DTFormat() const { return dtFormat_; }
    void SetDtFormat(std::string_view pattern) { Change(dtFormat_, pattern); }

    // ---- Layout

    /// The width of the field in pixels; 80 at first.
    int LabelWidth() const { return labelWidth_; }
    void SetLabWidth(int width) { Change(labelWidth_, width); }

    /// The pixels left of the field, at most `Width`; 35 at first. A negative number is ignored.
    int LeftSpace() const { return leftSpace_; }
    void SetLeftSpace(int space);

    /// The texts on either side of the field.
    const std::string& LeftText() const { return leftText_; }
    const std::string& RightText() const { return rightText_; }
    void SetLeftText(std::string_view text) { Change(leftText_, text); }
    void SetRightText(std::string_view text) { Change(rightText_, text); }

    /// Where the side texts stand in their areas; next to the field at first.
    TAlignment LeftTextAlignment() const { return leftTextAlignment_; }
    TAlignment RightTextAlignment() const { return rightTextAlignment_; }
    void SetLTAlignment(TAlignment alignment) { Change(leftTextAlignment_, alignment); }
    void SetRTAlignment(TAlignment alignment) { Change(rightTextAlignment_, alignment); }

    /// Where the value stands in the field; centred at first.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Change(alignment_, alignment); }

    /// Where the mouse last moved: 0 left of the field, 1 in it, 2 right of it.
    int MouseArea() const { return mouseArea_; }

    // ---- Frame and colours

    /// The frame of the field.
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style) { Change(frameStyle_, style); }

    /// The shade and highlight of the frame.
    TColorScheme ColorScheme() const { return colorScheme_; }
    void SetColorScheme(TColorScheme scheme) { Change(colorScheme_, scheme); }

    /// Background and text of the field.
    TColor ColorLabBakG() const { return colorLabBakG_; }
    TColor ColorLabText() const { return colorLabText_; }
    void SetColorLabBakG(TColor color) { Change(colorLabBakG_, color); }
    void SetColorLabText(TColor color) { Change(colorLabText_, color); }

    /// Background and text of the areas beside the field.
    TColor ColorOutBakG() const { return colorOutBakG_; }
    TColor ColorOutText() const { return colorOutText_; }
    void SetColorOutBakG(TColor color) { Change(colorOutBakG_, color); }
    void SetColorOutText(TColor color) { Change(colorOutText_, color); }

    /// Draws the label, unless it is invisible.
    void Paint() override;

protected:
    void MouseMove(TShiftState shift, int x, int y) override;

private:
    double value_ = 0;
    TDisplay displayType_ = dtFixP;
    int precision_ = 2;
    bool comma_ = false;
    bool forcePlusSign_ = false;
    bool empty_ = false;
    std::string overflowIndicator_ = "*********";
    std::string stateText_ = "undefined";
    std::string dtFormat_ = "mmm-dd, yyyy";
    int labelWidth_ = 80;
    int leftSpace_ = 35;
    std::string leftText_;
    std::string rightText_;
    TAlignment leftTextAlignment_ = taRightJustify;
    TAlignment rightTextAlignment_ = taLeftJustify;
    TAlignment alignment_ = taCenter;
    int mouseArea_ = 0;
    TFrameStyle frameStyle_ = fsLowered;
    TColorScheme colorScheme_ = csBWG;
    TColor colorLabBakG_ = clBtnFace;
    TColor colorLabText_ = clBlack;
    TColor colorOutBakG_ = clBtnFace;
    TColor colorOutText_ = clBlack;

    ORV_PUBLISH_VIA(QByteArray, Value, SetLabValue)
    ORV_PUBLISH(orv::numlab::TDisplay, DisplayType)
    ORV_PUBLISH_VIA(int, Precision, SetDecP)
    ORV_PUBLISH_VIA(int, LabelWidth, SetLabWidth)
    ORV_PUBLISH(int, LeftSpace)
    ORV_PUBLISH(QByteArray, LeftText)
    ORV_PUBLISH(QByteArray, RightText)
    ORV_PUBLISH_VIA(orv::controltypes::TAlignment, LeftTextAlignment, SetLTAlignment)
    ORV_PUBLISH_VIA(orv::controltypes::TAlignment, RightTextAlignment, SetRTAlignment)
    ORV_PUBLISH(orv::controltypes::TAlignment, Alignment)
    ORV_PUBLISH_VIA(QByteArray, OverflowIndicator, SetOverFlowIndi)
    ORV_PUBLISH(QByteArray, StateText)
    ORV_PUBLISH_VIA(QByteArray, DTFormat, SetDtFormat)
    ORV_PUBLISH_VIA(bool, Comma, SetFComma)
    ORV_PUBLISH_VIA(bool, ForcePlusSign, SetFPlusSign)
    ORV_PUBLISH(bool, Empty)
    ORV_PUBLISH(orv::orvbase::TFrameStyle, FrameStyle)
    ORV_PUBLISH(orv::orvbase::TColorScheme, ColorScheme)
    ORV_PUBLISH(QColor, ColorLabBakG)
    ORV_PUBLISH(QColor, ColorLabText)
    ORV_PUBLISH(QColor, ColorOutBakG)
    ORV_PUBLISH(QColor, ColorOutText)
    ORV_PUBLISHED_END
};

}  // namespace orv
