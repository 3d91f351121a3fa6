#include <orv/gui/dialogs.h>
#include <orv/gui/qtconvert.h>
#include <orv/gui/screen.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace orv {

void MessageDlg(std::string_view text, TMsgDlgType type) {
    Screen.SetCursor(crDefault);
    const bool error = type == mtError;
    // The window frees the box if it goes first.
    const QPointer box = new QMessageBox(error ? QMessageBox::Critical : QMessageBox::Information,
                                         error ? "Error" : "Information", ToQString(text), QMessageBox::Ok,
                                         QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->exec();
    delete box;
}

}  // namespace orv
