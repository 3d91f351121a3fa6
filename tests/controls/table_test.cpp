/*
 * Drives the table editor through its methods, mouse and keys and checks values, marks, names,
 * drawing and notifications. One fixture fills three by three cells and counts OnChange and
 * OnChangeSetup; a second shows the window, so that clicks and keys arrive. Values and marks are
 * compared as flat lists, row by row, and drawn cells pixel by pixel with a cell painted by the
 * test. Setters count data from 1, while clicks, rectangles and selections use grid coordinates,
 * where fixed columns and rows come first.
 */
#include <orv/controls/zaveza.h>
#include <orv/gui/clipboard.h>

#include <gmock/gmock.h>

#include <QLineEdit>

#include <support/gui/forms.h>
#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

namespace orv {
namespace {

using namespace test;
using testing::ElementsAre;

std::vector<double> Values(const TZAveZa& table) {
    std::vector<double> values;
    for (int row = 1; row <= table.NrOfRows(); ++row) {
        for (int col = 1; col <= table.NrOfColumns(); ++col) values.push_back(table.GetElem(col, row));
    }
    return values;
}

// A letter for each cell, row by row: A, B, X for both, or a point.
std::string Marks(const TZAveZa& table) {
    std::string marks;
    for (int row = 1; row <= table.NrOfRows(); ++row) {
        if (row > 1) marks += ' ';
        // The two top bits of a state's byte are the mark: 64 gives 1 for A, 128 gives 2 for B and
        // 192 gives 3 for X. Lower bits drop out, so 65 is still A.
        for (int col = 1; col <= table.NrOfColumns(); ++col)
            marks += ".ABX"[table.GetCellState(col, row) >> 6];
    }
    return marks;
}

// A cell as the table must draw it: the text at the place and in the colour given, on its background.
TBitmap CellAsDrawn(const TCustomGrid& grid, TGridCoord cell, std::string_view text, TColor color,
                    TColor background) {
    const TRect rect = grid.CellRect(cell.X, cell.Y);
    TBitmap expected(rect.Width(), rect.Height());
    expected.Canvas().Brush().SetColor(background);
    expected.Canvas().FillRect({0, 0, rect.Width(), rect.Height()});
    // Just the colour of the bitmap's own font is set, so the comparison holds for a table that
    // keeps its starting font.
    expected.Canvas().Font().SetColor(color);
    expected.Canvas().TextRect({3, 2, rect.Width() - 3, rect.Height()}, 3, 2, text);
    return expected;
}

// Three by three; the value of a cell is ten times its row and its column. Its grid column is one more.
class Table : public testing::Test {
protected:
    Table() {
        table_.SetBounds(0, 0, 400, 200);
        table_.SetNrRows(3);
        for (int i = 0; i < 9; ++i) table_.SetElem(i % 3 + 1, i / 3 + 1, 11 + i % 3 + i / 3 * 10);
        // Hooked up after the filling, so both counters stand at 0 when a test begins.
        table_.OnChange = [this](TObject&) { ++changes_; };
        table_.OnChangeSetup = [this](TObject&) { ++setups_; };
    }

