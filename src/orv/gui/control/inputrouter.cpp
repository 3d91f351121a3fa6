/*
 * Filters the events of the watched widgets and turns them into calls of the control's handlers.
 * An event passes from `eventFilter` to `Route`, which picks a routine by its type and answers
 * whether the widget is kept from seeing it. A handler may free the control and this router with
 * it, so after one has run, members are touched only once a `QPointer` has shown that the router
 * still exists.
 */
#include <orv/gui/application.h>
#include <orv/gui/control.h>
#include <orv/gui/control/inputrouter.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <optional>
#include <utility>

namespace orv::detail {
namespace {

// Qt reports Shift+Tab as `Key_Backtab` and the Enter of the keypad as `Key_Enter`, so both share
// the code of their sibling.
constexpr std::pair<Qt::Key, TVirtualKey> kVirtualKeys[] = {
    {Qt::Key_Backspace, vkBack},  {Qt::Key_Tab, vkTab},       {Qt::Key_Backtab, vkTab},
    {Qt::Key_Return, vkReturn},   {Qt::Key_Enter, vkReturn},  {Qt::Key_Shift, vkShift},
    {Qt::Key_Control, vkControl}, {Qt::Key_Alt, vkAlt},       {Qt::Key_Escape, vkEscape},
    {Qt::Key_Space, vkSpace},     {Qt::Key_PageUp, vkPageUp}, {Qt::Key_PageDown, vkPageDown},
    {Qt::Key_End, vkEnd},         {Qt::Key_Home, vkHome},     {Qt::Key_Left, vkLeft},
    {Qt::Key_Up, vkUp},           {Qt::Key_Right, vkRight},   {Qt::Key_Down, vkDown},
    {Qt::Key_Insert, vkInsert},   {Qt::Key_Delete, vkDelete},
};

// Qt's codes for digits and letters are already those of ASCII and pass unchanged. Function keys
// count on from `vkF1`, so F5 gives 112 + 4 = 116. A result of 0 means that the key has no code.
int VirtualKey(int key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vkF1 + (key - Qt::Key_F1);
    for (const auto& [qtKey, virtualKey] : kVirtualKeys) {
        if (key == qtKey) return virtualKey;
    }
    return 0;
}

std::optional<TMouseButton> MouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return mbLeft;
        case Qt::RightButton: return mbRight;
        case Qt::MiddleButton: return mbMiddle;
        default: return std::nullopt;
    }
}

}  // namespace

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    return shift;
}

// If both are the same widget, Qt keeps just one installation of the filter, so nothing is routed
// twice. Mouse tracking brings moves while no button is held.
void InputRouter::Watch(QWidget& widget, QWidget& surface) {
    surface_ = &surface;
    surface.setMouseTracking(true);
    surface.installEventFilter(this);
    widget.installEventFilter(this);
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    // A mouse event that the surface ignores goes on to its parent, and must not count twice.
    if (event->isPointerEvent() && watched != surface_) return false;
    bool taken = false;
    Guarded([&] { taken = Route(*static_cast<QWidget*>(watched), *event); });
    return taken;
}

bool InputRouter::Route(QWidget& source, QEvent& event) {
    // The event that `RouteText` sends must reach the widget untouched. A disabled control gets no
    // input, but focus events are not input and still keep `entered_` up to date.
    if (retyping_ || (event.isInputEvent() && !control_.isEnabled())) return false;
    const QPointer<InputRouter> alive(this);
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            // Found out before the handlers run, as the router may be gone afterwards. An inner
            // widget must still see the mouse event to do its own work, while the control itself
            // has just handled it.
            const bool own = &source == &control_;
            RouteMouse(source, static_cast<QMouseEvent&>(event));
            return own || !alive;
        }
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(event);
            // `RouteText` uses members, so it comes last, after the check. A key that `KeyDown`
            // set to 0 raises no `KeyPress`.
            return RouteKey(key) || !alive || RouteText(source, key);
        }
        case QEvent::KeyRelease: return RouteKey(static_cast<QKeyEvent&>(event)) || !alive;
        case QEvent::ContextMenu: return RouteMenu(static_cast<QContextMenuEvent&>(event));
        case QEvent::FocusIn: RouteFocus(true); break;
        case QEvent::FocusOut: {
            // Behind a menu or another window the control is still the focused one of its form.
            const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) RouteFocus(false);
            break;
        }
        default: break;
    }
    return !alive;
}

