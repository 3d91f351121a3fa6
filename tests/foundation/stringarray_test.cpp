/*
 * Checks a table of short texts whose rows can be shown in another order than they are stored,
 * together with its searches and its XML form. Column builds a small table from a string, one
 * character to a row, and Shown turns column 1 back into a string, so that many checks compare
 * just two strings. Columns and rows count from 1, and column 0 holds the row headers. A long
 * random run compares the table with a plain vector, while the other tests fix single rules and
 * edge cases.
 */
#include <orv/foundation/dstruct.h>
#include <orv/runtime/utf8.h>

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>

#include "support/tempfolder.h"

namespace orv {
namespace {

// A table whose column 1 holds one character of `cells` in each row.
TStringArray Column(std::string_view cells) {
    // Column 2 exists but stays empty, which later tests use for cells of their own.
    TStringArray table(2, static_cast<int>(cells.size()), 10);
    for (int row = 1; row <= table.NrRows(); ++row) table.SetString(1, row, cells.substr(row - 1, 1));
    return table;
}

// The inverse of Column, with a point for an empty cell.
std::string Shown(const TStringArray& table) {
    // Reads through GetString, so the rows come in the order shown and not in the order stored.
    std::string cells;
    for (int row = 1; row <= table.NrRows(); ++row) {
        cells += table.GetString(1, row).empty() ? "." : table.GetString(1, row);
    }
    return cells;
}

TEST(TStringArray, IgnoresWhatLiesOutsideAndRefusesImpossibleSizes) {
    EXPECT_THROW(TStringArray(0, 5, 10), EORVDStructError);
    EXPECT_THROW(TStringArray(INT_MAX, INT_MAX, 10), EORVDStructError);

    // An allocation step of 0 is raised to 1, as AllocRowsBy shows below.
    TStringArray table(3, 5, 0);
    table.Fill("x");
    // Set only after Fill, which does change the table; from here on a call without effect must
    // not report a change.
    table.OnChange = [](TObject&) { ADD_FAILURE() << "nothing changed"; };
    // Column 0 is missing from this list because it is valid; -1 and 4 lie on either side of the
    // columns 0 to 3.
    for (const auto& [col, row] : {std::pair{-1, 1}, {4, 1}, {1, 0}, {1, 6}}) {
        table.SetString(col, row, "y");
        EXPECT_EQ(table.GetString(col, row), "");
    }
    table.SetColAttrib(0, 1);
    table.SetRowAttrib(6, 1);
    table.InsertRow(6);
    table.RemoveRow(0);
    table.Resize(0, 9);
    // Setting the size the table already has is no change either.
    table.Resize(3, 5);
    EXPECT_THROW(table.SetNrRows(INT_MAX), EORVDStructError);
    EXPECT_EQ(table.GetSortOrder(6), -1);
    EXPECT_EQ(table.AllocRowsBy(), 1);
    EXPECT_EQ(Shown(table), "xxxxx");
}

TEST(TStringArray, SortingChangesOnlyTheOrderShown) {
    // The text is split because a hexadecimal escape would otherwise take in the A that follows
    // it.
    TStringArray table = Column(
        "b\xE4"
        "Ac");
    table.SetRowAttrib(3, 0x80);
    int changes = 0;
    table.OnChange = [&](TObject&) { ++changes; };
    table.Sort(1, true);
    EXPECT_EQ(Shown(table), "Abc\xE4");
    // Gives the stored row behind a shown one: A was stored third, and its attribute moves along
    // with it.
    EXPECT_EQ(table.GetSortOrder(1), 3);
    EXPECT_EQ(table.GetRowAttrib(1), 0x80);
    table.Sort(1, false);
    EXPECT_EQ(Shown(table),
              "\xE4"
              "cbA");

    // Rows are counted as shown: the new one goes in behind E4, and row 4 is then the b, not the
    // fourth one stored.
    table.InsertRow(2);
    table.RemoveRow(4);
    EXPECT_EQ(Shown(table), "\xE4.cA");
    // Cuts off the row shown last, the A, wherever it is stored; UnSort does not bring it back.
    table.SetNrRows(3);
    table.UnSort();
    EXPECT_EQ(Shown(table), "\xE4.c");
    // Two sorts, the insertion, the removal, the new size and UnSort report one change each.
    EXPECT_EQ(changes, 6);
}

TEST(TStringArray, SurvivesAnOrderThatShowsARowTwice) {
    TStringArray table = Column("abcd");
    // Rows 1 and 2 now both show stored row 4, so the order is no longer a permutation. Shrinking
    // to two rows must keep that d, although it is stored beyond the new size.
    table.SetSortOrder(1, 4);
    table.SetSortOrder(2, 4);
    table.SetNrRows(2);
    EXPECT_EQ(Shown(table), "dd");
    table.UnSort();
    // The d was stored just once, so only one of the two rows can hold it afterwards.
    EXPECT_EQ(Shown(table), "d.");
}

TEST(TStringArray, ShowsWhatAPlainTableShowsAfterAnyMixOfChanges) {
    struct Row {
        std::vector<std::string> cells;
        std::uint8_t attrib = 0;
    };
    // With a fixed seed the generator gives the same numbers on each run, so the step printed by a
    // failure can be reached again.
    std::mt19937 random(1);
    const auto draw = [&](int highest) { return 1 + static_cast<int>(random() % highest); };
    TStringArray table(1, 1, 3);
    std::vector<Row> plain(1, {{"", ""}});
    for (int step = 0; step < 5000; ++step) {
        const int row = draw(table.NrRows());
        // Runs from 0 to NrCols, so row headers are written too.
        const int col = draw(table.NrCols() + 1) - 1;
        switch (draw(16)) {
            case 1:
                table.Resize(draw(5), draw(20));
                // Only the rows are adjusted here; the cells of each row follow in the comparison
                // at the end of the step.
                plain.resize(table.NrRows());
                break;
            case 2:
                table.InsertRow(row);
                plain.emplace(plain.begin() + row - 1);
                break;
            case 3:
                table.RemoveRow(row);
                plain.erase(plain.begin() + row - 1);
                // Removing the only row leaves one empty row, since a table cannot have none.
                if (plain.empty()) plain.emplace_back();
                break;
            case 4: {
                // Exchanging two entries of the order exchanges the rows shown, without a text
                // being moved.
                const int first = table.GetSortOrder(1);
                table.SetSortOrder(1, table.GetSortOrder(row));
                table.SetSortOrder(row, first);
                std::swap(plain[0], plain[row - 1]);
                break;
            }
            case 5: table.SetRowAttrib(row, plain[row - 1].attrib = draw(255)); break;
            default:
                // Lengths run from 0 to 299, so some texts exceed the 255 bytes a cell can hold. A
                // byte above 127 repeated is not UTF-8, so the cut falls at exactly 255.
                const std::string text(draw(300) - 1, static_cast<char>(draw(255)));
                table.SetString(col, row, text);
                plain[row - 1].cells[col] = text.substr(0, 255);
        }
        // Must leave what is shown unchanged, which the comparison below checks at once.
        if (step % 1000 == 999) table.GarbageCollection();

        ASSERT_EQ(table.NrRows(), std::ssize(plain));
        for (int r = 1; r <= table.NrRows(); ++r) {
            auto& [cells, attrib] = plain[r - 1];
            // Drops or adds cells after a change of columns. The next step relies on it, as it
            // writes to cells[col] without a check.
            cells.resize(table.NrCols() + 1);
            ASSERT_EQ(table.GetRowAttrib(r), attrib) << step;
            for (int c = 0; c <= table.NrCols(); ++c) ASSERT_EQ(table.GetString(c, r), cells[c]) << step;
        }
    }
}

TEST(TStringArray, BlanksAndRowHeadersDoNotCountAsContent) {
    TStringArray table = Column(" a");
    table.SetString(0, 1, "header");
    // Row 1 holds only a blank and a header. Column 3 lies outside the table and counts as empty.
    EXPECT_TRUE(table.RowEmpty(1) && table.ColumnEmpty(2) && table.ColumnEmpty(3));
    // For column 0 itself the header does count.
    EXPECT_FALSE(table.RowEmpty(2) || table.ColumnEmpty(1) || table.ColumnEmpty(0));

    table.SetColAttrib(2, 7);
    table.Sort(1, false);
    // Filling clears the headers and the column attributes as well and returns to the stored
    // order, which the sort had turned round.
    table.Fill("");
    EXPECT_TRUE(table.ColumnEmpty(0) && table.ColumnEmpty(1));
    EXPECT_EQ(table.GetColAttrib(2), 0);
    EXPECT_EQ(table.GetSortOrder(1), 1);
}

TEST(TStringArray, ReadsNumbersWithAPointOnly) {
    TStringArray table(2, 7, 10);
    table.SetString(1, 1, " 3.5e1 ");
    table.SetString(2, 7, "3,5");
    EXPECT_EQ(table.GetAsNumber(1, 1), 35);
    // Blanks around a number are accepted, tabs and line ends are not, and an empty cell is no
    // number.
    for (const char* text : {"", "3.5\t", "\n3.5"}) {
        table.SetString(1, 2, text);
        EXPECT_THROW(table.GetAsNumber(1, 2), EORVDStructError) << text;
    }
    try {
        table.GetAsNumber(2, 7);
        ADD_FAILURE();
    } catch (const EORVDStructError& error) {
        // The place is given as column, then row.
        EXPECT_STREQ(error.what(), "TStringList: Invalid numeric string: [2,7]: 3,5");
    }
}

TEST(TStringArray, FindsColumnByColumnInsideTheBounds) {
    TStringArray table = Column("abb");
    table.SetString(0, 3, "aBc");
    table.SetString(2, 1, "B");
    // Bounds in the wrong order are exchanged: rows 9 to 3 leave only row 3, so the b in row 2 is
    // passed over. From -1 to 0 the search still reaches columns 1 and 2.
    const struct {
        std::string_view text;
        bool exact, caseSensitive;
        int colFrom, colTo, rowFrom, rowTo;
        std::pair<int, int> found;
    } cases[] = {{"b", false, false, 2, -1, -1, -1, {0, 3}}, {"B", true, false, -1, 0, -1, -1, {1, 2}},
                 {"B", true, true, -1, 0, -1, -1, {2, 1}},   {"b", false, true, 9, 0, 9, 3, {1, 3}},
                 {"b", false, false, 0, 2, -1, 1, {2, 1}},   {"", false, false, -1, -1, -1, -1, {-7, -7}},
                 {"", true, false, -1, -1, -1, -1, {0, 1}}};
    for (const auto& c : cases) {
        // An impossible start value shows that a search for an empty text writes no place at all.
        // The exact search instead takes it as a wish for an empty cell and finds the first one,
        // at column 0, row 1.
        std::pair at(-7, -7);
        // Both searches take the same arguments, so one call serves for either.
        const auto find = c.exact ? &TStringArray::FindCellExact : &TStringArray::FindCell;
        const bool found = (table.*find)(c.text, c.caseSensitive, c.colFrom, c.colTo, c.rowFrom, c.rowTo,
                                         at.first, at.second);
        EXPECT_EQ(at, c.found) << &c - cases;
        EXPECT_EQ(found, c.found.second > 0) << &c - cases;
    }
}

TEST(TStringArray, FindsEveryRowOfASortedColumn) {
    TStringArray table = Column("aBcDeF");
    for (const bool ascending : {true, false}) {
        table.Sort(1, ascending);
        int row = 0;
        for (int wanted = 1; wanted <= table.NrRows(); ++wanted) {
            // The search has to be told the direction of the sort, because it relies on the order
            // of the column.
            EXPECT_TRUE(
                table.FindCellInSortedColumn(table.GetString(1, wanted), false, 1, -1, -1, ascending, row));
            EXPECT_EQ(row, wanted);
        }
        EXPECT_FALSE(table.FindCellInSortedColumn("bb", false, 1, -1, -1, ascending, row));
        // The "a" is in row 1 or row 6, depending on the direction, and both lie outside rows 2 to
        // 5.
        EXPECT_FALSE(table.FindCellInSortedColumn("a", false, 1, 5, 2, ascending, row));
    }
}

TEST(StringArrayXml, WritesTheFilledCellsInTheOrderShown) {
    TStringArray table = Column("ba");
    table.SetString(0, 1, "h");
    // Sorting moves the header h to row 2 along with its b, and the file numbers the rows that
    // way.
    table.Sort(1, true);
    std::ostringstream file;
    table.WriteToOpenXMLFile(file, false, "T");
    EXPECT_EQ(file.str(),
              "\r\n<!-- TStringArray / Orvelle -->\r\n<strarray sig=\"Velkarist\" vers=\"1.0\" id=\"T\">\r\n"
              "<numcols>2</numcols>\r\n<numrows>2</numrows>\r\n<cell ix=\"1\" iy=\"1\">a</cell>\r\n"
              "<cell ix=\"0\" iy=\"2\">h</cell>\r\n<cell ix=\"1\" iy=\"2\">b</cell>\r\n</strarray>\r\n");
}

TEST(StringArrayXml, TablesInOneFileAreReadInTurnWithTheirAngleBrackets) {
    std::stringstream file;
    Column("><\n").WriteToOpenXMLFile(file, true, "first");
    Column("z").WriteToOpenXMLFile(file, false, "second");
    TStringArray table(1, 1, 1);
    for (const char* cells : {"><\n", "z"}) {
        // An empty name accepts the next table, whatever its own name; each read must stop right
        // behind its table for the following one to be found.
        EXPECT_TRUE(table.ReadFromOpenXMLFile(file, ""));
        EXPECT_EQ(Shown(table), cells);
    }
    EXPECT_FALSE(table.ReadFromOpenXMLFile(file, ""));
}

// A file written by another program may hold a longer text, and one cut inside a character is no UTF-8.
TEST(StringArrayXml, ALongTextIsCutAfterAWholeCharacterAndStaysUtf8) {
    std::string umlauts;
    for (int i = 0; i < 140; ++i) umlauts += "ä";
    TStringArray table(1, 1, 1);
    table.SetString(1, 1, umlauts);
    // The 255th byte would be the first half of an umlaut, so the cut falls at 254.
    EXPECT_EQ(table.GetString(1, 1), umlauts.substr(0, 254));

    std::stringstream file;
    file << "<strarray sig=\"Velkarist\" id=\"\">\r\n<cell ix=\"1\" iy=\"1\">a" << umlauts
         << "</cell>\r\n</strarray>\r\n";
    EXPECT_TRUE(table.ReadFromOpenXMLFile(file, ""));
    // With an "a" in front the umlauts end at byte 255, and the cell is filled completely.
    EXPECT_EQ(table.GetString(1, 1), "a" + umlauts.substr(0, 254));
    std::ostringstream written;
    table.WriteToOpenXMLFile(written, true, "");
    EXPECT_TRUE(detail::IsUtf8(written.str()));
}

TEST(StringArrayXml, TakesWhatItCanFromAnOddFile) {
    // Cells in the file address the stored order, b before a, since reading undoes the sort. Cells
    // the file does not name keep their text, an empty element clears its cell, and a row outside
    // the table or a count of 0 is passed over. A cell cut short is not stored, though what came
    // before it stays.
    const struct {
        std::string body;
        bool complete;
        std::string_view cells;
    } cases[] = {
        {R"(<!-- note --><cell ix="1" iy="2">x</cell><new>1</new></strarray>)", true, "bx"},
        {R"(<numrows>0</numrows><cell ix="1" iy="3">x</cell><cell ix="1" iy="1"/></strarray>)", true, ".a"},
        {R"(<numrows>3</numrows><cell ix="1" iy="3">x</cell><cell ix="1" iy="1">cut)", false, "bax"},
        {"<numrows>100000000</numrows></strarray>", false, "ba"},
        {"<numrows>2000000000</numrows></strarray>", false, "ba"},
        {"<numcols>2147483647</numcols></strarray>", false, "ba"},
    };
    for (const auto& [body, complete, cells] : cases) {
        TStringArray table = Column("ba");
        table.Sort(1, true);
        std::istringstream file("<strarray sig=\"Velkarist\">\n" + body);
        EXPECT_EQ(table.ReadFromOpenXMLFile(file, ""), complete) << body;
        EXPECT_EQ(Shown(table), cells) << body;
    }
}

TEST(StringArrayXml, ReadsAWideTableIntoALongOne) {
    std::stringstream file;
    // Taking over the 20,000 columns while the old 20,000 rows are still there would need 400
    // million cells, although neither table is large.
    TStringArray(20'000, 2, 1).WriteToOpenXMLFile(file, true, "");
    TStringArray table(1, 20'000, 1);
    EXPECT_TRUE(table.ReadFromOpenXMLFile(file, ""));
    EXPECT_EQ(table.NrCols(), 20'000);
    EXPECT_EQ(table.NrRows(), 2);
}

TEST(StringArrayXml, ARefusedSaveLeavesTheOldFileWhole) {
    const test::TempFolder folder;
    const std::string name = folder.Path("table.xml");
    TStringArray table = Column("ab");
    table.SaveAsXMLFile(name, "Id");
    // A cell holding the closing tag cannot be written so that it reads back, so the save is
    // refused.
    table.SetString(1, 2, "</cell>");
    EXPECT_THROW(table.SaveAsXMLFile(name, "Id"), EInOutError);

    EXPECT_FALSE(table.LoadFromXMLFile(folder.Path("missing.xml"), ""));
    EXPECT_FALSE(table.LoadFromXMLFile(name, "other"));
    // The name is compared without regard to case, and the old contents come back from the first
    // save.
    EXPECT_TRUE(table.LoadFromXMLFile(name, "ID"));
    EXPECT_EQ(Shown(table), "ab");
}

}  // namespace
}  // namespace orv