    QWidget window_;
    TZAveZa table_{&window_};
    int changes_ = 0;
    int setups_ = 0;
};

TEST_F(Table, ResizingKeepsTheCommonPartAndContinuesTheLastColumn) {
    table_.SetColName(3, "last");
    table_.SetDecPlaces(3, 20);
    table_.SetColWidths(3, 90);
    table_.SetCellState(3, 2, 65);
    table_.SetRowName(3, "dropped");
    table_.SetCellState(1, 3, 128);
    // Row 3 is dropped and then added again, so its values, name and mark must be gone; the new
    // column 4 takes decimals and width from column 3.
    table_.Redimension(4, 2);
    table_.SetNrRows(3);
    EXPECT_THAT(Values(table_), ElementsAre(11, 12, 13, 0, 21, 22, 23, 0, 0, 0, 0, 0));
    EXPECT_EQ(Marks(table_), ".... ..A. ....");
    EXPECT_EQ(table_.GetColName(3) + table_.GetColName(4) + table_.GetRowName(3), "lastC-4R-3");
    EXPECT_EQ(table_.GetDecPlaces(2), 3);
    // Column 3 was asked to take 20, of which 8 remain, and column 4 inherits those.
    EXPECT_EQ(table_.GetDecPlaces(4), 8);
    EXPECT_EQ(table_.GetColWidths(4), 90);
    EXPECT_EQ(table_.ColCount(), 6);
}

TEST_F(Table, ARefusedSizeChangesNothing) {
    const auto before = Values(table_);
    // No columns, a negative count of rows, ten thousand million cells, and a count of columns
    // that would overflow an int once the fixed ones are added.
    for (const auto& [cols, rows] : {TPoint{0, 3}, {3, -1}, {100'000, 100'000}, {INT_MAX, 1}}) {
        EXPECT_THROW(table_.Redimension(cols, rows), EORVZAvezaError);
    }
    EXPECT_EQ(Values(table_), before);
    EXPECT_EQ(changes_ + setups_, 0);
}

TEST_F(Table, FollowsAMatrixOfTheHostAndLetsItGoUntouched) {
    TMatrix first{{1, 2}, {3, 4}};
    TMatrix second(5, 1);
    {
        // The inner block ends the table's life before the matrices, so the checks behind it see
        // what its destructor leaves.
        TZAveZa table;
        table.AssignAnotherDataMatrix(first);
        table.SetElem(1, 1, 9);
        // The host resizes its own matrix and the table follows: a third row of zeros appears and
        // can be marked at once.
        first.Resize(2, 3);
        table.SetElemMarkedA(2, 3, true);
        EXPECT_THAT(Values(table), ElementsAre(9, 2, 3, 4, 0, 0));
        EXPECT_EQ(Marks(table), ".. .. .A");
        EXPECT_EQ(table.RowCount(), 4);
        table.AssignAnotherDataMatrix(second);
        EXPECT_EQ(table.NrOfColumns(), 5);
    }
    EXPECT_THAT(first.Cells(), ElementsAre(9, 2, 3, 4, 0, 0));
    // Both matrices must be free of the table's handlers, the first after being replaced and the
    // second after the table's end; a handler left behind would call into a destroyed table.
    EXPECT_FALSE(first.OnChange || first.OnSortExchange || second.OnChange || second.OnSortExchange);
}

TEST_F(Table, MarksAlwaysFollowASortAndNamesOnRequest) {
    table_.SetElemMarkedA(1, 1, true);
    table_.SetElemMarkedB(3, 1, true);
    table_.SetDecPlaces(1, 5);
    // Limits far outside are cut to the table. The last argument leaves the names, so row 1 is
    // still called R-1 though it now holds 31 to 33.
    table_.SortRows(1, false, -5, -5, 99, 99, false);
    EXPECT_THAT(Values(table_), ElementsAre(31, 32, 33, 21, 22, 23, 11, 12, 13));
    EXPECT_EQ(Marks(table_), "... ... A.B");
    EXPECT_EQ(table_.GetRowName(1), "R-1");

    // Row 1 is the key. With the last argument true, names and decimals move too: C-1 goes to
    // column 3, and the search finds it without regard to blanks and case.
    table_.SortCols(1, false, 1, 1, 3, 3, true);
    EXPECT_EQ(Marks(table_), "... ... B.A");
    EXPECT_EQ(table_.FindColIndex(" c-1 "), 3);
    EXPECT_EQ(table_.GetDecPlaces(3), 5);

    // Sorts the block of column 2 by column 3, which goes along: its 11 and the A come up to row
    // 1. Column 1 lies still, so its B stays in row 3.
    table_.SortRows(3, true, 2, 1, 2, 3, false);
    EXPECT_EQ(table_.GetElem(3, 1), 11);
    EXPECT_EQ(Marks(table_), "..A ... B..") << "the key column lies outside the block";
}

TEST_F(Table, CopiesAndClearsItsContents) {
    // The name is cut between characters: 49 letters and "ä" make 51 bytes, and "ö" would end at
    // 53.
    table_.SetRowName(2, std::string(49, 'x') + "äö");
    table_.SetColAttrib(2, 7);
    table_.SetCellState(2, 2, 65);
    table_.SetComment("two\r\nwords");
    EXPECT_EQ(table_.Comment(), "twowords");
    TZAveZa copy;
    copy.CopyContentsFrom(table_);
    table_.Clear();
    EXPECT_EQ(copy.GetElem(3, 3), 33);
    EXPECT_EQ(copy.GetRowName(2), std::string(49, 'x') + "ä");
    EXPECT_EQ(copy.GetColAttrib(2), 7);
    EXPECT_TRUE(copy.IfRowMarked(2) && copy.IfColumnMarked(2));
    copy.UnMarkAllElems();
    // Takes away the marks alone: 65 loses its 64 and keeps the 1.
    EXPECT_EQ(copy.GetCellState(2, 2), 1);
    EXPECT_FALSE(copy.IfRowMarked(2));
    EXPECT_THAT(Values(table_), testing::Each(0));
    EXPECT_EQ(table_.GetRowName(2) + table_.Comment() + Marks(table_), "R-2... ... ...");
}

TEST(TableStart, HasThreeColumnsOfFourRowsAndTheDocumentedSettings) {
    const TZAveZa table;
    EXPECT_EQ(table.NrOfColumns(), 3);
    EXPECT_EQ(table.NrOfRows(), 4);
    EXPECT_EQ(table.GetColName(3) + table.GetRowName(4) + table.Comment(), "C-3R-4");
    EXPECT_EQ(table.GetDecPlaces(1) + table.GetDecPlaces(3), 6);
    EXPECT_TRUE(table.AttribRowVisible());
    EXPECT_FALSE(table.AttribColVisible() || table.AutoAdvance() || table.SuppressPaint());
    EXPECT_EQ(table.NumWidth(), 1);
    EXPECT_EQ(std::vector({table.ColorNormal(), table.ColorSelected(), table.ColorMarkedA(),
                           table.ColorMarkedB(), table.ColorMarkedBoth()}),
              std::vector<TColor>({0x002000, 0xFFFFFF, 0x0000FF, 0xFF0000, 0xCC00BB}));
    EXPECT_EQ(table.PopupDMask(), 0x7FFFFF7F);
    EXPECT_EQ(table.PopupHMask(), 0x7FFFFFFF);
    EXPECT_EQ(table.DefaultRowHeight(), 24);
    EXPECT_EQ(std::vector({table.GetColWidths(0), table.GetColWidths(-1), table.GetColWidths(3)}),
              std::vector({80, 32, table.DefaultColWidth()}));
    EXPECT_EQ(table.Options(),
              (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}));
}

TEST_F(Table, SettersReportOnlyWhatTheyChange) {
    const struct {
        const char* what;
        std::function<void()> set;
        // Expected calls of OnChange, followed by those of OnChangeSetup. Names and decimals
        // outside the table report nothing, yet a state or a mark outside still reports a setup.
        int changes;
        int setups;
    } cases[] = {
        {"name", [&] { table_.SetColName(1, "x"); }, 1, 0},
        {"name outside", [&] { table_.SetRowName(4, "x"); }, 0, 0},
        {"attribute", [&] { table_.SetRowAttrib(3, 0); }, 1, 0},
        {"comment", [&] { table_.SetComment("c"); }, 1, 0},
        {"fill", [&] { table_.Fill(2); }, 1, 0},
        {"decimals", [&] { table_.SetDecPlaces(2, -7); }, 0, 1},
        {"decimals outside", [&] { table_.SetDecPlaces(4, 2); }, 0, 0},
        {"state outside", [&] { table_.SetCellState(0, 1, 64); }, 0, 1},
        {"mark outside", [&] { table_.SetElemMarkedB(1, 4, true); }, 0, 1},
        {"marks", [&] { table_.MarkAllElemsA(); }, 0, 1},
        {"colour", [&] { table_.SetColorMarkedA(clLime); }, 0, 1},
        {"width too large", [&] { table_.SetNumWidth(21); }, 0, 1},
        {"width", [&] { table_.SetNumWidth(20); }, 0, 1},
    };
    for (const auto& [what, set, changes, setups] : cases) {
        changes_ = setups_ = 0;
        set();
        EXPECT_EQ(changes_, changes) << what;
        EXPECT_EQ(setups_, setups) << what;
    }
    EXPECT_EQ(table_.GetDecPlaces(2), -1);
    EXPECT_EQ(table_.NumWidth(), 20);
    EXPECT_EQ(Marks(table_), "AAA AAA AAA");
}

TEST_F(Table, WidthsStayWithTheirColumns) {
    table_.SetColWidths(1, 50);
    table_.SetColWidths(-1, 40);
    table_.SetSelection({3, 2, 3, 2});
    // Hiding the column takes grid column 1 away, so the selected data column 2 moves from grid
    // column 3 to 2. A width set meanwhile is ignored: 40 returns, not 99.
    table_.SetAttribRowVisible(false);
    table_.SetColWidths(-1, 99);
    EXPECT_EQ(table_.GetColWidths(-1), 0);
    EXPECT_EQ(table_.CellRect(1, 1).Width(), 50);
    EXPECT_EQ(table_.Selection(), (TGridRect{2, 2, 2, 2}));
    table_.SetAttribRowVisible(true);
    EXPECT_EQ(table_.GetColWidths(-1), 40);
    EXPECT_EQ(table_.GetColWidths(1), 50);

    table_.SetElem(2, 3, -12345.678);
    table_.AutoColWidth(2, true, 5);
    EXPECT_EQ(table_.GetColWidths(2), table_.Canvas().TextWidth("-12345.678") + 13);
}

TEST_F(Table, DrawsWhatTheStatesSay) {
    // Adds a fixed row below the names, so data row r is drawn in grid row r + 1.
    table_.SetAttribColVisible(true);
    table_.SetCellState(1, 1, 3);
    table_.SetCellState(2, 1, 2);
    table_.SetCellState(3, 1, 64);
    table_.SetCellState(1, 2, 192);
    table_.SetDecPlaces(2, -1);
    // The last data cell is selected, so the headers of its column and row are expected on the
    // dark ground, and the data cells compared below are unselected.
    table_.SetSelection({4, 4, 4, 4});
    Show(window_);
    const struct {
        TGridCoord cell;
        const char* text;
        TColor color;
        TColor background;
    } cases[] = {
        {{2, 2}, "NAN", 0x002000, clWindow},
        {{3, 2}, "", 0, clWindow},
        {{4, 2}, "13.000", clRed, clWindow},
        {{2, 3}, "21.000", 0xCC00BB, clWindow},
        {{3, 3}, " 2.20E+01", 0x002000, clWindow},
        {{0, 0}, "3:3", 0x002000, clWindow},
        {{4, 0}, "C-3", clWhite, 0x767676},
        {{0, 2}, "R-1", 0x002000, clBtnFace},
        {{1, 0}, "Attrib", clWindowText, clBtnFace},
        {{0, 1}, "Attribute", clWindowText, clBtnFace},
        {{1, 1}, "", 0, clBtnFace},
        {{1, 4}, "0", clWhite, 0x767676},
    };
    const TBitmap picture = PictureOf(CellsOf(table_));
    for (const auto& [cell, text, color, background] : cases) {
        EXPECT_EQ(CountDifferences(Crop(picture, table_.CellRect(cell.X, cell.Y)),
                                   CellAsDrawn(table_, cell, text, color, background)),
                  0)
            << cell.X << "," << cell.Y;
    }
    table_.SetColorSelected(clRed);
    EXPECT_EQ(PictureOf(CellsOf(table_)).Canvas().Pixels(table_.CellRect(4, 0).Left, 1),
              ColorToRGB(clBtnFace));
}

TEST_F(Table, PropertiesSurviveAForm) {
    ExpectPropertiesSurviveAForm<TZAveZa>();
}

class ShownTable : public Table {
protected:
    ShownTable() { Show(window_); }

