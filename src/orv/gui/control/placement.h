// Where a control stands: its bounds, and how they follow the parent by `Align` and `Anchors`.
#pragma once

#include <orv/gui/controltypes.h>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace orv {
class TControl;
}

namespace orv::detail {

class Placement : public QObject {
public:
    explicit Placement(TControl& control) : control_(control), announced_(0, 0) {}

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    /// The size that the program last asked for; invalid if it never did.
    QSize Preferred() const { return preferred_; }

    /// Gives the control these bounds, as far as its constraints and `OnCanResize` allow.
    void Apply(QRect bounds);
    /// Passes a change of size that was made through Qt to the control's `SetBounds`.
    void Resized();
    /// The control has another parent.
    void WatchParent();
    /// Arranges the aligned controls of the parent.
    void Realign();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The parent, unless a layout arranges its children.
    QWidget* FreeParent() const;
    QSize AllowedSize(QSize size) const;
    void Prefer(QSize size);
    void Impose(const QRect& bounds);
    void DropAnchors();
    void FollowAnchors();

    TControl& control_;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    QPointer<QWidget> watched_;
    QSize preferred_;
    QSize announced_;       // the size that `OnResize` last told of
    bool imposed_ = false;  // the bounds being applied come from Qt or from the parent

    // The anchors hold the distances that `anchored_` had in a parent of `anchoredIn_`. They are
    // measured once, so that shrinking the parent to nothing and back loses nothing.
    QRect anchored_;
    QSize anchoredIn_;
    QRect placed_;
    QSize placedIn_;
};

}  // namespace orv::detail
