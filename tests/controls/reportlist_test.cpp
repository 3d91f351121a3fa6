/*
 * Drives a text grid through calls, mouse and keyboard, and checks its stored texts, events,
 * pixels, clipboard text and XML. The list's own calls count columns and rows from 1, with row 0
 * as the header and column 0 as a hidden column, while cell rectangles, clicks and edit events
 * count columns from 0. A check column keeps its tick as a leading X in the raw text of a cell,
 * which the usual getter leaves out. The main fixture holds the texts c, A, e, b, d, so that one
 * short string shows both order and selection; the file tests begin with a default list.
 */
#include <orv/controls/replist.h>
#include <orv/gui/clipboard.h>

#include <gmock/gmock.h>

#include <QLineEdit>

#include <support/gui/forms.h>
#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>
#include <support/tempfolder.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

using namespace test;
using testing::ElementsAre;

// The first column from top to bottom, with a star behind each selected row.
std::string Shown(const TReportListView& list) {
    std::string text;
    // Rows are read in the order shown, so a sort changes the result although the stored order
    // stays the same.
    for (int row = 1; row <= list.NrOfRows(); ++row)
        text += list.GetElem(1, row) + (list.RowSelected(row) ? "*" : "");
    return text;
}

TEST(NewReportList, StartsWithFiveNamedColumnsAndFourPlainRows) {
    TReportListView list;
    // The grid counts the header as a row: four rows of data give a RowCount of 5.
    EXPECT_EQ(
        std::tuple(list.NrOfColumns(), list.NrOfRows(), list.RowCount(), list.FixedRows(), list.FixedCols()),
        std::tuple(5, 4, 5, 1, 0));
    EXPECT_EQ(list.Options(),
              (TGridOptions{goFixedVertLine, goFixedHorzLine, goColSizing, goRowSelect, goThumbTracking}));
    EXPECT_EQ(
        std::tuple(list.RowSelectMode(), list.SortEnabled(), list.AutoAdvance(), list.RowColPattern(),
                   list.HighLightBold(), list.HighLightRow(), list.HighLightColumn(), list.SuppressPaint()),
        std::tuple(1, true, false, 1, false, 0, 0, false));
    EXPECT_EQ(std::tuple(list.ColorText(), list.ColorBkgdNormal(), list.ColorBkgdShaded(), list.ColorHigh(),
                         list.ColorHighText(), list.ColorSelectedRow(), list.ColorSelectedRowText()),
              std::tuple(TColor{0x002000}, clWhite, TColor{0xF0E0D0}, TColor{0xCC9966}, clWhite,
                         TColor{0x94BAED}, TColor{0x800000}));
    EXPECT_EQ(std::tuple(list.ColorSelectedCol(), list.ColorSelectedColText(), list.ColorSelectedBoth(),
                         list.ColorSelectedBothText()),
              std::tuple(clBlack, clWhite, clBlack, clWhite));
    EXPECT_EQ(
        std::tuple(list.InterRowIndicatorPos(), list.InterRowIndicatorColor(), list.InterRowIndicatorWidth()),
        std::tuple(0, TColor{0x0000FF}, 3));
    EXPECT_EQ(list.Comment() + list.ID(), "");
    for (int col = 1; col <= 5; ++col) {
        EXPECT_EQ(list.GetColName(col), "C-" + std::to_string(col));
        EXPECT_FALSE(list.GetCheckedCol(col) || list.GetColumnEditable(col) || list.GetColumnIsPwd(col));
    }
    // Indexes outside the columns give an empty name rather than an error.
    EXPECT_EQ(list.GetColName(6) + list.GetColName(0), "");
    EXPECT_EQ(list.FirstSelectedRow() + list.NumSelectedColumns(), 0);
}

// Five rows: a letter, a check box, and an empty column.
class ReportList : public testing::Test {
protected:
    ReportList() {
        list_.SetBounds(0, 0, 400, 240);
        list_.SetNrCols(3);
        list_.SetNrRows(0);
        list_.SetCheckedCol(2, true);
        // AddRow returns the number of the new row, counted from 1, which SetElem takes directly.
        for (const char* name : {"c", "A", "e", "b", "d"}) list_.SetElem(1, list_.AddRow(), name);
        Show(list_);
    }

    // CellRect counts columns from 0, hence the minus one. Rows need no shift, since row 0 is the
    // header in both.
    TBitmap CellPicture(int col, int row) { return Crop(PictureOf(cells_), list_.CellRect(col - 1, row)); }
    // The point lies near the right end of the cell, beyond the short texts of the fixture, so it
    // reads the background and no ink.
    TColor Background(int col, int row) { return CellPicture(col, row).Canvas().Pixels(60, 20); }

    TReportListView list_;
    // Must stay below list_: members are initialised in the order of their declaration, and this
    // reference is taken from the finished list.
    QWidget& cells_ = CellsOf(list_);
};

