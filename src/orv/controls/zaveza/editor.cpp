// The table editor's contents and size.
#include <orv/controls/zaveza.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/registry.h>

namespace orv {
namespace {

// Contents live in table_ and the grid shows them, so a change goes to the table first and is then
// followed by a repaint and a report. Changed reports contents, ChangedSetup looks and layout.
// FitGrid brings the grid to the table's size plus its fixed headers, and has to run after the
// table takes another size. Writers of many values can use WriteInBulk, which holds painting and
// the table's own reports meanwhile.
constexpr char kNoRoom[] = "ZAVEZA: not enough memory on heap";
constexpr int kMaxNumWidth = 20;

// Runs inside the constructor's initializer list, so a failed allocation of the table leaves the
// constructor as the component's own error.
zaveza::Table StartTable(int columns, int rows) {
    try {
        return {columns, rows};
    } catch (const std::bad_alloc&) {
        throw EORVZAvezaError("ZAVEZA: failed to initialize table editor (out of memory)");
    }
}

}  // namespace

// The table gets the grid's starting size less two header columns and one header row: a grid of 5
// by 5 starts a table of 3 columns and 4 rows.
TZAveZa::TZAveZa(TOwner owner) : TCustomGrid(owner), table_(StartTable(ColCount() - 2, RowCount() - 1)) {
    Columns().SetFixed(2);
    SetDefaultColWidth(DefaultColWidth());
    // This callback and the two below hold the this pointer, so the editor must stay at its
    // address while they can be called.
    table_.OnValuesChanged = [this] { FDataHasChanged(table_.Values()); };
    nameEditor_.OnKeyPress = std::bind_front(&TZAveZa::NameEdKeyPress, this);
    commentEditor_.OnKeyPress = std::bind_front(&TZAveZa::CommentMemoKeyPress, this);
    commentEditor_.SetColors(kCommentBackground, clWhite);
    BuildMenus();
}

void TZAveZa::Loaded() {
    TCustomGrid::Loaded();
    FocusCell({FixedCols(), FixedRows()});
}

// A setter passes the table's answer straight in, so a write for which the table returns false
// causes neither repaint nor report.
void TZAveZa::DataChangedIf(bool changed) {
    if (!changed) return;
    Invalidate();
    Changed();
}

void TZAveZa::SetupChanged() {
    Invalidate();
    ChangedSetup();
}

// The values may have come with another size, so the grid is fitted before the repaint.
void TZAveZa::FDataHasChanged(TObject&) {
    if (FitGrid()) ChangedSetup();
    DataChangedIf(true);
}

void TZAveZa::WriteInBulk(const std::function<void()>& write) {
    SetEditorMode(false);
    {
        // Both guards live in the inner block so that they end before Changed goes out. If write
        // throws, they are released as well, but no report is sent.
        const auto hold = HoldPaint();
        const auto quiet = table_.Quiet();
        write();
    }
    Changed();
}

// ---- Size

// True if the grid had another size than the table.
bool TZAveZa::FitGrid() {
    // With 2 fixed columns and 10 columns of numbers the grid needs 12.
    const int columns = FixedCols() + NrOfColumns();
    const int rows = FixedRows() + NrOfRows();
    if (columns == ColCount() && rows == RowCount()) return false;
    Columns().SetCount(columns, true);
    Rows().SetCount(rows, true);
    LayoutChanged();
    return true;
}

void TZAveZa::Reshaped() {
    // A matrix of the same size leaves the grid as it is and skips this report; SetupChanged still
    // repaints, so the new numbers show.
    DataChangedIf(FitGrid());
    SetupChanged();
}

void TZAveZa::Redimension(int nrCols, int nrRows) {
    if (!table_.Resize(nrCols, nrRows)) throw EORVZAvezaError(kNoRoom);
    Reshaped();
}

void TZAveZa::AssignAnotherDataMatrix(TMatrix& matrix) {
    SetEditorMode(false);
    if (!table_.Borrow(matrix)) throw EORVZAvezaError(kNoRoom);
    Reshaped();
}

// ---- Contents

void TZAveZa::SetColAttrib(int col, std::uint8_t attribute) {
    DataChangedIf(table_.Columns().SetAttribute(col, attribute));
}

void TZAveZa::SetRowAttrib(int row, std::uint8_t attribute) {
    DataChangedIf(table_.Rows().SetAttribute(row, attribute));
}

void TZAveZa::SetDecPlaces(int col, int decimals) {
    if (table_.SetDecimals(col, decimals)) SetupChanged();
}

void TZAveZa::SetFComment(std::string_view comment) {
    table_.comment = RemoveControlChars(comment);
    Changed();
}

void TZAveZa::Clear() {
    // The open edit has to go first: text stored after Fill would put a number back into the
    // emptied table.
    DiscardEdit();
    table_.ClearAnnotations();
    Fill(0);
}

void TZAveZa::CopyContentsFrom(const TZAveZa& source) {
    SetEditorMode(false);
    const auto hold = HoldPaint();
    // Taking the source's size first keeps the loops below, which run to this table's own size,
    // within both tables.
    Redimension(source.NrOfColumns(), source.NrOfRows());
    for (int col = 1; col <= NrOfColumns(); ++col) {
        SetColName(col, source.GetColName(col));
        SetColAttrib(col, source.GetColAttrib(col));
        for (int row = 1; row <= NrOfRows(); ++row) SetElem(col, row, source.GetElem(col, row));
    }
    for (int row = 1; row <= NrOfRows(); ++row) {
        SetRowName(row, source.GetRowName(row));
        SetRowAttrib(row, source.GetRowAttrib(row));
        for (int col = 1; col <= NrOfColumns(); ++col) SetCellState(col, row, source.GetCellState(col, row));
    }
}

void TZAveZa::SortRows(int sortCol, bool ascending, int colLo, int rowLo, int colHi, int rowHi,
                       bool exchangeNames) {
    SetEditorMode(false);
    table_.Sort(true, sortCol, ascending, {{colLo, colHi}, {rowLo, rowHi}}, exchangeNames);
}

void TZAveZa::SortCols(int sortRow, bool ascending, int colLo, int rowLo, int colHi, int rowHi,
                       bool exchangeNames) {
    SetEditorMode(false);
    table_.Sort(false, sortRow, ascending, {{colLo, colHi}, {rowLo, rowHi}}, exchangeNames);
}

void TZAveZa::ExchangeDuringSort(TObject&, std::uint8_t exchgWhat, int index1, int index2, int first,
                                 int last) {
    // A value other than kExchangeColumns is taken to mean rows.
    table_.Exchange(exchgWhat != kExchangeColumns, index1, index2, {first, last});
    Invalidate();
}

// ---- Marks

void TZAveZa::SetCellState(int col, int row, std::uint8_t state) {
    table_.SetState(col, row, state);
    SetupChanged();
}

detail::Block TZAveZa::SelectedCells() const {
    const TGridRect selection = Selection();
    // Without a selection the block is empty, which callers detect by a Count of 0.
    if (selection == kNoSelection) return {};
    const TPoint first = TableCell({selection.Left, selection.Top});
    const TPoint last = TableCell({selection.Right, selection.Bottom});
    return {{first.X, last.X}, {first.Y, last.Y}};
}

void TZAveZa::Mark(const detail::Block& block, std::uint8_t bits, bool set) {
    table_.SetStateBits(block, bits, set);
    SetupChanged();
}

void TZAveZa::Mark(Scope scope, std::uint8_t bits, bool set) {
    // Starts from the whole table and narrows it by scope: Range limits both directions, Column
    // and Row one, All none. With columns 2 to 3 and row 5 selected, Column covers columns 2 to 3
    // in full height.
    detail::Block block = table_.AllCells();
    if (scope == Scope::Range || scope == Scope::Column) block.columns = SelectedCells().columns;
    if (scope == Scope::Range || scope == Scope::Row) block.rows = SelectedCells().rows;
    Mark(block, bits, set);
}

// ---- Settings

void TZAveZa::SetTextColor(TColor& member, TColor color) {
    member = color;
    SetupChanged();
}

void TZAveZa::SetNumWidth(int width) {
    // A width outside 1 to 20 is ignored and the old one stays.
    if (width >= 1 && width <= kMaxNumWidth) numWidth_ = width;
    SetupChanged();
}

void TZAveZa::SetRowAttVis(bool visible) {
    // A call that asks for the present state must stop here, since ShowAttributes adds or removes
    // a header without checking whether it is there.
    if (visible != AttribRowVisible()) ShowAttributes(true, visible);
}

void TZAveZa::SetColAttVis(bool visible) {
    if (visible != AttribColVisible()) ShowAttributes(false, visible);
}

void TZAveZa::ShowAttributes(bool ofRows, bool visible) {
    SetEditorMode(false);
    nameEditor_.Close();
    const TGridRect selected = Selection();
    detail::GridAxis& axis = ofRows ? Columns() : Rows();
    if (visible) {
        axis.AddFixed(ofRows ? attributeColumnWidth_ : axis.Size(0));
    } else {
        axis.RemoveFixed();
    }
    // The same numbers stay selected.
    const int shift = visible ? 1 : -1;
    // The selection is in grid coordinates: a number in grid column 4 moves to 5 when the
    // attribute column appears, and back to 4 when it goes.
    const auto [dx, dy] = ofRows ? TPoint{shift, 0} : TPoint{0, shift};
    SetSelection({selected.Left + dx, selected.Top + dy, selected.Right + dx, selected.Bottom + dy});
    LayoutChanged();
    ChangedSetup();
}

void zaveza::Register() {
    RegisterComponents<TZAveZa>(kPalettePage, "TZAveZa", "orv/controls/zaveza.h");
}

}  // namespace orv
