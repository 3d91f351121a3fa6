/*
 * Checks that matrices of doubles and integers, and a three-dimensional array, keep their contents
 * when they are written as XML, plain text, binary streams or a list of sparse cells and then read
 * back. The tests compare written text or bytes with literals, load them into a matrix that
 * already holds other values, and look at the return value, the cells and often the number of
 * OnChange calls. Damaged input is run through tables of cases, where leftover old values show how
 * far a load got before it failed. GoogleTest builds a new fixture for each test, so tests share
 * no files, but within a test most steps reuse one path and depend on what was last written there.
 */
#include <orv/foundation/streams.h>
#include <orv/numerics/matrix.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

#include "matrix_support.h"
#include "support/tempfolder.h"

namespace orv {
namespace {

using namespace std::string_literals;
using test::RowsOf;
using test::Sparse;
using test::Table;

// Ends the last line with CRLF as well, so an expected text also states that the writer finishes
// its final line.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Passes false to leave out the XML declaration and an empty id, with which the array writes the
// id it already has, as the "cube" case shows.
std::string XmlOf(const XmlArray& array) {
    TStringStream stream;
    array.WriteToXMLStream(stream, false, "");
    return stream.DataString();
}

class MatrixFiles : public testing::Test {
protected:
    // Must stay declared before path, whose initializer calls it; members are initialized in order
    // of declaration.
    test::TempFolder folder;
    const std::string path = folder.Path("m");
    // Has a row with trailing zeros and one with a leading zero, because the XML writer leaves
    // zero cells out and a reader has to restore them. It is not const, since the text test
    // changes its field width and decimals.
    TMatrix reals{{1.5, 0, 0}, {0, -3, 2.5e-7}};
    // INT_MIN is the edge case for parsing, because its magnitude does not fit in an int.
    const TIntMatrix integers{{0, INT_MIN}, {-17, 0}};
};

TEST_F(MatrixFiles, RealXml) {
    reals.SaveAsXMLFile(path, "Data");
    EXPECT_EQ(
        folder.Read("m"),
        Lines({R"(<?xml version="1.0"?>)", "", "<!-- TMatrix / Orvelle -->",
               R"(<matrix sig="Velkarist" vers="6.0" dim="2" id="Data">)", "<numcols>3</numcols>",
               "<numrows>2</numrows>", R"(<cell ix="1" iy="1">1.5</cell>)",
               R"(<cell ix="2" iy="2">-3</cell>)", R"(<cell ix="3" iy="2">2.5E-7</cell>)", "</matrix>"}));
    // Larger than the saved matrix and full of ones, so the load has to shrink it and also clear
    // the cells for which the file has no entry.
    TMatrix loaded(5, 5);
    loaded.Fill(1);
    int events = 0;
    loaded.OnChange = [&](TObject&) { ++events; };
    // Neither an id that is not in the file nor an absent file may touch the matrix, hence no
    // events. The later load finds "Data" under "DATA", so ids are compared without regard to
    // case, and the matrix then reports its id in lower case.
    EXPECT_FALSE(loaded.LoadFromXMLFile(path, "other"));
    EXPECT_FALSE(loaded.LoadFromXMLFile(folder.Path("absent"), ""));
    EXPECT_EQ(events, 0);
    ASSERT_TRUE(loaded.LoadFromXMLFile(path, "DATA"));
    EXPECT_EQ(RowsOf(loaded), RowsOf(reals));
    EXPECT_EQ(loaded.ID(), "data");
    // Three of the four events match the three nonzero cells; the zeros are not in the file and
    // add none.
    EXPECT_EQ(events, 4);
}

TEST_F(MatrixFiles, IntegerXmlIsTheSameForEitherStorage) {
    const std::string xml =
        Lines({"", "<!-- TIntMatrix / Orvelle -->", R"(<matrix sig="Velkarist" vers="6.0" dim="2" id="">)",
               "<numcols>2</numcols>", "<numrows>2</numrows>", R"(<cell ix="2" iy="1">-2147483648</cell>)",
               R"(<cell ix="1" iy="2">-17</cell>)", "</matrix>"});
    EXPECT_EQ(XmlOf(integers), xml);
    EXPECT_EQ(XmlOf(Sparse(integers)), xml);
    // Loads into a dense and a sparse matrix in turn. The loop variable is a copy because the
    // elements of an initializer list are const and loading changes the matrix.
    for (TIntMatrix loaded : {TIntMatrix{{1, 1, 1}}, Sparse({{1, 1, 1}})}) {
        // Puts two matrices in one stream, so the first read must stop right behind its own end
        // tag or the second would find nothing.
        TStringStream stream(xml + XmlOf(TIntMatrix::CreateSparse(1)));
        ASSERT_TRUE(loaded.ReadFromXMLStream(stream, ""));
        EXPECT_EQ(RowsOf(loaded), RowsOf(integers));
        ASSERT_TRUE(loaded.ReadFromXMLStream(stream, ""));
        // Reading an empty sparse matrix leaves a sparse target with no rows, while a dense one
        // still has one.
        EXPECT_EQ(loaded.NrOfRows(), loaded.IsSparse() ? 0 : 1);
    }
}

TEST_F(MatrixFiles, SeveralXmlObjectsShareAFile) {
    TMat3D array(2, 1, 2);
    array.SetID("cube");
    // Sets the cell of plane 2 first, yet the expected text starts with plane 1: the output
    // follows position, not the order of assignment.
    array.SetVal(1, 1, 2, 2.5);
    array.SetVal(2, 1, 1, 1.0 / 3);
    EXPECT_EQ(XmlOf(array), Lines({"", "<!-- TMat3D / Orvelle -->",
                                   R"(<matrix sig="Velkarist" vers="6.0" dim="3" id="cube">)",
                                   "<numcols>2</numcols>", "<numrows>1</numrows>", "<numplanes>2</numplanes>",
                                   R"(<cell ix="2" iy="1" iz="1">0.3333333333333333</cell>)",
                                   R"(<cell ix="1" iy="1" iz="2">2.5</cell>)", "</matrix>"}));

    std::stringstream file;
    // The ids tell the two copies of the array apart: this one is written as "skipped", the last
    // one as "cube".
    array.WriteToOpenXMLFile(file, true, "skipped");
    reals.WriteToOpenXMLFile(file, false, "");
    TMatrix(1, 2).WriteToOpenXMLFile(file, false, "");
    array.WriteToOpenXMLFile(file, false, "");
    TMatrix matrix(1, 1);
    // The reader passes over the array with dim="3" at the front and takes the first
    // two-dimensional matrix. The next read goes on from there and finds the one without cells,
    // which must replace the old contents by zeros.
    ASSERT_TRUE(matrix.ReadFromOpenXMLFile(file, ""));
    EXPECT_EQ(RowsOf(matrix), RowsOf(reals));
    ASSERT_TRUE(matrix.ReadFromOpenXMLFile(file, ""));
    EXPECT_EQ(RowsOf(matrix), (Table<double>{{0}, {0}}));
    TMat3D loaded(3, 3, 3);
    loaded.Fill(1);
    ASSERT_TRUE(loaded.ReadFromOpenXMLFile(file, ""));
    // Equality includes the id, so it also proves that the second copy was read and that the first
    // lies behind the stream position.
    EXPECT_EQ(XmlOf(loaded), XmlOf(array));
}

// The largest double and its neighbour once had their fifteen digits rounded up beyond the range.
TEST_F(MatrixFiles, XmlKeepsEveryFiniteDouble) {
    using Limits = std::numeric_limits<double>;
    // Mixes the ends of the range, subnormal numbers and values that need more than fifteen
    // digits. For example, 0.1 + 0.2 is 0.30000000000000004 and would come back as 0.3 if it were
    // cut to fifteen.
    const double values[] = {Limits::max(),
                             -std::nextafter(Limits::max(), 0),
                             1.7976931348623e308,
                             Limits::denorm_min(),
                             -Limits::min(),
                             1.0 / 3,
                             0.1 + 0.2,
                             -1.5,
                             1e-310};
    constexpr int kCount = std::size(values);
    TMatrix matrix(kCount, 1);
    TMat3D array(1, 1, kCount);
    for (int i = 0; i < kCount; ++i) {
        matrix.SetVal(i + 1, 1, values[i]);
        array.SetVal(1, 1, i + 1, values[i]);
    }
    matrix.SaveAsXMLFile(path, "");
    const std::string text = folder.Read("m");
    // The lengths differ on purpose: the largest double needs seventeen digits to read back
    // unchanged, the smallest subnormal gets by with fifteen, and -1.5 must not grow extra digits.
    for (const std::string_view cell : {">1.7976931348623157E308<", ">4.94065645841247E-324<", ">-1.5<"}) {
        EXPECT_THAT(text, testing::HasSubstr(cell));
    }
    TMatrix loaded(1, 1);
    ASSERT_TRUE(loaded.LoadFromXMLFile(path, ""));
    EXPECT_EQ(RowsOf(loaded), RowsOf(matrix));

    array.SaveAsXMLFile(path, "");
    TMat3D loadedArray(1, 1, 1);
    ASSERT_TRUE(loadedArray.LoadFromXMLFile(path, ""));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(loadedArray.GetVal(1, 1, i + 1), values[i]) << values[i];
}

TEST_F(MatrixFiles, XmlReportsWhatItCannotRead) {
    const auto cell = [](std::string text) { return R"(<cell ix="1" iy="1">)" + text + "</cell>"; };
    const std::string end = "</matrix>";
    // The matrix starts as a single 9. A result of 9 means that the sizes were refused before
    // anything changed; a 0 means that the matrix was cleared and then no cell was stored; a 7
    // means that a cell read before the error is kept although the load reports failure. In the
    // accepted cases "1,5" counts as 1, and a cell outside the matrix is ignored. The size
    // 4294967298 is 2^32 + 2 and would become 2 in 32 bits, while 65536 times 65536 is 2^32 and
    // would become 0.
    const struct {
        std::string body;
        bool loads;
        Table<double> result;
    } cases[] = {
        {"<numcols>2</numcols>" + cell("1,5") + end, true, {{1, 0}}},
        {R"(<cell ix="4" iy="1">7</cell>)" + cell(" 0.0 g") + end, true, {{0}}},
        {cell("-INF") + end, true, {{-INFINITY}}},
        {"<numcols>2</numcols>" + cell("7"), false, {{7, 0}}},
        {cell("7") + "<foreign/>" + end, false, {{7}}},
        {cell("seven") + end, false, {{0}}},
        {cell("1.2.3") + end, false, {{0}}},
        {cell("") + end, false, {{0}}},
        {"<cell>7</cell>" + end, false, {{0}}},
        {"<numcols>x</numcols>" + end, false, {{9}}},
        {"<numcols>0</numcols>" + end, false, {{9}}},
        {"<numcols>4294967298</numcols>" + end, false, {{9}}},
        {"<numcols>65536</numcols><numrows>65536</numrows>" + cell("7") + end, false, {{9}}},
    };
    for (const auto& [body, loads, result] : cases) {
        TStringStream stream(Lines({R"(<matrix sig="Velkarist" dim="2">)", body}));
        TMatrix loaded(1, 1);
        loaded.Fill(9);
        EXPECT_EQ(loaded.ReadFromXMLStream(stream, ""), loads) << body;
        EXPECT_EQ(RowsOf(loaded), result) << body;
    }
}

TEST_F(MatrixFiles, Text) {
    // Bounds beyond the matrix are cut to it, here to columns 1 to 3 and rows 1 to 2. The file
    // gives the row bounds first and the column bounds second, the reverse of the argument order.
    ASSERT_TRUE(reals.StoreOnFile(0, 0, 99, 99, path));
    EXPECT_EQ(folder.Read("m"), Lines({"1 2", "1 3", " 1.500000E+0000  0.000000E+0000  0.000000E+0000 ",
                                       " 0.000000E+0000 -3.000000E+0000  2.500000E-0007 "}));
    TMatrix loaded(1, 1);
    // Without permission to adjust its size, a 1 by 1 matrix cannot take the 3 by 2 rectangle, so
    // the load reports failure.
    EXPECT_FALSE(loaded.LoadFromFile(path, false));
    ASSERT_TRUE(loaded.LoadFromFile(path, true));
    EXPECT_EQ(RowsOf(loaded), RowsOf(reals));

    reals.SetFieldWidth(8);
    reals.SetDecimals(2);
    ASSERT_TRUE(reals.StoreOnFile(1, 2, 2, 2, path));
    EXPECT_EQ(folder.Read("m"), Lines({"2 2", "1 2", "    0.00    -3.00 "}));

    // The upper column 9 is cut to 2, the lower column 3 stays, and the pair is then put in order,
    // giving columns 2 to 3. Column 3 does not exist in the matrix and is written as zeros.
    ASSERT_TRUE(integers.StoreOnFile(3, 1, 9, 2, path));
    EXPECT_EQ(folder.Read("m"), Lines({"1 2", "2 3", "-2147483648 0 ", "0 0 "}));
    TIntMatrix loadedIntegers{{5, 5}};
    ASSERT_TRUE(loadedIntegers.LoadFromFile(path, true));
    // The 5 in column 1 lies outside the stored columns 2 to 3 and survives the growth to 3 by 2,
    // while the new cell below it starts at 0.
    EXPECT_EQ(RowsOf(loadedIntegers), (Table<int>{{5, INT_MIN, 0}, {0, 0, 0}}));
}

TEST_F(MatrixFiles, TheWidestTextKeepsEveryBit) {
    TMatrix exact{{1.0 / 3, -1e-300, std::nextafter(0.1, 1), INFINITY}};
    exact.SetFieldWidth(99);
    // A request for 99 is limited to 25, and the load below shows that this width has digits
    // enough for an exact copy.
    EXPECT_EQ(exact.FieldWidth(), 25);
    ASSERT_TRUE(exact.StoreOnFile(1, 1, 4, 1, path));
    TMatrix loaded(1, 1);
    ASSERT_TRUE(loaded.LoadFromFile(path, true));
    EXPECT_EQ(RowsOf(loaded), RowsOf(exact));
}

TEST_F(MatrixFiles, TextReportsWhatItCannotRead) {
    // The event counts fit one call per stored cell, one for a change of size and one more once
    // the bounds are accepted. Thus "1 1 1 3" followed by a single number gives 1 + 1 + 1 = 3, and
    // "1,5" is skipped while the 2 behind it is stored, giving 1 + 1 = 2. Refused bounds give 0.
    // The bound 4294967298 would become 2 in 32 bits and then fit the matrix.
    const struct {
        const char* text;
        int events;
        Table<double> result;
    } cases[] = {
        {"", 0, {{9, 9}}},
        {"1 1 1 x 1 2", 0, {{9, 9}}},
        {"1 1 1 4294967298 1 2", 0, {{9, 9}}},
        {"1 1 1 2\n1,5\t2", 2, {{9, 2}}},
        {"1 1 1 3\n1", 3, {{1, 9, 0}}},
        {"1 40000 1 40000\n1 2 3", 0, {{9, 9}}},
        {"70000 70000 70000 70000\n1", 0, {{9, 9}}},
        {"-2147483648 1 -2147483648 2\n1", 1, {{9, 9}}},
    };
    for (const auto& [text, events, result] : cases) {
        TMatrix loaded{{9, 9}};
        int count = 0;
        loaded.OnChange = [&](TObject&) { ++count; };
        EXPECT_FALSE(loaded.LoadFromFile(folder.Write("m", text), true)) << text;
        // Stops before RowsOf if a wrongly accepted bound such as 40000 has made the matrix huge.
        ASSERT_LT(loaded.NrOfRows(), 9) << text;
        EXPECT_EQ(RowsOf(loaded), result) << text;
        EXPECT_EQ(count, events) << text;
    }
}

// Every rectangle that the writers store, however far from the first cell it lies, loads back into a matrix
// that it fits and into one that it must first enlarge.
template <class Matrix>
void ExpectEveryStoredRectangleLoadsBack(const test::TempFolder& folder) {
    constexpr int kSize = 1500;
    Matrix source(kSize, kSize);
    for (int row = 1; row <= kSize; ++row) {
        // Columns stay below 2000, so no two cells share a value: column 1500 of row 1 holds 3500
        // and column 1 of row 2 holds 4001. The largest value, 3001500, has seven digits, which is
        // just what the default text format of a TMatrix keeps; a larger size or factor could lose
        // digits there.
        for (int column = 1; column <= kSize; ++column) source.SetVal(column, row, row * 2000 + column);
    }
    const struct {
        int loCol, loRow, hiCol, hiRow;
    } rectangles[] = {
        {1001, 1001, 1500, 1500}, {1500, 1500, 1500, 1500}, {1, 1500, 1500, 1500},
        {1500, 1, 1500, 1500},    {1500, 1200, 1000, 1300}, {1, 1, 9, 2},
    };
    const std::string path = folder.Path("m");
    for (const auto& [loCol, loRow, hiCol, hiRow] : rectangles) {
        const std::string name = std::to_string(loCol) + ' ' + std::to_string(loRow) + ' ' +
                                 std::to_string(hiCol) + ' ' + std::to_string(hiRow);
        ASSERT_TRUE(source.StoreOnFile(loCol, loRow, hiCol, hiRow, path));
        TMemoryStream stream;
        source.SaveToStream(stream, loCol, loRow, hiCol, hiRow);
        const int lastColumn = std::max(loCol, hiCol);
        for (const bool binary : {false, true}) {
            for (const bool adjustSize : {true, false}) {
                Matrix loaded = adjustSize ? Matrix(1, 1) : Matrix(kSize, kSize);
                // Marks the first cell, to show that a load leaves cells outside the stored
                // rectangle alone.
                loaded.SetVal(1, 1, -5);
                // The same stream is read once for each setting of adjustSize, so it has to be
                // rewound every time.
                stream.SetPosition(0);
                const bool result = binary ? loaded.LoadFromStream(stream, adjustSize)
                                           : loaded.LoadFromFile(path, adjustSize);
                ASSERT_TRUE(result) << name << binary << adjustSize;
                // Adjusting makes the matrix just large enough to reach the far corner of the
                // rectangle, counted from cell (1, 1), and not as small as the rectangle itself.
                ASSERT_EQ(loaded.NrOfColumns(), adjustSize ? lastColumn : kSize) << name;
                ASSERT_EQ(loaded.NrOfRows(), adjustSize ? hiRow : kSize) << name;
                // Counts the differences instead of checking each cell, because the matrix can
                // have 2.25 million cells and one fault would otherwise flood the output.
                int wrong = 0;
                for (int row = 1; row <= loaded.NrOfRows(); ++row) {
                    for (int column = 1; column <= loaded.NrOfColumns(); ++column) {
                        const bool stored = column >= std::min(loCol, hiCol) && column <= lastColumn &&
                                            row >= loRow && row <= hiRow;
                        // Column and row add up to 2 in cell (1, 1) alone, which keeps its -5
                        // unless the rectangle covers it.
                        const double expected = stored ? source(column, row) : column + row == 2 ? -5 : 0;
                        wrong += loaded(column, row) != expected;
                    }
                }
                EXPECT_EQ(wrong, 0) << name << binary << adjustSize;
            }
        }
    }
}

TEST_F(MatrixFiles, EveryStoredRectangleLoadsBack) {
    ExpectEveryStoredRectangleLoadsBack<TMatrix>(folder);
    ExpectEveryStoredRectangleLoadsBack<TIntMatrix>(folder);
}

// Neither writer puts bounds in reverse order, nor a rectangle far larger than the cells that follow it. A
// rectangle far from the first cell is what they write of a large matrix, and it loads as long as there is
// memory for the matrix.
TEST_F(MatrixFiles, BoundsThatTheFileCannotFillAreRefused) {
    // The numbers are the low and high row, the low and high column, and then the cells. With 1 to
    // 400,000,000 rows and three cells the bounds are refused outright, but {1, 2, 1, 1, 7} lacks
    // just one cell, so the matrix is resized to two rows before the load fails. The rectangle at
    // 50,000 holds one cell, yet the matrix around it would need 2.5 billion.
    const struct {
        std::vector<int> numbers;
        bool loads;
        int columns, rows;
    } cases[] = {
        {{3, 2, 1, 1, 7}, false, 2, 1},
        {{1, 1, 2, 1, 7}, false, 2, 1},
        {{400'000'001, 400'000'000, 1, 1}, false, 2, 1},
        {{2'000'000, 2'000'000, 1, 1, 7}, true, 1, 2'000'000},
        {{INT_MIN, INT_MAX, INT_MIN, INT_MAX, 7}, false, 2, 1},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX, 7}, false, 2, 1},
        {{50'000, 50'000, 50'000, 50'000, 7}, false, 2, 1},
        {{1, 400'000'000, 1, 1, 7, 8, 9}, false, 2, 1},
        {{1000, 1000, 1000, 1000, 7}, true, 1000, 1000},
        {{1, 2, 1, 1, 7}, false, 1, 2},
    };
    for (const auto& [numbers, loads, columns, rows] : cases) {
        std::string text;
        TMemoryStream stream;
        for (const int number : numbers) {
            text += std::to_string(number) + ' ';
            // Writes the same numbers in the binary form of a TMatrix, so both readers are held to
            // one set of expectations.
            WriteExtendedToStream(stream, number);
        }
        stream.SetPosition(0);
        for (const bool binary : {false, true}) {
            TMatrix loaded{{9, 9}};
            int events = 0;
            loaded.OnChange = [&](TObject&) { ++events; };
            const bool result = binary ? loaded.LoadFromStream(stream, true)
                                       : loaded.LoadFromFile(folder.Write("m", text), true);
            EXPECT_EQ(result, loads) << text << binary;
            EXPECT_EQ(loaded.NrOfColumns(), columns) << text << binary;
            ASSERT_EQ(loaded.NrOfRows(), rows) << text << binary;
            // The starting size of two columns and one row stands for a refusal, so a new accepted
            // case must not end with that size.
            EXPECT_EQ(events == 0, columns == 2 && rows == 1) << text << binary;
            if (loads) {
                // The accepted cases store a single cell, which is the last one of the resized
                // matrix.
                EXPECT_EQ(loaded.GetVal(columns, rows), 7) << text << binary;
            }
        }
    }
    TIntMatrix integers{{9, 9}};
    EXPECT_FALSE(integers.LoadFromFile(folder.Write("m", "1 2000000 1 1\n7"), true));
    EXPECT_EQ(RowsOf(integers), (Table<int>{{9, 9}}));
    // A sparse matrix takes any size without the memory for it.
    auto sparse = TIntMatrix::CreateSparse(1);
    ASSERT_TRUE(sparse.LoadFromFile(folder.Write("m", "5000 5000 400000 400000\n7"), true));
    EXPECT_EQ(sparse.GetVal(400'000, 5000), 7);
}

TEST_F(MatrixFiles, BinaryStreamsFollowOneAnother) {
    // Starts out null; the first save has to create the stream and the second must append to it.
    std::unique_ptr<TMemoryStream> stream;
    reals.SaveToStream(stream, 2, 2, 2, 2);
    // The upper bounds of 9 are cut to 2, so this stores row 2 alone.
    integers.SaveToStream(stream, 1, 2, 9, 9);
    // The s suffix is needed because these literals contain zero bytes, at which a plain C string
    // would end.
    const std::string two = "\0\0\0\0\0\0\0\x80\0\x40"s;
    EXPECT_EQ(stream->Memory(), two + two + two + two + "\0\0\0\0\0\0\0\xC0\0\xC0"s +
                                    "\2\0\0\0\2\0\0\0\1\0\0\0\2\0\0\0\xEF\xFF\xFF\xFF\0\0\0\0"s);
    stream->SetPosition(0);
    TMatrix loaded(1, 1);
    TIntMatrix loadedIntegers{{1, 1}, {1, 1}};
    ASSERT_TRUE(loaded.LoadFromStream(*stream, true));
    ASSERT_TRUE(loadedIntegers.LoadFromStream(*stream, false));
    EXPECT_EQ(RowsOf(loaded), (Table<double>{{0, 0}, {0, -3}}));
    // Row 1 keeps its ones because it is not part of the stored rectangle.
    EXPECT_EQ(RowsOf(loadedIntegers), (Table<int>{{1, 1}, {-17, 0}}));
}

TEST_F(MatrixFiles, BinaryStreamsReportWhatTheyCannotRead) {
    // A number that is no valid bound, such as NaN or 1e10, stops the load before it changes the
    // matrix. A cell too large for a double is skipped and keeps its 9, and the cell behind it is
    // still read.
    const struct {
        std::vector<long double> numbers;
        int events;
        Table<double> result;
    } cases[] = {{{1, 1, 1}, 0, {{9, 9}}},
                 {{1, 1, 1, 3, 7, 8}, 4, {{7, 8, 0}}},
                 {{1, 1, 1, 2, 1e400L, 8}, 2, {{9, 8}}},
                 {{1, NAN, 1, 2, 7, 8}, 0, {{9, 9}}},
                 {{1, 1, 1, 1e10, 7, 8}, 0, {{9, 9}}}};
    for (const auto& [numbers, events, result] : cases) {
        TMemoryStream stream;
        for (const long double number : numbers) WriteExtendedToStream(stream, number);
        // Adds three bytes, too few for another number, so the stream ends in the middle of one
        // instead of at a clean boundary.
        stream.WriteBuffer("cut");
        stream.SetPosition(0);
        TMatrix loaded{{9, 9}};
        int count = 0;
        loaded.OnChange = [&](TObject&) { ++count; };
        EXPECT_FALSE(loaded.LoadFromStream(stream, true));
        EXPECT_EQ(RowsOf(loaded), result);
        EXPECT_EQ(count, events);
    }

    TMemoryStream whole;
    TIntMatrix{{1, 2, 3}, {4, 5, 6}}.SaveToStream(whole, 1, 1, 3, 2);
    // Four bounds and two cells of four bytes each make 24 bytes. The two extra bytes below cut
    // the third cell in half, and it must stay 0 instead of taking a value from the part that is
    // there.
    constexpr int kBoundsAndTwoCells = 6 * 4;
    TMemoryStream cut;
    cut.WriteBuffer(std::string(whole.Memory().substr(0, kBoundsAndTwoCells + 2)));
    cut.SetPosition(0);
    TIntMatrix integersLoaded(3, 2);
    EXPECT_FALSE(integersLoaded.LoadFromStream(cut, false));
    EXPECT_EQ(RowsOf(integersLoaded), (Table<int>{{1, 2, 0}, {0, 0, 0}}));
}

TEST_F(MatrixFiles, SparseText) {
    auto sparse = TIntMatrix::CreateSparse(1);
    // Set out of order on purpose: the file lists the cells by column, so [1,9] comes before
    // [1234567,2].
    sparse.SetVal(1234567, 2, -7);
    sparse.SetVal(1, 9, 3);
    ASSERT_TRUE(sparse.StoreSparseMat(path));
    EXPECT_EQ(folder.Read("m"),
              Lines({"ORV_sparse_matrix", "     2     // number of elements in sparse matrix",
                     "     1 1234567   // lowest and highest column",
                     "     2      9   // lowest and highest row", "[1,9]=3", "[1234567,2]=-7"}));
    auto loaded = TIntMatrix::CreateSparse(1);
    ASSERT_TRUE(loaded.LoadSparseMat(path));
    EXPECT_TRUE(std::ranges::equal(loaded.SparseEntries(), sparse.SparseEntries()));

    // With no elements the lowest column and row are written as the largest int and the highest as
    // 1, so the lower bound exceeds the upper one.
    ASSERT_TRUE(TIntMatrix::CreateSparse(1).StoreSparseMat(path));
    EXPECT_EQ(folder.Read("m"),
              Lines({"ORV_sparse_matrix", "     0     // number of elements in sparse matrix",
                     "2147483647      1   // lowest and highest column",
                     "2147483647      1   // lowest and highest row"}));

    // A dense matrix is refused, but the file is still replaced by a message, which the loader
    // then rejects as well.
    EXPECT_FALSE(integers.StoreSparseMat(path));
    EXPECT_EQ(folder.Read("m"), Lines({"this matrix is not a sparse matrix"}));
    EXPECT_FALSE(loaded.LoadSparseMat(path));
}

TEST_F(MatrixFiles, SparseTextIsMergedAndChecked) {
    // The first line is the element count, and the two range lines behind it may be blank. Entries
    // are merged into the matrix, so cells that are not listed keep their 9. A count that differs
    // from the number of entries makes the load fail, yet the readable entries are stored, even
    // one behind a malformed line. The column 4294967297 is 2^32 + 1 and would become 1 in 32
    // bits.
    const struct {
        std::string text;
        bool loads;
        Table<int> result;
    } cases[] = {{"0", true, {{9, 9}}},
                 {"1\n\n\n[ 2; 1]= 5", true, {{9, 5}}},
                 {"1\n\n\n[1,1]=4\n[2,1]=5", false, {{4, 5}}},
                 {"2\n\n\n[1,1]=4", false, {{4, 9}}},
                 {"3\n\n\n[1,1]=x\n=\n[2,1]=5", false, {{9, 5}}},
                 {"1\n\n\n[4294967297,1]=4", false, {{9, 9}}},
                 {"-1", false, {{9, 9}}},
                 {"", false, {{9, 9}}}};
    for (const auto& [text, loads, result] : cases) {
        TIntMatrix loaded{{9, 9}};
        EXPECT_EQ(loaded.LoadSparseMat(folder.Write("m", "ORV_SPARSE_MATRIX\n" + text)), loads) << text;
        EXPECT_EQ(RowsOf(loaded), result) << text;
    }
}

TEST_F(MatrixFiles, ASparseMatrixLoadsAlikeWithAndWithoutAHandler) {
    using Load = bool (*)(TIntMatrix&, const std::string&);
    const Load text = [](TIntMatrix& m, const std::string& file) { return m.LoadFromFile(file, false); };
    const Load list = [](TIntMatrix& m, const std::string& file) { return m.LoadSparseMat(file); };
    const Load xml = [](TIntMatrix& m, const std::string& file) { return m.LoadFromXMLFile(file, ""); };
    // The inputs include explicit zeros, missing numbers, repeated cells, a negative column and an
    // XML matrix without its end tag, so the comparison covers failed loads too.
    const std::pair<Load, std::string> cases[] = {
        {text, "1 2 1 2\n1 2\n0 4"},
        {text, "1 1 2 2\n5"},
        {list, "ORV_sparse_matrix\n4\n\n\n[7,1]=1\n[2,1]=2\n[-1,3]=3\n[7,1]=4"},
        {xml, Lines({R"(<matrix sig="Velkarist" dim="2">)", R"(<cell ix="2" iy="1">1</cell>)",
                     R"(<cell ix="1" iy="2">2</cell>)", R"(<cell ix="2" iy="1">3</cell>)"})}};
    const auto state = [](const TIntMatrix& m) {
        // Includes the size, the extreme positions and the capacity, so the two matrices must
        // agree in their storage as well as in their cells.
        return std::tuple(std::vector(m.SparseEntries().begin(), m.SparseEntries().end()), m.NrOfColumns(),
                          m.NrOfRows(), m.LowestCol(), m.HighestRow(), m.SparseCapacity());
    };
    for (const auto& [load, content] : cases) {
        TIntMatrix unwatched = Sparse({{0, 9, 0}, {9, 0, 0}, {0, 0, 0}});
        // Copied before the handler is set, so both start from the same cells and differ just in
        // being watched.
        TIntMatrix watched = unwatched;
        watched.OnChange = [](TObject&) {};
        folder.Write("m", content);
        EXPECT_EQ(load(unwatched, path), load(watched, path)) << content;
        EXPECT_EQ(state(unwatched), state(watched)) << content;
    }
}

TEST_F(MatrixFiles, WritersReportFailure) {
    // The parent folders do not exist, so opening fails: the text writers return false, while the
    // XML writer throws. On the full disk the file opens but writing to it fails, and there the
    // text writers throw too.
    const std::string nowhere = folder.Path("no/such/folder");
    EXPECT_FALSE(reals.StoreOnFile(1, 1, 3, 2, nowhere));
    EXPECT_FALSE(Sparse(integers).StoreSparseMat(nowhere));
    EXPECT_THROW(reals.SaveAsXMLFile(nowhere, ""), EInOutError);
    EXPECT_THROW(reals.StoreOnFile(1, 1, 3, 2, test::kFullDisk), EInOutError);
    EXPECT_THROW(Sparse(integers).StoreSparseMat(test::kFullDisk), EInOutError);
}

}  // namespace
}  // namespace orv