TEST_F(ReportList, KeepsTheStateOfABoxApartFromItsText) {
    list_.SetElem(3, 1, "12.5");
    list_.SetCheckedCol(3, true);
    EXPECT_FALSE(list_.GetElemChecked(3, 1));
    EXPECT_EQ(list_.GetAsNumber(3, 1), 12.5);
    list_.SetElemChecked(3, 1, true);
    // The raw text is now "X12.5", which is no number, while GetElem would still give "12.5".
    EXPECT_THROW(list_.GetAsNumber(3, 1), EORVDStructError) << "the box is read as part of the number";
    list_.SetElem(3, 1, "new");
    list_.SetElemChecked(3, 2, true);
    // Column 1 has no check boxes, so this call changes nothing; the text stays "A" with no X in
    // front.
    list_.SetElemChecked(1, 2, true);
    EXPECT_TRUE(list_.GetElemChecked(3, 1) && list_.GetElemChecked(3, 2));
    EXPECT_EQ(list_.GetElem(3, 1) + list_.GetElem(3, 2) + list_.GetElem(1, 2), "newA");
    list_.SetCheckedCol(3, false);
    // When the boxes go, the X goes with them and the bare text remains.
    EXPECT_EQ(list_.GetElem(3, 1), "new");
}

TEST_F(ReportList, FindsTheLastColumnOfAName) {
    list_.SetColName(1, "Name");
    list_.SetColName(2, "Nation");
    // With true, the beginning of a name is enough and case does not count. "na" fits both Name
    // and Nation, and the later column wins.
    EXPECT_EQ(list_.ColumnIndex("na", true), 2);
    EXPECT_EQ(list_.ColumnIndex("NAME", false), 1);
    // An empty text would be the beginning of any name, so it is treated as not found.
    EXPECT_EQ(list_.ColumnIndex("", true), -1);
}

TEST_F(ReportList, MarksStayWithTheirRows) {
    // The grid keeps one row below the header even when the list is empty: no rows and one row
    // both give a RowCount of 2. The handler checks this in the middle of each reported change,
    // not just at the end.
    list_.OnChange = [&](TObject&) { EXPECT_EQ(list_.RowCount(), std::max(list_.NrOfRows(), 1) + 1); };
    list_.SetRowSelect(1, true);
    list_.Sort(1, true);
    // The mark was set on "c" in row 1 and moves with it to row 3. Upper and lower case sort
    // together, so "A" comes before "b".
    EXPECT_EQ(Shown(list_), "Abc*de");
    EXPECT_GT(CountPixels(CellPicture(1, 0), clWhite), 0) << "the triangle";
    // Row 0 is no place to insert, so 0 comes back and no row is added.
    EXPECT_EQ(list_.InsertRow(0), 0);
    EXPECT_EQ(CountPixels(CellPicture(1, 0), clWhite), 0) << "inserting, even nothing, forgets the sort";
    list_.SetElem(1, list_.InsertRow(2), "x");
    // A position past the end appends. The rows are now A, x, b, c, d, e, y, and removing the
    // first leaves "c" in row 3, still marked.
    list_.SetElem(1, list_.InsertRow(99), "y");
    list_.RemoveRow(1);
    EXPECT_EQ(Shown(list_), "xbc*dey");
    EXPECT_EQ(list_.FirstSelectedRow(), 3);
    while (list_.NrOfRows() > 0) list_.RemoveRow(1);
    list_.AddRow();
    EXPECT_EQ(Shown(list_), "");

    list_.SetElem(1, 1, "gone");
    list_.SelectAllRows();
    list_.SetNrRows(0);
    // With no rows, the blank row on the screen is not part of the list. Text and ticks sent to it
    // are dropped and must not turn up in the next row added.
    list_.SetElem(1, 1, "outside");
    list_.SetElemChecked(2, 1, true);
    list_.AddRow();
    EXPECT_EQ(Shown(list_), "");
    EXPECT_FALSE(list_.GetElemChecked(2, 1));
}

TEST_F(ReportList, ARowAddedToAnEmptyListStartsEmpty) {
    const std::function<void()> emptyings[] = {[&] { list_.RemoveRow(1); }, [&] { list_.SetNrRows(0); }};
    for (const auto& empty : emptyings) {
        list_.SetNrRows(1);
        list_.SetElem(1, 1, "old");
        list_.SetRowSelect(1, true);
        empty();
        // Filling an empty list has no cell to reach. Were the blank row filled, its text and the
        // tick from the leading X would appear in the row added next.
        list_.Fill("Xfilled");
        EXPECT_EQ(list_.AddRow(), 1);
        EXPECT_EQ(Shown(list_), "");
        EXPECT_FALSE(list_.GetElemChecked(2, 1));
    }
}

TEST_F(ReportList, FillsEveryCellAndAnEmptyTextClearsAll) {
    list_.Sort(1, false);
    list_.SetRowSelect(2, true);
    list_.SetColSelect(1, true);
    list_.Fill("Xab");
    // The hidden column 0 and the plain column 1 keep "Xab" whole, while the check column 2 reads
    // the X as a tick and returns "ab".
    EXPECT_EQ(list_.GetElem(0, 5) + list_.GetElem(1, 5) + list_.GetElem(2, 5), "XabXabab");
    EXPECT_TRUE(list_.GetElemChecked(2, 1));
    // Filling with a text keeps the one selected row and the one selected column.
    EXPECT_EQ(list_.NumSelectedRows() + list_.NumSelectedColumns(), 2);

    list_.Fill("");
    EXPECT_EQ(Shown(list_), "");
    EXPECT_EQ(list_.NumSelectedColumns(), 0);
    // If the descending order had outlived the clearing, these letters would be stored through it
    // and UnSort would shuffle them.
    for (int row = 1; row <= 5; ++row) list_.SetElem(1, row, std::string(1, 'a' + row - 1));
    list_.UnSort();
    EXPECT_EQ(Shown(list_), "abcde") << "the order is back to the stored one";
}

