/*
 * Keeps a list's texts and selection in a string store, and the names and flags of its columns
 * beside it at index col - 1. The flags decide how a stored text is read, so the check-box flag
 * and the first characters of the texts have to change together. An empty list is one stored row
 * hidden by `empty_`; row access goes through HasRow or RowCount, which leave that row out, and
 * SetRowCount clears it before it is shown again.
 */
#include <orv/controls/replist/model.h>
#include <orv/runtime/text.h>
#include <orv/runtime/utf8.h>

#include <algorithm>

namespace orv::replist {
namespace {

constexpr int kRowAllocationStep = 10;
constexpr int kMaxNameLength = 50;
constexpr std::uint8_t kSelectedBit = 0x80;

// The state of a box takes a whole character, so that the text behind it stays whole, too.
std::string_view BoxOf(std::string_view stored) {
    return detail::FirstCharacters(stored, 1);
}

}  // namespace

// The result points into `stored`, so a caller with a temporary must copy it within the same
// statement, as SetChecked does.
std::string_view WithoutBox(std::string_view stored) {
    return stored.substr(BoxOf(stored).size());
}

Model::Model(int columns, int rows)
    : store_(columns, std::max(rows, 1), kRowAllocationStep), empty_(rows < 1) {}

void Model::SetColumnCount(int count) {
    store_.SetNrCols(std::max(count, 1));
    // Settings of dropped columns do not return: after 5, 3 and 5 columns, column 4 is "C-4"
    // again.
    columns_.Truncate(ColumnCount());
}

void Model::SetRowCount(int count) {
    // The row that an empty list keeps hidden may hold what Fill or the last row left there.
    if (empty_ && count >= 1) ClearOnlyRow();
    store_.SetNrRows(std::max(count, 1));
    // Set after the store has resized, so a failure there leaves the flag as it was.
    empty_ = count < 1;
    if (empty_) ClearOnlyRow();
}

void Model::RemoveRow(int row) {
    if (RowCount() > 1) return store_.RemoveRow(row);
    // The last row is emptied, not removed. Its attribute byte stays until SetRowCount clears it.
    EmptyOnlyRow();
    empty_ = true;
}

void Model::EmptyOnlyRow() {
    // Starts at 0 to include the column that HasColumn leaves out. Blank cells are skipped to
    // spare needless writes.
    for (int col = 0; col <= ColumnCount(); ++col) {
        if (!store_.GetString(col, 1).empty()) store_.SetString(col, 1, {});
    }
}

void Model::ClearOnlyRow() {
    EmptyOnlyRow();
    if (store_.GetRowAttrib(1) != 0) store_.SetRowAttrib(1, 0);
}

const Column& Model::ColumnAt(int col) const {
    static const Column none;
    return HasColumn(col) ? columns_[col - 1] : none;
}

std::string Model::Name(int col) const {
    // Only an unset name gives "C-3"; a name set to an empty text stays empty.
    return HasColumn(col) ? ColumnAt(col).name.value_or("C-" + std::to_string(col)) : std::string();
}

bool Model::SetName(int col, std::string_view name) {
    if (HasColumn(col)) columns_.Edit(col - 1).name = detail::FirstCharacters(name, kMaxNameLength);
    return HasColumn(col);
}

bool Model::SetFlag(int col, bool Column::*flag, bool value) {
    if (!HasColumn(col) || ColumnAt(col).*flag == value) return false;
    columns_.Edit(col - 1).*flag = value;
    return true;
}

bool Model::SetCheckBoxes(int col, bool value) {
    // An unchanged flag must stop here: switching on twice would otherwise put two blanks before a
    // text.
    if (!SetFlag(col, &Column::checkBoxes, value)) return false;
    for (int row = 1; row <= RowCount(); ++row) {
        const std::string stored = store_.GetString(col, row);
        if (!stored.empty())
            store_.SetString(col, row, value ? ' ' + stored : std::string(WithoutBox(stored)));
    }
    return true;
}

void Model::ClearCheckBoxFlags() {
    // Unlike SetCheckBoxes, this leaves the texts alone: a stored "Xabc" then reads as "Xabc".
    for (int col = 1; col <= ColumnCount(); ++col) SetFlag(col, &Column::checkBoxes, false);
}

int Model::FindColumn(std::string_view name, bool partial) const {
    const std::string wanted = LowerCase(name);
    for (int col = ColumnCount(); col >= 1; --col) {
        const std::string given = LowerCase(Name(col));
        // An empty text would be found inside every name, so a partial search rejects it; an exact
        // one can still match an empty name.
        if (partial ? !wanted.empty() && given.find(wanted) != std::string::npos : given == wanted) {
            return col;
        }
    }
    return -1;
}

std::string Model::Text(int col, int row) const {
    if (!HasRow(row)) return {};
    const std::string stored = store_.GetString(col, row);
    return ColumnAt(col).checkBoxes ? std::string(WithoutBox(stored)) : stored;
}

void Model::SetText(int col, int row, std::string_view text) {
    if (!HasRow(row)) return;
    if (!ColumnAt(col).checkBoxes) return store_.SetString(col, row, text);
    const std::string stored = store_.GetString(col, row);
    // Keeps the box: "Xold" given "new" becomes "Xnew". An empty cell starts unchecked, as " new".
    store_.SetString(col, row, (stored.empty() ? std::string(" ") : std::string(BoxOf(stored))) += text);
}

bool Model::Checked(int col, int row) const {
    return HasRow(row) && ColumnAt(col).checkBoxes && IsChecked(store_.GetString(col, row));
}

void Model::SetChecked(int col, int row, bool checked) {
    if (!HasRow(row) || !ColumnAt(col).checkBoxes) return;
    store_.SetString(col, row, (checked ? 'X' : ' ') + std::string(WithoutBox(store_.GetString(col, row))));
}

std::string Model::Disclosed(int col, int row) const {
    if (!HasRow(row)) return {};
    const Column& column = ColumnAt(col);
    if (!column.password) return store_.GetString(col, row);
    // A checked password cell gives "X******". The mask has the same length for every text, even
    // an empty one.
    const std::string box = !column.checkBoxes ? "" : Checked(col, row) ? "X" : " ";
    return box + std::string(kPasswordMask);
}

bool Model::Selected(Lines lines, int index) const {
    if (lines == Lines::Columns) return store_.GetColAttrib(index) & kSelectedBit;
    // HasRow matters here, as the hidden row of an empty list may still carry the bit.
    return HasRow(index) && store_.GetRowAttrib(index) & kSelectedBit;
}

bool Model::Select(Lines lines, int index, bool selected) {
    if (index < 1 || index > Count(lines)) return false;
    // The other seven bits survive: 0x05 becomes 0x85 and then 0x05 again.
    const auto marked = [&](std::uint8_t old) { return selected ? old | kSelectedBit : old & ~kSelectedBit; };
    if (lines == Lines::Rows) {
        store_.SetRowAttrib(index, marked(store_.GetRowAttrib(index)));
    } else {
        store_.SetColAttrib(index, marked(store_.GetColAttrib(index)));
    }
    return true;
}

void Model::SelectOnly(Lines lines, int first, int last) {
    for (int index = 1; index <= Count(lines); ++index) {
        const bool wanted = index >= first && index <= last;
        // Lines already in the wanted state are not written. With `first` above `last`, everything
        // is deselected.
        if (Selected(lines, index) != wanted) Select(lines, index, wanted);
    }
}

int Model::FirstSelected(Lines lines) const {
    for (int index = 1; index <= Count(lines); ++index) {
        if (Selected(lines, index)) return index;
    }
    // Lines count from 1, so 0 can stand for none.
    return 0;
}

int Model::SelectedCount(Lines lines) const {
    int count = 0;
    for (int index = 1; index <= Count(lines); ++index) count += Selected(lines, index) ? 1 : 0;
    return count;
}

}  // namespace orv::replist
