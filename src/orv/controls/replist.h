// TReportListView, a list of short texts in named columns, which a click on a header sorts.
//
//     auto* list = new orv::TReportListView(&window);
//     list->SetNrCols(2);
//     list->SetNrRows(0);
//     list->SetColName(1, "Sample");
//     list->SetCheckedCol(2, true);
//     const int row = list->AddRow();
//     list->SetElem(1, row, "blank");
//     list->SetElemChecked(2, row, true);
//
// Columns count from 1, and a row is a position in the order shown, from 1. There is also a column 0 that is
// never shown, for data of the host. A text has at most 255 bytes, and a longer one is cut after the last
// whole UTF-8 character that fits. Reading outside the list gives false or an empty text, and writing
// there does nothing. What is inherited from the grid, such as `Selection`, `LeftCol`, `OnSelectCell`,
// `OnDrawCell` and the edit events, counts columns from 0.
//
// In a column with check boxes the first character of the stored text is the state of the box, a blank for
// "not checked". `GetElem` and `SetElem` hide it; the cell editor, `Fill` and `GetAsNumber` do not.
//
// Ctrl+C puts the selected rows, or the focused row if none is selected, on the clipboard as
// `CopyToClipBoard` does with tabs and without names: all columns, a line to a row.
//
// A password column is masked on the screen, in the cell editor and on the clipboard. **XML files hold its
// texts in the clear.**
#pragma once

#include <orv/controls/replist/cellpainter.h>
#include <orv/controls/replist/export.h>
#include <orv/controls/replist/model.h>
#include <orv/gui/grid.h>

namespace orv {

namespace replist {
/// Puts `TReportListView` on the palette.
void Register();
}  // namespace replist

using replist::TRepListXmlTag;

/// The name of a column; a longer one is cut to 50 characters.
using TNameStrType = std::string;

/// The user has clicked the check box of a cell into `state`.
using TCheckStateChangeEvent = std::function<void(TObject& sender, bool state, int col, int row)>;

/// The columns asked for cannot be had.
class EORVRepListError : public Exception {
public:
    using Exception::Exception;
};

/// A sortable list of texts. It starts with five columns, four empty rows and a grey header.
class TReportListView : public TCustomGrid {
    Q_OBJECT

public:
    /// A list that `owner` frees.
    explicit TReportListView(TOwner owner = {});

    TNotifyEvent OnChange;          ///< A text, a name, a selection mark, the order or the size has changed.
    TNotifyEvent OnChangeSetup;     ///< The layout or the appearance has changed.
    TNotifyEvent OnSelectedChange;  ///< Rows or columns have been selected or deselected.
    TCheckStateChangeEvent OnCheckedChange;  ///< The mouse has toggled a check box.
    TDrawCellEvent OnDrawCell;               ///< A cell has been drawn; the rectangle is that of its text.

    /// Fire the first four events above.
    void Changed() { Fire(OnChange, *this); }
    void ChangedSetup() { Fire(OnChangeSetup, *this); }
    void ChangedSelection() { Fire(OnSelectedChange, *this); }
    void CheckStateHasChanged(bool state, int col, int row) { Fire(OnCheckedChange, *this, state, col, row); }

    /// Answers a change of the stored texts: fires `OnChange` and repaints.
    void StringsHasChanged(TObject& sender);

    // ---- Cells

    /// The text of a cell.
    std::string GetElem(int col, int row) const { return model_.Text(col, row); }
    std::string Elem(int col, int row) const { return GetElem(col, row); }
    void SetElem(int col, int row, std::string_view text) { model_.SetText(col, row, text); }

    /// The check box of a cell, in a column that has them. The setter does not fire `OnCheckedChange`.
    bool GetElemChecked(int col, int row) const { return model_.Checked(col, row); }
    bool ElemChecked(int col, int row) const { return GetElemChecked(col, row); }
    void SetElemChecked(int col, int row, bool checked) { model_.SetChecked(col, row, checked); }

