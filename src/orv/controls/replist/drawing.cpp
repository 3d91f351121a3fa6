// The report list's picture and the sizes of its columns and rows.
#include <orv/controls/replist.h>

#include <algorithm>

namespace orv {

// The grid counts columns from 0 and the model from 1, hence the `col + 1`. Rows need no shift, as
// row 0 is the header in the grid and data starts at 1 in both.
void TReportListView::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
    const TRect text = TextArea(rect);
    if (row == 0) {
        replist::DrawHeader(Canvas(), model_, col + 1, text);
    } else if (NrOfRows() > 0) {
        // Where the grid draws no rule, the fill reaches one pixel further, or a gap would stay
        // between neighbouring cells.
        const TRect fill{rect.Left, rect.Top, rect.Right + (Options().Contains(goVertLine) ? 0 : 1),
                         rect.Bottom + (Options().Contains(goHorzLine) ? 0 : 1)};
        replist::DrawData(Canvas(), model_, look_, {col + 1, row}, {fill, text}, isEnabled());
    }
    // Comes after the list's own drawing, so a handler paints over it. It gets the grid's column,
    // counted from 0, and the text area instead of the whole cell.
    Fire(OnDrawCell, *this, col, row, text, state);
}

void TReportListView::DrawOverlay() {
    if (indicatorRow_ < TopRow()) return;
    const std::int64_t rowsAbove = indicatorRow_ - TopRow();
    // With a header of 20, a row height of 17, top row 1 and indicator row 3, this is 20 + 1 + 2 *
    // 18 + 1 = 58, just inside the top of row 3. The product is taken in 64 bits because a far row
    // would overflow an int.
    const std::int64_t y = Rows().Size(0) + 1 + rowsAbove * (DefaultRowHeight() + 1) + 1;
    if (y > Height()) return;
    TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(indicatorColor_);
    canvas.Pen().SetWidth(indicatorWidth_);
    canvas.MoveTo(0, static_cast<int>(y));
    canvas.LineTo(Width(), static_cast<int>(y));
}

void TReportListView::SetInterRowIndi(int row) {
    if (std::exchange(indicatorRow_, row) != row) Invalidate();
}

void TReportListView::SetDefColWidth(int width) {
    TCustomGrid::SetDefaultColWidth(width);
    ChangedSetup();
}

void TReportListView::SetDefRowHeight(int height) {
    TCustomGrid::SetDefaultRowHeight(height);
    // Must come before the fit, which would otherwise keep the height set earlier as its lower
    // limit.
    headerHeightAsSet_.reset();
    FitHeaderToFont();
    ChangedSetup();
}

void TReportListView::FontChanged() {
    TCustomGrid::FontChanged();
    FitHeaderToFont();
}

// A name stands two pixels below the top of its cell and needs a line of the font.
void TReportListView::FitHeaderToFont() {
    constexpr int kHeaderPadding = 4;
    // A height set for the header counts only as a minimum: with a line height of 16, a set 12
    // becomes 20 and a set 30 stays 30.
    Rows().SetSize(0, std::max(headerHeightAsSet_.value_or(0), LineHeight() + kHeaderPadding));
    LayoutChanged();
}

void TReportListView::SetColWidths(int col, int width) {
    if (model_.HasColumn(col)) Columns().SetSize(col - 1, width);
    LayoutChanged();
    ChangedSetup();
}

void TReportListView::ExpandColWidth(int col) {
    constexpr int kSpare = 8;
    constexpr int kLeastWidth = 16;
    // At a width of 400, with other columns of 100 and 150, the column gets 400 - 8 - 250 = 142.
    // If the others leave less than 16, or nothing, it gets 16.
    std::int64_t room = Width() - kSpare;
    for (int other = 1; other <= NrOfColumns(); ++other) room -= other != col ? GetColWidths(other) : 0;
    SetColWidths(col, static_cast<int>(std::max<std::int64_t>(room, kLeastWidth)));
}

void TReportListView::AutoColWidth(int col, bool includeHeader, int extra) {
    constexpr int kMargins = 6;
    constexpr int kLeastWidth = 4;
    const int box = GetCheckedCol(col) ? replist::kCheckBoxSpace : 0;
    const int triangle = col == model_.sortMark.column ? replist::kSortMarkSpace : 0;
    int widest = includeHeader ? TextWidth(GetColName(col)) + triangle : 0;
    for (int row = 1; row <= NrOfRows(); ++row) {
        widest = std::max(widest, TextWidth(model_.Store().GetString(col, row)) + box);
    }
    // Capping `extra` keeps a huge value from overflowing the sum. A negative one narrows the
    // column, down to 4 at the least.
    SetColWidths(col, std::max(widest + kMargins + std::min(extra, detail::GridAxis::kMaxSize), kLeastWidth));
}

}  // namespace orv
