// The grid's geometry, selection and editor.
#include <orv/gui/grid.h>
#include <orv/gui/grid/view.h>

#include <QScrollBar>

#include <algorithm>

namespace orv {

TCustomGrid::TCustomGrid(TOwner owner)
    : TBoxControl(owner), view_(new detail::GridView(*this)), rowHeightAsSet_(DefaultRowHeight()) {
    Embed(view_);
    SetOptions(Options());
    SetBounds(0, 0, 320, 120);
    FitRowsToFont(false);
}

void TCustomGrid::SetDefaultColWidth(int width) {
    state_.columns.SetDefaultSize(width);
    LayoutChanged();
}

// The height is kept as it was asked for, because the rows may have to be taller. A smaller font
// can then bring them back down to it.
void TCustomGrid::SetDefaultRowHeight(int height) {
    rowHeightAsSet_ = height;
    FitRowsToFont(true);
}

void TCustomGrid::FontChanged() {
    FitRowsToFont(false);
    TBoxControl::FontChanged();
}

// A text stands two pixels below the top of its cell, and as much room is left below it. Rows that keep
// their height keep the sizes that they have been given one by one, too.
void TCustomGrid::FitRowsToFont(bool always) {
    constexpr int kRowPadding = 4;
    // With a set height of 24, a line height of 22 gives rows of 26, while one of 18 would need
    // only 22 and leaves them at 24.
    const int height = std::max(rowHeightAsSet_, LineHeight() + kRowPadding);
    if (!always && height == DefaultRowHeight()) return;
    state_.rows.SetDefaultSize(height);
    LayoutChanged();
}

// Empty unless both the column and the row are in view. `Right` and `Bottom` are the pixels of the
// rules behind the cell.
TRect TCustomGrid::CellRect(int col, int row) const {
    const auto across = state_.columns.SpanOf(col);
    const auto down = state_.rows.SpanOf(row);
    return across && down ? TRect{across->begin, down->begin, across->end, down->end} : TRect{};
}

// A miss in one direction makes both coordinates -1, so no caller gets a cell that is only half
// valid.
TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
    const TGridCoord cell{state_.columns.LineAt(x), state_.rows.LineAt(y)};
    return cell.X >= 0 && cell.Y >= 0 ? cell : TGridCoord{-1, -1};
}

// Brings everything that depends on sizes, counts or scrolling up to date. The extents come first,
// since the places of the cells and the scroll bars are worked out from them.
void TCustomGrid::LayoutChanged() {
    const QSize client = view_->ClientSize();
    state_.columns.SetExtent(client.width());
    state_.rows.SetExtent(client.height());

    // The current cell has vanished or become fixed. Its entry is dropped before `current` moves,
    // or it would end up in another cell.
    if (state_.Scrollable(state_.current) != state_.current) DiscardEdit();
    state_.current = state_.Scrollable(state_.current);
    state_.corner = state_.Scrollable(state_.corner);
    if (EditorMode()) view_->PlaceEditor(CellRect(Col(), Row()));

    view_->ShowPosition(state_.columns, state_.rows);
    Invalidate();
    const TGridCoord topLeft{LeftCol(), TopRow()};
    // The new corner is stored before the event fires, so a handler that causes another layout
    // does not set off the same event again.
    if (std::exchange(announcedTopLeft_, topLeft) != topLeft) Fire(OnTopLeftChanged, *this);
}

void TCustomGrid::ScrollTo(TGridCoord topLeft) {
    state_.columns.SetFirst(topLeft.X);
    state_.rows.SetFirst(topLeft.Y);
    LayoutChanged();
}

void TCustomGrid::Reveal(TGridCoord cell, bool withColumn) {
    if (withColumn) state_.columns.Reveal(cell.X);
    state_.rows.Reveal(cell.Y);
    LayoutChanged();
}