    /// The text as a number. Anything else, a checked cell too, raises `EORVDStructError`.
    double GetAsNumber(int col, int row) const { return model_.Store().GetAsNumber(col, row); }
    double AsNumber(int col, int row) const { return GetAsNumber(col, row); }

    /// Stores `text` in every cell. An empty one also resets the selection marks and the order.
    void Fill(std::string_view text);

    /// Empties the cells and resets marks, order, names and column flags. The size stays; no event fires.
    void Clear();

    // ---- Columns

    /// The number of columns, at least 1. New ones take the width of the last. Too many for the memory raise
    /// `EORVRepListError`.
    int NrOfColumns() const { return model_.ColumnCount(); }
    void SetNrCols(int count);

    /// The name of a column; at first "C-" and its number.
    TNameStrType GetColName(int col) const { return model_.Name(col); }
    TNameStrType ColName(int col) const { return GetColName(col); }
    void SetColName(int col, std::string_view name);

    /// The last column whose name is `name` or, with `partial`, holds it, in any case; -1 if there is none.
    int ColumnIndex(std::string_view name, bool partial) const { return model_.FindColumn(name, partial); }

    /// Whether a column has a check box in every cell.
    bool GetCheckedCol(int col) const { return model_.ColumnAt(col).checkBoxes; }
    bool CheckedColumn(int col) const { return GetCheckedCol(col); }
    void SetCheckedCol(int col, bool on);
    void SetCheckedColumn(int col, bool on) { SetCheckedCol(col, on); }

    /// Whether the user can edit the cells of a column.
    bool GetColumnEditable(int col) const { return model_.ColumnAt(col).editable; }
    bool ColumnEditable(int col) const { return GetColumnEditable(col); }
    void SetColumnEditable(int col, bool on);

    /// Whether a column shows "******" for its texts.
    bool GetColumnIsPwd(int col) const { return model_.ColumnAt(col).password; }
    bool ColumnIsPwd(int col) const { return GetColumnIsPwd(col); }
    void SetColumnIsPwd(int col, bool on);

    /// The width of a column.
    int GetColWidths(int col) const { return model_.HasColumn(col) ? Columns().Size(col - 1) : 0; }
    int ColWidths(int col) const { return GetColWidths(col); }
    void SetColWidths(int col, int width);

    /// Gives a column the room that the others leave.
    void ExpandColWidth(int col);

    /// Fits a column to its texts, with `extra` pixels to spare, as a double click on its right border does.
    void AutoColWidth(int col, bool includeHeader, int extra);

    // ---- Rows

    /// The number of rows, which may be 0. Too many for the memory raise `EORVDStructError`.
    int NrOfRows() const { return model_.RowCount(); }
    void SetNrRows(int count);

    /// Appends an empty row and returns its position.
    int AddRow();

    /// Inserts an empty row at `row`, or appends it if `row` lies beyond the last, and returns its position.
    /// Below 1 nothing is inserted. The sort triangle disappears.
    int InsertRow(int row);

    /// Removes a row.
    void RemoveRow(int row);

    /// Orders the rows by a column and marks its header. A column of numbers sorts by their values, one of
    /// texts as the program's locale orders them (`QLocale::setDefault` changes it), ignoring case. Blank
    /// cells come first, and in a column with check boxes the unchecked ones. Rows that are equal so keep
    /// their order.
    void Sort(int col, bool ascending);

    /// Returns to the order in which the rows were added.
    void UnSort();

    /// Whether a click on a header sorts: first descending, then by turns. True at first.
    bool SortEnabled() const { return behaviour_.sortEnabled; }
    void SetSortEnabled(bool on) { behaviour_.sortEnabled = on; }

    /// Whether Enter moves on to the next row.
    bool AutoAdvance() const { return behaviour_.autoAdvance; }
    void SetAutoAdvance(bool on) { behaviour_.autoAdvance = on; }

    /// Takes over cells, marks, order, columns, colours, behaviour and the handlers of the change and edit
    /// events. `Comment`, `ID`, column 0, the inter-row indicator and what belongs to the grid are left out.
    void Assign(const TReportListView& source);
    /// The same in the other direction.
    void AssignTo(TReportListView& dest) const { dest.Assign(*this); }