TEST_F(ReportList, EachKindOfChangeFiresItsOwnEvents) {
    // Counts of content, setup and selection events, in this order.
    std::array<int, 3> fired{};
    list_.OnChange = [&](TObject&) { ++fired[0]; };
    list_.OnChangeSetup = [&](TObject&) { ++fired[1]; };
    list_.OnSelectedChange = [&](TObject&) { ++fired[2]; };
    list_.SetComment("kept");
    list_.SetID("id");
    const struct {
        const char* what;
        std::function<void()> change;
        bool contents;
        int setup;
        int selection;
    } cases[] = {
        {"a name", [&] { list_.SetColName(1, "n"); }, true, 0, 0},
        {"check boxes", [&] { list_.SetCheckedCol(3, true); }, true, 0, 0},
        {"the same check boxes", [&] { list_.SetCheckedCol(3, true); }, false, 0, 0},
        {"editable and password",
         [&] {
             list_.SetColumnEditable(1, true);
             list_.SetColumnIsPwd(1, true);
         },
         false, 0, 0},
        {"a colour", [&] { list_.SetColorHi(clRed); }, false, 1, 0},
        {"the same colour", [&] { list_.SetColorHi(clRed); }, false, 1, 0},
        {"the highlighted row", [&] { list_.SetHighLightRow(2); }, false, 1, 0},
        {"the indicator's row", [&] { list_.SetInterRowIndi(2); }, false, 0, 0},
        {"the indicator's width", [&] { list_.SetInterRowWidth(2); }, false, 1, 0},
        {"the width of no column", [&] { list_.SetColWidths(9, 10); }, false, 1, 0},
        {"expanding no column", [&] { list_.ExpandColWidth(0); }, false, 1, 0},
        {"the default width", [&] { list_.SetDefColWidth(70); }, false, 1, 0},
        {"inserting a row", [&] { list_.InsertRow(2); }, true, 1, 0},
        {"inserting nothing", [&] { list_.InsertRow(0); }, false, 0, 0},
        {"removing a row", [&] { list_.RemoveRow(2); }, true, 1, 0},
        {"removing nothing", [&] { list_.RemoveRow(6); }, false, 0, 0},
        {"selecting all rows", [&] { list_.SelectAllRows(); }, true, 0, 1},
        {"selecting no row", [&] { list_.SetRowSelect(6, true); }, false, 0, 0},
        {"a mode below 0", [&] { list_.SetRowSelectMode(-1); }, true, 0, 1},
        {"clearing", [&] { list_.Clear(); }, false, 0, 0},
    };
    // The cases build on one another. Row 6 lies outside the list because the row inserted earlier
    // has been removed again, and the mode below 0 starts with all rows selected.
    for (const auto& [what, change, contents, setup, selection] : cases) {
        fired = {};
        change();
        // Content changes may be reported more than once, so the test asks whether any came. Setup
        // and selection events must match in number.
        EXPECT_EQ(fired[0] > 0, contents) << what;
        EXPECT_EQ(fired[1], setup) << what;
        EXPECT_EQ(fired[2], selection) << what;
    }
    // The mode of -1 was raised to 0.
    EXPECT_EQ(list_.RowSelectMode(), 0);
    // Clear resets names, check boxes and the editable and password marks, but keeps the comment,
    // the id, the three columns and the five rows.
    EXPECT_EQ(list_.Comment() + list_.ID() + list_.GetColName(1), "keptidC-1");
    EXPECT_EQ(list_.NrOfColumns() * 10 + list_.NrOfRows(), 35);
    EXPECT_FALSE(list_.GetCheckedCol(2) || list_.GetColumnEditable(1) || list_.GetColumnIsPwd(1));

    list_.SetNrRows(1);
    fired = {};
    list_.RemoveRow(1);
    EXPECT_EQ(list_.NrOfRows(), 0);
    // RowCount is 2 before and after, since the blank row takes the place of the removed one.
    EXPECT_EQ(fired[1], 0) << "removing the only row leaves the layout as it was";
}

TEST_F(ReportList, FitsAColumnToItsTextsAndItsName) {
    const TCanvas& canvas = list_.Canvas();
    // The sort puts a triangle into the header of column 1, and fitting that column to its name
    // has to leave room for it.
    list_.Sort(1, true);
    list_.SetElem(3, 2, "some text");
    const struct {
        int col;
        bool withName;
        int extra;
        int width;
    } cases[] = {
        {2, false, 0, 18},
        {2, false, 5, 23},
        {3, false, -100, 4},
        {3, false, 0, canvas.TextWidth("some text") + 6},
        {1, true, 0, canvas.TextWidth("C-1") + 13 + 6},
    };
    // Texts get 6 pixels on top of their width, 3 for each side. A column of boxes without texts
    // takes 18, so an extra of 5 gives 23, and an extra of -100 stops at the minimum of 4.
    for (const auto& [col, withName, extra, width] : cases) {
        list_.AutoColWidth(col, withName, extra);
        EXPECT_EQ(list_.GetColWidths(col), width) << col << withName << extra;
    }
    // Column 1 alone is wider than the 400 pixels of the list. No room is left to expand into, and
    // column 2 ends at its lower limit of 16.
    list_.SetColWidths(1, 500);
    list_.ExpandColWidth(2);
    EXPECT_EQ(list_.GetColWidths(2), 16);
}

