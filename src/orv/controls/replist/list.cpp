// The report list's contents and size.
#include <orv/controls/replist.h>
#include <orv/runtime/registry.h>

#include <algorithm>

namespace orv {
namespace {

constexpr char kNoRoom[] = "ReportListView: not enough memory on heap";

// Dark enough for the white edges of the sort triangle to show.
constexpr TColor kHeaderColor = 0xD4D4D4;

replist::Model StartModel(int columns, int rows) {
    try {
        return {columns, rows};
    } catch (const EORVDStructError&) {
        throw EORVRepListError("ReportListView: failed to initialize table editor (out of memory)");
    }
}

// Column 0 lies outside the columns the model counts, so its texts are blanked in the copy. The
// handler goes first, so that the blanking is reported to nobody.
replist::Model CopyWithoutHiddenColumn(const replist::Model& source) {
    try {
        replist::Model copy = source;
        TStringArray& store = copy.Store();
        store.OnChange = nullptr;
        for (int row = 1; row <= store.NrRows(); ++row) store.SetString(0, row, {});
        return copy;
    } catch (const std::bad_alloc&) {
        throw EORVRepListError(kNoRoom);
    }
}

}  // namespace

// The grid's row count includes the header: a grid of 5 rows starts a model of 4. With no fixed
// columns, list column 1 is grid column 0, while list row 1 is grid row 1.
TReportListView::TReportListView(TOwner owner)
    : TCustomGrid(owner),
      model_(StartModel(ColCount(), RowCount() - 1)),
      headerHeightAsSet_(Rows().Size(0)) {
    Columns().SetFixed(0);
    SetFixedColor(kHeaderColor);
    SetOptions({goFixedVertLine, goFixedHorzLine, goColSizing, goRowSelect, goThumbTracking});
    FocusCell({0, 1});
    SetEditLimit(static_cast<int>(dstruct::StringHeap::kMaxLength));
    model_.Store().OnChange = std::bind_front(&TReportListView::StringsHasChanged, this);
    FitHeaderToFont();
}

void TReportListView::StringsHasChanged(TObject&) {
    Invalidate();
    Changed();
}

// The store's report waits until the grid has the same size again, so handlers never see the two differ.
void TReportListView::Reshape(const std::function<void()>& change) {
    // However many reports `change` causes, one StringsHasChanged follows. If `change` throws, the
    // grid keeps its size.
    bool reported = false;
    {
        const ScopedValue deferred(model_.Store().OnChange, [&](TObject&) { reported = true; });
        change();
    }
    Columns().SetCount(NrOfColumns(), true);
    // An empty list still stores one row, so with one header row the grid keeps 2 rows, not 1.
    Rows().SetCount(FixedRows() + model_.Store().NrRows());
    LayoutChanged();
    if (reported) StringsHasChanged(model_.Store());
}

void TReportListView::SetNrCols(int count) {
    Reshape([&] {
        try {
            model_.SetColumnCount(count);
        } catch (const EORVDStructError&) {
            throw EORVRepListError(kNoRoom);
        }
    });
    ChangedSetup();
}

void TReportListView::SetNrRows(int count) {
    // The focused row is about to go, as with the focus in row 5 and a count of 4, so its edit
    // goes too.
    if (count < Row()) DiscardEdit();
    Reshape([&] { model_.SetRowCount(count); });
    ChangedSetup();
}

int TReportListView::AddRow() {
    SetNrRows(NrOfRows() + 1);
    return NrOfRows();
}

int TReportListView::InsertRow(int row) {
    // A new row need not fit the sorted order. The mark goes even when `row` is below 1 and
    // nothing is inserted.
    model_.sortMark.column = -1;
    Invalidate();
    if (row < 1) return row;
    // With 3 rows, 7 appends and returns 4. An empty list comes here for every row from 1 up, so
    // SetRowCount clears its hidden row for use.
    if (row > NrOfRows()) return AddRow();
    SetEditorMode(false);
    Reshape([&] { model_.Store().InsertRow(row); });
    ChangedSetup();
    return row;
}

void TReportListView::RemoveRow(int row) {
    if (!model_.HasRow(row)) return;
    SetEditorMode(false);
    Reshape([&] { model_.RemoveRow(row); });
    if (NrOfRows() > 0) ChangedSetup();
}

void TReportListView::Fill(std::string_view text) {
    DiscardEdit();
    const auto hold = HoldPaint();
    model_.Store().Fill(text);
}

void TReportListView::Clear() {
    DiscardEdit();
    model_.Store().Clear();
    model_.ResetColumns();
    Invalidate();
}

void TReportListView::Sort(int col, bool ascending) {
    SetEditorMode(false);
    model_.sortMark = {col, ascending};
    Invalidate();
    TStringArray& store = model_.Store();
    if (store.NrRows() < 2) return;
    // The whole order is worked out before the first SetSortOrder, because SortedRows reads texts
    // and stored row numbers by their present positions.
    const std::vector<int> rows = model_.SortedRows(col, ascending);
    for (int position = 1; position <= store.NrRows(); ++position) {
        store.SetSortOrder(position, rows[position - 1]);
    }
    StringsHasChanged(store);
}

void TReportListView::UnSort() {
    SetEditorMode(false);
    model_.sortMark.column = -1;
    model_.Store().UnSort();
}

void TReportListView::SetColName(int col, std::string_view name) {
    // Names live in the model, not in the store, so their change must be announced here.
    if (model_.SetName(col, name)) StringsHasChanged(*this);
}

void TReportListView::SetCheckedCol(int col, bool on) {
    // An open editor closes before SetCheckBoxes adds or removes the first character of the stored
    // texts.
    if (on != GetCheckedCol(col)) SetEditorMode(false);
    const auto hold = HoldPaint();
    if (model_.SetCheckBoxes(col, on)) Changed();
}

void TReportListView::SetColumnEditable(int col, bool on) {
    // Col() counts from 0 and `col` from 1: list column 3 is grid column 2.
    if (model_.SetFlag(col, &replist::Column::editable, on) && col == Col() + 1) AllowEditingOf(Col(), Row());
}

void TReportListView::SetColumnIsPwd(int col, bool on) {
    if (!model_.SetFlag(col, &replist::Column::password, on)) return;
    if (col == Col() + 1) SetEditorMode(false);
    Invalidate();
}

void TReportListView::Assign(const TReportListView& source) {
    if (&source == this) return;
    DiscardEdit();
    // The copy is complete before the assignment, so running out of memory leaves this list's
    // contents as they were. The copied store has no handler; Reshape puts this list's own back.
    Reshape([&] { model_ = CopyWithoutHiddenColumn(source.model_); });
    look_ = source.look_;
    behaviour_ = source.behaviour_;
    OnChange = source.OnChange;
    OnChangeSetup = source.OnChangeSetup;
    OnSelectedChange = source.OnSelectedChange;
    OnCheckedChange = source.OnCheckedChange;
    OnGetEditText = source.OnGetEditText;
    OnSetEditText = source.OnSetEditText;
    SetSuppressPaint(source.SuppressPaint());
}

void replist::Register() {
    RegisterComponents<TReportListView>(kPalettePage, "TReportListView", "orv/controls/replist.h");
}

}  // namespace orv
