// Real Qt mouse and key events. They enter at the window, as those of a user do, so Qt itself finds
// the widget, grabs the mouse during a drag and sends enter and leave events.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

namespace orv::test {

/// Shows the widget's window, makes it the active one and lets it paint. The functions below do this
/// themselves for a window that is not yet shown.
void Show(QWidget& widget);

/// Points are in pixels of `widget`. A move holds the buttons that were pressed and not released.
void MoveMouse(QWidget& widget, QPoint to, Qt::KeyboardModifiers keys = {});
void Press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = {});
void Release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers keys = {});
void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = {});
void DoubleClick(QWidget& widget, QPoint at);

/// Presses at `from`, moves half way and then to `to`, and releases there.
void Drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers keys = {});

/// Keys go to the widget that has the focus in the window of `widget`.
void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers keys = {});
void Type(QWidget& widget, const QString& text);

}  // namespace orv::test