    // Opens the menu on the first data cell and picks the captions in turn. The right click does
    // not move a dragged selection, on which the range commands rely.
    void CellMenu(const QStringList& captions) {
        ClickCell(table_, 2, 1, Qt::RightButton);
        Choose(captions);
    }

    void Enter(const QString& text) {
        Type(table_, text);
        PressKey(table_, Qt::Key_Return);
    }

    void Rename(int col, int row, const QString& text) {
        ClickCell(table_, col, row, Qt::RightButton);
        Choose({"Edit Identifier"});
        Enter(text);
    }
};

TEST_F(ShownTable, TakesTypedValuesDownAColumn) {
    std::vector<std::string> typed;
    table_.OnSetEditText = [&](TObject&, int, int, const std::string& text) { typed.push_back(text); };
    table_.SetAutoAdvance(true);
    CellMenu({"Enable Editing"});
    ClickCell(table_, 3, 1);
    // A comma is taken as the decimal sign. "7x" is no number and leaves the 22, but the entry
    // still reaches OnSetEditText and moves the cell down.
    for (const char* text : {"1,5", "7x", "-2e3"}) Enter(text);
    EXPECT_THAT(Values(table_), ElementsAre(11, 1.5, 13, 21, 22, 23, 31, -2000, 33));
    EXPECT_THAT(typed, ElementsAre("1,5", "7x", "-2e3"));
    EXPECT_EQ(table_.Row(), 3);
    EXPECT_EQ(changes_, 2);

    CellMenu({"Disable Editing"});
    Enter("5");
    EXPECT_EQ(table_.GetElem(2, 3), -2000);
}

TEST_F(ShownTable, TakesAValueTooSmallForADoubleAsZero) {
    table_.SetOptions({goEditing});
    ClickCell(table_, 2, 1);
    Enter("-1e-4940");
    EXPECT_EQ(table_.GetElem(1, 1), 0);
    // -0.0 equals 0, so the sign needs its own check. The typed number lies far below the least
    // double, about 4.9e-324.
    EXPECT_TRUE(std::signbit(table_.GetElem(1, 1)));
}

TEST_F(ShownTable, KeysReachTheRowThatAHostAddsForAnEntry) {
    table_.SetOptions({goEditing});
    // The handler adds its row while the entry is being taken. The key must be carried out
    // afterwards, with the new count: Down from row 3 reaches row 4, then Tab from the last column
    // reaches row 5.
    table_.OnSetEditText = [&](TObject&, int, int row, const std::string&) { table_.SetNrRows(row + 1); };
    ClickCell(table_, 4, 3);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab}) {
        Type(table_, "1");
        PressKey(table_, key);
        EXPECT_EQ(table_.Row(), table_.NrOfRows()) << key;
    }
    EXPECT_EQ(table_.NrOfRows(), 5);
}