TEST_F(ReportList, NewColumnsStartAfreshAtTheWidthOfTheLast) {
    list_.SetColName(2, "dropped");
    list_.SetColWidths(1, 90);
    // Going down to no columns drops the names and the check boxes, but the width of 90 is handed
    // on to the columns added afterwards.
    list_.SetNrCols(0);
    list_.SetNrCols(3);
    EXPECT_EQ(list_.GetColName(2), "C-2");
    EXPECT_FALSE(list_.GetCheckedCol(2));
    EXPECT_EQ(list_.GetColWidths(3), 90);
    // A count that is too large must throw before anything changes, so the three columns are still
    // there.
    EXPECT_THROW(list_.SetNrCols(INT_MAX), EORVRepListError);
    EXPECT_EQ(list_.NrOfColumns(), 3);
    list_.ExpandColWidth(2);
    // The column takes what its two neighbours of 90 leave of the 400 pixels, less 8: 212.
    EXPECT_EQ(list_.GetColWidths(2), 400 - 180 - 8);
}

TEST_F(ReportList, ACopyShowsTheSameAndLivesItsOwnLife) {
    std::vector<TObject*> senders;
    list_.Sort(1, false);
    list_.SetRowSelect(2, true);
    list_.SetElem(0, 1, "hidden");
    list_.SetRowSelectMode(2);
    list_.SetColorHi(clLime);
    list_.SetComment("own");
    list_.SetInterRowWidth(7);
    list_.OnChange = [&](TObject& sender) { senders.push_back(&sender); };
    TReportListView copy;
    // The copy takes texts in the order shown, marks, check columns, mode and colours. The
    // comment, the indicator's width and the hidden column 0 stay behind.
    list_.AssignTo(copy);
    EXPECT_EQ(copy.RowSelectMode(), 2);
    EXPECT_EQ(copy.ColorHigh(), clLime);
    EXPECT_EQ(copy.Comment(), "");
    EXPECT_EQ(copy.InterRowIndicatorWidth(), 3);
    EXPECT_EQ(Shown(copy), "ed*cbA");
    EXPECT_TRUE(copy.GetCheckedCol(2));
    EXPECT_EQ(copy.GetElem(0, 1), "");
    EXPECT_EQ(copy.RowCount(), 6);
    copy.SetElem(1, 1, "z");
    // The handler comes along, but reports the copy as the sender. A single entry also shows that
    // copying itself did not call it.
    EXPECT_THAT(senders, ElementsAre(static_cast<TObject*>(&copy)));
    copy.Clear();
    EXPECT_EQ(Shown(copy) + Shown(list_), "ed*cbA");
}

TEST_F(ReportList, AHeaderClickSortsByTurnsAndTheFocusFollows) {
    ClickCell(list_, 0, 2);
    ClickCell(list_, 0, 0);
    // The first click on a header sorts downwards and the next one upwards. Mark and focus follow
    // "A" to row 5 and then to row 1.
    EXPECT_EQ(Shown(list_), "edcbA*");
    EXPECT_EQ(list_.Row(), 5);
    const TBitmap descending = CellPicture(1, 0);
    ClickCell(list_, 0, 0);
    EXPECT_EQ(Shown(list_), "A*bcde");
    EXPECT_EQ(list_.Row(), 1);
    const TBitmap ascending = CellPicture(1, 0);
    // The flat side of the triangle: grey above it when it points down, white below it when it points up.
    const auto flatSide = [&](const TBitmap& header, TColor color, bool below) {
        // The crop starts right of the column's name, so the letters do not count as part of the
        // triangle.
        const TBitmap mark =
            Crop(header, {list_.Canvas().TextWidth("C-1") + 5, 0, header.Width(), header.Height()});
        const TRect bounds = BoundsOf(mark, color);
        const int y = below ? bounds.Bottom - 1 : bounds.Top;
        return CountPixels(Crop(mark, {0, y, mark.Width(), y + 1}), color);
    };
    EXPECT_GE(flatSide(descending, clGray, false), 7);
    EXPECT_GE(flatSide(ascending, clWhite, true), 7);
    EXPECT_LT(flatSide(ascending, clGray, false), 7);

    // A click this close to the column's border must not sort, nor may one on the header once
    // sorting is switched off. Either would turn the rising order round.
    Click(cells_, {61, 10});
    list_.SetSortEnabled(false);
    ClickCell(list_, 0, 0);
    EXPECT_EQ(Shown(list_), "A*bcde");
    list_.UnSort();
    // UnSort restores the stored order and keeps the mark on "A".
    EXPECT_EQ(Shown(list_), "cA*ebd");
    EXPECT_EQ(CountPixels(CellPicture(1, 0), clWhite), 0) << "the triangle is gone";
}

TEST_F(ReportList, ADoubleClickOnABorderFitsTheColumnAndDoesNotSort) {
    list_.SetElem(1, 3, "a text wider than its column");
    // The point lies on the border between columns 1 and 2, and the widest text decides the new
    // width. "c" still in row 1 shows that neither press was taken as a click on the header.
    DoubleClick(cells_, {67, 10});
    EXPECT_EQ(list_.GetColWidths(1), list_.Canvas().TextWidth(list_.GetElem(1, 3)) + 6);
    EXPECT_EQ(list_.GetElem(1, 1), "c");

    list_.SetRowSelectMode(2);
    list_.SetRowSelect(1, true);
    // Column 3 is empty and shrinks under the mouse, which is then no longer over a cell. That
    // must not count as a click beside the rows, which would drop the selection.
    DoubleClick(cells_, {list_.GridWidth() + 2, 10});
    EXPECT_LT(list_.GetColWidths(3), 40);
    EXPECT_TRUE(list_.RowSelected(1)) << "the mouse ends up beside the cells";
}

