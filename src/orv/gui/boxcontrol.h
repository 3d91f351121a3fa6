// TBoxControl, the base of the controls that show their contents in a bordered box, such as the grids.
#pragma once

#include <orv/gui/control.h>

namespace orv::boxcontrol {
ORV_ENUM_NAMESPACE

/// Whether a box has a border.
enum TBorderStyle : int { bsNone, bsSingle };
ORV_ENUM(TBorderStyle)

}  // namespace orv::boxcontrol

namespace orv {

ORV_USING_ENUM(boxcontrol::TBorderStyle)

/// A control with a background colour and a border.
class TBoxControl : public TControl {
    Q_OBJECT

public:
    /// A control that `owner` frees.
    explicit TBoxControl(TOwner owner = {}) : TControl(owner) {}

    /// The background; `clWindow` at first. Changing it clears `ParentColor`.
    TColor Color() const;
    void SetColor(TColor color);

    /// Whether the background is that of the parent widget. False at first.
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    /// `bsSingle` at first.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    /// Whether the border is that of the desktop's style and not a flat line. Changing it clears
    /// `ParentCtl3D`.
    bool Ctl3D() const;
    void SetCtl3D(bool ctl3D);

    /// Whether `Ctl3D` is that of the parent, as it is at first. For a plain widget that is true.
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool parentCtl3D);

protected:
    /// The background or the border has been set.
    virtual void BoxChanged() = 0;

private:
    TColor color_ = clWindow;
    TBorderStyle borderStyle_ = bsSingle;
    bool parentColor_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
};

}  // namespace orv

/// Publishes the properties of `TBoxControl`.
#define ORV_PUBLISH_BOX                                     \
    ORV_PUBLISH(orv::boxcontrol::TBorderStyle, BorderStyle) \
    ORV_PUBLISH(QColor, Color)                              \
    ORV_PUBLISH(bool, ParentColor)                          \
    ORV_PUBLISH(bool, Ctl3D)                                \
    ORV_PUBLISH(bool, ParentCtl3D)
