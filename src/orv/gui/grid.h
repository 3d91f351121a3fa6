// TCustomGrid, the base of the tables: cells in columns and rows, which a derived class draws.
//
// Grid columns and rows count from 0. The first few are fixed: they hold headers, do not scroll and
// cannot be selected. Behind every column and row lies a rule of one pixel. Pixel positions, those of
// mouse events too, count from the top left corner of the first cell.
//
//     Arrow keys              the next cell; with Ctrl the last one in that direction
//     Page Up, Page Down      a screenful of rows
//     Home, End               the ends of the row; with Ctrl the corners of the grid
//     Shift with any of them  extends the selection, as dragging does
//     Tab, Shift+Tab          the next or the previous cell, with `goTabs` or from the cell editor
//     Enter, F2, typing       open the cell editor; Enter or leaving the cell stores, Escape discards
//
// Only the cells in view are painted, and any number of changes in a row costs one paint.
#pragma once

#include <orv/gui/boxcontrol.h>
#include <orv/gui/canvas.h>
#include <orv/gui/grid/state.h>
#include <orv/runtime/scopeguard.h>

#include <optional>
#include <string>

namespace orv {

namespace detail {
class GridView;
}

/// Starts at 320 x 120 pixels with five columns of 64 pixels and five rows of 24, one of each fixed.
class TCustomGrid : public TBoxControl {
    Q_OBJECT

public:
    /// A grid that `owner` frees.
    explicit TCustomGrid(TOwner owner = {});

    // ---- Geometry

    /// The numbers of grid columns and rows, the fixed ones included.
    int ColCount() const { return state_.columns.Count(); }
    int RowCount() const { return state_.rows.Count(); }

    /// The numbers of fixed columns and rows.
    int FixedCols() const { return state_.columns.Fixed(); }
    int FixedRows() const { return state_.rows.Fixed(); }

    /// The width of columns. Setting it gives every column that width.
    int DefaultColWidth() const { return state_.columns.DefaultSize(); }
    void SetDefaultColWidth(int width);

    /// The height of rows. Setting it gives every row that height. Rows are never lower than a line of text
    /// in the grid's font needs: they grow with the font, and return to the height that was set when it
    /// shrinks again.
    int DefaultRowHeight() const { return state_.rows.DefaultSize(); }
    void SetDefaultRowHeight(int height);

    /// The grid column and the grid row shown next to the fixed ones.
    int LeftCol() const { return state_.columns.First(); }
    int TopRow() const { return state_.rows.First(); }
    void SetLeftCol(int col) { ScrollTo({col, TopRow()}); }
    void SetTopRow(int row) { ScrollTo({LeftCol(), row}); }

    /// How many columns and rows are wholly in view, fixed ones apart.
    int VisibleColCount() const { return state_.columns.PageSize(); }
    int VisibleRowCount() const { return state_.rows.PageSize(); }

    /// The pixels that the cells in view cover.
    int GridWidth() const { return state_.columns.DrawnExtent(); }
    int GridHeight() const { return state_.rows.DrawnExtent(); }

    /// The pixels of a cell, without its rules; empty if it is out of view.
    TRect CellRect(int col, int row) const;

    /// The cell at a pixel; (-1, -1) if there is none.
    TGridCoord MouseCoord(int x, int y) const;

    // ---- Selection and editing

    /// The current cell, where the editor opens.
    int Col() const { return state_.current.X; }
    int Row() const { return state_.current.Y; }

    /// The selected block, or `kNoSelection`. Setting it makes its top left cell the current one. What
    /// lies outside the selectable cells is cut off, and if nothing is left, nothing is selected.
    TGridRect Selection() const { return state_.Selection(); }
    void SetSelection(const TGridRect& block);

    /// Whether the cell editor is open. What was typed is stored only when it closes, so close it before
    /// saving from a menu or a tool button, which leave the focus where it is.
    bool EditorMode() const;
    void SetEditorMode(bool open);

    // ---- Appearance

    /// At first all four kinds of rules and `goRangeSelect`.
    TGridOptions Options() const { return state_.options; }
    void SetOptions(TGridOptions options);

    /// `ssBoth` at first.
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars);

    /// The background of the fixed cells; `clBtnFace` at first.
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);

    /// Whether the grid paints the background of each cell and the frame of the focus, as it does at first.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on);

    /// While true, the grid keeps its last picture. Clearing it repaints.
    bool SuppressPaint() const { return suppressPaint_; }
    void SetSuppressPaint(bool suppress);

    /// The canvas on which the cells are drawn.
    TCanvas& Canvas();

    /// Draws the cells in view on the canvas, unless `SuppressPaint` is set.
    void Paint();

    void Invalidate() override;

    TNotifyEvent OnTopLeftChanged;      ///< The grid has scrolled.
    TMouseWheelEvent OnMouseWheelDown;  ///< The wheel was turned towards the user.
    TMouseWheelEvent OnMouseWheelUp;    ///< The wheel was turned away from the user.
    TGetEditEvent OnGetEditText;        ///< The cell editor is about to open with this text.
    TGetEditEvent OnGetEditMask;        ///< Asks for an input mask in the notation of `QLineEdit`.
    TSetEditEvent OnSetEditText;        ///< The user has typed a text and closed the editor with it.
    TSelectCellEvent OnSelectCell;      ///< The user is about to make a cell the current one.

