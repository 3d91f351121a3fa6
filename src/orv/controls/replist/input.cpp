// The report list's selection marks, mouse and keys.
#include <orv/controls/replist.h>
#include <orv/gui/clipboard.h>
#include <orv/gui/screen.h>

#include <algorithm>

namespace orv {
namespace {

// A click this near to the left edge of a cell is meant for its check box.
constexpr int kCheckBoxReach = 18;

// The selected rows in the order shown or, if none is selected, those of the grid's selection, in the text
// of `CopyToClipBoard` with tabs and without names. Empty if the list has no row.
std::string RowsText(const replist::Model& model, const TGridRect& focused) {
    const auto rowText = [&](int row) {
        return replist::ToText(model, {1, row, model.ColumnCount(), row}, false, true);
    };
    std::string text;
    for (int row = 1; row <= model.RowCount(); ++row) {
        if (model.Selected(replist::Model::Lines::Rows, row)) text += rowText(row);
    }
    for (int row = focused.Top; text.empty() && row <= focused.Bottom; ++row) {
        if (model.HasRow(row)) text += rowText(row);
    }
    return text;
}

}  // namespace

void TReportListView::Select(Lines lines, int index, bool on) {
    if (model_.Select(lines, index, on)) ChangedSelection();
}

void TReportListView::SelectOnly(Lines lines, int first, int last) {
    {
        const auto hold = HoldPaint();
        model_.SelectOnly(lines, first, last);
    }
    ChangedSelection();
}

void TReportListView::SetRowSelectMode(int mode) {
    behaviour_.rowSelectMode = std::clamp<int>(mode, kSelectNone, kSelectMany);
    if (RowSelectMode() == kSelectNone) SetSelection(kNoSelection);
    if (RowSelectMode() != kSelectMany) DeselectAllRows();
}

// ---- Editing

TCustomGrid::EditAccess TReportListView::AccessTo(int col, int row) const {
    if (!model_.HasRow(row) || !GetColumnEditable(col + 1)) return EditAccess::ReadOnly;
    return GetColumnIsPwd(col + 1) ? EditAccess::Secret : EditAccess::Plain;
}

void TReportListView::AllowEditingOf(int col, int row) {
    const TGridOptions editing{goEditing};
    SetOptions(row != 0 && GetColumnEditable(col + 1) ? Options() + editing : Options() - editing);
}

bool TReportListView::SelectCell(int col, int row) {
    AllowEditingOf(col, row);
    return TCustomGrid::SelectCell(col, row);
}

std::string TReportListView::GetEditText(int col, int row) {
    std::string text = model_.Store().GetString(col + 1, row);
    Fire(OnGetEditText, *this, col, row, text);
    return text;
}

void TReportListView::SetEditText(int col, int row, const std::string& value) {
    model_.Store().SetString(col + 1, row, value);
    Fire(OnSetEditText, *this, col, row, value);
}

// ---- Mouse

void TReportListView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    behaviour_.mouse = {x, y};
    if (!shift.Contains(ssDouble)) borderDoubleClicked_ = false;
    TCustomGrid::MouseDown(button, shift, x, y);
    // Fitting a column has moved its border, and the press would now pass for a click on a name.
    if (borderDoubleClicked_) return;
    const auto [cell, rect] = Pressed();
    if (button != mbLeft || x <= 0 || y <= 0 || cell.X < 0) return;

    if (cell.Y > 0) return ClickRow(cell, x - rect.Left, shift);
    const bool onBorder = x - rect.Left <= kRuleReach || Columns().RuleNear(x, kRuleReach) >= 0;
    if (SortEnabled() && !onBorder) SortByClick(cell.X + 1);
}

void TReportListView::SortByClick(int col) {
    const ScopeGuard restoreCursor([former = Screen.Cursor()] { Screen.SetCursor(former); });
    Screen.SetCursor(crHourGlass);
    const TStringArray& store = model_.Store();
    const int focused = store.GetSortOrder(Selection().Top);
    behaviour_.lastClickAscending = !behaviour_.lastClickAscending;
    Sort(col, behaviour_.lastClickAscending);
    for (int row = 1; row <= NrOfRows(); ++row) {
        if (store.GetSortOrder(row) != focused) continue;
        return SetSelection({Col(), row, Options().Contains(goRowSelect) ? Col() : Selection().Right, row});
    }
}

// `x` counts from the left edge of the cell.
void TReportListView::ClickRow(TGridCoord cell, int x, TShiftState shift) {
    const auto hold = HoldPaint();
    const int col = cell.X + 1;
    AllowEditingOf(cell.X, cell.Y);
    if (GetCheckedCol(col) && x < kCheckBoxReach && model_.HasRow(cell.Y)) {
        DiscardEdit();
        const bool checked = !GetElemChecked(col, cell.Y);
        SetElemChecked(col, cell.Y, checked);
        CheckStateHasChanged(checked, col, cell.Y);
    }
    SelectByClick(Selection().Top, shift);
}

void TReportListView::SelectByClick(int row, TShiftState shift) {
    if (RowSelectMode() == kSelectNone) return;
    const bool many = RowSelectMode() == kSelectMany;
    int& anchor = behaviour_.shiftAnchor;
    if (many && shift.Contains(ssShift)) {
        return SelectOnly(Lines::Rows, std::min(anchor, row), std::max(anchor, row));
    }
    if (many) anchor = row;
    if (many && shift.Contains(ssCtrl)) return SetRowSelect(row, !GetRowSelect(row));
    SelectOnly(Lines::Rows, row, row);
}

void TReportListView::MouseMove(TShiftState shift, int x, int y) {
    TCustomGrid::MouseMove(shift, x, y);
    behaviour_.mouse = {x, y};
}

void TReportListView::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const bool beside =
        (x > GridWidth() || (button == mbLeft && y > GridHeight())) && !Pressed().Covered(x, y);
    const bool sized = EndDrag() || borderDoubleClicked_;
    if (model_.HasRow(Selection().Top)) TCustomGrid::MouseUp(button, shift, x, y);
    if (beside && !sized && RowSelectMode() == kSelectMany) DeselectAllRows();
}

void TReportListView::DblClick() {
    const auto [x, y] = behaviour_.mouse;
    const int row = Rows().LineAt(y);
    if (row > 0 || Pressed().cell.Y > 0) return TCustomGrid::DblClick();
    int col = Columns().RuleNear(x, kRuleReach) + 1;
    if (row < 0 || col == 0) return;
    while (col >= 2 && GetColWidths(col) <= 0) --col;
    borderDoubleClicked_ = true;
    AutoColWidth(col, true, 0);
}

// ---- Keys

void TReportListView::KeyDown(int& key, TShiftState shift) {
    TCustomGrid::KeyDown(key, shift);
    // While the cell editor is open, the key copies from its text.
    if (key == 'C' && shift == TShiftState{ssCtrl} && !EditorMode()) {
        key = 0;
        const std::string text = RowsText(model_, Selection());
        if (!text.empty()) Clipboard().SetAsText(text);
        return;
    }
    // An editor that is still open has taken the key for its caret.
    if (detail::IsNavigationKey(key) && !EditorMode()) {
        SelectOnly(Lines::Rows, Selection().Top, Selection().Top);
    }
}

void TReportListView::KeyPress(char32_t& key) {
    TCustomGrid::KeyPress(key);
    if (AutoAdvance()) AdvanceAfter(key);
}

}  // namespace orv
