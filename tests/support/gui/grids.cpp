/*
 * Finds a cell's place through the grid's own CellRect and clicks there on the viewport of its
 * scroll area. Menus are looked up by whichever popup is active at that moment, so picking down a
 * path works as each click opens the next level.
 */
#include "grids.h"

#include <QAbstractScrollArea>
#include <QApplication>

#include <ostream>
#include <stdexcept>

#include "input.h"

namespace orv {

void PrintTo(const TGridRect& block, std::ostream* out) {
    *out << "(" << block.Left << ", " << block.Top << ") to (" << block.Right << ", " << block.Bottom << ")";
}

namespace test {

QWidget& CellsOf(TCustomGrid& grid) {
    return *grid.findChild<QAbstractScrollArea*>()->viewport();
}

QPoint MiddleOf(const TCustomGrid& grid, int col, int row) {
    const TRect cell = grid.CellRect(col, row);
    if (cell.IsEmpty()) throw std::runtime_error("the cell is out of view");
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

void ClickCell(TCustomGrid& grid, int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Click(CellsOf(grid), MiddleOf(grid, col, row), button, keys);
}

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction& MenuEntry(const QString& caption) {
    for (QAction* action : OpenMenu() ? OpenMenu()->actions() : QList<QAction*>()) {
        // The texts must match exactly, an ampersand that marks a mnemonic included.
        if (action->text() == caption) return *action;
    }
    throw std::runtime_error("no open menu has the entry " + caption.toStdString());
}

void Choose(const QStringList& captions) {
    for (const QString& caption : captions) {
        // MenuEntry raises when no menu is open, so OpenMenu is not null in the next line.
        QAction& action = MenuEntry(caption);
        Click(*OpenMenu(), OpenMenu()->actionGeometry(&action).center());
    }
}

}  // namespace test
}  // namespace orv
