// TZAveZa, an editor for a table of numbers.
//
// Every column and row has a name and an attribute byte, every column its decimal places, every cell
// two independent marks, and the table a comment.
//
//     auto* table = new orv::TZAveZa(&window);
//     table->Redimension(3, 100);
//     table->SetColName(1, "pH");
//     table->SetElem(1, 1, 7.35);
//     table->SetOptions(table->Options() + orv::TGridOptions{orv::goEditing});
//     table->ExportASCFile("samples.txt", 4);
//
// Columns and rows count from 1, the column comes first, and the headers do not count. Only what is
// inherited from the grid, such as `Selection` and the edit events, uses grid coordinates. Reading
// outside the table gives 0, false or an empty name, and writing there does nothing.
//
// The right mouse button opens a menu on the cells (marks, copy and paste, editing on or off), another
// on the headers (names, attributes, decimals), and the comment on the top left corner. A `PopupMenu` of
// the host replaces both menus. The keys are listed in <orv/gui/grid.h>; besides, Ctrl+C puts the selected
// block on the clipboard as a spreadsheet takes it, and Ctrl+V pastes the clipboard's text from the
// selection's top left cell on, as the entries "Copy" and "Extract from Clipboard" do.
#pragma once

#include <orv/controls/zaveza/names.h>
#include <orv/controls/zaveza/table.h>
#include <orv/controls/zaveza/textformat.h>
#include <orv/controls/zaveza/transfer.h>
#include <orv/gui/grid.h>
#include <orv/gui/menus.h>
#include <orv/gui/overlayedit.h>

namespace orv {

namespace zaveza {
/// Puts `TZAveZa` on the palette.
void Register();
}  // namespace zaveza

/// The name of a column or row; a longer one is cut to 50 characters.
using NameStrType = std::string;

/// A table of the size asked for cannot be had.
class EORVZAvezaError : public Exception {
public:
    using Exception::Exception;
};

/// An editor for a table of numbers. It starts with three columns and four rows of zeros, and with editing
/// switched off.
class TZAveZa : public TCustomGrid {
    Q_OBJECT

public:
    /// An editor that `owner` frees. It empties the copy buffer that all editors share.
    explicit TZAveZa(TOwner owner = {});

    /// Values, names, attributes or the comment have changed.
    TNotifyEvent OnChange;
    /// The layout, the appearance or the marks have changed.
    TNotifyEvent OnChangeSetup;

    /// Fires `OnChange`.
    void Changed() { Fire(OnChange, *this); }
    /// Fires `OnChangeSetup`.
    void ChangedSetup() { Fire(OnChangeSetup, *this); }

    // ---- Size

    /// The size of the table. The setters are `Redimension`.
    int NrOfColumns() const { return table_.Columns().Count(); }
    int NrOfRows() const { return table_.Rows().Count(); }
    void SetNrCols(int count) { Redimension(count, NrOfRows()); }
    void SetNrRows(int count) { Redimension(NrOfColumns(), count); }

    /// Changes the size and keeps what both sizes have in common. New columns take the width and the
    /// decimals of the last one. A count below 1, or one beyond the memory, raises `EORVZAvezaError` and
    /// changes nothing.
    void Redimension(int nrCols, int nrRows);

    // ---- Contents

    /// A value.
    double GetElem(int col, int row) const { return table_.Values().GetVal(col, row); }
    void SetElem(int col, int row, double value) { table_.Values().SetVal(col, row, value); }

    /// The name of a column; at first "C-" and its number.
    NameStrType GetColName(int col) const { return table_.Columns().Name(col); }
    void SetColName(int col, std::string_view name) { DataChangedIf(table_.Columns().SetName(col, name)); }

    /// The name of a row; at first "R-" and its number.
    NameStrType GetRowName(int row) const { return table_.Rows().Name(row); }
    void SetRowName(int row, std::string_view name) { DataChangedIf(table_.Rows().SetName(row, name)); }

    /// The first column or row of that name, whatever its case and the blanks around it; 0 if there is none.
    int FindColIndex(std::string_view name) const { return table_.Columns().Find(name); }
    int FindRowIndex(std::string_view name) const { return table_.Rows().Find(name); }