TEST_F(ReportList, ClicksSelectByTheMode) {
    const struct {
        int mode;
        int row;
        Qt::KeyboardModifiers keys;
        const char* shown;
    } steps[] = {
        {1, 3, {}, "cAe*bd"},
        {1, 5, Qt::ControlModifier, "cAebd*"},
        {2, 2, {}, "cA*ebd"},
        {2, 5, Qt::ShiftModifier, "cA*e*b*d*"},
        {2, 1, Qt::ShiftModifier, "c*A*ebd"},
        {2, 4, Qt::ControlModifier, "c*A*eb*d"},
        {2, 1, Qt::ControlModifier, "cA*eb*d"},
        {2, 2, Qt::ShiftModifier, "c*A*ebd"},
        {0, 3, {}, "cAebd"},
    };
    int reports = 0;
    list_.OnSelectedChange = [&](TObject&) { ++reports; };
    // The steps follow on from one another. In mode 1, Ctrl still leaves one row selected. In mode
    // 2, Shift selects from the last row clicked without Shift: after row 2, Shift on 5 gives 2 to
    // 5 and Shift on 1 gives 1 to 2. A Ctrl click moves that starting row even when it deselects,
    // so after Ctrl on 1, Shift on 2 gives 1 to 2.
    for (const auto& [mode, row, keys, shown] : steps) {
        if (mode != list_.RowSelectMode()) list_.SetRowSelectMode(mode);
        // Reset after the mode is set, because changing the mode can report a selection change of
        // its own.
        reports = 0;
        ClickCell(list_, 0, row, Qt::LeftButton, keys);
        EXPECT_EQ(Shown(list_), shown);
        EXPECT_EQ(reports, mode == 0 ? 0 : 1);
    }
    PressKey(list_, Qt::Key_End);
    EXPECT_EQ(Shown(list_), "cAebd*") << "keys select in every mode";
    list_.SetRowSelectMode(5);
    Click(cells_, {50, 200});
    EXPECT_EQ(list_.NumSelectedRows(), 0) << "a click below the rows";
}

TEST_F(ReportList, ClicksOnALastRowThatIsCutOffKeepItSelected) {
    list_.SetRowSelectMode(2);
    list_.SetHeight(145);
    int opened = 0;
    list_.OnDblClick = [&](TObject&) { opened = list_.FirstSelectedRow(); };
    // The first press brings the cut-off row fully into view, which moves the rows under a mouse
    // that stays put. The second press must still count for row 5.
    DoubleClick(cells_, {30, 135});
    EXPECT_EQ(list_.TopRow(), 2);
    EXPECT_EQ(Shown(list_), "cAebd*");
    EXPECT_EQ(opened, 5);
}

TEST_F(ReportList, AnEmptyListShowsNoSelectedRow) {
    list_.SetNrRows(0);
    // The blank row below the header is not a row of the list, so it is painted in the plain
    // background, not in the selection colour.
    EXPECT_EQ(Background(1, 1), clWhite);
}

TEST_F(ReportList, AClickOnABoxTogglesIt) {
    std::vector<std::tuple<bool, int, int>> toggles;
    list_.OnCheckedChange = [&](TObject&, bool state, int col, int row) {
        toggles.emplace_back(state, col, row);
    };
    const TRect cell = list_.CellRect(1, 3);
    // Four clicks give three toggles, so one of these points misses the box. The handler is told
    // column 2, counted from 1, although CellRect was asked for column 1.
    for (const int x : {10, 20, 17, 5}) Click(cells_, {cell.Left + x, cell.Top + 9});
    EXPECT_THAT(toggles,
                ElementsAre(std::tuple(true, 2, 3), std::tuple(false, 2, 3), std::tuple(true, 2, 3)));
    EXPECT_TRUE(list_.GetElemChecked(2, 3));
    // The clicks also selected the row, so the tick is drawn in the text colour of a selected row.
    EXPECT_EQ(BoundsOf(CellPicture(2, 3), list_.ColorSelectedRowText()), (TRect{6, 6, 13, 13}));
    list_.SetHighLightRow(3);
    const TBitmap box = Crop(CellPicture(2, 3), {4, 4, 15, 15});
    EXPECT_GT(CountPixels(box, list_.ColorSelectedRowText()), 10) << "a highlight leaves the tick alone";
    EXPECT_EQ(CountPixels(box, list_.ColorHighText()), 0);
}

TEST_F(ReportList, EditsOnlyEditableColumnsAndAdvances) {
    list_.SetColumnEditable(3, true);
    list_.SetAutoAdvance(true);
    ClickCell(list_, 0, 1);
    Type(list_, "no");
    // Grid column 2 is column 3 of the list, the editable one. What was typed in column 1 before
    // is discarded.
    ClickCell(list_, 2, 1);
    for (const char* text : {"one", "two"}) {
        Type(list_, text);
        // Return stores the text and, with auto advance, moves down a row. "one" lands in row 1,
        // "two" in row 2, and row 3 ends up selected.
        PressKey(list_, Qt::Key_Return);
    }
    EXPECT_EQ(list_.GetElem(3, 1) + list_.GetElem(3, 2), "onetwo");
    EXPECT_EQ(Shown(list_), "cAe*bd");

    Type(list_, "three");
    // The open editor is on row 3, which becomes row 2. The text has to be stored there and not in
    // the row that takes its old number.
    list_.RemoveRow(1);
    EXPECT_EQ(list_.GetElem(3, 2), "three") << "an open edit stays with its row";
}

