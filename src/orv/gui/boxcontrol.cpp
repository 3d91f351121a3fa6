/*
 * Resolves a box's colour and 3D border, each either its own or inherited from the parent widget,
 * and reports changes through `BoxChanged`.
 */
#include <orv/gui/boxcontrol.h>
#include <orv/gui/qtconvert.h>

namespace orv {

TColor TBoxControl::Color() const {
    const QWidget* parent = parentWidget();
    return parentColor_ && parent ? FromQColor(parent->palette().color(QPalette::Window)) : color_;
}

void TBoxControl::SetColor(TColor color) {
    // Compared with the colour in effect, so repeating an inherited colour keeps `ParentColor` on.
    if (color == Color()) return;
    color_ = color;
    parentColor_ = false;
    BoxChanged();
}

void TBoxControl::SetParentColor(bool parentColor) {
    // Read before the flag changes, so that switching inheritance off keeps the colour last
    // inherited.
    color_ = Color();
    parentColor_ = parentColor;
    BoxChanged();
}

void TBoxControl::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    BoxChanged();
}

bool TBoxControl::Ctl3D() const {
    if (!parentCtl3D_) return ctl3D_;
    // Null for a parent that is no box, which counts as 3D.
    const auto* parent = qobject_cast<const TBoxControl*>(parentWidget());
    return !parent || parent->Ctl3D();
}

void TBoxControl::SetCtl3D(bool ctl3D) {
    if (ctl3D == Ctl3D()) return;
    ctl3D_ = ctl3D;
    parentCtl3D_ = false;
    BoxChanged();
}

void TBoxControl::SetParentCtl3D(bool parentCtl3D) {
    ctl3D_ = Ctl3D();
    parentCtl3D_ = parentCtl3D;
    BoxChanged();
}

}  // namespace orv
