#include <orv/gui/application.h>
#include <orv/gui/dialogs.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <set>
#include <string>

namespace orv {
namespace {

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace

void TApplication::ProcessMessages() const {
    QCoreApplication::processEvents();
}

bool TApplication::WaitUntil(const std::function<bool()>& done) const {
    // A loop of our own, since quitting the program ends every loop that is running.
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (done()) loop.quit();
                     });
    if (!done()) loop.exec();
    return done();
}

void TApplication::ShowException(const std::exception_ptr& exception) const {
    // Later, because a box cannot open in the middle of a paint or resize event. Once, because a
    // handler that fails in one such event fails in the next.
    static std::set<std::string> unread;
    const std::string message = MessageOf(exception);
    if (!unread.insert(message).second) return;
    const auto show = [message] {
        MessageDlg(message, mtError);
        unread.erase(message);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), show, Qt::QueuedConnection);
}

}  // namespace orv
