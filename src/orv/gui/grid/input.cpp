// The grid's answers to the mouse and the keyboard.
#include <orv/gui/grid.h>
#include <orv/gui/grid/view.h>

#include <algorithm>

namespace orv {
namespace {

// The line that a drag has reached. Beyond the scrolling part of the view that is the next one out of
// sight, which makes the grid scroll.
int DraggedTo(const detail::GridAxis& axis, int pixel) {
    const int line = axis.LineAt(std::min(pixel, axis.DrawnExtent() - 1));
    if (line < axis.Fixed()) return axis.Scrollable(axis.First() - 1);
    return pixel < axis.Extent() ? line : axis.Scrollable(line + 1);
}

}  // namespace

std::optional<TCustomGrid::Sizing> TCustomGrid::RuleAt(TPoint point) const {
    for (const bool ofColumn : {true, false}) {
        const detail::GridAxis& along = ofColumn ? state_.columns : state_.rows;
        const detail::GridAxis& across = ofColumn ? state_.rows : state_.columns;
        const int pixel = ofColumn ? point.X : point.Y;
        const int header = across.LineAt(ofColumn ? point.Y : point.X);
        // Column rules can be grasped only within the fixed rows, and row rules only within the
        // fixed columns.
        if (!Has(ofColumn ? goColSizing : goRowSizing) || header < 0 || header >= across.Fixed()) continue;
        const int index = along.RuleNear(pixel, kRuleReach);
        // The origin is what must be taken from a later pixel to get the size. A column of size 64
        // grasped at pixel 102 has origin 38, so dragging to 112 makes it 74.
        if (index >= 0) return Sizing{ofColumn, index, pixel - along.SizeToRule(index)};
    }
    return std::nullopt;
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The first press may have scrolled the grid under the pointer. The second press of a double
    // click therefore keeps the cell of the first as long as it falls within that cell's old
    // place.
    if (!shift.Contains(ssDouble) || !pressed_.Covered(x, y)) {
        const TGridCoord cell = MouseCoord(x, y);
        pressed_ = {cell, CellRect(cell.X, cell.Y)};
    }
    SetEditorMode(false);
    if (button == mbLeft) {
        sizing_ = RuleAt({x, y});
        const TGridCoord cell = pressed_.cell;
        // The comparison fails for fixed cells and for the -1 of a miss, so neither can be
        // selected.
        if (!sizing_ && cell == state_.Scrollable(cell)) {
            leftPressedCell_ = false;
            // This has to be found out before `MoveTo`, which makes the pressed cell the current
            // one.
            const bool again = shift.Contains(ssDouble) && cell == state_.current;
            const bool moved = MoveTo(cell, shift.Contains(ssShift) && Has(goRangeSelect));
            if (moved && again) SetEditorMode(true);
            if (moved && !again && Has(goRangeSelect)) selectingAt_ = TPoint{x, y};
        }
    }
    TBoxControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
    // The release may have gone to a menu or a dialog that a handler opened.
    if (!shift.Contains(ssLeft)) EndDrag();

    if (sizing_) {
        detail::GridAxis& axis = sizing_->ofColumn ? state_.columns : state_.rows;
        // A drag stops at size 0, where the rule remains. It can't reach -1, which would hide the
        // line together with its rule.
        axis.SetSize(sizing_->index, std::max((sizing_->ofColumn ? x : y) - sizing_->origin, 0));
        LayoutChanged();
    } else if (selectingAt_ && (leftPressedCell_ || !pressed_.Covered(x, y))) {
        // Once the pointer has left the pressed cell, each further move selects, even back inside
        // it. Until then small movements during a click change nothing.
        leftPressedCell_ = true;
        selectingAt_ = TPoint{x, y};
        const TGridCoord cell = MouseCoord(x, y);
        const bool inside = Surface().rect().contains(x, y) && cell == state_.Scrollable(cell);
        // The timer runs while the pointer is outside the view or over anything but a scrolling
        // cell, so that the selection grows even if the mouse rests.
        view_->SetAutoScroll(!inside);
        DragSelection();
    } else if (const auto rule = RuleAt({x, y})) {
        Surface().setCursor(rule->ofColumn ? Qt::SplitHCursor : Qt::SplitVCursor);
    } else {
        Surface().unsetCursor();
    }
    TBoxControl::MouseMove(shift, x, y);
}

// Serves both mouse moves and the timer, hence the stored position. Each tick beyond the edge
// reaches one line further, as the previous one has scrolled.
void TCustomGrid::DragSelection() {
    if (!selectingAt_) return;
    MoveTo({DraggedTo(state_.columns, selectingAt_->X), DraggedTo(state_.rows, selectingAt_->Y)}, true);
}

bool TCustomGrid::EndDrag() {
    selectingAt_.reset();
    view_->SetAutoScroll(false);
    // Tells the caller whether a line was being resized.
    return std::exchange(sizing_, std::nullopt).has_value();
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    EndDrag();
    TBoxControl::MouseUp(button, shift, x, y);
}

void TCustomGrid::KeyDown(int& key, TShiftState shift) {
    // The base class goes first and gets the key by reference, so the grid acts on whatever is
    // left of it.
    TBoxControl::KeyDown(key, shift);
    const bool plain = !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
    if (detail::IsNavigationKey(key)) {
        if (!view_->EditorWants(key, shift)) Navigate(key, shift);
    } else if (key == vkTab && plain && (Has(goTabs) || EditorMode())) {
        key = 0;
        // The entry is handed over before the target is computed, since a handler may change the
        // rows or the current cell.
        SetEditorMode(false);
        MoveTo(state_.TabTarget(shift.Contains(ssShift)), false, true);
    } else if (key == vkEscape && EditorMode()) {
        key = 0;
        DiscardEdit();
    } else if (key == vkF2) {
        SetEditorMode(true);
    }
}

void TCustomGrid::Navigate(int key, TShiftState shift) {
    // First, because a host may answer an entry in the last row with a new row to go to.
    SetEditorMode(false);
    const bool extend = shift.Contains(ssShift) && Has(goRangeSelect);
    const TGridCoord from = extend ? state_.corner : state_.current;
    // The result may be taken without a check because `KeyDown` passes on navigation keys only.
    const TGridCoord to = *state_.KeyTarget(from, key, shift.Contains(ssCtrl));
    const bool paging = key == vkPageUp || key == vkPageDown;
    // The top row moves as far as the cell does: with top row 10, going from row 12 to 22 gives
    // 20, but no more than still fills the view. It is computed before `MoveTo`, which may scroll.
    const int pagedTop =
        std::min(state_.rows.Scrollable(0LL + TopRow() + to.Y - from.Y), state_.rows.LastFirst());
    const bool sideways = key == vkLeft || key == vkRight || to.X != from.X;
    if (MoveTo(to, extend, sideways) && paging) {
        state_.rows.SetFirst(pagedTop);
        Reveal(to, false);
    }
}

void TCustomGrid::KeyPress(char32_t& key) {
    TBoxControl::KeyPress(key);
    if (key == vkReturn) {
        const bool wasOpen = EditorMode();
        SetEditorMode(!wasOpen);
        // Return is used up only if it closed or opened the editor. Where opening was refused, the
        // key is left for others.
        if (wasOpen || EditorMode()) key = 0;
    } else if (key >= ' ' || key == vkBack) {
        // The key goes on to the editor, where it replaces the selected text.
        SetEditorMode(true);
        // An editor that was already open may have been scrolled out of sight, and `SetEditorMode`
        // does nothing for it.
        if (EditorMode()) Reveal(state_.current);
    }
}

void TCustomGrid::AdvanceAfter(char32_t& key) {
    // Return counts whether it is still there or `KeyPress` has used it up and left 0.
    if (key != vkReturn && key != 0) return;
    key = 0;
    int down = vkDown;
    KeyDown(down, {});
}

// Leaving the grid hands over an open entry, as moving to another cell does.
void TCustomGrid::DoExit() {
    EndDrag();
    SetEditorMode(false);
    TBoxControl::DoExit();
}

}  // namespace orv