    /// A byte of a column or a row for the host's own use, such as a class number.
    std::uint8_t GetColAttrib(int col) const { return table_.Columns().Attribute(col); }
    std::uint8_t GetRowAttrib(int row) const { return table_.Rows().Attribute(row); }
    void SetColAttrib(int col, std::uint8_t attribute);
    void SetRowAttrib(int row, std::uint8_t attribute);

    /// The decimal places shown in a column, limited to -1..8; -1 gives the exponent form. At first 3.
    /// A value that they would round to zero, or that would have more than 17 digits with them, is shown in
    /// the exponent form, with the digits that read back. A cell too narrow for its text rounds it no
    /// further than it must. The cell editor opens on the digits that read back, whatever the column shows.
    int GetDecPlaces(int col) const { return table_.Decimals(col); }
    void SetDecPlaces(int col, int decimals);

    /// The comment. The setter removes control characters.
    const std::string& Comment() const { return table_.comment; }
    void SetFComment(std::string_view comment);

    /// Sets every value.
    void Fill(double value) { table_.Values().Fill(value); }

    /// Returns values, names, attributes, decimals, states and the comment to their start. The size stays.
    void Clear();

    /// Takes size, values, names, attributes and states of `source`, with the events of all their setters.
    void CopyContentsFrom(const TZAveZa& source);

    /// Shows and edits the host's matrix, following its changes of size too. The editor takes over the
    /// matrix's two events. The matrix must live until the editor is freed, imports a table or is given
    /// another matrix.
    void AssignAnotherDataMatrix(TMatrix& matrix);

    /// Sort a block as `TMatrix` does. Marks go with their values; names, attributes and decimals do so only
    /// with `exchangeNames`.
    void SortRows(int sortCol, bool ascending, int colLo, int rowLo, int colHi, int rowHi,
                  bool exchangeNames);
    void SortCols(int sortRow, bool ascending, int colLo, int rowLo, int colHi, int rowHi,
                  bool exchangeNames);

    /// Keeps marks and names in step with an exchange of rows or columns, as a matrix reports it.
    void ExchangeDuringSort(TObject& sender, std::uint8_t exchgWhat, int index1, int index2, int first,
                            int last);

    /// Answers a change of the matrix: follows its size, fires `OnChange` and repaints.
    void FDataHasChanged(TObject& sender);

    // ---- Marks

    /// The state of a cell: 64 is mark A and 128 mark B. Any lower bit hides the number: the cell then
    /// shows "NAN" if the state is odd, and otherwise nothing.
    std::uint8_t GetCellState(int col, int row) const { return table_.State(col, row); }
    void SetCellState(int col, int row, std::uint8_t state);

    /// The marks of a cell.
    bool GetElemMarkedA(int col, int row) const { return GetCellState(col, row) & zaveza::kMarkA; }
    bool GetElemMarkedB(int col, int row) const { return GetCellState(col, row) & zaveza::kMarkB; }
    void SetElemMarkedA(int col, int row, bool on) { Mark({{col, col}, {row, row}}, zaveza::kMarkA, on); }
    void SetElemMarkedB(int col, int row, bool on) { Mark({{col, col}, {row, row}}, zaveza::kMarkB, on); }

    /// Whether any cell of a row or a column has a mark.
    bool IfRowMarked(int row) const { return table_.AnyMarked({{1, NrOfColumns()}, {row, row}}); }
    bool IfColumnMarked(int col) const { return table_.AnyMarked({{col, col}, {1, NrOfRows()}}); }

    /// Set one mark, or clear both, in every cell.
    void MarkAllElemsA() { Mark(Scope::All, zaveza::kMarkA, true); }
    void MarkAllElemsB() { Mark(Scope::All, zaveza::kMarkB, true); }
    void UnMarkAllElems() { Mark(Scope::All, zaveza::kMarks, false); }

    // ---- Appearance