TEST_F(ReportList, TheEditorOpensOnTheStoredTextAndReportsGridColumns) {
    std::vector<std::string> events;
    list_.OnGetEditText = [&](TObject&, int col, int row, std::string& value) {
        // The handler gets the raw text, so a ticked "tea" arrives as "Xtea", with the column
        // counted from 0.
        events.push_back("get " + std::to_string(col) + std::to_string(row) + value);
        value = " milk";
    };
    list_.OnSetEditText = [&](TObject&, int col, int row, const std::string& value) {
        events.push_back("set " + std::to_string(col) + std::to_string(row) + value);
    };
    list_.SetColumnEditable(2, true);
    list_.SetElem(2, 3, "tea");
    list_.SetElemChecked(2, 3, true);
    ClickCell(list_, 1, 3);
    PressKey(list_, Qt::Key_F2);
    ASSERT_TRUE(list_.EditorMode());
    EXPECT_EQ(list_.findChild<QLineEdit*>()->text(), " milk");
    PressKey(list_, Qt::Key_End);
    Type(list_, "s");
    PressKey(list_, Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre("get 13Xtea", "set 13 milks"));
    // The first character of the raw text is the state of the box. The space in " milks" means no
    // tick, so the box is cleared and "milks" remains as the text.
    EXPECT_EQ(list_.GetElem(2, 3), "milks");
    EXPECT_FALSE(list_.GetElemChecked(2, 3));
}

TEST_F(ReportList, AHighlightCanBeBoldAndADisabledListIsGrey) {
    for (const int row : {2, 4}) list_.SetElem(1, row, "WWWW");
    list_.SetHighLightRow(2);
    // The highlighted text becomes pure black, a colour the other rows do not use, so counting
    // black pixels measures this row's letters alone.
    list_.SetColorHiText(clBlack);
    const auto ink = [&](int row, TColor color) { return CountPixels(CellPicture(1, row), color); };
    const int plain = ink(2, clBlack);
    list_.SetHighLightBold(true);
    EXPECT_GT(ink(2, clBlack), plain + 10);
    EXPECT_EQ(ink(4, clBlack), 0);

    EXPECT_GT(ink(4, list_.ColorText()), 0);
    list_.setEnabled(false);
    EXPECT_EQ(ink(4, list_.ColorText()), 0);
    EXPECT_GT(ink(4, ColorToRGB(clInactiveCaption)), 0);
}

TEST_F(ReportList, ShowsTheHostWhereTheTextOfACellGoes) {
    std::map<std::pair<int, int>, TRect> drawn;
    list_.OnDrawCell = [&](TObject&, int col, int row, const TRect& rect, TGridDrawState) {
        drawn[{col, row}] = rect;
    };
    list_.Invalidate();
    PictureOf(cells_);
    for (const auto& [col, row] : {std::pair(0, 0), std::pair(2, 3)}) {
        const TRect cell = list_.CellRect(col, row);
        // The handler is given the cell less 3 pixels on the left and right and 2 at the top.
        // Columns and rows count from 0, so (0, 0) is the first header.
        EXPECT_EQ(drawn[std::pair(col, row)],
                  (TRect{cell.Left + 3, cell.Top + 2, cell.Right - 3, cell.Bottom}));
    }
}

TEST_F(ReportList, HighlightBeatsSelectionAndThatTheShading) {
    list_.SetRowColPattern(2);
    list_.SetColorSelectedCol(clLime);
    list_.SetColorSelectedBoth(clAqua);
    list_.SetColSelect(3, true);
    list_.SetRowSelect(4, true);
    // Selecting a row from the program adds to the selection even in mode 1, where a click would
    // replace it: row 4 is still expected in its selection colour below.
    list_.SetRowSelect(5, true);
    list_.SetHighLightRow(5);
    // Each pair is a column and a row. Row 2 is shaded and row 3 is not. Row 4 shows the colour of
    // a selected row, or aqua where it crosses the selected column 3. Row 5 is selected as well,
    // but its highlight wins even in that column.
    const std::pair<TPoint, TColor> cases[] = {{{1, 2}, 0xF0E0D0}, {{1, 3}, clWhite}, {{1, 4}, 0x94BAED},
                                               {{3, 3}, clLime},   {{3, 4}, clAqua},  {{3, 5}, 0xCC9966}};
    for (const auto& [cell, color] : cases) EXPECT_EQ(Background(cell.X, cell.Y), color) << cell.X << cell.Y;
}

// The strongest contrast between a pixel of the cell and its background.
double InkContrast(const TBitmap& cell, TColor background) {
    return Contrast(Ink(cell, background), background);
}

TEST_F(ReportList, ASelectedColumnCanBeReadAtTheStartColours) {
    // Row 1 holds the grid's focus frame, which is not the text.
    list_.SetElem(1, 2, "Wm");
    list_.SetElem(1, 3, "Wm");
    list_.SetColSelect(1, true);
    list_.SetColSelect(2, true);
    list_.SetElemChecked(2, 2, true);
    list_.SetElemChecked(2, 3, true);
    list_.SetRowSelect(3, true);
    // Row 2 is crossed by the selected columns alone, while row 3 is selected too, so both pairs
    // of colours are tested, for letters and for ticks.
    for (const int row : {2, 3}) {
        EXPECT_GE(InkContrast(CellPicture(1, row), Background(1, row)), 4.5) << row;
        EXPECT_GE(InkContrast(Crop(CellPicture(2, row), {5, 5, 14, 14}), Background(2, row)), 4.5)
            << "the tick in row " << row;
    }
    // Colours that a program sets keep their values, and text on them is drawn in a shade that reads.
    list_.SetColorSelectedColText(clBlack);
    list_.SetColorSelectedBothText(clBlack);
    // The getter returns the black that was set, although black text on this black background is
    // painted in another shade.
    EXPECT_EQ(list_.ColorSelectedColText(), clBlack);
    for (const int row : {2, 3}) {
        EXPECT_EQ(Background(1, row), clBlack) << row;
        EXPECT_GE(InkContrast(CellPicture(1, row), Background(1, row)), 4.5) << row;
        EXPECT_GE(InkContrast(Crop(CellPicture(2, row), {5, 5, 14, 14}), Background(2, row)), 4.5)
            << "the tick in row " << row;
    }
}

