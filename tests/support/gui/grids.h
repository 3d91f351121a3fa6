// Where the cells of a grid are, and how a user picks from a popup menu.
#pragma once

#include <orv/gui/grid.h>

#include <QMenu>
#include <QStringList>

#include <iosfwd>

namespace orv {

void PrintTo(const TGridRect& block, std::ostream* out);

namespace test {

/// The widget that shows the cells. Its pixels are those of `CellRect`.
QWidget& CellsOf(TCustomGrid& grid);

/// The middle of a cell, in those pixels.
QPoint MiddleOf(const TCustomGrid& grid, int col, int row);

void ClickCell(TCustomGrid& grid, int col, int row, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {});

/// The popup menu on top, or none.
QMenu* OpenMenu();

/// The entry of the open menu with that caption. Raises if there is none.
QAction& MenuEntry(const QString& caption);

/// Clicks an entry of the open menu, then one of its submenu, and so on.
void Choose(const QStringList& captions);

}  // namespace test
}  // namespace orv
