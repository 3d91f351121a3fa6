// The cells of a string array and the shape of its table.
#include <orv/foundation/dstruct/stringarray.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <numeric>

namespace orv {
namespace {

using dstruct::StringHeap;

constexpr char kOutOfMemory[] = "TStringArray: failed to initialize string array (out of memory)";

// Grows at least by half, so that adding rows one by one takes linear time whatever the step.
template <class T>
void Grow(std::vector<T>& items, std::size_t count) {
    if (count > items.capacity()) items.reserve(std::max(count, items.capacity() * 3 / 2));
}

}  // namespace

TStringArray::TStringArray(int nrCols, int nrRows, int allocRowsBy) {
    if (nrCols < 1 || nrRows < 1) throw EORVDStructError("array dimensions zero or negative");
    SetAllocRowsBy(allocRowsBy);
    Resize(nrCols, nrRows);
}

void TStringArray::Changed() {
    Fire(OnChange, *this);
}

void TStringArray::SetAllocRowsBy(int count) {
    allocRowsBy_ = std::max(count, 1);
}

std::string_view TStringArray::Text(int col, int row) const {
    return HasCell(col, row) ? heap_.Text(cells_[order_[row - 1] * RowLength() + col]) : std::string_view();
}

void TStringArray::SetString(int col, int row, std::string_view text) {
    if (!HasCell(col, row)) return;
    Ref& cell = RowBegin(order_[row - 1])[col];
    cell = heap_.Store(text, cell);
    Changed();
}

double TStringArray::GetAsNumber(int col, int row) const {
    // Only blanks may stand around the number, as they may around any other.
    const std::string_view text = Text(col, row);
    const bool blanksOnly = std::ranges::none_of(text, IsControl);
    if (const auto value = ParseReal(text); value && blanksOnly) return *value;
    throw EORVDStructError("TStringList: Invalid numeric string: [" + std::to_string(col) + "," +
                           std::to_string(row) + "]: " + GetString(col, row));
}

std::uint8_t TStringArray::GetRowAttrib(int row) const {
    return HasRow(row) ? rowAttribs_[order_[row - 1]] : 0;
}

void TStringArray::SetRowAttrib(int row, std::uint8_t attrib) {
    if (!HasRow(row)) return;
    rowAttribs_[order_[row - 1]] = attrib;
    Changed();
}

std::uint8_t TStringArray::GetColAttrib(int col) const {
    return HasDataColumn(col) ? colAttribs_[col - 1] : 0;
}

void TStringArray::SetColAttrib(int col, std::uint8_t attrib) {
    if (!HasDataColumn(col)) return;
    colAttribs_[col - 1] = attrib;
    Changed();
}

int TStringArray::GetSortOrder(int ix) const {
    return HasRow(ix) ? order_[ix - 1] + 1 : -1;
}

void TStringArray::SetSortOrder(int ix, int storedRow) {
    if (HasRow(ix) && HasRow(storedRow)) order_[ix - 1] = storedRow - 1;
}

void TStringArray::Resize(int newCols, int newRows) {
    if (newCols < 1 || newRows < 1 || (newCols == NrCols() && newRows == NrRows())) return;
    if (!Reserve(newCols, newRows)) throw EORVDStructError(kOutOfMemory);
    Reshape(newCols, newRows);
    Changed();
}

// Makes all the room that a table of this size needs, so that reshaping cannot fail half way.
bool TStringArray::Reserve(int cols, int rows) {
    const std::int64_t rowLength = std::int64_t{cols} + 1;
    if (rowLength * rows > kMaxCells) return false;
    const std::int64_t wholeSteps = (std::int64_t{rows - 1} / allocRowsBy_ + 1) * allocRowsBy_;
    const std::int64_t roomRows = std::min(wholeSteps, kMaxCells / rowLength);
    return detail::WithMemory([&] {
        Grow(cells_, roomRows * rowLength);
        Grow(rowAttribs_, roomRows);
        Grow(order_, roomRows);
        Grow(colAttribs_, cols);
    });
}

void TStringArray::Reshape(int cols, int rows) {
    if (rows < NrRows()) KeepFirstRows(rows);
    if (cols != NrCols()) ChangeColumns(cols);
    cells_.resize(rows * RowLength());
    rowAttribs_.resize(rows);
    while (NrRows() < rows) order_.push_back(NrRows());
}

// The rows that stay may be stored anywhere. They move together, keeping their stored sequence.
void TStringArray::KeepFirstRows(int count) {
    constexpr int kDropped = -1;
    std::vector<int> newPlace(NrRows(), kDropped);
    order_.resize(count);
    for (const int stored : order_) newPlace[stored] = stored;

    int kept = 0;
    for (int stored = 0; stored < std::ssize(newPlace); ++stored) {
        if (newPlace[stored] == kDropped) continue;
        if (kept != stored) std::copy_n(RowBegin(stored), RowLength(), RowBegin(kept));
        rowAttribs_[kept] = rowAttribs_[stored];
        newPlace[stored] = kept++;
    }
    for (int& stored : order_) stored = newPlace[stored];

    // An order that shows a row twice leaves fewer rows than positions; empty ones make up for them.
    cells_.resize(kept * RowLength());
    cells_.resize(count * RowLength());
    rowAttribs_.resize(kept);
    rowAttribs_.resize(count);
}

// Rearranges in place: narrower rows move towards the front, wider ones towards the back.
void TStringArray::ChangeColumns(int count) {
    const std::ptrdiff_t oldLength = RowLength();
    colAttribs_.resize(count);
    const std::ptrdiff_t length = RowLength();
    if (length < oldLength) {
        for (int row = 1; row < NrRows(); ++row) {
            std::copy_n(cells_.begin() + row * oldLength, length, RowBegin(row));
        }
        cells_.resize(NrRows() * length);
        return;
    }
    cells_.resize(NrRows() * length);
    for (int row = NrRows() - 1; row >= 0; --row) {
        const auto old = cells_.begin() + row * oldLength;
        const auto added = RowBegin(row) + oldLength;
        if (row > 0) std::copy_backward(old, old + oldLength, added);
        std::fill(added, RowBegin(row + 1), StringHeap::kEmpty);
    }
}

void TStringArray::InsertRow(int row) {
    if (!HasRow(row)) return;
    if (!Reserve(NrCols(), NrRows() + 1)) throw EORVDStructError(kOutOfMemory);
    const int inserted = order_[row - 1];
    cells_.insert(RowBegin(inserted), RowLength(), StringHeap::kEmpty);
    rowAttribs_.insert(rowAttribs_.begin() + inserted, 0);
    for (int& stored : order_) stored += stored >= inserted ? 1 : 0;
    order_.insert(order_.begin() + row - 1, inserted);
    Changed();
}

void TStringArray::RemoveRow(int row) {
    if (!HasRow(row)) return;
    if (NrRows() == 1) {
        std::ranges::fill(cells_, StringHeap::kEmpty);
        rowAttribs_.front() = 0;
    } else {
        std::rotate(order_.begin() + row - 1, order_.begin() + row, order_.end());
        KeepFirstRows(NrRows() - 1);
    }
    Changed();
}

void TStringArray::Clear() {
    std::ranges::fill(cells_, StringHeap::kEmpty);
    std::ranges::fill(rowAttribs_, 0);
    std::ranges::fill(colAttribs_, 0);
    std::iota(order_.begin(), order_.end(), 0);
    heap_ = {};
}

void TStringArray::Fill(std::string_view text) {
    if (text.empty()) return Clear();
    for (int col = 0; col <= NrCols(); ++col) {
        for (int row = 1; row <= NrRows(); ++row) SetString(col, row, text);
    }
}

void TStringArray::GarbageCollection() {
    StringHeap compact;
    std::vector<Ref> moved = cells_;
    for (Ref& cell : moved) cell = compact.Store(heap_.Text(cell));
    std::ranges::copy(moved, cells_.begin());
    heap_ = std::move(compact);
}

}  // namespace orv
