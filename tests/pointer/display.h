// A virtual X server of the tests' own, and a pointer that is moved through it as a user moves a mouse.
//
// Qt's X11 platform then takes the whole way that a user's gestures take: the server's grab during a
// drag, the compression of motion, the enter and leave of windows. The tests skip themselves on a
// machine without Xvfb or xdotool.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <sys/types.h>

#include <map>

namespace orv::test {

/// Starts Xvfb on a free display and points DISPLAY at it; stops it again when destroyed.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Running() const { return server_ > 0; }

private:
    pid_t server_ = 0;
};

/// Whether the pointer can be moved: a virtual display runs and xdotool is there.
bool HasRealPointer();

/// Moves the server's pointer over `widget` and presses its buttons, each time waiting until the
/// widget has had the event. One button at a time.
class RealPointer : public QObject {
public:
    explicit RealPointer(QWidget& widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Points are in pixels of the widget.
    void MoveTo(QPoint to);
    void Press(Qt::MouseButton button = Qt::LeftButton);
    void Release(Qt::MouseButton button = Qt::LeftButton);

    /// Presses at `from`, moves there in `steps` even steps, and releases.
    void Drag(QPoint from, QPoint to, int steps = 4, Qt::MouseButton button = Qt::LeftButton);

private:
    void Run(const QStringList& arguments, QEvent::Type awaited);

    QWidget& widget_;
    std::map<QEvent::Type, int> seen_;
    bool held_ = false;
};

}  // namespace orv::test