TEST_F(ShownTable, AnUntouchedEditorDoesNotRoundTheValue) {
    table_.SetOptions({goEditing});
    // The cell shows 1.235 at three decimals; storing that on Return without a change would lose
    // the other digits.
    table_.SetElem(1, 1, 1.23456789);
    ClickCell(table_, 2, 1);
    PressKey(table_, Qt::Key_F2);
    EXPECT_EQ(table_.findChild<QLineEdit*>()->text(), "1.23456789");
    PressKey(table_, Qt::Key_Return);
    EXPECT_EQ(table_.GetElem(1, 1), 1.23456789);
    Enter("1.235");
    EXPECT_EQ(table_.GetElem(1, 1), 1.235);
}

// 112.58005 is a little less in binary; 982.53125 is an exact half.
TEST_F(ShownTable, ShowsAValueRoundedOnceFromItsBinaryValue) {
    table_.SetDecPlaces(1, 4);
    table_.SetSelection({4, 3, 4, 3});
    // Rounding 112.58005 first to more digits and then to four would end in 01, and half to even
    // would turn 982.53125 into 982.5312.
    const std::pair<double, std::string> cases[] = {{112.58005, "112.5800"}, {982.53125, "982.5313"}};
    for (const auto& [value, shown] : cases) {
        table_.SetElem(1, 1, value);
        EXPECT_EQ(CountDifferences(Crop(PictureOf(CellsOf(table_)), table_.CellRect(2, 1)),
                                   CellAsDrawn(table_, {2, 1}, shown, 0x002000, clWindow)),
                  0)
            << shown;
    }
}

