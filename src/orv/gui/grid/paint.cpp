// The grid's picture.
#include <orv/gui/grid.h>
#include <orv/gui/grid/view.h>

namespace orv {
namespace {

constexpr TColor kFixedRuleColor = 0xC0C0C0;
constexpr TColor kRuleColor = 0xDCDCDC;

void Fill(TCanvas& canvas, const TRect& rect, TColor color) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(rect);
}

// Whatever the drawing of the last cell has left behind does not reach the next one.
void ResetTools(TCanvas& canvas) {
    canvas.SetPen({});
    canvas.SetBrush({});
}

}  // namespace

void TCustomGrid::SetFixedColor(TColor color) {
    fixedColor_ = color;
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool on) {
    defaultDrawing_ = on;
    Invalidate();
}

void TCustomGrid::SetSuppressPaint(bool suppress) {
    // Painting is skipped while it is suppressed, so the picture may be out of date. One repaint
    // on release makes up for it.
    if (std::exchange(suppressPaint_, suppress) && !suppress) Invalidate();
}

TCanvas& TCustomGrid::Canvas() {
    return view_->Canvas();
}

// Measures on the canvas that the grid is painted on, so a call while a cell is being drawn
// replaces the font set there.
int TCustomGrid::TextWidth(std::string_view text) {
    TCanvas& canvas = Canvas();
    canvas.SetFont(Font());
    return canvas.TextWidth(text);
}

int TCustomGrid::LineHeight() {
    TCanvas& canvas = Canvas();
    canvas.SetFont(Font());
    return canvas.TextHeight();
}

void TCustomGrid::Invalidate() {
    view_->Invalidate();
}

void TCustomGrid::Paint() {
    // The last picture stays as it is and goes on being shown.
    if (suppressPaint_) return;
    TCanvas& canvas = Canvas();
    ResetTools(canvas);
    Fill(canvas, {0, 0, state_.columns.Extent(), state_.rows.Extent()}, Color());

    // The columns lie alike in each row, so their places are worked out once.
    const std::vector<detail::GridSpan> columns = state_.columns.Spans();
    for (const detail::GridSpan& row : state_.rows.Spans()) {
        for (const detail::GridSpan& column : columns) {
            PaintCell({column.index, row.index}, {column.begin, row.begin, column.end, row.end});
            ResetTools(canvas);
        }
    }
    // The frame comes after the cells, which would otherwise paint over its edges, and the overlay
    // comes on top of both.
    if (defaultDrawing_ && Focused() && state_.selected) PaintFocus();
    ResetTools(canvas);
    DrawOverlay();
    view_->ShowPicture();
}

void TCustomGrid::PaintCell(TGridCoord cell, const TRect& rect) {
    const bool fixed = cell.X < FixedCols() || cell.Y < FixedRows();
    TGridDrawState state;
    if (fixed) state.Include(gdFixed);
    // `Selection` already widens the block to whole rows under `goRowSelect`, so no special case
    // is needed here.
    if (Selection().Contains(cell)) state.Include(gdSelected);
    if (state.Contains(gdSelected) && cell == state_.current && Focused()) state.Include(gdFocused);

    // The cell that would take the typing stands out from the rest of the selection.
    const bool highlighted = HighlightsSelection() && state.Contains(gdSelected) &&
                             (Has(goRowSelect) || !state.Contains(gdFocused));
    // Being fixed takes precedence over being selected.
    const TColor background = fixed ? fixedColor_ : highlighted ? clHighlight : Color();
    TCanvas& canvas = Canvas();
    // The fill includes the pixels of the rules. A column of 64 pixels that begins at 10 has its
    // rule at 74 and is filled up to and including 74, so cells join without a gap when rules are
    // switched off.
    if (defaultDrawing_) Fill(canvas, {rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1}, background);
    PaintRules(rect, fixed);

    // Set again because drawing the rules has left their colour in the brush.
    canvas.Brush().SetColor(background);
    canvas.SetFont(Font());
    if (highlighted) canvas.Font().SetColor(clHighlightText);
    // A cell of size 0 still gets its background and its rules, but there is no room to draw
    // content in.
    if (!rect.IsEmpty()) DrawCell(cell.X, cell.Y, rect, state);
}

void TCustomGrid::PaintRules(const TRect& rect, bool fixed) {
    const TColor color = fixed ? kFixedRuleColor : kRuleColor;
    if (Has(fixed ? goFixedVertLine : goVertLine)) {
        // The pixel where the two rules meet belongs to both, so either kind is unbroken when the
        // other is off.
        Fill(Canvas(), {rect.Right, rect.Top, rect.Right + 1, rect.Bottom + 1}, color);
    }
    if (Has(fixed ? goFixedHorzLine : goHorzLine)) {
        Fill(Canvas(), {rect.Left, rect.Bottom, rect.Right + 1, rect.Bottom + 1}, color);
    }
}

void TCustomGrid::PaintFocus() {
    TRect frame = CellRect(Col(), Row());
    // If whole rows are selected and nothing can be edited, no single cell matters, and the frame
    // goes around the visible part of the row.
    if (Has(goRowSelect) && !Has(goEditing)) {
        frame = CellRect(LeftCol(), Row());
        frame.Right = GridWidth() - 1;
    }
    // The current cell may be scrolled out of view.
    if (frame.IsEmpty()) return;
    TCanvas& canvas = Canvas();
    // The light highlight itself would hardly show on the cells.
    canvas.Pen().SetColor(ReadableOn(clHighlight, Color()));
    // A clear brush leaves the cells inside the frame visible.
    canvas.Brush().SetStyle(bsClear);
    // One pixel more on each of these sides puts the frame on the rules; the editor fits inside
    // it.
    canvas.Rectangle(frame.Left, frame.Top, frame.Right + 1, frame.Bottom + 1);
}

}  // namespace orv
