/*
 * Sets the program-wide mouse cursor through Qt's override stack, drawing numbered cursors from
 * the library's pictures.
 */
#include <orv/gui/font.h>
#include <orv/gui/resources.h>
#include <orv/gui/screen.h>

#include <QGuiApplication>

namespace orv {

int TScreen::PixelsPerInch() const {
    return kScreenPixelsPerInch;
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    // Qt keeps a stack of cursors, of which at most one is ours.
    if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor == crDefault) return;
    QGuiApplication::setOverrideCursor(cursor == crCross       ? Qt::CrossCursor
                                       : cursor == crHourGlass ? Qt::WaitCursor
                                                               : ResourceCursor(pictures_[cursor]));
}

// Does not touch the cursor on show: a new picture for it appears once `SetCursor` has left that
// number and come back.
void TScreen::SetCursors(TCursor cursor, std::string_view picture) {
    pictures_[cursor] = picture;
}

}  // namespace orv
