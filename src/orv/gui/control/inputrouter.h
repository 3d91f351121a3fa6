// Turns Qt's mouse, key and focus events into calls of a control's `MouseDown`, `KeyDown` and so on.
#pragma once

#include <orv/gui/controltypes.h>

#include <QObject>

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace orv {
class TControl;
}

namespace orv::detail {

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

class InputRouter : public QObject {
public:
    explicit InputRouter(TControl& control) : control_(control) {}

    /// Routes the keys and the focus of `widget`, and the mouse of `surface`, which may be the same.
    /// Mouse positions are those on `surface`.
    void Watch(QWidget& widget, QWidget& surface);

    /// Hands an event of `source` to the control. True if `source` must not see it, which is also
    /// the case when a handler has freed the control.
    bool Route(QWidget& source, QEvent& event);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void RouteMouse(const QWidget& source, const QMouseEvent& event);
    bool RouteKey(const QKeyEvent& event);
    bool RouteText(QWidget& source, const QKeyEvent& event);
    bool RouteMenu(const QContextMenuEvent& event) const;
    void RouteFocus(bool focused);

    TControl& control_;
    const QWidget* surface_ = nullptr;
    bool clickBegun_ = false;
    bool entered_ = false;
    bool retyping_ = false;
};

}  // namespace orv::detail