    /// Whether the attributes of the rows are shown, in a column behind their names. True at first.
    bool AttribRowVisible() const { return FixedCols() > 1; }
    void SetRowAttVis(bool visible);

    /// Whether the attributes of the columns are shown, in a row below their names. False at first.
    bool AttribColVisible() const { return FixedRows() > 1; }
    void SetColAttVis(bool visible);

    /// The colour of unmarked numbers and of the headers.
    TColor ColorNormal() const { return colorNormal_; }
    void SetColorNormal(TColor color) { SetTextColor(colorNormal_, color); }

    /// The colour of the headers of the selection's top left cell. A light one is shown on grey.
    TColor ColorSelected() const { return colorSelected_; }
    void SetColorSelected(TColor color) { SetTextColor(colorSelected_, color); }

    /// The colours of numbers with mark A, with mark B, and with both.
    TColor ColorMarkedA() const { return colorMarkedA_; }
    TColor ColorMarkedB() const { return colorMarkedB_; }
    TColor ColorMarkedBoth() const { return colorMarkedBoth_; }
    void SetColorMarkedA(TColor color) { SetTextColor(colorMarkedA_, color); }
    void SetColorMarkedB(TColor color) { SetTextColor(colorMarkedB_, color); }
    void SetColorMarkedBoth(TColor color) { SetTextColor(colorMarkedBoth_, color); }

    /// The least number of characters of a value, which blanks make up. Anything outside 1..20 is ignored.
    int NumWidth() const { return numWidth_; }
    void SetNumWidth(int width);

    /// Gives every data column that width, and the row names 80 pixels.
    void SetDefaultColWidth(int width);

    /// The width of a column. Column 0 is that of the row names, a negative one that of the row attributes.
    int GetColWidths(int col) const { return Columns().Size(GridColumn(col)); }
    void SetColWidths(int col, int width);

    /// Fits a column, numbered as above, to its texts and, with `useNames`, to its name.
    void AutoColWidth(int col, bool useNames, int extra);

    /// Whether Enter moves on to the next row.
    bool AutoAdvance() const { return autoAdvance_; }
    void SetAutoAdvance(bool on) { autoAdvance_ = on; }

    // ---- Text files and streams (docs/formats/table.md)
    // The readers return 0, or a `zaveza::ReadResult`: -1 and -2 for an unreadable count of columns or
    // rows, -3 for unreadable flags, -4 for a size below 1 or beyond the memory, -5 and -6 for an attribute
    // or a value that is unreadable or missing. A read that fails leaves the table exactly as it was, and
    // fires no `OnChange`. A file that cannot be opened, read or written raises `EInOutError`.

    /// Write the table with `prec` decimals, or in the exponent form for -2 (`1.00125E+03`, with a four-digit
    /// exponent where two are too few) and any other negative `prec` (`1.00125E+0003`). The exponent form
    /// has the digits that read back. The names in the editor lose the blanks around them.
    void ExportASCFile(std::string_view fileName, int prec);
    void ExportASCStream(TStream& stream, int prec);

    /// Read the four lines that describe a table.
    int ReadHeaderOfASCFile(std::string_view fileName, std::string& comment, int& nrCols, int& nrRows,
                            bool& rowAttribs, bool& colNames, bool& rowNames) const;
    int ReadHeaderOfASCStream(TStream& stream, std::string& comment, int& nrCols, int& nrRows,
                              bool& rowAttribs, bool& colNames, bool& rowNames) const;

    /// Replace the whole table, once all of the text has been read, letting go of a matrix of the host.
    /// `flag` has no effect.
    int ImportASCFile(std::string_view fileName, bool flag = false);
    int ImportASCStream(TStream& stream);

    /// Read a table into the present one, with its first value at (startCol, startRow). What does not fit
    /// is dropped.
    int ReadFromASCFile(std::string_view fileName, int startCol, int startRow, bool replaceNames);
    int ReadFromASCStream(TStream& stream, int startCol, int startRow, bool replaceNames);

    /// Takes one character of a written name and sets `name` to the text so far. True when it is complete.
    bool ParseVarName(char c, std::string& name);

