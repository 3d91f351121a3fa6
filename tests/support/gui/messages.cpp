/*
 * Watches the events of the whole application for message boxes being shown, so it needs a
 * QApplication first.
 */
#include "messages.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace orv::test {

MessageBoxes::MessageBoxes() {
    qApp->installEventFilter(this);
}

std::vector<std::string> MessageBoxes::Take() {
    QApplication::processEvents();
    return std::exchange(texts_, {});
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box) {
        texts_.push_back(box->text().toStdString());
        // Queued, because the box is still handling its show event and must finish that before it
        // closes.
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace orv::test
