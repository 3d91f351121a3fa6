// TNeedleLayout, the shape and the colours of a needle of `TMeter`: a shaft with an arrowhead.
//
//     meter.NeedleLayout().SetThickness(4);
//     meter.NeedleLayout().SetColorBody(orv::clRed);
//
// Lengths are in pixels.
#pragma once

#include <orv/runtime/color.h>
#include <orv/runtime/object.h>

#include <algorithm>
#include <utility>

namespace orv {

/// Starts as a visible, thin black line with a silver head and no shadow.
class TNeedleLayout : public TPersistent {
public:
    /// Takes the settings of `other`; `OnChange` stays.
    void Assign(const TNeedleLayout& other) { Update(settings_, other.settings_); }

    /// The length of the head's sides, from the tip; 20 at first.
    int HeadSize() const { return settings_.headSize; }
    void SetArrowSize1(int size) { Update(settings_.headSize, size); }
    void SetHeadSize(int size) { SetArrowSize1(size); }

    /// The opening angle of the head, limited to 0..180 degrees; 30 at first.
    int HeadAngle() const { return settings_.headAngle; }
    void SetArrowAngle1(int degrees) { Update(settings_.headAngle, std::clamp(degrees, 0, 180)); }
    void SetHeadAngle(int degrees) { SetArrowAngle1(degrees); }

    /// The distance from the tip back to where the shaft joins the head; 20 at first.
    int HeadMidLeng() const { return settings_.headMidLeng; }
    void SetBackShift1(int length) { Update(settings_.headMidLeng, length); }
    void SetHeadMidLeng(int length) { SetBackShift1(length); }

    /// The width of the shaft; 0 draws a line.
    int Thickness() const { return settings_.thickness; }
    void SetArrowThick(int width) { Update(settings_.thickness, width); }
    void SetThickness(int width) { SetArrowThick(width); }

    /// The filling.
    TColor ColorBody() const { return settings_.colorBody; }
    void SetColorFill(TColor color) { Update(settings_.colorBody, color); }
    void SetColorBody(TColor color) { SetColorFill(color); }

    /// The outline.
    TColor ColorOutline() const { return settings_.colorOutline; }
    void SetColorLine(TColor color) { Update(settings_.colorOutline, color); }
    void SetColorOutline(TColor color) { SetColorLine(color); }

    /// How far the needle stands right of and below its shadow. There is none while both are 0.
    int ShadowDx() const { return settings_.shadowDx; }
    int ShadowDy() const { return settings_.shadowDy; }
    void SetShadowDx(int offset) { Update(settings_.shadowDx, offset); }
    void SetShadowDy(int offset) { Update(settings_.shadowDy, offset); }

    /// The colour of the shadow.
    TColor ShadowColor() const { return settings_.shadowColor; }
    void SetShadowColor(TColor color) { Update(settings_.shadowColor, color); }

    /// Whether the needle's value lights the lamps and raises the events of the gauge. The second
    /// needle is drawn only while it is visible, the first one always.
    bool Visible() const { return settings_.visible; }
    void SetVisible(bool visible) { Update(settings_.visible, visible); }

    /// Fires `OnChange`.
    void Changed() { Fire(OnChange, *this); }

    /// Fired after a setting has changed. A gauge uses it for its own needles.
    TNotifyEvent OnChange;

private:
    struct Settings {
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

        bool operator==(const Settings&) const = default;
    };

    template <class T>
    void Update(T& field, T value) {
        if (std::exchange(field, value) != value) Changed();
    }

    Settings settings_;
};

}  // namespace orv