// The fullest text is the column's fixed form, or the exponent form with the digits that read back; a
// narrower cell rounds no further than it must to hold the text.
TEST_F(ShownTable, ACellShowsAsManyDigitsAsItsWidthHolds) {
    const struct {
        double value;
        int decimals;
        // At -1 the exponent form is asked for. It also serves where the fixed form would mislead:
        // 0.0004 would read 0.000 at three decimals, and 0.5 would become a whole number at none.
        const char* full;
        const char* narrow;
    } cases[] = {
        {2001.25, 8, "2001.25000000", "2001.2500"},
        {123456789.123, 3, "123456789.123", "123456789"},
        {-1.23e300, 3, "-1.23E+300", "-1.2E+300"},
        {1001.25, -1, " 1.00125E+03", "1.001E+03"},
        {22, -1, " 2.20E+01", "2.2E+01"},
        {0.0004, 3, " 4.00E-04", "4E-04"},
        {1.5e20, 0, " 1.50E+20", "2E+20"},
        {0.5, 0, " 5.00E-01", "5E-01"},
    };
    table_.SetSelection({4, 3, 4, 3});
    for (const auto& [value, decimals, full, narrow] : cases) {
        table_.SetElem(1, 1, value);
        table_.SetDecPlaces(1, decimals);
        table_.AutoColWidth(1, false, 0);
        EXPECT_EQ(CountDifferences(Crop(PictureOf(CellsOf(table_)), table_.CellRect(2, 1)),
                                   CellAsDrawn(table_, {2, 1}, full, 0x002000, clWindow)),
                  0)
            << full;
        table_.SetColWidths(1, table_.Canvas().TextWidth(narrow) + 8);
        EXPECT_EQ(CountDifferences(Crop(PictureOf(CellsOf(table_)), table_.CellRect(2, 1)),
                                   CellAsDrawn(table_, {2, 1}, narrow, 0x002000, clWindow)),
                  0)
            << narrow;
    }
    // Rather than a number cut at the edge, which would read as another.
    table_.SetColWidths(1, table_.Canvas().TextWidth("5E-01") + 4);
    const int room = table_.CellRect(2, 1).Width() - 6;
    const std::string marks(room / table_.Canvas().TextWidth("*"), '*');
    EXPECT_EQ(CountDifferences(Crop(PictureOf(CellsOf(table_)), table_.CellRect(2, 1)),
                               CellAsDrawn(table_, {2, 1}, marks, 0x002000, clWindow)),
              0)
        << marks;
}

TEST_F(ShownTable, TheCellEditorOpensOnTheValueThatReadsBack) {
    table_.SetOptions({goEditing});
    table_.SetNumWidth(12);
    const struct {
        double value;
        int decimals;
        // The shortest text that gives the same double, whatever the decimals of the column: a
        // third opens with 16 digits though its column has two.
        const char* opened;
    } cases[] = {
        {123456789.123, 3, "123456789.123"}, {-1.23e300, 3, "-1.23E300"}, {2001.25, 8, "2001.25"},
        {0.1, -1, "0.1"},                     {1.0 / 3, 2, "0.3333333333333333"},
    };
    for (const auto& [value, decimals, opened] : cases) {
        table_.SetElem(1, 1, value);
        table_.SetDecPlaces(1, decimals);
        ClickCell(table_, 2, 1);
        PressKey(table_, Qt::Key_F2);
        EXPECT_EQ(table_.findChild<QLineEdit*>()->text().toStdString(), opened);
        // The user makes the number negative, or positive again.
        PressKey(table_, Qt::Key_Home);
        // Just the sign is touched, at the front of the text, so the result must be the exact
        // negative; a rounded editor text would fail here.
        if (value < 0) {
            PressKey(table_, Qt::Key_Delete);
        } else {
            Type(table_, "-");
        }
        PressKey(table_, Qt::Key_Return);
        EXPECT_EQ(table_.GetElem(1, 1), -value) << opened;
    }
    // A changed last place leaves every other one as it was.
    table_.SetElem(1, 1, 123456789.123);
    table_.SetDecPlaces(1, 3);
    ClickCell(table_, 2, 1);
    PressKey(table_, Qt::Key_F2);
    PressKey(table_, Qt::Key_End);
    PressKey(table_, Qt::Key_Backspace);
    Type(table_, "4");
    PressKey(table_, Qt::Key_Return);
    EXPECT_EQ(table_.GetElem(1, 1), 123456789.124);
}