    // ---- Selection marks, which stay with their rows and are not the grid's `Selection`

    /// What a click selects: 0 nothing, 1 its row, 2 also several rows with Shift and Ctrl. The arrow keys
    /// select a row in every mode. Setting 0 or 1 deselects all rows.
    int RowSelectMode() const { return behaviour_.rowSelectMode; }
    void SetRowSelectMode(int mode);

    /// Whether a row is selected.
    bool GetRowSelect(int row) const { return model_.Selected(Lines::Rows, row); }
    bool RowSelected(int row) const { return GetRowSelect(row); }
    void SetRowSelect(int row, bool on) { Select(Lines::Rows, row, on); }
    void SetRowSelected(int row, bool on) { SetRowSelect(row, on); }

    /// Whether a column is selected, which only the host can bring about.
    bool GetColSelect(int col) const { return model_.Selected(Lines::Columns, col); }
    bool ColSelected(int col) const { return GetColSelect(col); }
    void SetColSelect(int col, bool on) { Select(Lines::Columns, col, on); }
    void SetColSelected(int col, bool on) { SetColSelect(col, on); }

    /// The first selected row or column; 0 if there is none.
    int FirstSelectedRow() const { return model_.FirstSelected(Lines::Rows); }
    int FirstSelectedColumn() const { return model_.FirstSelected(Lines::Columns); }

    /// How many are selected.
    int NumSelectedRows() const { return model_.SelectedCount(Lines::Rows); }
    int NumSelectedColumns() const { return model_.SelectedCount(Lines::Columns); }

    /// Select all, or none.
    void SelectAllRows() { SelectOnly(Lines::Rows, 1, NrOfRows()); }
    void DeselectAllRows() { SelectOnly(Lines::Rows, 1, 0); }
    void SelectAllColumns() { SelectOnly(Lines::Columns, 1, NrOfColumns()); }
    void DeselectAllColumns() { SelectOnly(Lines::Columns, 1, 0); }

    // ---- Appearance. A highlight wins over a selection, and that over the shading.

    /// The text of plain cells.
    TColor ColorText() const { return look_.normal.text; }
    void SetColorNormal(TColor color) { Store(look_.normal.text, color); }

    /// The backgrounds of plain and of shaded rows.
    TColor ColorBkgdNormal() const { return look_.normal.background; }
    TColor ColorBkgdShaded() const { return look_.shaded; }
    void SetRColorNormal(TColor color) { Store(look_.normal.background, color); }
    void SetRColorShaded(TColor color) { Store(look_.shaded, color); }

    /// The highlighted row and column.
    TColor ColorHigh() const { return look_.highlight.background; }
    TColor ColorHighText() const { return look_.highlight.text; }
    void SetColorHi(TColor color) { Store(look_.highlight.background, color); }
    void SetColorHiText(TColor color) { Store(look_.highlight.text, color); }

    /// Selected rows.
    TColor ColorSelectedRow() const { return look_.selectedRow.background; }
    TColor ColorSelectedRowText() const { return look_.selectedRow.text; }
    void SetColorSelectedRow(TColor color) { Store(look_.selectedRow.background, color); }
    void SetColorSelectedRowText(TColor color) { Store(look_.selectedRow.text, color); }

    /// Selected columns; white on black at first.
    TColor ColorSelectedCol() const { return look_.selectedColumn.background; }
    TColor ColorSelectedColText() const { return look_.selectedColumn.text; }
    void SetColorSelectedCol(TColor color) { Store(look_.selectedColumn.background, color); }
    void SetColorSelectedColText(TColor color) { Store(look_.selectedColumn.text, color); }

    /// Where a selected row crosses a selected column; white on black at first, too.
    TColor ColorSelectedBoth() const { return look_.selectedBoth.background; }
    TColor ColorSelectedBothText() const { return look_.selectedBoth.text; }
    void SetColorSelectedBoth(TColor color) { Store(look_.selectedBoth.background, color); }
    void SetColorSelectedBothText(TColor color) { Store(look_.selectedBoth.text, color); }

