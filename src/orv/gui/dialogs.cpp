/*
 * Runs Qt's message box and colour dialog modally over the active window, and sounds the beep.
 */
#include <orv/gui/dialogs.h>
#include <orv/gui/qtconvert.h>
#include <orv/gui/screen.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPointer>

namespace orv {

void MessageDlg(std::string_view text, TMsgDlgType type) {
    // Otherwise a busy cursor could stay on while the box waits for an answer.
    Screen.SetCursor(crDefault);
    const bool error = type == mtError;
    // The window frees the box if it goes first.
    const QPointer box = new QMessageBox(error ? QMessageBox::Critical : QMessageBox::Information,
                                         error ? "Error" : "Information", ToQString(text), QMessageBox::Ok,
                                         QApplication::activeWindow());
    // Markup in the text is shown as written.
    box->setTextFormat(Qt::PlainText);
    box->exec();
    delete box;
}

std::optional<TColor> ColorDlg(TColor initial) {
    const QPointer dialog = new QColorDialog(ToQColor(initial), QApplication::activeWindow());
    std::optional<TColor> chosen;
    // The pointer is tested after `exec`, during which the parent may have freed the dialog.
    // Deleting null is then harmless.
    if (dialog->exec() == QDialog::Accepted && dialog) chosen = FromQColor(dialog->selectedColor());
    delete dialog;
    return chosen;
}

void MessageBeep() {
    QApplication::beep();
}

}  // namespace orv
