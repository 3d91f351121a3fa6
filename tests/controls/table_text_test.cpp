/*
 * Tests the text form of a TZAveZa table by exporting it, comparing the text byte for byte and
 * importing it again. Exported and Import pass the text through string streams, folder_ holds the
 * files for the file methods, and many cases run through both routes because the two must agree.
 * An import returns 0 on success and a negative code for faulty text, after which the table must
 * be as it was before; trouble with the file itself arrives as EInOutError. Each test gets a fresh
 * fixture, so table_ starts with its default size and names.
 */
#include <orv/controls/zaveza.h>

#include <gmock/gmock.h>

#include <support/tempfolder.h>

#include <cfloat>
#include <cmath>

namespace orv {
namespace {

// A 2 by 2 table at two decimals. Each data line holds the row attribute, the row name and the
// values, parted by tabs. A quote inside a name is doubled, but enclosing quotes appear just
// around names with a blank: 5" becomes 5"", while Ca "total" gets both.
constexpr std::string_view kWells =
    "Two wells\r\n"
    "2\t;nr. of columns\r\n"
    "2\t;nr. of rows\r\n"
    "TRUE TRUE TRUE\t;row attributes, column names, row names\r\n"
    "\tpH\t\"Ca \"\"total\"\"\"\r\n"
    "1\t5\"\"\t7.35\t81.20\r\n"
    "255\t\"South 2\"\t-6.90\t0.00\r\n";

class TableText : public testing::Test {
protected:
    std::string Exported(int decimals) {
        TStringStream stream;
        table_.ExportASCStream(stream, decimals);
        return stream.DataString();
    }

    int Import(std::string_view text) {
        TStringStream stream{std::string(text)};
        return table_.ImportASCStream(stream);
    }

