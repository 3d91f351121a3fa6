// The table editor's two menus and what their entries do.
#include <orv/controls/zaveza.h>
#include <orv/gui/clipboard.h>

#include <array>

namespace orv {
namespace {

// The places of the entries that change, from 0.
constexpr int kCopyItem = 6;
// The four mark submenus take places 0 to 3, so Unmark All is 4, Clear 5, Copy 6 and Paste 7.
// Adding or moving an entry in kMarkMenus or kCellEntries means changing these numbers too.
constexpr int kPasteItem = 7;
constexpr int kEditItem = 8;
constexpr int kExtractItem = 9;
constexpr int kIdentifierItem = 0;
constexpr int kPrecisionItem = 1;

constexpr TPoint kCellMenuOffset{10, -20};   // from the mouse
constexpr TPoint kHeaderMenuOffset{20, 20};  // from the top left corner of the header

using Action = void (TZAveZa::*)(TObject&);

// A null action makes an entry without a click handler, as the headings of the mark submenus have.
struct Entry {
    const char* caption;
    Action action;
};

// One index picks both the caption from kScopes and the handler from actions, so two swapped
// handlers would still compile but mark the wrong cells.
struct MarkMenu {
    const char* caption;
    const char* itemPrefix;
    std::array<Action, 4> actions;  // in the order of kScopes
};

constexpr const char* kScopes[] = {"Range", "Column", "Row", "All"};

constexpr MarkMenu kMarkMenus[] = {
    {"Mark as type A",
     "M1It",
     {&TZAveZa::PopupMenuClickMarkARange, &TZAveZa::PopupMenuClickMarkAColumn,
      &TZAveZa::PopupMenuClickMarkARow, &TZAveZa::PopupMenuClickMarkAAll}},
    {"Mark as type B",
     "M2It",
     {&TZAveZa::PopupMenuClickMarkBRange, &TZAveZa::PopupMenuClickMarkBColumn,
      &TZAveZa::PopupMenuClickMarkBRow, &TZAveZa::PopupMenuClickMarkBAll}},
    {"Unmark type A",
     "U1It",
     {&TZAveZa::PopupMenuClickUnMarkARange, &TZAveZa::PopupMenuClickUnMarkAColumn,
      &TZAveZa::PopupMenuClickUnMarkARow, &TZAveZa::PopupMenuClickUnMarkAAll}},
    {"Unmark type B",
     "U2It",
     {&TZAveZa::PopupMenuClickUnMarkBRange, &TZAveZa::PopupMenuClickUnMarkBColumn,
      &TZAveZa::PopupMenuClickUnMarkBRow, &TZAveZa::PopupMenuClickUnMarkBAll}},
};

constexpr Entry kCellEntries[] = {
    {"Unmark All", &TZAveZa::PopupMenuClickUnMarkAll},
    {"Clear", &TZAveZa::PopupMenuClickClear},
    {"Copy", &TZAveZa::PopupMenuClickCopy},
    {"Paste", &TZAveZa::PopupMenuClickPaste},
    {"Edit on/off", &TZAveZa::PopupMenuClickEdit},
    {"Extract from Clipboard", &TZAveZa::PopupMenuClickExtClip},
};

constexpr Entry kHeaderEntries[] = {
    {"Edit Identifier", &TZAveZa::PopupMenuClickChangeID},
    {"Change Precision", &TZAveZa::PopupMenuClickPrecision},
};

// Bit i of the mask belongs to entry i, counted from the lowest bit: mask 5, binary 101, enables
// entries 0 and 2 and disables the rest.
void EnableByMask(TMenuItem& items, int mask) {
    for (int i = 0; i < items.Count(); ++i) items[i].SetEnabled(mask >> i & 1);
}

}  // namespace

// Entries are appended, so this must run once per editor; the constructor calls it. The order of
// adding fixes the places that the constants above and the mask bits refer to.
void TZAveZa::BuildMenus() {
    const auto add = [this](TMenuItem& menu, const std::string& prefix, const Entry& entry) -> TMenuItem& {
        const TNotifyEvent onClick = entry.action ? std::bind_front(entry.action, this) : TNotifyEvent();
        // The name counts from 1 although places count from 0: the entry at place 7 of the cell
        // menu is named DIt8.
        return menu.Add(prefix + std::to_string(menu.Count() + 1), entry.caption, onClick);
    };
    for (const auto& [caption, itemPrefix, actions] : kMarkMenus) {
        TMenuItem& submenu = add(cellMenu_.Items(), "DIt", {caption, nullptr});
        for (std::size_t i = 0; i < actions.size(); ++i) add(submenu, itemPrefix, {kScopes[i], actions[i]});
    }
    for (const Entry& entry : kCellEntries) add(cellMenu_.Items(), "DIt", entry);
    for (const Entry& entry : kHeaderEntries) add(headerMenu_.Items(), "HIt", entry);

    EnableByMask(cellMenu_.Items(), cellMenuMask_);
    cellMenu_.OnPopup = std::bind_front(&TZAveZa::PopupMenuDLoadPopup, this);
    // For the outline of the header.
    headerMenu_.OnPopup = headerMenu_.OnClose = [this](TObject&) { Invalidate(); };
}

void TZAveZa::SetPopupDMask(int mask) {
    // The mask is stored as well as applied, because KeyDown asks it whether Ctrl+C and Ctrl+V may
    // act.
    cellMenuMask_ = mask;
    EnableByMask(cellMenu_.Items(), mask);
    ChangedSetup();
}

void TZAveZa::SetPopupHMask(int mask) {
    headerMenuMask_ = mask;
    EnableByMask(headerMenu_.Items(), mask);
    ChangedSetup();
}

void TZAveZa::PopupMenuDLoadPopup(TObject&) {
    // A filled copy buffer enables Paste whatever the mask says; an empty one leaves the entry as
    // it is.
    if (copyBuffer_->has_value()) cellMenu_.Items()[kPasteItem].SetEnabled(true);
}

void TZAveZa::OpenCellMenu(TPoint mouse) {
    // Caption and picture are set at each opening, since the editing option can also be changed
    // elsewhere than in this menu.
    const bool editing = Options().Contains(goEditing);
    TMenuItem& item = cellMenu_.Items()[kEditItem];
    item.SetCaption(editing ? "Disable Editing" : "Enable Editing");
    item.SetBitmap(editing ? "CROSS" : "CHECKMRK");
    cellMenu_.Popup(Surface(), mouse + kCellMenuOffset);
}

void TZAveZa::OpenHeaderMenu() {
    headerMenu_.Items()[kIdentifierItem].SetEnabled(true);
    // Decimals belong to a column of numbers, so the entry is enabled from the first grid column
    // past the fixed ones; with two fixed columns that is grid column 2.
    headerMenu_.Items()[kPrecisionItem].SetEnabled(menuCell_.X >= FixedCols());
    const TRect header = CellRect(menuCell_.X, menuCell_.Y);
    headerMenu_.Popup(Surface(), TPoint{header.Left, header.Top} + kHeaderMenuOffset);
}

void TZAveZa::PopupMenuClickPrecision(TObject&) {
    const int col = TableCell(menuCell_).X;
    if (!table_.Columns().Has(col)) return;
    const int decimals = GetDecPlaces(col);
    // Steps down by one and wraps from kMinDecimals to kMaxDecimals, so repeated clicks pass
    // through the whole range.
    SetDecPlaces(col, decimals > zaveza::kMinDecimals ? decimals - 1 : zaveza::kMaxDecimals);
    // The menu opens again over the same header, ready for the next step.
    OpenHeaderMenu();
    ChangedSetup();
}

void TZAveZa::PopupMenuClickEdit(TObject&) {
    const TGridOptions editing{goEditing};
    SetOptions(Options().Contains(goEditing) ? Options() - editing : Options() + editing);
    ChangedSetup();
}

void TZAveZa::PopupMenuClickClear(TObject&) {
    // Going through WriteInBulk spares a repaint and a table report for each zeroed cell.
    WriteInBulk([this] {
        const auto [columns, rows] = SelectedCells();
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int col = columns.first; col <= columns.last; ++col) SetElem(col, row, 0);
        }
    });
}