    // ---- The menus and their actions

    /// Bit i enables entry i + 1 of the cell menu. "Paste" is also enabled once something has been copied.
    int PopupDMask() const { return cellMenuMask_; }
    void SetPopupDMask(int mask);

    /// The same for the header menu. A right click enables the entries that suit its header regardless.
    int PopupHMask() const { return headerMenuMask_; }
    void SetPopupHMask(int mask);

    /// Prepares the cell menu for opening.
    void PopupMenuDLoadPopup(TObject& sender);

    /// Set mark A in the selection, in its columns, in its rows, or everywhere.
    void PopupMenuClickMarkARange(TObject&) { Mark(Scope::Range, zaveza::kMarkA, true); }
    void PopupMenuClickMarkAColumn(TObject&) { Mark(Scope::Column, zaveza::kMarkA, true); }
    void PopupMenuClickMarkARow(TObject&) { Mark(Scope::Row, zaveza::kMarkA, true); }
    void PopupMenuClickMarkAAll(TObject&) { Mark(Scope::All, zaveza::kMarkA, true); }

    /// Set mark B in the selection, in its columns, in its rows, or everywhere.
    void PopupMenuClickMarkBRange(TObject&) { Mark(Scope::Range, zaveza::kMarkB, true); }
    void PopupMenuClickMarkBColumn(TObject&) { Mark(Scope::Column, zaveza::kMarkB, true); }
    void PopupMenuClickMarkBRow(TObject&) { Mark(Scope::Row, zaveza::kMarkB, true); }
    void PopupMenuClickMarkBAll(TObject&) { Mark(Scope::All, zaveza::kMarkB, true); }

    /// Clear mark A in the selection, in its columns, in its rows, or everywhere.
    void PopupMenuClickUnMarkARange(TObject&) { Mark(Scope::Range, zaveza::kMarkA, false); }
    void PopupMenuClickUnMarkAColumn(TObject&) { Mark(Scope::Column, zaveza::kMarkA, false); }
    void PopupMenuClickUnMarkARow(TObject&) { Mark(Scope::Row, zaveza::kMarkA, false); }
    void PopupMenuClickUnMarkAAll(TObject&) { Mark(Scope::All, zaveza::kMarkA, false); }

    /// Clear mark B in the selection, in its columns, in its rows, or everywhere.
    void PopupMenuClickUnMarkBRange(TObject&) { Mark(Scope::Range, zaveza::kMarkB, false); }
    void PopupMenuClickUnMarkBColumn(TObject&) { Mark(Scope::Column, zaveza::kMarkB, false); }
    void PopupMenuClickUnMarkBRow(TObject&) { Mark(Scope::Row, zaveza::kMarkB, false); }
    void PopupMenuClickUnMarkBAll(TObject&) { Mark(Scope::All, zaveza::kMarkB, false); }

    /// Sets the state of every cell to 0, which also brings back hidden numbers.
    void PopupMenuClickUnMarkAll(TObject&) { Mark(Scope::All, zaveza::kMarks | zaveza::kNoNumber, false); }

    /// Sets the selected values to 0.
    void PopupMenuClickClear(TObject& sender);
    /// Copies the selected values to the buffer that all editors share, which keeps every digit, and puts
    /// them on the clipboard as text for other programs (`zaveza::BlockText`). So does Ctrl+C.
    void PopupMenuClickCopy(TObject& sender);
    /// Stores the buffer from the selection's top left cell on, and selects what it filled.
    void PopupMenuClickPaste(TObject& sender);
    /// The same with the clipboard's text, as `zaveza::PasteText` reads it: in fields, as spreadsheets copy
    /// them, where it holds a tab, and otherwise every number in it, a line to a row. So does Ctrl+V.
    void PopupMenuClickExtClip(TObject& sender);
    /// Switches `goEditing`.
    void PopupMenuClickEdit(TObject& sender);
    /// Opens an editor for the name or attribute last clicked.
    void PopupMenuClickChangeID(TObject& sender);
    /// Takes a decimal off the column last clicked, going round from -1 to 8, and opens the menu again.
    void PopupMenuClickPrecision(TObject& sender);