void InputRouter::RouteMouse(const QWidget& source, const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    TShiftState shift = ShiftState(event.modifiers(), event.buttons());
    if (event.type() == QEvent::MouseMove) {
        control_.MouseMove(shift, at.x(), at.y());
        return;
    }
    const std::optional<TMouseButton> button = MouseButton(event.button());
    if (!button) return;

    const QPointer<InputRouter> alive(this);
    const bool left = button == mbLeft;
    // A double click arrives as press, release, double click, release. The first press sets
    // `clickBegun_`, the first release clears it and clicks, and the double click leaves it false,
    // so the last release raises only `MouseUp`. Other buttons do not touch it.
    const bool clicked = left && std::exchange(clickBegun_, event.type() == QEvent::MouseButtonPress);
    if (event.type() == QEvent::MouseButtonRelease) {
        // A button released after being dragged off the widget makes no click, but `MouseUp` still
        // follows.
        if (clicked && source.rect().contains(at)) control_.Click();
        if (alive) control_.MouseUp(*button, shift, at.x(), at.y());
        return;
    }
    if (event.type() == QEvent::MouseButtonDblClick) {
        shift.Include(ssDouble);
        if (left) control_.DblClick();
    }
    if (alive) control_.MouseDown(*button, shift, at.x(), at.y());
}

bool InputRouter::RouteKey(const QKeyEvent& event) {
    int key = VirtualKey(event.key());
    if (key == 0) return false;
    if (event.type() == QEvent::KeyPress) {
        control_.KeyDown(key, ShiftState(event.modifiers()));
    } else {
        control_.KeyUp(key, ShiftState(event.modifiers()));
    }
    // Reads the local variable alone, which is still valid if the handler freed the router.
    return key == 0;
}

bool InputRouter::RouteText(QWidget& source, const QKeyEvent& event) {
    // Delete can carry a control character as its text, which is not something typed.
    if (event.text().isEmpty() || event.key() == Qt::Key_Delete) return false;
    const QPointer<InputRouter> alive(this);
    // In UTF-32 a character beyond the 16-bit range is one element, so the handler never gets half
    // of a surrogate pair.
    std::u32string text = event.text().toStdU32String();
    for (char32_t& character : text) {
        control_.KeyPress(character);
        if (!alive) return true;
    }
    std::erase(text, U'\0');
    const QString typed = QString::fromStdU32String(text);
    // Unchanged text goes on with the original event, which still has its key and modifiers.
    if (typed == event.text()) return false;
    if (!typed.isEmpty() && &source != &control_) {
        // If a handler turned `a` into `b`, the original event is swallowed and this one types `b`
        // instead. It names no real key, so that the widget goes by the text.
        QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        retyping_ = true;
        QCoreApplication::sendEvent(&source, &replacement);
        if (alive) retyping_ = false;
    }
    return true;
}

bool InputRouter::RouteMenu(const QContextMenuEvent& event) const {
    QMenu* menu = control_.PopupMenu();
    // `popup` does not wait for a choice. Returning true then keeps the widget from showing a
    // context menu of its own.
    if (menu) menu->popup(event.globalPos());
    return menu != nullptr;
}

void InputRouter::RouteFocus(bool focused) {
    // Focus that returns from a popup finds `entered_` still true, so `DoEnter` is not called a
    // second time.
    if (std::exchange(entered_, focused) == focused) return;
    if (focused) {
        control_.DoEnter();
    } else {
        control_.DoExit();
    }
}

}  // namespace orv::detail