void TZAveZa::PopupMenuClickCopy(TObject&) {
    const auto [columns, rows] = SelectedCells();
    if (columns.Count() == 0) return;
    // Columns 3 to 5 and rows 2 to 3 make a block of 3 by 2, filled from its cell 1, 1 on. The
    // numbers themselves go to the copy buffer for Paste, their text to the clipboard.
    TMatrix block(static_cast<int>(columns.Count()), static_cast<int>(rows.Count()));
    block.CopyFrom(table_.Values(), columns.first, rows.first, columns.last, rows.last, 1, 1);
    *copyBuffer_ = std::move(block);
    Clipboard().SetAsText(zaveza::BlockText(table_, {columns, rows}));
}

// `fill` stores values from the selection's first cell on, and returns the size of their block.
void TZAveZa::FillFromSelection(const std::function<TPoint(TPoint start)>& fill) {
    // Kept in grid coordinates for the new selection below, while fill is given the same first
    // cell in table coordinates.
    const TGridRect selected = Selection();
    if (selected == kNoSelection) return;
    TPoint size;
    WriteInBulk([&] { size = fill(TableCell({selected.Left, selected.Top})); });
    // A width of 0 means that nothing was stored, and the selection stays. A block of 3 by 2
    // stored from grid cell 2, 1 selects 2, 1 to 4, 2.
    if (size.X > 0) {
        SetSelection({selected.Left, selected.Top, selected.Left + size.X - 1, selected.Top + size.Y - 1});
    }
}