TEST_F(ShownTable, EditsNamesAndAttributes) {
    table_.SetAttribColVisible(true);
    // Cells are given in grid coordinates. With the attribute row shown, grid row 1 holds the
    // columns' attributes, and 0, 3 is the name of data row 2.
    Rename(3, 0, "Mass");
    Rename(0, 3, "Blank 1");
    Rename(2, 1, "300");
    Rename(1, 2, "-1");
    Rename(1, 4, "abc");
    EXPECT_EQ(table_.GetColName(2) + table_.GetRowName(2), "MassBlank 1");
    // Attributes keep one byte: 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(table_.GetColAttrib(1), 44);
    EXPECT_EQ(table_.GetRowAttrib(1), 255);
    EXPECT_EQ(changes_, 6);
    EXPECT_TRUE(table_.Focused());

    ClickCell(table_, 0, 1, Qt::RightButton);
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(ShownTable, TheNameEditorOutlinesItsHeaderAndHoldsOffTheMouse) {
    const auto corner = [&] {
        return PictureOf(CellsOf(table_)).Canvas().Pixels(table_.CellRect(3, 0).Left, 0);
    };
    const TColor plain = corner();
    ClickCell(table_, 3, 0, Qt::RightButton);
    // The outline inverts the pixels under it, so XOR with white gives the expected colour, and
    // drawing it twice would restore the plain one.
    EXPECT_EQ(corner(), plain ^ clWhite);
    Choose({"Edit Identifier"});
    EXPECT_EQ(corner(), plain ^ clWhite);
    ClickCell(table_, 4, 3);
    EXPECT_EQ(table_.Row(), 1);
    Type(table_, "discarded");
    PressKey(table_, Qt::Key_Escape);
    EXPECT_EQ(table_.GetColName(2), "C-2");
    EXPECT_EQ(corner(), plain);
}

TEST_F(ShownTable, EditsTheComment) {
    table_.SetComment("Run");
    // The corner opens the comment editor at once, without a menu; the caret stands at the end, so
    // " 7" is appended.
    ClickCell(table_, 0, 0, Qt::RightButton);
    EXPECT_EQ(PictureOf(CellsOf(table_)).Canvas().Pixels(1, 1), TColor{0x808000});
    Enter(" 7");
    EXPECT_EQ(table_.Comment(), "Run 7");

    ClickCell(table_, 0, 0, Qt::RightButton);
    Type(table_, " discarded");
    ClickCell(table_, 0, 0);
    EXPECT_EQ(table_.Comment(), "Run 7");
    EXPECT_EQ(PictureOf(CellsOf(table_)).Canvas().Pixels(1, 1), clWhite);
}

TEST_F(ShownTable, StepsThePrecisionInAMenuThatStaysOpen) {
    table_.SetDecPlaces(2, 1);
    ClickCell(table_, 3, 0, Qt::RightButton);
    // Three choices from one opening: 1 steps down to 0 and -1, then round to 8.
    for (const int decimals : {0, -1, 8}) {
        Choose({"Change Precision"});
        EXPECT_EQ(table_.GetDecPlaces(2), decimals);
    }
    PressKey(table_, Qt::Key_Escape);
    ClickCell(table_, 0, 2, Qt::RightButton);
    EXPECT_FALSE(MenuEntry("Change Precision").isEnabled());
}

TEST_F(ShownTable, MarksAndUnmarksInEveryScope) {
    // A star is a cell that the command reaches and a point one that it leaves. The drag selects
    // data columns 2 and 3 of row 2, which gives Range its two stars.
    const std::pair<const char*, std::string> scopes[] = {
        {"Range", "... .** ..."}, {"Column", ".** .** .**"}, {"Row", "... *** ..."}, {"All", "*** *** ***"}};
    const struct {
        const char* menu;
        // Unmarking starts from cells with both marks, so a point becomes X and a star keeps the
        // other mark.
        bool startMarked;
        char inside;
    } menus[] = {{"Mark as type A", false, 'A'},
                 {"Mark as type B", false, 'B'},
                 {"Unmark type A", true, 'B'},
                 {"Unmark type B", true, 'A'}};
    Drag(CellsOf(table_), MiddleOf(table_, 3, 2), MiddleOf(table_, 4, 2));
    for (const auto& [menu, startMarked, inside] : menus) {
        for (auto [scope, expected] : scopes) {
            CellMenu({"Unmark All"});
            if (startMarked) table_.MarkAllElemsA();
            if (startMarked) table_.MarkAllElemsB();
            CellMenu({menu, scope});
            std::ranges::replace(expected, '.', startMarked ? 'X' : '.');
            std::ranges::replace(expected, '*', inside);
            EXPECT_EQ(Marks(table_), expected) << menu << " " << scope;
        }
    }
    table_.SetCellState(1, 1, 65);
    CellMenu({"Unmark All"});
    // Unlike UnMarkAllElems, the menu entry clears the low bits too: 65 becomes 0, not 1.
    EXPECT_EQ(table_.GetCellState(1, 1), 0);
}

TEST_F(ShownTable, CopiesToAnotherEditorAndClears) {
    TZAveZa other(&window_);
    other.SetBounds(0, 210, 400, 150);
    other.show();
    window_.resize(400, 360);
    ClickCell(other, 2, 1, Qt::RightButton);
    EXPECT_FALSE(MenuEntry("Paste").isEnabled());
    PressKey(other, Qt::Key_Escape);

    Drag(CellsOf(table_), MiddleOf(table_, 2, 1), MiddleOf(table_, 3, 3));
    CellMenu({"Copy"});
    CellMenu({"Clear"});
    EXPECT_THAT(Values(table_), ElementsAre(0, 0, 13, 0, 0, 23, 0, 0, 33));
    EXPECT_EQ(changes_, 1);

    // The copied block is two columns by three rows, but from data column 3, row 3 of a table of
    // four rows just 11 and 21 fit.
    ClickCell(other, 4, 3);
    ClickCell(other, 4, 3, Qt::RightButton);
    Choose({"Paste"});
    EXPECT_THAT(Values(other), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 21));
    EXPECT_EQ(other.Selection(), (TGridRect{4, 3, 4, 4}));

    // Building another table empties the buffer that the tables share, so the paste below puts
    // nothing in.
    const TZAveZa emptiesTheBuffer;
    other.Fill(0);
    other.PopupMenuClickPaste(other);
    EXPECT_EQ(other.GetElem(3, 3), 0);
}