protected:
    /// How near to a rule the mouse must be to take hold of it, in pixels.
    static constexpr int kRuleReach = 4;

    /// Draws a cell. The canvas has the grid's font and the colours that suit `state`.
    virtual void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) = 0;
    /// Draws on top of the finished grid.
    virtual void DrawOverlay() {}
    /// Whether selected cells get the highlight colours.
    virtual bool HighlightsSelection() const { return true; }

    /// Whether the user may make a cell the current one. Fires `OnSelectCell`.
    virtual bool SelectCell(int col, int row);

    /// How the editor treats the cells of a grid with `goEditing`.
    enum class EditAccess { ReadOnly, Plain, Secret };
    virtual EditAccess AccessTo(int col, int row) const;

    /// The text that the editor opens with.
    virtual std::string GetEditText(int col, int row) = 0;
    /// Takes what the user has typed. Not called for an editor that was left untouched.
    virtual void SetEditText(int col, int row, const std::string& value) = 0;

    /// Closes the editor without storing anything.
    void DiscardEdit();

    /// The most bytes of UTF-8 that the cell editor takes, from its next opening; 0, as at first, for no
    /// limit. What is typed or pasted beyond it is cut at a whole character.
    void SetEditLimit(int bytes);

    /// The columns and the rows. Call `LayoutChanged` after changing them.
    detail::GridAxis& Columns() { return state_.columns; }
    detail::GridAxis& Rows() { return state_.rows; }
    const detail::GridAxis& Columns() const { return state_.columns; }
    const detail::GridAxis& Rows() const { return state_.rows; }
    void LayoutChanged();

    /// Makes a cell the only selected one and scrolls to it, without asking `SelectCell`.
    void FocusCell(TGridCoord cell);

    /// Sets `SuppressPaint` until the result goes out of scope.
    auto HoldPaint() {
        return ScopeGuard([this, held = std::exchange(suppressPaint_, true)] { SetSuppressPaint(held); });
    }

    /// The part of a cell that its text takes.
    static TRect TextArea(const TRect& cell) {
        return {cell.Left + 3, cell.Top + 2, cell.Right - 3, cell.Bottom};
    }

    /// The width of a text in the grid's font.
    int TextWidth(std::string_view text);

    /// The height of a line of text in the grid's font.
    int LineHeight();

    /// The widget that shows the cells, for what is to be placed on them.
    QWidget& Surface() const;

    /// A cell and where it lay when the mouse went down on it; (-1, -1) if it went down on none.
    struct PressedCell {
        TGridCoord cell{-1, -1};
        TRect rect;

        /// Whether a pixel belonged to the cell or to its rules.
        bool Covered(int x, int y) const {
            return cell.X >= 0 &&
                   TRect{rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1}.Contains({x, y});
        }
    };

    /// The cell of the last `MouseDown`. One that was cut off has since been scrolled into view, and away
    /// from under the mouse; the rest of the click or double click is still meant for it.
    const PressedCell& Pressed() const { return pressed_; }

    /// After `KeyPress`: moves one row down if the key was Enter or has been used up.
    void AdvanceAfter(char32_t& key);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void DoExit() override;
    void Resize() override;
    void BoxChanged() override;
    void FontChanged() override;

    /// Ends the dragging of a rule or of the selection; part of `MouseUp`. True if it was a rule.
    bool EndDrag();

private:
    friend class detail::GridView;

    // A rule in the hand: the line in front of it has the size of the mouse position less `origin`.
    struct Sizing {
        bool ofColumn;
        int index;
        int origin;
    };

    bool Has(TGridOption option) const { return state_.options.Contains(option); }
    void ScrollTo(TGridCoord topLeft);
    void Reveal(TGridCoord cell, bool withColumn = true);
    bool MoveTo(TGridCoord cell, bool extend, bool sideways = false);
    void Navigate(int key, TShiftState shift);
    std::optional<Sizing> RuleAt(TPoint point) const;
    void DragSelection();
    void PaintCell(TGridCoord cell, const TRect& rect);
    void PaintRules(const TRect& rect, bool fixed);
    void PaintFocus();
    void FitRowsToFont(bool always);

    detail::GridState state_;
    detail::GridView* view_;
    int rowHeightAsSet_;
    TScrollStyle scrollBars_ = ssBoth;
    TColor fixedColor_ = clBtnFace;
    bool defaultDrawing_ = true;
    bool suppressPaint_ = false;
    TGridCoord announcedTopLeft_{1, 1};
    std::optional<Sizing> sizing_;
    PressedCell pressed_;
    bool leftPressedCell_ = false;
    std::optional<TPoint> selectingAt_;  // the mouse, while it drags the selection
};

}  // namespace orv
