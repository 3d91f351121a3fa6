/*
 * Pins down the everyday behaviour of TMatrix and TMat3D: refused sizes, change events, copying,
 * statistics, sorting and distances. The largest test runs a table of actions on the same 2 x 3
 * matrix and compares both the cells and the number of OnChange calls, since callers may depend on
 * either. Many calls pass corners that are swapped or lie outside the matrix, because ranges are
 * expected to be ordered and clipped. Arguments name the column before the row, while the expected
 * tables list rows.
 */
#include <orv/numerics/matrix.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "matrix_support.h"

namespace orv {
namespace {

using test::RowsOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testing::StrEq;
using testing::ThrowsMessage;
using Table = test::Table<double>;

TEST(Matrix, RefusesSizesThatCannotBe) {
    const auto raises = [](const char* message) { return ThrowsMessage<EORVMatrixError>(StrEq(message)); };
    EXPECT_THAT([] { TMatrix(5, -1); }, raises("array dimensions zero or negative"));
    EXPECT_THAT([] { TIntMatrix(0, 5); }, raises("array dimensions zero or negative"));
    EXPECT_THAT([] { TMat3D(1, 1, 0); }, raises("array dimensions zero or negative"));
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so the cell count has to be checked in a
    // wider type or before multiplying. The cube of INT_MAX below exceeds 64 bits as well.
    EXPECT_THAT([] { TMatrix(65536, 65536); }, raises("not enough memory on heap"));
    EXPECT_THAT([] { TMat3D(INT_MAX, INT_MAX, INT_MAX); }, raises("not enough memory on heap"));
}

TEST(Matrix, FiresOnChangeAsOftenAsItPromises) {
    const Table start{{1, 2, 3}, {4, 5, 6}};
    const struct {
        const char* name;
        void (*action)(TMatrix&);
        // For CopyFrom this is one event per written cell plus one: "copy right" writes 4 cells
        // and fires 5 times, "copy far away" writes none and still fires once. A Resize that is
        // too large fires once although it fails, whereas one to zero columns stays silent.
        int events;
        Table result;
    } cases[] = {
        {"write", [](TMatrix& m) { m.SetVal(3, 1, 9); }, 1, {{1, 2, 9}, {4, 5, 6}}},
        {"write outside", [](TMatrix& m) { m.SetVal(4, 1, 9), m.SetVal(1, 3, 9); }, 0, start},
        {"same size", [](TMatrix& m) { EXPECT_TRUE(m.Resize(3, 2)); }, 0, start},
        {"no size", [](TMatrix& m) { EXPECT_FALSE(m.Resize(0, 3)); }, 0, start},
        {"too large", [](TMatrix& m) { EXPECT_FALSE(m.Resize(INT_MAX, 2)); }, 1, start},
        {"resize", [](TMatrix& m) { m.Resize(2, 3); }, 1, {{1, 2}, {4, 5}, {0, 0}}},
        {"transpose", [](TMatrix& m) { m.Transpose(); }, 1, {{1, 4}, {2, 5}, {3, 6}}},
        {"clone",
         [](TMatrix& m) {
             m.Clone({{7, 8}, {9, 0}});
         },
         6,
         {{7, 8}, {9, 0}}},
        {"assign", [](TMatrix& m) { m = TMatrix(1, 1); }, 1, {{0}}},
        {"add", [](TMatrix& m) { m.Add(m); }, 1, {{2, 4, 6}, {8, 10, 12}}},
        {"subtract another size", [](TMatrix& m) { EXPECT_FALSE(m.Subtract(TMatrix(2, 3))); }, 0, start},
        {"overflow", [](TMatrix& m) { EXPECT_THROW(m.SMult(1e308), EOverflow); }, 0, start},
        {"copy down and right",
         [](TMatrix& m) { m.CopyFrom(m, 9, 9, 0, 0, 2, 2); },
         3,
         {{1, 2, 3}, {4, 1, 2}}},
        {"copy right", [](TMatrix& m) { m.CopyFrom(m, 1, 1, 3, 2, 2, 1); }, 5, {{1, 1, 2}, {4, 4, 5}}},
        {"copy up and left", [](TMatrix& m) { m.CopyFrom(m, 1, 1, 3, 2, 0, 0); }, 3, {{5, 6, 3}, {4, 5, 6}}},
        {"copy far away", [](TMatrix& m) { m.CopyFrom(m, 1, 1, 3, 2, INT_MIN, INT_MAX); }, 1, start},
        {"copy a vector",
         [](TMatrix& m) {
             m.CopyFromVec({7, 8, 9}, 3, 2, 2, 2);
         },
         2,
         {{1, 2, 3}, {4, 8, 6}}},
        {"invert", [](TMatrix& m) { EXPECT_FALSE(m.Invert()); }, 0, start},
        {"multiply into itself",
         [](TMatrix& m) {
             // Ones on the other diagonal reverse the columns. The matrix is operand and result at
             // once, so a cell written early must not feed a later sum.
             m.Multiply({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, m);
         },
         7,
         {{3, 2, 1}, {6, 5, 4}}},
        {"sort one row", [](TMatrix& m) { m.SortRows(1, false, 1, 2, 3, 9); }, 0, start},
        {"sort with the key apart",
         [](TMatrix& m) { m.SortRows(3, false, 1, 1, 1, 2); },
         1,
         {{4, 2, 6}, {1, 5, 3}}},
        {"sort beyond the edges",
         [](TMatrix& m) { m.SortCols(1, false, -9, 0, INT_MAX, 99); },
         1,
         {{3, 2, 1}, {6, 5, 4}}},
        {"sort by no key", [](TMatrix& m) { m.SortRows(7, false, 1, 1, 3, 2); }, 1, start},
    };
    for (const auto& [name, action, events, result] : cases) {
        // Each action also runs without a handler, since the cells must come out the same whether
        // or not somebody listens.
        for (const bool watched : {true, false}) {
            TMatrix m{{1, 2, 3}, {4, 5, 6}};
            int count = 0;
            if (watched) m.OnChange = [&](TObject& sender) { count += &sender == &m; };
            action(m);
            EXPECT_EQ(RowsOf(m), result) << name;
            EXPECT_EQ(count, watched ? events : 0) << name;
        }
    }
}

TEST(Matrix, LimitsTheNumberFormatOfItsTextFiles) {
    const struct {
        int index, value, fieldWidth, decimals;
    } cases[] = {{1, 40, 25, -1}, {0, -7, -1, -1}, {2, -5, 15, -1}, {9, 30, 15, 25}, {2, 3, 15, 3}};
    for (const auto& [index, value, fieldWidth, decimals] : cases) {
        TMatrix m(1, 1);
        m.SetFPrecis(index, value);
        EXPECT_EQ(std::pair(m.FieldWidth(), m.Decimals()), std::pair(fieldWidth, decimals)) << index << value;
        EXPECT_EQ(m.GetFPrecis(index), index <= 1 ? fieldWidth : decimals);
    }
}

TEST(Matrix, ShiftsItsOwnRowsDownWithoutSmearing) {
    TMatrix m{{1}, {2}, {3}};
    // Rows 1 and 2 move to rows 2 and 3. Copying from the top down in place would overwrite row 2
    // before it is read and give 1, 1, 1.
    m.CopyFrom(m, 1, 1, 1, 2, 1, 2);
    EXPECT_EQ(RowsOf(m), (Table{{1}, {1}, {2}}));
}

TEST(Matrix, CopiesAsMuchOfALineAsTheVectorHolds) {
    const TMatrix m{{1, 2, 3}, {4, 5, 6}};
    TVector two(2);
    TVector four{9, 9, 9, 9};
    // Row 7 is clipped to row 2 and the columns 5 to 1 become 1 to 3, of which the vector has room
    // for two. A vector that is too long, as in the next call, gets zeros in its remaining
    // elements.
    m.CopyRowToVec(two, 7, 5, 1);
    m.CopyColToVec(four, 3, 1, 9);
    EXPECT_THAT(std::vector({two[1], two[2]}), ElementsAre(4, 5));
    EXPECT_THAT(std::vector({four[1], four[2], four[3], four[4]}), ElementsAre(3, 6, 0, 0));
}

TEST(MatrixStatistics, SeeTheRectangleAndNothingElse) {
    const TMatrix m{{-99, -99, -99}, {-99, 1e40, 4e40}, {-99, 3e40, 2e40}};
    double a, b, c;
    // The corners (9, 9) and (2, 2) are put in order and clipped to the lower right square, whose
    // cells add up to 10e40. A cell of -99 read by mistake shows up best in the minimum and the
    // histogram.
    EXPECT_DOUBLE_EQ(m.Sum(9, 9, 2, 2), 1e41);
    EXPECT_DOUBLE_EQ(m.Trace(), 3e40);
    m.MinMax(2, 2, 3, 3, a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(1e40, 4e40));
    m.MeanVar(2, 2, 2, 3, a, b);
    EXPECT_DOUBLE_EQ(a, 2e40);
    EXPECT_EQ(b, 1);
    ASSERT_TRUE(m.Quartiles(2, 2, 3, 3, a, b, c));
    // The sorted cells are 1, 2, 3 and 4 times 1e40. The upper quartile lies at 0.75 * 3 = 2.25
    // steps from the first, hence 3.25.
    EXPECT_DOUBLE_EQ(c, 3.25e40);
    EXPECT_DOUBLE_EQ(m.Percentile(50, 2, 2, 3, 3), 2.5e40);
    EXPECT_THROW(m.GeometricMean(1, 2, 3, 3), EORVMatrixError);
    m.SkewKurt(2, 2, 2, 3, a, b);
    // In units of 1e40 the deviations are -1 and 1. Their fourth powers average 1, the sample
    // variance is 2, and 1 / 2^2 - 3 = -2.75.
    EXPECT_DOUBLE_EQ(b, -2.75);

    TIntVector histo(1);
    int under, over, most;
    // The range clips to columns 2 and 3 of all three rows: two cells of -99 fall below, 1e40 and
    // 2e40 into the one bin, 3e40 and 4e40 above.
    ASSERT_TRUE(m.Histogram(2, 0, 99, 99, 0, 2.5e40, 2.5e40, histo, under, over, most));
    EXPECT_EQ(std::tuple(under, histo[1], over), std::tuple(2, 2, 2));
}

TEST(MatrixStatistics, AQuantileOfARectangleThatHoldsANaNIsNaN) {
    const TMatrix m{{4, NAN, 2}, {1, 2, 3}};
    double q1 = 0, q2 = 0, q3 = 0;
    ASSERT_TRUE(m.Quartiles(1, 1, 3, 2, q1, q2, q3));
    EXPECT_TRUE(std::isnan(q1) && std::isnan(q2) && std::isnan(q3));
    EXPECT_TRUE(std::isnan(m.Percentile(50, 1, 1, 3, 2)));
    EXPECT_EQ(m.Percentile(50, 1, 2, 3, 2), 2);
}

TEST(MatrixStatistics, StandardiseColumnsAndRowsAlike) {
    TMatrix columns{{1e9 + 1, 0.1}, {1e9 + 2, 0.1}, {1e9 + 3, 0.1}};
    TMatrix rows = columns;
    TVector means(1);
    TVector deviations{9, 9, 9};
    // The vectors may be shorter or longer than the number of columns: means takes the first value
    // alone, and the third deviation keeps its 9. The constant column has deviation 0 and is left
    // as it is instead of being divided by it.
    columns.StandardizeColumns(&means, &deviations);
    EXPECT_EQ(RowsOf(columns), (Table{{-1, 0.1}, {0, 0.1}, {1, 0.1}}));
    EXPECT_EQ(means[1], 1e9 + 2);
    EXPECT_THAT(std::vector({deviations[1], deviations[2], deviations[3]}), ElementsAre(1, 0, 9));

    rows.Transpose();
    rows.StandardizeRows();
    rows.Transpose();
    EXPECT_EQ(RowsOf(rows), RowsOf(columns));

    TMatrix pair{{10, 30}};
    pair.StandardizeRows();
    // Two values are centred on their mean of 20 but not scaled.
    EXPECT_EQ(RowsOf(pair), (Table{{-10, 10}}));
}

TEST(MatrixSort, LetsAHandlerKeepLabelsInStep) {
    for (const int what : {kExchangeRows, kExchangeColumns}) {
        TMatrix m{{4, 40}, {1, 10}, {3, 30}, {5, 50}, {2, 20}};
        std::string labels = "daceb";
        // The handler gets the kind of exchange, the two lines and the span of cells exchanged.
        // Repeating the swap on the labels is enough to keep them aligned, provided each exchange
        // is reported.
        m.OnSortExchange = [&](TObject&, int exchanged, int i, int j, int first, int last) {
            EXPECT_EQ(std::tuple(exchanged, first, last), std::tuple(what, 1, 2));
            std::swap(labels[i - 1], labels[j - 1]);
        };
        if (what == kExchangeRows) {
            m.SortRows(1, true, 2, 5, 1, 1);
        } else {
            m.Transpose();
            m.SortCols(1, true, 5, 2, 1, 1);
            m.Transpose();
        }
        EXPECT_EQ(RowsOf(m), (Table{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}));
        EXPECT_EQ(labels, "abcde");
    }
}

TEST(MatrixDistances, InEveryMode) {
    const TMatrix data{{0, 0}, {3, 4}, {3, 0}, {0, 0}};
    const struct {
        TDistMode mode;
        std::vector<double> fromSecond;
    } cases[] = {{dmJaccard, {0, 0, 0.36, 0}},
                 {dmManhattan, {7, 0, 4, 7}},
                 {dmEuclid, {5, 0, 4, 5}},
                 {dmEuclidSqr, {25, 0, 16, 25}}};
    for (const auto& [mode, fromSecond] : cases) {
        TMatrix d(4, 4);
        d.Fill(9);
        ASSERT_EQ(data.CalcDistMat(mode, d), 0);
        EXPECT_THAT(RowsOf(d)[1], Pointwise(DoubleNear(1e-15), fromSecond)) << mode;
        // Rows 1 and 4 contain zeros alone, where the Jaccard quotient would be 0 / 0; the
        // distance must still be 0. Filling d with 9 beforehand exposes a cell that was never
        // written.
        EXPECT_EQ(d(1, 4), 0) << mode;
    }
    TMatrix notSquare(4, 3);
    TMatrix neither(3, 4);
    EXPECT_EQ(data.CalcDistMat(dmEuclid, notSquare), -1);
    EXPECT_EQ(data.CalcDistMat(dmEuclid, neither), -2);
}

TEST(MatrixDistances, FillEveryCellOnceEvenOfTheDataItself) {
    constexpr int kSize = 37;
    for (const bool watched : {true, false}) {
        TMatrix m(kSize, kSize);
        m.Fill(5);
        // Rows differ in their first cell alone, so the distance between rows i and j is |i - j|.
        // As m is data and result at once, writing a distance too early would spoil those still to
        // come.
        for (int row = 1; row <= kSize; ++row) m.SetVal(1, row, row);
        int events = 0;
        if (watched) m.OnChange = [&](TObject&) { ++events; };
        ASSERT_EQ(m.CalcDistMat(dmEuclid, m), 0);
        EXPECT_EQ(events, watched ? kSize * kSize : 0);
        for (int i = 1; i <= kSize; ++i) {
            for (int j = 1; j <= kSize; ++j) ASSERT_EQ(m(i, j), std::abs(i - j));
        }
    }
}

TEST(Mat3D, KeepsPositionsThroughAResizeAndFiresOnlyThen) {
    TMat3D array(2, 2, 3);
    int events = 0;
    array.OnChange = [&](TObject&) { ++events; };
    array.SetID("kept");
    const auto forEach = [](auto visit) {
        // Visits positions 0 to 4 on each axis, for example i = 37 as (2, 2, 1). Many lie outside
        // the array, where a write must be ignored and a read must give 0.
        for (int i = 0; i < 125; ++i) visit(i % 5, i / 5 % 5, i / 25);
    };
    forEach([&](int x, int y, int z) { array.SetVal(x, y, z, 100 * x + 10 * y + z); });
    EXPECT_TRUE(array.Resize(2, 2, 3));
    EXPECT_FALSE(array.Resize(2, 0, 3));
    EXPECT_EQ(events, 0);

    EXPECT_TRUE(array.Resize(3, 2, 2));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(array.ID(), "kept");
    forEach([&](int x, int y, int z) {
        // The old size 2 x 2 x 3 and the new 3 x 2 x 2 share the positions 1 to 2 on each axis.
        // The new layer x = 3 starts at 0, and z = 3 is gone.
        const bool kept = std::min({x, y, z}) >= 1 && std::max({x, y, z}) <= 2;
        EXPECT_EQ(array(x, y, z), kept ? 100 * x + 10 * y + z : 0);
    });
}

}  // namespace
}  // namespace orv
