// A table of short texts that can be sorted, searched and stored as XML.
//
// Rows run from 1 and columns from 0: the extra column 0 is meant for row headers. A text has at most
// 255 bytes, and a longer one is cut after the last whole UTF-8 character that fits. Sorting moves no
// cell. It changes the order in which the stored rows are shown, and every `row` below is a position in
// that order. Reads outside the table give an empty text or 0, and writes there are ignored.
//
//     orv::TStringArray table(2, 3, 10);
//     table.SetString(1, 1, "neon");
//     table.Sort(1, true);
//     table.SaveAsXMLFile("gases.xml", "gases");
#pragma once

#include <orv/foundation/dstruct/error.h>
#include <orv/foundation/dstruct/stringheap.h>
#include <orv/runtime/object.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class TStringArray : public TObject {
public:
    /// The most cells a table can have, column 0 included. A larger one counts as exhausted memory.
    /// Empty cells take memory too, so this also bounds what a short file can ask for.
    static constexpr std::int64_t kMaxCells = 1 << 26;

    /// An empty table. A size below 1 and exhausted memory raise EORVDStructError.
    TStringArray(int nrCols, int nrRows, int allocRowsBy);

    /// Fired after a change of the texts, the attributes, the size or the order, unless noted otherwise.
    TNotifyEvent OnChange;

    /// The number of data columns, not counting column 0. The setter is Resize.
    int NrCols() const { return static_cast<int>(colAttribs_.size()); }
    void SetNrCols(int count) { Resize(count, NrRows()); }

    /// The number of rows. The setter is Resize.
    int NrRows() const { return static_cast<int>(order_.size()); }
    void SetNrRows(int count) { Resize(NrCols(), count); }

    /// Room for rows is reserved in multiples of this, which is at least 1.
    int AllocRowsBy() const { return allocRowsBy_; }
    void SetAllocRowsBy(int count);

    /// The text of a cell.
    std::string GetString(int col, int row) const { return std::string(Text(col, row)); }
    void SetString(int col, int row, std::string_view text);

    /// The text of a cell as a number with a decimal point, blanks around it allowed. Anything else, an
    /// empty cell too, raises EORVDStructError.
    double GetAsNumber(int col, int row) const;

    /// A byte for the caller's own use, which stays with its row when the order changes.
    std::uint8_t GetRowAttrib(int row) const;
    void SetRowAttrib(int row, std::uint8_t attrib);

    /// A byte for the caller's own use; column 0 has none.
    std::uint8_t GetColAttrib(int col) const;
    void SetColAttrib(int col, std::uint8_t attrib);

    /// The stored row shown at position `ix`, or -1. The setter fires no event, and it is for the caller
    /// to end up with every row shown once.
    int GetSortOrder(int ix) const;
    void SetSortOrder(int ix, int storedRow);

    /// Changes the size; ignored when a count is below 1. Rows are added and dropped at the end of the
    /// order shown. Exhausted memory raises EORVDStructError and leaves the table as it was.
    void Resize(int newCols, int newRows);

    /// Adds an empty row at the end.
    void AddRow() { SetNrRows(NrRows() + 1); }

    /// Inserts an empty row in front of `row`.
    void InsertRow(int row);

    /// Removes a row; the only one is emptied instead.
    void RemoveRow(int row);

    /// Empties all cells and resets the attributes and the order. The size stays, and no event fires.
    void Clear();

    /// Stores `text` in every cell, column 0 included. With an empty text this is Clear.
    void Fill(std::string_view text);

    /// Frees the memory that overwritten and removed texts still take. No event fires.
    void GarbageCollection();

    /// Whether a column holds nothing but blanks.
    bool ColumnEmpty(int col) const;

    /// Whether the data columns of a row hold nothing but blanks.
    bool RowEmpty(int row) const;

    /// Orders the rows by the texts of a column, byte by byte and ignoring case. Rows with equal texts
    /// may change places.
    void Sort(int col, bool ascending);

    /// Shows the rows in the order in which they are stored.
    void UnSort();

    /// Finds the first cell of a block that contains `text`, going column by column, and sets `col` and
    /// `row` to it. A column bound of -1 means all columns, two row bounds of -1 all rows. An empty text
    /// is never found.
    bool FindCell(std::string_view text, bool caseSensitive, int colFrom, int colTo, int rowFrom, int rowTo,
                  int& col, int& row) const;

    /// Like FindCell for a cell that equals `text`.
    bool FindCellExact(std::string_view text, bool caseSensitive, int colFrom, int colTo, int rowFrom,
                       int rowTo, int& col, int& row) const;

    /// Finds `text` by halving in a column that is sorted as `ascending` says. `row` is the last row
    /// looked at: the match, or a neighbour of the place where the text would belong.
    bool FindCellInSortedColumn(std::string_view text, bool caseSensitive, int col, int rowFrom, int rowTo,
                                bool ascending, int& row) const;

    /// Writes the size and the texts, in the order shown (see docs/formats/string-array.md). A write
    /// error raises EInOutError. So does, before anything is written, a cell that holds "</cell>" or an
    /// `id` that holds a double quote or a line break.
    void WriteToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view id) const;

    /// Creates or overwrites a file, with the errors of WriteToOpenXMLFile.
    void SaveAsXMLFile(std::string_view fileName, std::string_view id) const;

    /// Reads the next table with this `id`, or any when it is empty. Cells that the file does not name
    /// keep their texts. False when there is no such table, when it is cut short or when it is too
    /// large; what was read by then stays.
    bool ReadFromOpenXMLFile(std::istream& file, std::string_view id);

    /// ReadFromOpenXMLFile on a named file; false also when it cannot be opened.
    bool LoadFromXMLFile(std::string_view fileName, std::string_view id);

private:
    using Ref = dstruct::StringHeap::Ref;

    bool HasRow(int row) const { return row >= 1 && row <= NrRows(); }
    bool HasDataColumn(int col) const { return col >= 1 && col <= NrCols(); }
    bool HasCell(int col, int row) const { return col >= 0 && col <= NrCols() && HasRow(row); }
    std::ptrdiff_t RowLength() const { return std::ssize(colAttribs_) + 1; }
    std::vector<Ref>::iterator RowBegin(int storedRow) { return cells_.begin() + storedRow * RowLength(); }
    std::string_view Text(int col, int row) const;
    void Changed();

    bool Reserve(int cols, int rows);
    void Reshape(int cols, int rows);
    void KeepFirstRows(int count);
    void ChangeColumns(int count);
    bool ResizeForFile(int cols, int rows);
    bool ReadXmlBody(std::istream& file);

    template <class Matches>
    bool FindFirst(int colFrom, int colTo, int rowFrom, int rowTo, int& col, int& row, Matches matches) const;

    int allocRowsBy_ = 1;
    dstruct::StringHeap heap_;
    std::vector<Ref> cells_;                // stored row after stored row
    std::vector<std::uint8_t> rowAttribs_;  // by stored row
    std::vector<std::uint8_t> colAttribs_;
    std::vector<int> order_;  // the stored row at each position, both from 0
};

}  // namespace orv