TEST_F(ShownTable, ExtractsNumbersFromTheClipboard) {
    const struct {
        // Without tabs, numbers are picked out of the text: "1,5;-7 8" gives 1, 5, -7 and an 8
        // that finds no column. Lines without a number are skipped before the first row with one
        // but take a row after it, so the 9 falls below the table.
        const char* text;
        std::vector<double> values;
    } cases[] = {
        {"1\t2\r\n3\t4\r\n", {1, 2, 0, 3, 4, 0, 0, 0, 0}},
        {"1\t2\n3\t4\n", {1, 2, 0, 3, 4, 0, 0, 0, 0}},
        {"x y\n\n1e3 mg\n\n1,5;-7 8\n9", {1000, 0, 0, 0, 0, 0, 1, 5, -7}},
        {"5", {5, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"none", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [text, values] : cases) {
        table_.Fill(0);
        changes_ = 0;
        Clipboard().SetAsText(text);
        CellMenu({"Extract from Clipboard"});
        EXPECT_EQ(Values(table_), values) << text;
        EXPECT_EQ(changes_, 1);
    }
}

// Fields as spreadsheets put them on the clipboard. The table starts with its values of ten times the row and
// the column, the selection at its first cell.
TEST_F(ShownTable, ExtractsTheFieldsOfASpreadsheetAndLeavesTheCellsOfTheEmptyOnes) {
    const struct {
        const char* text;
        // A field that is not a number leaves its cell: an empty one, "n/a", "1,234.5" with its
        // two signs, and 1e999, which is beyond a double. A quoted field may hold a line break, so
        // the heading of two lines is one field.
        std::vector<double> values;
        // Covers the fields as far as the table goes, those without a number included: four
        // columns and four lines, one of them blank, end at grid column 4, row 3.
        TGridRect selected;
    } cases[] = {
        {"1\t\t3\n", {1, 12, 3, 21, 22, 23, 31, 32, 33}, {2, 1, 4, 1}},
        {"1,5\t2\t3", {1.5, 2, 3, 21, 22, 23, 31, 32, 33}, {2, 1, 4, 1}},
        {"n/a\t-\t7\r\n\t 1e3 \t-2,5E-1\r\n", {11, 12, 7, 21, 1000, -0.25, 31, 32, 33}, {2, 1, 4, 2}},
        {"C-1\tNO3\n4\t5\n", {11, 12, 13, 4, 5, 23, 31, 32, 33}, {2, 1, 3, 2}},
        {"\"T\n(K)\"\t\"a\"\"b\"\n\"6\"\t7\n\"8\t9", {11, 12, 13, 6, 7, 23, 31, 9, 33}, {2, 1, 3, 3}},
        {"1\t2\t3\t4\n5\t6\t7\t8\n\n9\t10\t11\t12\n", {1, 2, 3, 5, 6, 7, 31, 32, 33}, {2, 1, 4, 3}},
        {"1.5\t1,234.5\t1e999\n", {1.5, 12, 13, 21, 22, 23, 31, 32, 33}, {2, 1, 4, 1}},
    };
    for (const auto& [text, values, selected] : cases) {
        for (int i = 0; i < 9; ++i) table_.SetElem(i % 3 + 1, i / 3 + 1, 11 + i % 3 + i / 3 * 10);
        ClickCell(table_, 2, 1);
        changes_ = 0;
        Clipboard().SetAsText(text);
        CellMenu({"Extract from Clipboard"});
        EXPECT_EQ(Values(table_), values) << text;
        EXPECT_EQ(table_.Selection(), selected) << text;
        EXPECT_EQ(changes_, 1);
    }
}

TEST_F(ShownTable, CopiesAndPastesThroughTheSystemClipboardWithTheKeys) {
    table_.SetElem(1, 1, 2001.25);
    table_.SetElem(2, 1, 0.1);
    table_.SetElem(1, 2, -1.23e300);
    table_.SetElem(2, 2, 123456789.123);
    table_.SetCellState(1, 3, zaveza::kShowNan);
    table_.SetCellState(2, 3, 2);
    Drag(CellsOf(table_), MiddleOf(table_, 2, 1), MiddleOf(table_, 3, 3));
    PressKey(table_, Qt::Key_C, Qt::ControlModifier);
    // Numbers take the shortest form that reads back, with a tab between fields and a line feed
    // behind each row; the state that shows NAN is copied as such, the hidden value as an empty
    // field.
    const std::string copied = "2001.25\t0.1\n-1.23E300\t123456789.123\nNAN\t\n";
    EXPECT_EQ(Clipboard().AsText(), copied);
    Clipboard().SetAsText("other");
    CellMenu({"Copy"});
    EXPECT_EQ(Clipboard().AsText(), copied);

    changes_ = 0;
    table_.SetAutoAdvance(true);
    ClickCell(table_, 4, 1);
    PressKey(table_, Qt::Key_V, Qt::ControlModifier);
    // Pasting at the last column takes the first field of each line; NAN is no number here, so 33
    // stays.
    EXPECT_THAT(Values(table_),
                ElementsAre(2001.25, 0.1, 2001.25, -1.23e300, 123456789.123, -1.23e300, 31, 32, 33));
    EXPECT_EQ(table_.Selection(), (TGridRect{4, 1, 4, 3}));
    EXPECT_EQ(changes_, 1);

    // A host that masks the entries masks the keys.
    table_.SetPopupDMask(0x7FFFFF7F & ~(1 << 6 | 1 << 9));
    Clipboard().SetAsText("7\t7");
    PressKey(table_, Qt::Key_C, Qt::ControlModifier);
    PressKey(table_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().AsText(), "7\t7");
    EXPECT_EQ(table_.GetElem(3, 1), 2001.25);

    // The cell editor takes the keys for its own text.
    table_.SetOptions(table_.Options() + TGridOptions{goEditing});
    ClickCell(table_, 2, 3);
    PressKey(table_, Qt::Key_F2);
    Clipboard().SetAsText("2,5");
    PressKey(table_, Qt::Key_V, Qt::ControlModifier);
    PressKey(table_, Qt::Key_Return);
    EXPECT_EQ(table_.GetElem(1, 3), 2.5);
    EXPECT_EQ(table_.GetElem(2, 3), 32);
}

TEST_F(ShownTable, TheHostCanMaskOrReplaceTheMenu) {
    table_.SetPopupDMask(1 << 5);
    ClickCell(table_, 2, 1, Qt::RightButton);
    for (const QAction* action : OpenMenu()->actions())
        EXPECT_EQ(action->isEnabled(), action->text() == "Clear");
    EXPECT_FALSE(MenuEntry("Enable Editing").icon().isNull());
    PressKey(table_, Qt::Key_Escape);

    QMenu own;
    own.addAction("Own");
    // The host's menu takes the place of the built-in one, which must stay closed.
    table_.SetPopupMenu(&own);
    ClickCell(table_, 2, 1, Qt::RightButton);
    EXPECT_FALSE(table_.findChild<QMenu*>("PopupDTAction")->isVisible());
}

}  // namespace
}  // namespace orv