TEST_F(ReportList, CutsATextThatIsTooWide) {
    const TCanvas& canvas = list_.Canvas();
    // Each letter takes two bytes in UTF-8, so a cut made by bytes could split one.
    const std::string text = "ääääääääääääääääääää";
    // A text that fits exactly is left whole.
    EXPECT_EQ(replist::Shortened(canvas, text, canvas.TextWidth(text)), text);
    EXPECT_EQ(replist::Shortened(canvas, text, canvas.TextWidth(text) / 2), "äääääää...");
    // Even without any room, one letter stays in front of the dots.
    EXPECT_EQ(replist::Shortened(canvas, text, -6), "ä...");
}

TEST_F(ReportList, DrawsTheIndicatorAboveItsRow) {
    list_.SetInterRowIndicatorPos(3);
    for (const bool lowHeader : {false, true}) {
        if (lowHeader) list_.SetDefaultRowHeight(30);
        // The indicator's starting colour 0x0000FF is red, as the lowest byte of a colour holds
        // red. It is the sole pure red in the picture, so the bounds of red are those of the line.
        const TRect line = BoundsOf(PictureOf(cells_), clRed);
        EXPECT_EQ(line.Top, list_.CellRect(0, 3).Top);
        EXPECT_EQ(line.Height(), 3);
    }
    // Row 3 is now scrolled out above, and the line goes with it instead of sticking to the first
    // row in view.
    list_.SetTopRow(4);
    EXPECT_EQ(CountPixels(PictureOf(cells_), clRed), 0);
}

TEST_F(ReportList, APasswordShowsNowhere) {
    // Without shading, rows 2 and 3 have the same background, so their cells can differ in nothing
    // but their text.
    list_.SetRowColPattern(0);
    for (const int col : {1, 2}) list_.SetColumnIsPwd(col, true);
    list_.SetColumnEditable(1, true);
    list_.SetElem(1, 2, "a long secret");
    list_.SetElemChecked(2, 3, true);
    TStringStream stream;
    list_.WriteToXMLStream(stream, false, "");
    stream.SetPosition(0);
    // The password marks have to survive the way through XML. Were they lost, the checks below
    // would find the text in the open.
    ASSERT_TRUE(list_.ReadFromXMLStream(stream, ""));

    // A long secret and the single letter "e" look alike, so not even the length shows.
    EXPECT_EQ(CountDifferences(CellPicture(1, 2), CellPicture(1, 3)), 0);
    const auto tickPixels = [&](int row) {
        return CountPixels(Crop(CellPicture(2, row), {4, 4, 15, 15}), 0x002000);
    };
    // The password mark hides text but not the box: the tick in row 3 is visible.
    EXPECT_EQ(tickPixels(2), 0);
    EXPECT_GT(tickPixels(3), 10);

    list_.CopyToClipBoard(1, 2, 2, 2, false, false);
    // Column 2 is empty in this row and still gives six stars, so an empty password looks like any
    // other.
    EXPECT_EQ(Clipboard().AsText(), "****** ******  \n");
    DoubleClick(cells_, MiddleOf(list_, 0, 2));
    ASSERT_TRUE(list_.EditorMode());
    EXPECT_FALSE(list_.findChild<QLineEdit*>()->displayText().contains("secret"));
}

TEST_F(ReportList, CtrlCPutsTheSelectedRowsOnTheClipboard) {
    list_.SetColumnIsPwd(3, true);
    list_.SetElem(3, 4, "secret");
    list_.SetElemChecked(2, 4, true);
    list_.SetRowSelectMode(2);
    ClickCell(list_, 0, 4);
    ClickCell(list_, 0, 1, Qt::LeftButton, Qt::ControlModifier);
    PressKey(list_, Qt::Key_C, Qt::ControlModifier);
    // Rows are copied from top to bottom, not in the order of the clicks. Ticks are left out, and
    // the password column gives six stars even in row 1, where it is empty.
    EXPECT_EQ(Clipboard().AsText(), "c\t\t******\nb\t\t******\n");

    list_.SetRowSelectMode(0);
    ClickCell(list_, 0, 3);
    PressKey(list_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().AsText(), "e\t\t******\n") << "the focused row, if none is selected";

    list_.SetColumnEditable(1, true);
    ClickCell(list_, 0, 2);
    PressKey(list_, Qt::Key_F2);
    // While a cell is being edited, the key belongs to the editor, which must come before the
    // copying of rows.
    PressKey(list_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().AsText(), "A") << "the cell editor copies its own text";
}

TEST_F(ReportList, PropertiesSurviveAForm) {
    ExpectPropertiesSurviveAForm<TReportListView>();
}