    test::TempFolder folder_;
    TZAveZa table_;
};

TEST_F(TableText, IsWrittenByteForByteAndReadBack) {
    table_.Redimension(2, 2);
    table_.SetComment("Two wells");
    // The blanks around the name are dropped, so the text and GetColName both give pH.
    table_.SetColName(1, " pH ");
    table_.SetColName(2, "Ca \"total\"");
    table_.SetRowName(1, "5\"");
    table_.SetRowName(2, "South 2");
    table_.SetRowAttrib(1, 1);
    table_.SetRowAttrib(2, 255);
    // Two decimals round this to 7.35, the value that the later imports bring back.
    table_.SetElem(1, 1, 7.349);
    table_.SetElem(2, 1, 81.2);
    table_.SetElem(1, 2, -6.9);
    EXPECT_EQ(Exported(2), kWells);
    EXPECT_EQ(table_.GetColName(1), "pH");
    table_.ExportASCFile(folder_.Path("wells.txt"), 2);
    EXPECT_EQ(folder_.Read("wells.txt"), kWells);

    // Each pass first gives the table another size, marks and six decimals, so that nothing left
    // over from the export can pass for imported data. Afterwards the cell is unmarked, the column
    // is back at three decimals, and RowCount is 3, one more than the data rows.
    for (const bool fromFile : {true, false}) {
        table_.Redimension(7, 9);
        table_.Clear();
        table_.MarkAllElemsA();
        table_.SetDecPlaces(1, 6);
        EXPECT_EQ(fromFile ? table_.ImportASCFile(folder_.Path("wells.txt"), false) : Import(kWells), 0);
        EXPECT_EQ(Exported(2), kWells);
        EXPECT_EQ(table_.GetCellState(1, 1), 0);
        EXPECT_EQ(table_.GetDecPlaces(1), 3);
        EXPECT_EQ(table_.RowCount(), 3);
    }
}

// Without a comment the first line names the component, and a file export adds the path it was
// given. The 3 on the next line is the column count of a fresh table.
TEST_F(TableText, NamesItsOriginWithoutAComment) {
    EXPECT_TRUE(Exported(3).starts_with("Exported by ZAveZA component\r\n3\t"));
    const std::string name = folder_.Path("t.txt");
    table_.ExportASCFile(name, 3);
    EXPECT_TRUE(folder_.Read("t.txt").starts_with("Exported by ZAveZA component: " + name + "\r\n"));
}

TEST_F(TableText, AwkwardNamesShiftNoField) {
    // Each pair holds the name that is set and the name that is read back. They differ where a
    // leading tab is trimmed, and where a quote followed by a blank loses that blank.
    const std::pair<std::string, std::string> names[] = {
        {"", ""},        {"a\tb", "a\tb"},   {"two\r\nlines", "two\r\nlines"},
        {"\"", "\""},    {"\"a b", "\"a b"}, {"\ta", "a"},
        {"\" a", "\"a"}, {"a \"", "a \""}};
    for (const auto& [name, readBack] : names) {
        table_.SetColName(3, name);
        table_.SetRowName(2, name);
        // A name that spilled into another field or line would displace this value or make the
        // import fail, so it is checked along with the names.
        table_.SetElem(3, 4, 42);
        EXPECT_EQ(Import(Exported(0)), 0) << name;
        EXPECT_EQ(table_.GetColName(3), readBack);
        EXPECT_EQ(table_.GetRowName(2), readBack);
        EXPECT_EQ(table_.GetElem(3, 4), 42) << name;
    }
}

TEST_F(TableText, ACommentWithALineBreakStaysOneLine) {
    zaveza::Table table(1, 1);
    TStringStream stream;
    // The comment goes straight to the writer here. Its line break must become a blank, or
    // "second" would stand where the column count is expected.
    zaveza::WriteTable(stream, table, "first\nsecond", 0);
    EXPECT_EQ(Import(stream.DataString()), 0);
    EXPECT_EQ(table_.Comment(), "first second");
}

TEST_F(TableText, ExtremeValuesComeBack) {
    table_.SetElem(1, 1, NAN);
    table_.SetElem(2, 1, -INFINITY);
    // Fixed decimals would turn this into zero; the exponent form that -2 selects keeps it.
    table_.SetElem(3, 1, 1.25e-200);
    EXPECT_EQ(Import(Exported(-2)), 0);
    EXPECT_TRUE(std::isnan(table_.GetElem(1, 1)));
    EXPECT_EQ(table_.GetElem(2, 1), -INFINITY);
    EXPECT_EQ(table_.GetElem(3, 1), 1.25e-200);
}

// Other precisions write their fixed form, as the first test shows.
TEST_F(TableText, TheExponentFormWritesTheDigitsThatReadBack) {
    // The mantissa gets at least two decimals and otherwise as many digits as reading back needs.
    // So 22 becomes 2.20E+01, and 5e-324 becomes 4.94E-0324, which reads as the same smallest
    // double.
    const double values[] = {1001.25, 22, 0, -1.0 / 3, -1.23e300, 1.25e-200, 5e-324, DBL_MAX};
    // The first form belongs to precision -2, the second to -1. With -2 the exponent has two
    // digits and grows to four when it needs more, as in E+0300; with -1 it has four throughout. A
    // blank takes the place of a plus sign.
    const std::string written[][2] = {
        {" 1.00125E+03", " 1.00125E+0003"},
        {" 2.20E+01", " 2.20E+0001"},
        {" 0.00E+00", " 0.00E+0000"},
        {"-3.333333333333333E-01", "-3.333333333333333E-0001"},
        {"-1.23E+0300", "-1.23E+0300"},
        {" 1.25E-0200", " 1.25E-0200"},
        {" 4.94E-0324", " 4.94E-0324"},
        {" 1.7976931348623157E+0308", " 1.7976931348623157E+0308"},
    };
    table_.Redimension(std::size(values), 1);
    for (int col = 1; col <= table_.NrOfColumns(); ++col) table_.SetElem(col, 1, values[col - 1]);
    for (const int prec : {-2, -1}) {
        const std::string text = Exported(prec);
        std::string expected = "0\tR-1";
        for (const auto& forms : written) expected += '\t' + forms[prec == -1];
        // The line breaks on both sides make this a match of the whole row, so a stray field at
        // either end fails too.
        EXPECT_NE(text.find("\r\n" + expected + "\r\n"), std::string::npos) << text;

        table_.ExportASCFile(folder_.Path("t.txt"), prec);
        for (const bool fromFile : {true, false}) {
            // Overwrites the values after both exports are done, so the comparison below sees what
            // the import has read.
            table_.Fill(1);
            EXPECT_EQ(fromFile ? table_.ImportASCFile(folder_.Path("t.txt")) : Import(text), 0);
            for (int col = 1; col <= table_.NrOfColumns(); ++col) {
                EXPECT_EQ(table_.GetElem(col, 1), values[col - 1]) << prec << " " << col;
            }
        }
    }
}

// The table keeps its values, names, marks, decimals, comment and the matrix of the host.
TEST_F(TableText, AFailedReadLeavesTheTableAsItWas) {
    TMatrix host{{1, 2}, {3, 4}};
    table_.AssignAnotherDataMatrix(host);
    table_.SetComment("before");
    table_.SetColName(1, "kept");
    table_.SetRowAttrib(2, 9);
    table_.SetCellState(2, 2, 65);
    table_.SetDecPlaces(2, 5);
    const std::string before = Exported(3);
    int changes = 0;
    table_.OnChange = [&changes](TObject&) { ++changes; };
    // The faults come late: a value missing from the second row, a bad attribute in the second
    // row, a bad last cell. A reader that stored cells as it went would have changed the table by
    // then.
    const std::string_view texts[] = {
        "c\n2\n2\nTRUE TRUE TRUE\n\ta b\n1 r 5 6\n2 s 7\n",
        "c\n2\n2\nTRUE TRUE TRUE\n\ta b\n1 r 5 6\nx s 7 8\n",
        "c\n3\n3\nFALSE FALSE FALSE\n1 2 3 4 5 6 7 8 nine\n",
    };
    for (const std::string_view text : texts) {
        for (const bool fromFile : {true, false}) {
            const std::string name = folder_.Write("t", text);
            TStringStream stream{std::string(text)};
            changes = 0;
            EXPECT_LT(fromFile ? table_.ImportASCFile(name) : table_.ImportASCStream(stream), -4) << text;
            // The import has already consumed the first stream, so the second read needs its own.
            TStringStream again{std::string(text)};
            EXPECT_LT(fromFile ? table_.ReadFromASCFile(name, 1, 0, true)
                               : table_.ReadFromASCStream(again, 1, 0, true),
                      -4)
                << text;
            EXPECT_EQ(changes, 0) << "no change is reported: " << text;
            EXPECT_EQ(Exported(3), before) << text;
            // The mark 65 and the 5 decimals set above add up to 70.
            EXPECT_EQ(table_.GetCellState(2, 2) + table_.GetDecPlaces(2), 70);
        }
    }
    host.SetVal(1, 1, 9);
    EXPECT_EQ(table_.GetElem(1, 1), 9) << "the host's matrix is still shown";
    EXPECT_FALSE(table_.SuppressPaint());
    // The successful import must detach the table: the host's handlers are empty again, and its
    // cells keep 9, 2, 3, 4 instead of taking the imported values.
    EXPECT_EQ(Import(kWells), 0);
    EXPECT_FALSE(host.OnChange || host.OnSortExchange) << "a successful import lets the matrix go";
    EXPECT_THAT(host.Cells(), testing::ElementsAre(9, 2, 3, 4));
}

TEST_F(TableText, FilesAndStreamsReportTheSameFaults) {
    // The code tells how far reading came: -1 column count, -2 row count, -3 flags, -4 size, -5
    // row attributes, -6 names and values. A hundred million cells pass the size check and fail
    // later for want of data, while ten thousand million are refused at once. In the last case the
    // text after the column count is ignored, and the final line needs no line break.
    const std::pair<std::string_view, int> cases[] = {
        {"", -1},
        {"c\nx\n1\nTRUE TRUE TRUE\n", -1},
        {"c\n1\n", -2},
        {"c\n1\n1\nTRUE maybe TRUE\n", -3},
        {"c\n0\n2000000000\nFALSE FALSE FALSE\n", -4},
        {"c\n100000\n100000\nFALSE FALSE FALSE\n", -4},
        {"c\n1\n1\ntrue false TRUE\nx r 1\n", -5},
        {"c\n1\n2\nTRUE FALSE FALSE\n1 1\n", -5},
        {"c\n2\n1\nFALSE FALSE FALSE\n1 abc\n", -6},
        {"c\n2\n1\nFALSE TRUE TRUE\na \"never closed\nr 1 2\n", -6},
        {"c\n1\n100000000\nFALSE FALSE TRUE\nr 1\n", -6},
        {"c\n2\t3 more\n1\nFALSE FALSE FALSE\n1 2", 0},
    };
    for (const auto& [text, result] : cases) {
        for (const bool fromFile : {true, false}) {
            Import(kWells);
            EXPECT_EQ(fromFile ? table_.ImportASCFile(folder_.Write("t", text)) : Import(text), result)
                << text;
            // Both sides must agree: the old table is still there exactly when the result is
            // negative.
            EXPECT_EQ(table_.Comment() == "Two wells" && Exported(2) == kWells, result < 0) << text;
            EXPECT_FALSE(table_.SuppressPaint());
        }
    }
}

TEST_F(TableText, OnlyStreamsTakeADecimalComma) {
    constexpr std::string_view kText = "c\n1\n1\nFALSE FALSE FALSE\n1,5\n";
    // A cell outside the 1 by 1 table in the text, so it shows whether the refused file has
    // touched anything.
    table_.SetElem(3, 4, 7);
    EXPECT_EQ(table_.ImportASCFile(folder_.Write("t", kText)), -6);
    EXPECT_EQ(table_.NrOfColumns(), 3) << "the table has stayed";
    EXPECT_EQ(table_.GetElem(3, 4), 7);
    EXPECT_EQ(Import(kText), 0);
    EXPECT_EQ(table_.GetElem(1, 1), 1.5);
}

TEST_F(TableText, ReadsTablesThatFollowEachOtherIntoThePresentOne) {
    int changes = 0;
    table_.OnChange = [&](TObject&) { ++changes; };
    // Three tables in one stream: each read must stop right behind its own table for the next one
    // to start properly.
    TStringStream stream(std::string(kWells) + "c\n2\n1\nFALSE TRUE TRUE\na b\nr 8 9\n" +
                         std::string(kWells));
    // Puts the text's first cell at column 3, row 4, so 7.35 lands there and the row attribute 1
    // goes to row 4. With false as last argument the names C-3 and R-4 stay.
    EXPECT_EQ(table_.ReadFromASCStream(stream, 3, 4, false), 0);
    // Starting at column 0 leaves no place for the 8, and the 9 lands in column 1. With true the
    // names b and r are taken over.
    EXPECT_EQ(table_.ReadFromASCStream(stream, 0, 1, true), 0);
    // Nothing can land this far out, and adding to the position must not overflow; the read still
    // succeeds and counts as a change.
    EXPECT_EQ(table_.ReadFromASCStream(stream, INT_MAX, INT_MAX, true), 0);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(table_.GetElem(3, 4), 7.35);
    EXPECT_EQ(table_.GetRowAttrib(4), 1);
    EXPECT_EQ(table_.GetElem(1, 1), 9);
    EXPECT_EQ(table_.GetColName(1) + table_.GetColName(3) + table_.GetRowName(1) + table_.GetRowName(4),
              "bC-3rR-4");
    EXPECT_EQ(table_.Comment(), "");
}

TEST_F(TableText, ReadsAHeaderAlone) {
    std::string comment;
    int cols = 0;
    int rows = 0;
    std::array<bool, 3> flags{};
    // Blanks before a number and text after it are ignored, and no table body has to follow.
    const std::string name = folder_.Write("t", "note\r\n 12 ;x\r\n34\r\ntrue false TRUE\r\n");
    EXPECT_EQ(table_.ReadHeaderOfASCFile(name, comment, cols, rows, flags[0], flags[1], flags[2]), 0);
    EXPECT_EQ(std::tie(comment, cols, rows, flags),
              std::tuple("note", 12, 34, std::array{true, false, true}));
}

TEST_F(TableText, ParsesNamesACharacterAtATime) {
    std::vector<std::string> names;
    std::string name;
    // A name is handed out at the character that ends it, and the next call starts a new one. The
    // lone quote before the last tab gives an empty name, and z stays in the variable because
    // nothing follows it.
    for (const char c : std::string_view("  \"a \"\"b\"\" c\"\tx\"\"y \"\tz")) {
        if (table_.ParseVarName(c, name)) names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a \"b\" c", "x\"y", ""}));
    EXPECT_EQ(name, "z");
}

TEST_F(TableText, GivesTheRowNamesTheWidthOfTheWidest) {
    const std::string wide(30, 'W');
    EXPECT_EQ(Import("c\n1\n2\nFALSE FALSE TRUE\nr 1\n" + wide + " 2\n"), 0);
    // Column 0 shows the row names. An import without row names brings back the width 80 and the
    // default names.
    EXPECT_EQ(table_.GetColWidths(0), table_.Canvas().TextWidth(wide));
    EXPECT_EQ(Import("c\n1\n1\nFALSE FALSE FALSE\n1\n"), 0);
    EXPECT_EQ(table_.GetColWidths(0), 80);
    EXPECT_EQ(table_.GetRowName(1), "R-1");
}

TEST_F(TableText, FileErrorsAreRaised) {
    EXPECT_THROW(table_.ImportASCFile(folder_.Path("missing")), EInOutError);
    EXPECT_THROW(table_.ExportASCFile(folder_.Path("no/folder"), 1), EInOutError);
    EXPECT_THROW(table_.ExportASCFile(test::kFullDisk, 1), EInOutError);
    // Painting must be on again although the calls above left by an exception.
    EXPECT_FALSE(table_.SuppressPaint());
}

}  // namespace
}  // namespace orv