    /// So many rows are shaded, then as many are not; 0 shades none. At first 1.
    int RowColPattern() const { return look_.shadePattern; }
    void SetColPattern(int rows) { Store(look_.shadePattern, rows); }

    /// The highlighted row and column; 0 for none.
    int HighLightRow() const { return look_.highlightRow; }
    int HighLightColumn() const { return look_.highlightColumn; }
    void SetHighLightRow(int row) { Store(look_.highlightRow, row); }
    void SetHighLightColumn(int col) { Store(look_.highlightColumn, col); }

    /// Whether highlighted texts are bold.
    bool HighLightBold() const { return look_.highlightBold; }
    void SetHighLightBold(bool bold) { Store(look_.highlightBold, bold); }

    /// The row above which a line is drawn, to show where something would be inserted; 0 for none.
    int InterRowIndicatorPos() const { return indicatorRow_; }
    void SetInterRowIndi(int row);
    void SetInterRowIndicatorPos(int row) { SetInterRowIndi(row); }

    /// That line; at first red and 3 pixels wide.
    TColor InterRowIndicatorColor() const { return indicatorColor_; }
    int InterRowIndicatorWidth() const { return indicatorWidth_; }
    void SetInterRowColor(TColor color) { Store(indicatorColor_, color); }
    void SetInterRowWidth(int width) { Store(indicatorWidth_, width); }

    /// The width of columns. Setting it gives every column that width.
    int GetDefColWidth() const { return DefaultColWidth(); }
    void SetDefColWidth(int width);

    /// The height of the rows. Setting it also fits the header to the font. Like the rows, the header is
    /// never lower than a line of text in the font needs.
    int GetDefRowHeight() const { return DefaultRowHeight(); }
    void SetDefRowHeight(int height);

    /// The first grid column and the first row in view.
    int GetLeftCol() const { return LeftCol(); }
    int GetTopRow() const { return TopRow(); }

    // ---- XML files (docs/formats/report-list.md) and the clipboard

    /// A free text that is stored with the list.
    const std::string& Comment() const { return comment_; }
    void SetComment(std::string_view comment) { comment_ = comment; }

    /// Tells the list from others in the same file. Reading sets it, in lower case.
    const std::string& ID() const { return id_; }
    void SetID(std::string_view id) { id_ = id; }

    /// Write the list in the order shown, under `dataID` or, if that is empty, under `ID`. A failed write
    /// raises `EInOutError`; so does, before anything is written, a text that holds its own end tag.
    void WriteToXMLStream(TStream& stream, bool createHeader, std::string_view dataID) const;
    void WriteToOpenXMLFile(std::ostream& file, bool createHeader, std::string_view dataID) const;
    void SaveAsXMLFile(std::string_view fileName, std::string_view dataID) const;

    /// Read the next list with that id, or any if `dataID` is empty. False if there is none, which changes
    /// nothing, and if it is damaged or too large; what was read by then stays. Columns stay editable, and
    /// password columns stay masked.
    bool ReadFromXMLStream(TStream& stream, std::string_view dataID) { return ReadXml(stream, dataID); }
    bool ReadFromOpenXMLFile(std::istream& file, std::string_view dataID) { return ReadXml(file, dataID); }
    bool LoadFromXMLFile(std::string_view fileName, std::string_view dataID);

    /// Applies one element of a file. Returns 0 to go on, 1 at the end of the list and -1 for an error.
    int ProcessXmlTag(TRepListXmlTag tag, std::string_view attr, std::string_view value);

    /// Puts a block on the clipboard as text, with fields that tabs separate or blanks fill.
    void CopyToClipBoard(int colLo, int rowLo, int colHi, int rowHi, bool withNames, bool tabSeparated) const;

protected:
    void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
    void DrawOverlay() override;
    bool HighlightsSelection() const override { return false; }
    bool SelectCell(int col, int row) override;
    EditAccess AccessTo(int col, int row) const override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& value) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void FontChanged() override;

private:
    using Lines = replist::Model::Lines;

