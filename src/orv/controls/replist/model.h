// The contents of a report list, apart from the control that shows them.
#pragma once

#include <orv/foundation/dstruct/stringarray.h>
#include <orv/gui/grid/paddedlist.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::replist {

/// What a password column shows for every text.
inline constexpr std::string_view kPasswordMask = "******";

struct Column {
    std::optional<std::string> name;  ///< None stands for "C-" and the number.
    bool checkBoxes = false;
    bool editable = false;
    bool password = false;
};

/// The column last sorted by, or -1.
struct SortMark {
    int column = -1;
    bool ascending = true;
};

/// Whether the stored text of a check-box cell says "checked".
constexpr bool IsChecked(std::string_view stored) {
    return !stored.empty() && stored.front() != ' ';
}

/// The stored text of a check-box cell without the character that holds the state of its box.
std::string_view WithoutBox(std::string_view stored);

/// Columns and rows count from 1; rows are positions in the order shown. In a column with check boxes the
/// first character of a stored text is the state of the box. A list without rows still stores an empty one.
class Model {
public:
    Model(int columns, int rows);

    TStringArray& Store() { return store_; }
    const TStringArray& Store() const { return store_; }

    SortMark sortMark;

    int ColumnCount() const { return store_.NrCols(); }
    int RowCount() const { return empty_ ? 0 : store_.NrRows(); }
    bool HasColumn(int col) const { return col >= 1 && col <= ColumnCount(); }
    bool HasRow(int row) const { return row >= 1 && row <= RowCount(); }

    /// A size that cannot be had raises EORVDStructError and changes nothing.
    void SetColumnCount(int count);
    void SetRowCount(int count);
    void RemoveRow(int row);

    /// A column that does not exist has no flags and an empty name.
    const Column& ColumnAt(int col) const;
    std::string Name(int col) const;
    bool SetName(int col, std::string_view name);
    /// False if there is no such column or the flag already had that value.
    bool SetFlag(int col, bool Column::*flag, bool value);
    /// Also gives the texts of the column their first character, or takes it away.
    bool SetCheckBoxes(int col, bool value);
    void ResetColumns() { columns_.Truncate(0); }
    void ClearCheckBoxFlags();

    /// The last column whose name is `name`, or holds it, in any case; -1 if there is none.
    int FindColumn(std::string_view name, bool partial) const;

    /// The text of a cell, without the state of its box.
    std::string Text(int col, int row) const;
    void SetText(int col, int row, std::string_view text);

    bool Checked(int col, int row) const;
    void SetChecked(int col, int row, bool checked);

    /// The stored text as a user may see it: with the state of its box, and masked if it is a password.
    std::string Disclosed(int col, int row) const;

    /// The stored rows, from 1, in the order of a column: in a column with check boxes the unchecked rows
    /// first, then by value when every text of the column that is not blank is a number, else as the
    /// program's locale orders texts, ignoring case. Blank texts come first. Rows that are equal so keep
    /// the order in which they are shown now.
    std::vector<int> SortedRows(int col, bool ascending) const;

    /// Rows, or columns, that are marked as selected.
    enum class Lines { Rows, Columns };
    int Count(Lines lines) const { return lines == Lines::Rows ? RowCount() : ColumnCount(); }
    bool Selected(Lines lines, int index) const;
    bool Select(Lines lines, int index, bool selected);
    /// Selects the lines `first`..`last` and no others.
    void SelectOnly(Lines lines, int first, int last);
    int FirstSelected(Lines lines) const;
    int SelectedCount(Lines lines) const;

private:
    void EmptyOnlyRow();
    void ClearOnlyRow();

    TStringArray store_;
    detail::PaddedList<Column> columns_;
    bool empty_ = false;
};

}  // namespace orv::replist
