// TNeedleLayout, the shape and the colours of a needle of `TMeter`: a shaft with an arrowhead.
//
//     meter.NeedleLayout().SetThickness(4);
//     meter.NeedleLayout().SetColorBody(orv::clRed);
//
// Lengths are in pixels.
#pragma once

#include <orv/runtime/color.h>
#include <orv/runtime/subobject.h>

#include <algorithm>

namespace orv::meter {

/// What a `TNeedleLayout` holds.
struct NeedleSettings {
    int headSize = 20;
    int headAngle = 30;
    int headMidLeng = 20;
    int thickness = 0;
    TColor colorBody = clSilver;
    TColor colorOutline = clBlack;
    int shadowDx = 0;
    int shadowDy = 0;
    TColor shadowColor = clGray;
    bool visible = true;

    bool operator==(const NeedleSettings&) const = default;
};

}  // namespace orv::meter

namespace orv {

/// Starts as a visible, thin black line with a silver head and no shadow.
class TNeedleLayout : public SubObject<meter::NeedleSettings> {
public:
    /// Takes the settings of `other`; `OnChange` stays, and fires only if they differ.
    void Assign(const TNeedleLayout& other) { Change(Settings(), other.Settings()); }

    /// The length of the head's sides, from the tip; 20 at first.
    int HeadSize() const { return Settings().headSize; }
    void SetArrowSize1(int size) { Change(Settings().headSize, size); }
    void SetHeadSize(int size) { SetArrowSize1(size); }

    /// The opening angle of the head, limited to 0..180 degrees; 30 at first.
    int HeadAngle() const { return Settings().headAngle; }
    void SetArrowAngle1(int degrees) { Change(Settings().headAngle, std::clamp(degrees, 0, 180)); }
    void SetHeadAngle(int degrees) { SetArrowAngle1(degrees); }

    /// The distance from the tip back to where the shaft joins the head; 20 at first.
    int HeadMidLeng() const { return Settings().headMidLeng; }
    void SetBackShift1(int length) { Change(Settings().headMidLeng, length); }
    void SetHeadMidLeng(int length) { SetBackShift1(length); }

    /// The width of the shaft; 0 draws a line.
    int Thickness() const { return Settings().thickness; }
    void SetArrowThick(int width) { Change(Settings().thickness, width); }
    void SetThickness(int width) { SetArrowThick(width); }

    /// The filling.
    TColor ColorBody() const { return Settings().colorBody; }
    void SetColorFill(TColor color) { Change(Settings().colorBody, color); }
    void SetColorBody(TColor color) { SetColorFill(color); }

    /// The outline.
    TColor ColorOutline() const { return Settings().colorOutline; }
    void SetColorLine(TColor color) { Change(Settings().colorOutline, color); }
    void SetColorOutline(TColor color) { SetColorLine(color); }

    /// How far the needle stands right of and below its shadow. There is none while both are 0.
    int ShadowDx() const { return Settings().shadowDx; }
    int ShadowDy() const { return Settings().shadowDy; }
    void SetShadowDx(int offset) { Change(Settings().shadowDx, offset); }
    void SetShadowDy(int offset) { Change(Settings().shadowDy, offset); }

    /// The colour of the shadow.
    TColor ShadowColor() const { return Settings().shadowColor; }
    void SetShadowColor(TColor color) { Change(Settings().shadowColor, color); }

    /// Whether the needle's value lights the lamps and raises the events of the gauge. The second
    /// needle is drawn only while it is visible, the first one always.
    bool Visible() const { return Settings().visible; }
    void SetVisible(bool visible) { Change(Settings().visible, visible); }
};

}  // namespace orv