    enum SelectMode { kSelectNone, kSelectOne, kSelectMany };

    struct Behaviour {
        int rowSelectMode = kSelectOne;
        bool sortEnabled = true;
        bool autoAdvance = false;
        bool lastClickAscending = true;
        int shiftAnchor = 1;
        TPoint mouse;
    };

    template <class T>
    void Store(T& setting, T value) {
        setting = value;
        Invalidate();
        ChangedSetup();
    }

    void Reshape(const std::function<void()>& change);
    void FitHeaderToFont();
    void Select(Lines lines, int index, bool on);
    void SelectOnly(Lines lines, int first, int last);
    void AllowEditingOf(int col, int row);
    void SortByClick(int col);
    void ClickRow(TGridCoord cell, int x, TShiftState shift);
    void SelectByClick(int row, TShiftState shift);
    XmlWriter Xml(std::string_view dataID) const;
    bool ReadXml(TextSource source, std::string_view dataID);
    bool ResizeForFile(TRepListXmlTag tag, std::string_view count);

    replist::Model model_;
    replist::Look look_;
    Behaviour behaviour_;
    std::string comment_;
    std::string id_;
    int indicatorRow_ = 0;
    int indicatorWidth_ = 3;
    TColor indicatorColor_ = clRed;
    bool borderDoubleClicked_ = false;
    std::optional<int> headerHeightAsSet_;  // none: as the font needs, after SetDefRowHeight

    ORV_PUBLISH_BOX
    ORV_PUBLISH(bool, DefaultDrawing)
    ORV_PUBLISH(QColor, FixedColor)
    ORV_PUBLISH(orv::gridtypes::TGridOption, Options)
    ORV_PUBLISH(orv::gridtypes::TScrollStyle, ScrollBars)
    ORV_PUBLISH_VIA(int, NrOfColumns, SetNrCols)
    ORV_PUBLISH_VIA(int, NrOfRows, SetNrRows)
    ORV_PUBLISH_VIA(int, DefaultColWidth, SetDefColWidth)
    ORV_PUBLISH_VIA(int, DefaultRowHeight, SetDefRowHeight)
    ORV_PUBLISH(int, LeftCol)
    ORV_PUBLISH(int, TopRow)
    ORV_PUBLISH(int, RowSelectMode)
    ORV_PUBLISH(bool, SortEnabled)
    ORV_PUBLISH(bool, AutoAdvance)
    ORV_PUBLISH_VIA(int, RowColPattern, SetColPattern)
    ORV_PUBLISH_VIA(QColor, ColorText, SetColorNormal)
    ORV_PUBLISH_VIA(QColor, ColorBkgdNormal, SetRColorNormal)
    ORV_PUBLISH_VIA(QColor, ColorBkgdShaded, SetRColorShaded)
    ORV_PUBLISH_VIA(QColor, ColorHigh, SetColorHi)
    ORV_PUBLISH_VIA(QColor, ColorHighText, SetColorHiText)
    ORV_PUBLISH(QColor, ColorSelectedRow)
    ORV_PUBLISH(QColor, ColorSelectedRowText)
    ORV_PUBLISH(QColor, ColorSelectedCol)
    ORV_PUBLISH(QColor, ColorSelectedColText)
    ORV_PUBLISH(QColor, ColorSelectedBoth)
    ORV_PUBLISH(QColor, ColorSelectedBothText)
    ORV_PUBLISH(bool, HighLightBold)
    ORV_PUBLISH(int, HighLightRow)
    ORV_PUBLISH(int, HighLightColumn)
    ORV_PUBLISH_VIA(QColor, InterRowIndicatorColor, SetInterRowColor)
    ORV_PUBLISH_VIA(int, InterRowIndicatorWidth, SetInterRowWidth)
    ORV_PUBLISHED_END
};

}  // namespace orv
