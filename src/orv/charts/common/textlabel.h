// The text labels that float over the data of the Cartesian and of the polar chart.
//
// A chart has twenty, each with a font and a frame of its own. A label stands on its anchor, which is a
// point of the data or a pixel of the control, and the user can drag it. Every setter reports through
// `OnChange`, which the chart answers with a repaint.
//
//     const int n = chart.AddTextLabel(2.5, 0.7, clRed, "first\npeak", 0);
//     chart.GetFTextLabel(n).SetMode(tlShadow);
#pragma once

#include <orv/charts/common/chartstyles.h>
#include <orv/gui/canvas.h>
#include <orv/gui/controltypes.h>
#include <orv/runtime/subobject.h>

#include <string>
#include <string_view>

namespace orv {

/// Everything that can be set on a text label.
struct TextLabelSettings {
    double x = 0;  ///< The radius, if the label is attached to the data of a polar chart.
    double y = 0;  ///< The angle in that case.
    bool attachToData = true;
    TColor background = clWhite;
    TColor border = clBlack;
    TColor shadow = clGray;
    int shadowDx = 3;
    int shadowDy = 3;
    bool transparent = false;
    TAlignment alignment = taCenter;
    TFont font;
    TTxtLblMode mode = tlOff;
    std::string caption;
};

/// What the text labels of both charts have in common.
class BasicTextLabel : public SubObject<TextLabelSettings> {
public:
    /// Whether the anchor is a point of the data (as at first) or a pixel of the control.
    bool AttachToData() const { return Settings().attachToData; }
    void SetTxtLblScreenPos(bool value) { Store(Settings().attachToData, value); }
    void SetAttachToData(bool value) { SetTxtLblScreenPos(value); }

    /// The colour behind the text.
    TColor ColorBkg() const { return Settings().background; }
    void SetTxtLblColorBkg(TColor value) { Store(Settings().background, value); }
    void SetColorBkg(TColor value) { SetTxtLblColorBkg(value); }

    /// The colour of the frame or the underline.
    TColor ColorBorder() const { return Settings().border; }
    void SetTxtLblColorBrd(TColor value) { Store(Settings().border, value); }
    void SetColorBorder(TColor value) { SetTxtLblColorBrd(value); }

    /// The colour of the shadow in the mode `tlShadow`.
    TColor ColorShadow() const { return Settings().shadow; }
    void SetTxtLblColorShadow(TColor value) { Store(Settings().shadow, value); }
    void SetColorShadow(TColor value) { SetTxtLblColorShadow(value); }

    /// How many pixels the shadow falls to the right.
    int ShadowDx() const { return Settings().shadowDx; }
    void SetTxtLblShadowDx(int value) { Store(Settings().shadowDx, value); }
    void SetShadowDx(int value) { SetTxtLblShadowDx(value); }

    /// How many pixels the shadow falls downwards.
    int ShadowDy() const { return Settings().shadowDy; }
    void SetTxtLblShadowDy(int value) { Store(Settings().shadowDy, value); }
    void SetShadowDy(int value) { SetTxtLblShadowDy(value); }

    /// Whether the data show through. A label with a shadow is opaque all the same.
    bool Transparent() const { return Settings().transparent; }
    void SetTxtLblTranspar(bool value) { Store(Settings().transparent, value); }
    void SetTransparent(bool value) { SetTxtLblTranspar(value); }

    /// Which point of the text's bottom edge lies on the anchor, and how its lines are aligned.
    TAlignment Alignment() const { return Settings().alignment; }
    void SetTxtLblAlignment(TAlignment value) { Store(Settings().alignment, value); }
    void SetAlignment(TAlignment value) { SetTxtLblAlignment(value); }

    /// The label's own font. The setters copy the given one; a change through the reference shows at the
    /// next repaint.
    TFont& Font() { return Settings().font; }
    const TFont& Font() const { return Settings().font; }
    void SetTxtLblFont(const TFont& value) { Store(Settings().font, value); }
    void SetFont(const TFont& value) { SetTxtLblFont(value); }

    /// The frame of the label; `tlOff`, as at first, hides it.
    TTxtLblMode Mode() const { return Settings().mode; }
    void SetTxtLblMode(TTxtLblMode value) { Store(Settings().mode, value); }
    void SetMode(TTxtLblMode value) { SetTxtLblMode(value); }

    /// The text. A line feed starts a new line.
    const std::string& Caption() const { return Settings().caption; }
    void SetTxtLblCaption(std::string_view value) { Store(Settings().caption, value); }
    void SetCaption(std::string_view value) { SetTxtLblCaption(value); }
};

/// A text label of the Cartesian chart.
class TTextLabel : public BasicTextLabel {
public:
    /// The anchor along the X axis, or its column of pixels.
    double GetTxtLblPosX() const { return Settings().x; }
    double PosX() const { return GetTxtLblPosX(); }
    void SetTxtLblPosX(double value) { Store(Settings().x, value); }
    void SetPosX(double value) { SetTxtLblPosX(value); }

    /// The anchor along the Y axis, or its row of pixels.
    double PosY() const { return Settings().y; }
    void SetTxtLblPosY(double value) { Store(Settings().y, value); }
    void SetPosY(double value) { SetTxtLblPosY(value); }
};

/// A text label of the polar chart.
class TpcTextLabel : public BasicTextLabel {
public:
    /// The radius of the anchor, or its column of pixels.
    double GetTxtLblPosRad() const { return Settings().x; }
    double PosRad() const { return GetTxtLblPosRad(); }
    void SetTxtLblPosRad(double value) { Store(Settings().x, value); }
    void SetPosRad(double value) { SetTxtLblPosRad(value); }

    /// The angle of the anchor, or its row of pixels.
    double PosPhi() const { return Settings().y; }
    void SetTxtLblPosPhi(double value) { Store(Settings().y, value); }
    void SetPosPhi(double value) { SetTxtLblPosPhi(value); }
};

/// Draws a label so that it stands on the pixel `anchor` of the canvas.
void PaintTextLabel(TCanvas& canvas, const TextLabelSettings& label, TPoint anchor);

/// The label in black on white, with a silver shadow.
TextLabelSettings InBlackAndWhite(TextLabelSettings label);

}  // namespace orv