    /// A key in the editor of a name or attribute, or of the comment: Enter stores and Escape discards.
    void NameEdKeyPress(TObject& sender, char32_t& key);
    void CommentMemoKeyPress(TObject& sender, char32_t& key);

protected:
    void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
    void DrawOverlay() override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& value) override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Loaded() override;

private:
    enum class Scope { Range, Column, Row, All };

    static constexpr int kNameColumnWidth = 80;
    static constexpr TColor kCommentBackground = 0x808000;

    /// Headers get table coordinates below 1.
    TPoint TableCell(TGridCoord cell) const { return {cell.X - FixedCols() + 1, cell.Y - FixedRows() + 1}; }
    int GridColumn(int col) const;
    detail::Block SelectedCells() const;

    void DataChangedIf(bool changed);
    void SetupChanged();
    void SetTextColor(TColor& member, TColor color);
    void Mark(const detail::Block& block, std::uint8_t bits, bool set);
    void Mark(Scope scope, std::uint8_t bits, bool set);
    bool FitGrid();
    void Reshaped();
    void ShowAttributes(bool ofRows, bool visible);
    void WriteInBulk(const std::function<void()>& write);

    std::string HeaderText(TGridCoord cell) const;
    TColor NumberColor(std::uint8_t state, TColor unmarked) const;
    void DrawCorner(const TRect& rect);

    void BuildMenus();
    void OpenCellMenu(TPoint mouse);
    void OpenHeaderMenu();
    void OpenCommentEditor();
    void FillFromSelection(const std::function<TPoint(TPoint start)>& fill);

    void Export(TextSink sink, const std::string& defaultComment, int decimals);
    int Import(zaveza::TextReader reader);
    int ReadInto(zaveza::TextReader reader, const zaveza::Destination& to);

    zaveza::Table table_;
    std::shared_ptr<zaveza::CopyBuffer> copyBuffer_ = zaveza::FreshCopyBuffer();
    zaveza::NameParser nameParser_;
    TOverlayEdit nameEditor_{Surface(), TOverlayEdit::SingleLine};
    TOverlayEdit commentEditor_{Surface(), TOverlayEdit::MultiLine};
    TPopupMenu cellMenu_{*this, "PopupDTAction"};
    TPopupMenu headerMenu_{*this, "PopupHTAction"};
    TGridCoord menuCell_;
    int cellMenuMask_ = 0x7FFFFF7F;
    int headerMenuMask_ = 0x7FFFFFFF;
    int attributeColumnWidth_ = 32;
    int numWidth_ = 1;
    bool autoAdvance_ = false;
    TColor colorNormal_ = 0x002000;
    TColor colorSelected_ = clWhite;
    TColor colorMarkedA_ = clRed;
    TColor colorMarkedB_ = clBlue;
    TColor colorMarkedBoth_ = 0xCC00BB;

    ORV_PUBLISH(bool, AutoAdvance)
    ORV_PUBLISH_VIA(bool, AttribRowVisible, SetRowAttVis)
    ORV_PUBLISH_VIA(bool, AttribColVisible, SetColAttVis)
    ORV_PUBLISH_VIA(QByteArray, Comment, SetFComment)
    ORV_PUBLISH(QColor, ColorNormal)
    ORV_PUBLISH(QColor, ColorSelected)
    ORV_PUBLISH(QColor, ColorMarkedA)
    ORV_PUBLISH(QColor, ColorMarkedB)
    ORV_PUBLISH(QColor, ColorMarkedBoth)
    ORV_PUBLISH(int, DefaultColWidth)
    ORV_PUBLISH(int, DefaultRowHeight)
    ORV_PUBLISH_VIA(int, NrOfColumns, SetNrCols)
    ORV_PUBLISH_VIA(int, NrOfRows, SetNrRows)
    ORV_PUBLISH(int, NumWidth)
    ORV_PUBLISH(orv::gridtypes::TGridOption, Options)
    ORV_PUBLISHED_END
};

}  // namespace orv