// The exact bytes a saved list must have, line ends included. Rows stand in the order shown, cells
// that are empty and not ticked are left out, and a tick is the presence of the attribute,
// whatever its value. The comment's "<" is written as it is.
constexpr std::string_view kStaff =
    "<?xml version=\"1.0\"?>\r\n"
    "\r\n"
    "<!-- TReportListView / Orvelle -->\r\n"
    "<replist sig=\"Velkarist\" vers=\"6.0\" id=\"set1\">\r\n"
    "<comment>x < y</comment>\r\n"
    "<numcols>2</numcols>\r\n"
    "<numrows>2</numrows>\r\n"
    "<colname ix=\"1\">Name</colname>\r\n"
    "<colname ix=\"2\">OK</colname>\r\n"
    "<checkedcolumn ix=\"2\" />\r\n"
    "<cell ix=\"1\" iy=\"1\">Ann</cell>\r\n"
    "<cell ix=\"2\" iy=\"1\" checked=\"\"></cell>\r\n"
    "<cell ix=\"0\" iy=\"2\">key</cell>\r\n"
    "<cell ix=\"1\" iy=\"2\">Bob</cell>\r\n"
    "</replist>\r\n";

class ReportListFile : public testing::Test {
protected:
    // Without an id, a list is accepted whatever its own id is.
    bool Read(std::string_view text, std::string_view id = {}) {
        TStringStream stream{std::string(text)};
        return list_.ReadFromXMLStream(stream, id);
    }

    std::string Written() {
        TStringStream stream;
        // With an empty id, the list's own id is written.
        list_.WriteToXMLStream(stream, true, "");
        return stream.DataString();
    }

    TReportListView list_;
};

TEST_F(ReportListFile, IsWrittenByteForByteInTheOrderShownAndReadBack) {
    list_.SetNrCols(2);
    list_.SetNrRows(2);
    list_.SetComment("x < y");
    list_.SetColName(1, "Name");
    list_.SetColName(2, "OK");
    list_.SetCheckedCol(2, true);
    list_.SetElem(0, 1, "key");
    list_.SetElem(1, 1, "Bob");
    list_.SetElem(1, 2, "Ann");
    // Setting an unticked box to false leaves no trace in the file: Bob's row has no cell for
    // column 2.
    list_.SetElemChecked(2, 1, false);
    list_.SetElemChecked(2, 2, true);
    // Stored order is Bob, Ann; sorted it is Ann, Bob. The hidden "key" must move to row 2
    // together with Bob.
    list_.Sort(1, true);
    const TempFolder folder;
    list_.SaveAsXMLFile(folder.Path("staff.xml"), "set1");
    EXPECT_EQ(folder.Read("staff.xml"), kStaff);

    list_.Clear();
    // A wrong check column and surplus rows are set up on purpose, so that loading has to replace
    // the old state and not add to it.
    list_.SetCheckedCol(1, true);
    list_.SetNrRows(9);
    EXPECT_FALSE(list_.LoadFromXMLFile(folder.Path("missing.xml"), ""));
    // Ids are compared without regard to case, and the list still writes "set1" afterwards, not
    // the spelling asked for.
    EXPECT_TRUE(list_.LoadFromXMLFile(folder.Path("staff.xml"), "SET1"));
    EXPECT_EQ(Written(), kStaff);
}

TEST_F(ReportListFile, DamageGivesFalse) {
    const std::string root = "<replist sig=\"Velkarist\" id=\"Other\">\r\n";
    EXPECT_TRUE(Read(kStaff));
    EXPECT_FALSE(Read(kStaff, "other"));
    // A list whose id does not match is passed over, and what was loaded before stays as it was.
    EXPECT_EQ(Written(), kStaff);
    for (const char* body :
         {"<numrows>2000000000</numrows></replist>", "<numcols>2000000000</numcols></replist>",
          "<unknown>1</unknown></replist>", "<cell ix=\"1\" iy=\"9\">cut"}) {
        EXPECT_FALSE(Read(root + body)) << body;
        // Huge counts, an unknown element and a stream that breaks off inside a cell all leave the
        // two rows in place. Painting must also be on again after the failure.
        EXPECT_EQ(list_.NrOfRows(), 2);
        EXPECT_FALSE(list_.SuppressPaint());
    }
    // The stream holds two lists one after the other. The first has another id and is skipped, and
    // the second, with no rows, is the one read.
    EXPECT_TRUE(Read(std::string(kStaff) + root + "<numrows>0</numrows></replist>", "other"));
    EXPECT_EQ(list_.ID() + Shown(list_), "other");
}

TEST_F(ReportListFile, GoesToTheClipboardWithTabsOrPadded) {
    Read(kStaff);
    list_.CopyToClipBoard(1, 1, 2, 2, true, true);
    // The last two arguments ask for the column names, followed by a blank line, and for tabs.
    // Ann's tick is not copied.
    EXPECT_EQ(Clipboard().AsText(), "Name\tOK\n\nAnn\t\nBob\t\n");
    list_.SetElem(1, 2, "Zoë");
    list_.CopyToClipBoard(1, 1, 2, 3, true, false);
    // Without tabs, cells are padded to the widest text of their column plus a space: 5 for "Name"
    // and 3 for "OK". "Zoë" counts as three characters, not four bytes. Row 3 is past the end and
    // gives a line of 8 spaces.
    EXPECT_EQ(Clipboard().AsText(), "Name OK \n\nAnn     \nZoë     \n        \n");
}

}  // namespace
}  // namespace orv