// The editor closes first, because its text is written to the cell that is still current at that
// point.
void TCustomGrid::SetSelection(const TGridRect& block) {
    SetEditorMode(false);
    const auto [left, right] = std::minmax(block.Left, block.Right);
    const auto [top, bottom] = std::minmax(block.Top, block.Bottom);
    // The block must overlap the scrolling cells. With 5 columns, 1 of them fixed, columns 3 to 9
    // become 3 to 4, whereas 7 to 9 select nothing and leave `current` as it was.
    state_.selected = left < ColCount() && right >= FixedCols() && top < RowCount() && bottom >= FixedRows();
    if (state_.selected) {
        state_.current = state_.Scrollable({left, top});
        state_.corner = state_.Scrollable({right, bottom});
    }
    Invalidate();
}

void TCustomGrid::FocusCell(TGridCoord cell) {
    SetSelection({cell.X, cell.Y, cell.X, cell.Y});
    Reveal(state_.current);
}

// Choosing a whole row keeps the columns where they are, unless the move is meant to go `sideways`.
bool TCustomGrid::MoveTo(TGridCoord cell, bool extend, bool sideways) {
    SetEditorMode(false);
    if (extend && state_.selected) {
        // Only the far corner moves, and `SelectCell` is not asked, since the current cell stays
        // the same.
        state_.corner = cell;
    } else {
        if (!SelectCell(cell.X, cell.Y)) return false;
        SetSelection({cell.X, cell.Y, cell.X, cell.Y});
    }
    Reveal(cell, sideways || !Has(goRowSelect));
    return true;
}

bool TCustomGrid::SelectCell(int col, int row) {
    bool canSelect = true;
    Fire(OnSelectCell, *this, col, row, canSelect);
    return canSelect;
}

TCustomGrid::EditAccess TCustomGrid::AccessTo(int, int) const {
    return EditAccess::Plain;
}

bool TCustomGrid::EditorMode() const {
    return view_->Editing();
}

void TCustomGrid::SetEditorMode(bool open) {
    // Callers may thus ask for either state without checking first; nothing is written or fired
    // twice.
    if (open == EditorMode()) return;
    Invalidate();
    if (!open) {
        // `CloseEditor` has already marked the editor as closed when the text is passed on, so a
        // handler that closes it again finds nothing to do. Without a change by the user nothing
        // is written.
        if (const auto typed = view_->CloseEditor()) SetEditText(Col(), Row(), *typed);
        return;
    }
    const EditAccess access = AccessTo(Col(), Row());
    if (!Has(goEditing) || !state_.selected || access == EditAccess::ReadOnly) return;
    std::string mask;
    Fire(OnGetEditMask, *this, Col(), Row(), mask);
    view_->OpenEditor(GetEditText(Col(), Row()), mask, access == EditAccess::Secret);
    // This also gives the editor its place: the layout puts it on the current cell once that has
    // been scrolled into view.
    Reveal(state_.current);
}

void TCustomGrid::SetEditLimit(int bytes) {
    view_->SetEditLimit(bytes);
}

// The text that `CloseEditor` returns is ignored, which is what sets this apart from
// `SetEditorMode(false)`.
void TCustomGrid::DiscardEdit() {
    view_->CloseEditor();
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions options) {
    if (!options.Contains(goEditing)) SetEditorMode(false);
    state_.options = options;
    view_->horizontalScrollBar()->setTracking(Has(goThumbTracking));
    view_->verticalScrollBar()->setTracking(Has(goThumbTracking));
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle bars) {
    scrollBars_ = bars;
    const auto policy = [&](TScrollStyle bar) {
        return bars == bar || bars == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    view_->setHorizontalScrollBarPolicy(policy(ssHorizontal));
    view_->setVerticalScrollBarPolicy(policy(ssVertical));
}

// A different frame leaves a different client area, so the layout has to follow.
void TCustomGrid::BoxChanged() {
    const int frame = Ctl3D() ? QFrame::StyledPanel | QFrame::Sunken : QFrame::Box | QFrame::Plain;
    view_->setFrameStyle(BorderStyle() == bsSingle ? frame : QFrame::NoFrame);
    LayoutChanged();
}

void TCustomGrid::Resize() {
    // The view takes its new size first, because the layout reads the extents from it.
    view_->setGeometry(rect());
    LayoutChanged();
    TBoxControl::Resize();
}

QWidget& TCustomGrid::Surface() const {
    return *view_->viewport();
}

}  // namespace orv
