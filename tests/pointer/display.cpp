/*
 * Runs a private X server for the tests and moves its pointer through xdotool. The VirtualDisplay
 * constructor forks Xvfb, reads the display number back through a pipe and puts it in DISPLAY, so
 * it has to run before the QApplication connects. RealPointer counts by type the events its widget
 * receives. Each gesture goes through Run, which starts xdotool and then lets Qt handle events
 * until the count of the awaited type has risen.
 */
#include "display.h"

#include <QApplication>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace orv::test {
namespace {

constexpr int kServerStartMs = 10000;
constexpr int kEventWaitMs = 5000;

// The number that Xvfb writes when it is ready to take clients, or an empty text.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, kServerStartMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    // Only the newline proves the number complete. After a timeout, an error or a closed pipe, c
    // holds something else and the digits read so far are dropped.
    return c == '\n' ? number : std::string();
}

// X numbers its buttons 1 left, 2 middle, 3 right; a button not named here is sent as 1.
QString ButtonOf(Qt::MouseButton button) {
    return button == Qt::RightButton ? "3" : button == Qt::MiddleButton ? "2" : "1";
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    const QString server = QStandardPaths::findExecutable("Xvfb");
    if (server.isEmpty()) return;
    int ends[2];
    if (pipe(ends) != 0) return;
    // The argument array only borrows from path and fd, so both must live until execv.
    const std::string path = server.toStdString();
    const std::string fd = std::to_string(ends[1]);
    const char* arguments[] = {path.c_str(),   "-displayfd", fd.c_str(), "-screen",   "0",
                               "1280x1024x24", "-nolisten",  "tcp",      "-nocursor", nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // The server goes with the tests, however they end, and keeps quiet.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(ends[0]);
        execv(path.c_str(), const_cast<char**>(arguments));
        _exit(EXIT_FAILURE);
    }
    // With the parent's write end closed, a server that dies early ends the read at once instead
    // of after the timeout.
    close(ends[1]);
    const std::string number = child > 0 ? ReadDisplayNumber(ends[0]) : std::string();
    close(ends[0]);
    if (number.empty()) {
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        return;
    }
    server_ = child;
    // Replaces an inherited DISPLAY; xdotool inherits the new value too.
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (!Running()) return;
    kill(server_, SIGTERM);
    while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool HasRealPointer() {
    return QApplication::platformName() == "xcb" && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

RealPointer::RealPointer(QWidget& widget) : widget_(widget) {
    widget.installEventFilter(this);
}

bool RealPointer::eventFilter(QObject*, QEvent* event) {
    ++seen_[event->type()];
    return false;
}

void RealPointer::MoveTo(QPoint to) {
    const QPoint screen = widget_.mapToGlobal(to);
    // Outside the widget, a move reaches it only while a button holds the grab.
    const bool reaches = widget_.rect().contains(to) || held_;
    Run({"mousemove", QString::number(screen.x()), QString::number(screen.y())},
        reaches ? QEvent::MouseMove : QEvent::None);
}

void RealPointer::Press(Qt::MouseButton button) {
    Run({"mousedown", ButtonOf(button)}, QEvent::MouseButtonPress);
    held_ = true;
}

void RealPointer::Release(Qt::MouseButton button) {
    Run({"mouseup", ButtonOf(button)}, QEvent::MouseButtonRelease);
    held_ = false;
}

void RealPointer::Drag(QPoint from, QPoint to, int steps, Qt::MouseButton button) {
    MoveTo(from);
    Press(button);
    // Multiplying before dividing makes the last step land exactly on the end: 100 to 300 in four
    // steps visits 150, 200, 250, 300.
    for (int step = 1; step <= steps; ++step) MoveTo(from + (to - from) * step / steps);
    Release(button);
}

void RealPointer::Run(const QStringList& arguments, QEvent::Type awaited) {
    // Counted before xdotool starts, so that an event arriving early is not missed.
    const int before = seen_[awaited];
    if (QProcess::execute("xdotool", arguments) != 0) {
        qWarning("xdotool %s failed", qPrintable(arguments.join(' ')));
        return;
    }
    if (awaited == QEvent::None) return;
    if (!QTest::qWaitFor([&] { return seen_[awaited] > before; }, kEventWaitMs)) {
        qWarning("the widget never had the event of xdotool %s", qPrintable(arguments.join(' ')));
    }
}

}  // namespace orv::test
