/*
 * Turns the points and keys of a test into events for the window that holds the widget. The mouse
 * functions all end in SendMouse, which keeps the held buttons and a clock of its own between
 * calls, across all widgets. A button pressed by one call therefore stays down until a Release
 * names it.
 */
#include "input.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace orv::test {
namespace {

QWindow* WindowOf(QWidget& widget) {
    // A window that was never shown may have no window handle yet, so it is shown before the
    // handle is asked for.
    if (!widget.window()->isVisible()) Show(widget);
    return widget.window()->windowHandle();
}

void SendMouse(QTest::MouseAction action, QWidget& widget, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers keys) {
    // QTest takes the point (0, 0) for the middle of the window and drops the keys of a move, so the
    // events are handed to Qt one level below it.
    static Qt::MouseButtons held;
    static int time = 0;
    QWindow* window = WindowOf(widget);
    const QPoint local = widget.mapTo(widget.window(), at);
    const auto send = [&](QEvent::Type type) {
        // The buttons passed on are those after the event: a press includes its own button and a
        // release no longer does.
        if (type != QEvent::MouseMove) held.setFlag(button, type == QEvent::MouseButtonPress);
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), held, button, type, keys, ++time);
    };
    if (action == QTest::MouseMove) send(QEvent::MouseMove);
    // Qt makes the double click itself from the time between presses. With an interval of 400, an
    // ordinary press comes 801 after the last event, but the second press of DoubleClick only 1
    // after the release before it.
    if (action == QTest::MousePress || action == QTest::MouseDClick) {
        // Enough time passes between two clicks to keep them from becoming a double click.
        if (action == QTest::MousePress) time += 2 * QApplication::doubleClickInterval();
        send(QEvent::MouseButtonPress);
    }
    if (action == QTest::MouseRelease) send(QEvent::MouseButtonRelease);
    QApplication::processEvents();
}

}  // namespace

void Show(QWidget& widget) {
    widget.window()->show();
    widget.window()->activateWindow();
    // A window that stays inactive only causes a warning, and the events are still sent.
    if (!QTest::qWaitForWindowActive(widget.window())) qWarning("the window did not become active");
    QApplication::processEvents();
}

void MoveMouse(QWidget& widget, QPoint to, Qt::KeyboardModifiers keys) {
    SendMouse(QTest::MouseMove, widget, to, Qt::NoButton, keys);
}

void Press(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    SendMouse(QTest::MousePress, widget, at, button, keys);
}

void Release(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    SendMouse(QTest::MouseRelease, widget, at, button, keys);
}

void Click(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Press(widget, at, button, keys);
    Release(widget, at, button, keys);
}

void DoubleClick(QWidget& widget, QPoint at) {
    Click(widget, at);
    SendMouse(QTest::MouseDClick, widget, at, Qt::LeftButton, {});
    Release(widget, at);
}

void Drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Press(widget, from, button, keys);
    MoveMouse(widget, (from + to) / 2, keys);
    MoveMouse(widget, to, keys);
    Release(widget, to, button, keys);
}

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers keys) {
    QTest::keyClick(WindowOf(widget), key, keys);
}

void Type(QWidget& widget, const QString& text) {
    for (const QChar character : text) {
        // Qt's key codes for Latin letters are those of the capitals, so 'a' is sent as Key_A with
        // the text "a".
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, WindowOf(widget), key, QString(character), Qt::NoModifier);
    }
}

}  // namespace orv::test