void TZAveZa::PopupMenuClickPaste(TObject&) {
    if (!copyBuffer_->has_value()) return;
    // The block is captured by value, so the paste does not depend on the buffer staying the same
    // during the write.
    FillFromSelection([this, block = **copyBuffer_](TPoint start) {
        table_.Values().CopyFrom(block, 1, 1, block.NrOfColumns(), block.NrOfRows(), start.X, start.Y);
        return TPoint{block.NrOfColumns(), block.NrOfRows()};
    });
}

void TZAveZa::PopupMenuClickExtClip(TObject&) {
    if (!Clipboard().HasText()) return;
    FillFromSelection(
        [this](TPoint start) { return zaveza::PasteText(Clipboard().AsText(), table_.Values(), start); });
}

// Ctrl+C and Ctrl+V copy and paste through the clipboard, as far as the mask lets the menu do so.
void TZAveZa::KeyDown(int& key, TShiftState shift) {
    // The base class gets the key first and may change it, since it is passed by reference; the
    // tests below see what is left.
    TCustomGrid::KeyDown(key, shift);
    // While the cell editor is open, the keys copy and paste its text.
    if (EditorMode() || shift != TShiftState{ssCtrl}) return;
    // Uses the bit numbering of EnableByMask: a mask of 64 has bit 6 set and lets Ctrl+C through
    // but not Ctrl+V. Ctrl+V asks for the Extract entry, not Paste, because it takes the
    // clipboard's text rather than the copy buffer.
    const auto allowed = [this](int item) { return (cellMenuMask_ >> item & 1) != 0; };
    if (key == 'C' && allowed(kCopyItem)) {
        // Zero marks the key as used up for the caller.
        key = 0;
        PopupMenuClickCopy(*this);
    } else if (key == 'V' && allowed(kExtractItem)) {
        key = 0;
        PopupMenuClickExtClip(*this);
    }
}

}  // namespace orv
