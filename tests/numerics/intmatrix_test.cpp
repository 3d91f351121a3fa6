/*
 * Checks the integer matrix in its two storage forms, a dense array and a list of entries sorted
 * by column and then row. Most tests build a matrix, change it and compare either its visible
 * cells or its stored entries. Cells are addressed as column, row, while the tables in the tests
 * are written row by row. Sparse matrices are held to the same results as dense ones, with
 * overflow, aliased arguments and huge indices among the cases.
 */
#include <orv/numerics/matrix.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "matrix_support.h"

namespace orv {
namespace {

using test::RowsOf;
using test::Sparse;
using Table = test::Table<int>;
using Entries = std::vector<TSparseEntry>;

// Copies the entries, each as column, row and value, so that a comparison also shows their order
// and any stored zeros.
Entries EntriesOf(const TIntMatrix& matrix) {
    return {matrix.SparseEntries().begin(), matrix.SparseEntries().end()};
}

std::pair<int, int> SizeOf(const TIntMatrix& matrix) {
    return {matrix.NrOfColumns(), matrix.NrOfRows()};
}

// A size of 0 is refused like an unchanged one. A real change keeps the cells that both sizes
// share and fills new ones with 0.
TEST(IntMatrix, ResizeTellsWhetherTheSizeChanged) {
    TIntMatrix m{{1, 2}, {3, 4}, {5, 6}};
    EXPECT_FALSE(m.Resize(2, 3));
    EXPECT_FALSE(m.Resize(0, 3));
    EXPECT_TRUE(m.Resize(3, 2));
    EXPECT_EQ(RowsOf(m), (Table{{1, 2, 0}, {3, 4, 0}}));
}

TEST(SparseMatrix, KeepsItsEntriesInOrderAndTakesItsSizeFromThem) {
    auto m = TIntMatrix::CreateSparse(2);
    EXPECT_EQ(SizeOf(m), std::pair(0, 0));
    EXPECT_EQ(m(INT_MAX, INT_MAX), 0);
    m.SetVal(5, 2, 7);
    m.SetVal(1, 9, 3);
    m.SetVal(5, 1, 4);
    // Writing 0 to a stored cell keeps its entry, so three entries remain and the capacity has
    // grown from 2 to 4.
    m.SetVal(5, 1, 0);
    EXPECT_EQ(EntriesOf(m), (Entries{{1, 9, 3}, {5, 1, 0}, {5, 2, 7}}));
    EXPECT_EQ(SizeOf(m), std::pair(5, 9));
    EXPECT_EQ(m.SparseCapacity(), 4);

    // Swapping the indices upsets the order, so the entries have to be sorted again: (1, 9)
    // becomes (9, 1) and moves to the end. Fill then reaches stored cells only, including the one
    // that held 0.
    m.Transpose();
    m.Fill(8);
    EXPECT_EQ(EntriesOf(m), (Entries{{1, 5, 8}, {2, 5, 8}, {9, 1, 8}}));
    EXPECT_FALSE(m.Resize(3, 7));
    EXPECT_EQ(EntriesOf(m), (Entries{{1, 5, 8}, {2, 5, 8}}));
    EXPECT_EQ(std::pair(m.HighestCol(), m.HighestRow()), std::pair(3, 5));

    // Filling with 0 drops the entries, yet the size given to Resize stays.
    m.Fill(0);
    EXPECT_EQ(std::tuple(m.NrOfSparseElem(), m.SparseCapacity(), m.LowestCol()), std::tuple(0, 2, INT_MAX));
    EXPECT_EQ(SizeOf(m), std::pair(3, 7));
}

TEST(SparseMatrix, ConvertsBothWaysAndClonesOnlyItsOwnKind) {
    TIntMatrix m = Sparse({{0, 1}, {2, 0}});
    EXPECT_EQ(EntriesOf(m), (Entries{{1, 2, 2}, {2, 1, 1}}));
    // A dense matrix cannot be cloned into a sparse one, and the cell (-4, 0) does not exist. Both
    // calls must leave m as it was.
    m.Clone(TIntMatrix(3, 3));
    m.SetVal(-4, 0, 9);
    auto clone = TIntMatrix::CreateSparse(1);
    clone.Clone(m);
    clone.SparseToArray();
    EXPECT_EQ(RowsOf(clone), (Table{{0, 1}, {2, 0}}));

    auto empty = TIntMatrix::CreateSparse(1);
    empty.SparseToArray();
    EXPECT_EQ(RowsOf(empty), (Table{{0}}));
}

// Runs each action in eight variants: the bits make a sparse, make b sparse and give a an OnChange
// handler. Overflow must wrap alike in all: INT_MAX + 1 is INT_MIN, and 5 * INT_MAX is INT_MAX -
// 4. The products and the copy write to their own source. The copied block overlaps its target at
// (2, 2), so that cell has to be read before it is overwritten.
TEST(SparseMatrix, GivesTheSameCellsAsADenseOne) {
    using M = TIntMatrix;
    const struct {
        const char* name;
        void (*action)(M&, M&);
        Table result;
    } cases[] = {
        {"add", [](M& a, M& b) { a.Add(b); }, {{3, 1, 0}, {INT_MIN, 2, 0}, {0, 5, 0}}},
        {"subtract", [](M& a, M& b) { a.Subtract(b); }, {{3, -1, 0}, {INT_MAX - 1, 2, 0}, {0, -5, 0}}},
        {"subtract itself", [](M& a, M&) { a.Subtract(a); }, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"scale", [](M& a, M&) { a.SMult(2); }, {{6, 0, 0}, {-2, 4, 0}, {0, 0, 0}}},
        {"multiply", [](M& a, M& b) { a.Multiply(b, a); }, {{0, 3, 0}, {2, INT_MAX, 0}, {0, 0, 0}}},
        {"multiply from the left",
         [](M& a, M& b) { b.Multiply(a, a); },
         {{INT_MAX, 2, 0}, {3, 0, 0}, {INT_MAX - 4, 10, 0}}},
        {"trace", [](M& a, M&) { a.SetVal(1, 1, a.Trace()); }, {{5, 0, 0}, {INT_MAX, 2, 0}, {0, 0, 0}}},
        {"sort rows",
         [](M& a, M&) { a.SortRows(1, true, 1, 1, 3, 3); },
         {{0, 0, 0}, {3, 0, 0}, {INT_MAX, 2, 0}}},
        {"sort columns",
         [](M& a, M&) { a.SortCols(2, true, 1, 1, 3, 3); },
         {{0, 0, 3}, {0, 2, INT_MAX}, {0, 0, 0}}},
        {"copy",
         [](M& a, M&) { a.CopyFrom(a, 1, 1, 2, 2, 2, 2); },
         {{3, 0, 0}, {INT_MAX, 3, 0}, {0, INT_MAX, 2}}},
    };
    for (const auto& [name, action, result] : cases) {
        for (int variant = 0; variant < 8; ++variant) {
            M a{{3, 0, 0}, {INT_MAX, 2, 0}, {0, 0, 0}};
            M b{{0, 1, 0}, {1, 0, 0}, {0, 5, 0}};
            if (variant & 1) a.ArrayToSparse(1);
            if (variant & 2) b.ArrayToSparse(1);
            if (variant & 4) a.OnChange = [](TObject&) {};
            action(a, b);
            EXPECT_EQ(RowsOf(a), result) << name << ' ' << variant;
        }
    }
}

// A dense summand must have the same size, but a sparse one only has to lie within the matrix. The
// refused calls leave the cells alone.
TEST(SparseMatrix, IsAddedOnlyWhereItFits) {
    TIntMatrix m(2, 2);
    EXPECT_FALSE(m.Add(Sparse({{1, 1, 1}})));
    EXPECT_FALSE(m.Add(TIntMatrix{{1, 1}}));
    EXPECT_TRUE(m.Add(Sparse({{1, 1}})));
    EXPECT_EQ(RowsOf(m), (Table{{1, 1}, {0, 0}}));
}

TEST(SparseMatrix, StatisticsCountTheCellsThatAreNotStored) {
    const TIntMatrix dense{{5, 0, 9, 7}, {0, -4, 0, 7}, {0, 1, -2, 7}};
    const auto statistics = [](const TIntMatrix& m) {
        std::vector<double> r(7);
        m.MeanVar(1, 1, 3, 3, r[0], r[1]);
        m.SkewKurtSample(1, 1, 3, 3, r[2], r[3]);
        m.Quartiles(1, 1, 3, 3, r[4], r[5], r[6]);
        for (int percent = 0; percent <= 100; percent += 10) r.push_back(m.Percentile(percent, 1, 1, 3, 3));
        r.insert(r.end(), {1.0 * m.Sum(3, 2, 2, 1), m.GeometricMean(1, 1, 4, 1), m.HarmonicMean(3, 1, 4, 1)});
        // The range holds 5 and 0, and a zero has no reciprocal, whether it is stored or not.
        EXPECT_THROW(m.HarmonicMean(1, 1, 2, 1), EORVMatrixError);
        return r;
    };
    EXPECT_THAT(statistics(Sparse(dense)), testing::Pointwise(testing::DoubleNear(1e-14), statistics(dense)));

    // MinMax differs from the statistics: it looks at stored entries only, so the 0 between 5 and
    // 9 does not count. With no entry in range it returns its starting values.
    int low, high;
    Sparse(dense).MinMax(3, 1, 1, 1, low, high);
    EXPECT_EQ(std::pair(low, high), std::pair(5, 9));
    Sparse(dense).MinMax(5, 1, 9, 9, low, high);
    EXPECT_EQ(std::pair(low, high), std::pair(INT_MAX, -INT_MAX));
}

// The entries 3 and 5 sit in opposite corners, so the square has 15 at both ends of the diagonal
// and the trace 30. Work or memory by cells would be hopeless here, and SparseToArray must refuse
// without losing the entries.
TEST(SparseMatrix, WorksByItsEntriesHoweverLargeItIs) {
    auto m = TIntMatrix::CreateSparse(1);
    double mean, variance, q1, q2, q3;
    EXPECT_FALSE(m.Quartiles(1, 1, 1, 1, q1, q2, q3));
    m.SetVal(1, INT_MAX, 3);
    m.SetVal(INT_MAX, 1, 5);
    ASSERT_TRUE(m.Multiply(m, m));
    EXPECT_EQ(m.Trace(), 30);
    m.MeanVar(1, 1, INT_MAX, INT_MAX, mean, variance);
    // Divides twice in double, because INT_MAX * INT_MAX does not fit into an int.
    EXPECT_DOUBLE_EQ(mean, 30.0 / INT_MAX / INT_MAX);
    EXPECT_TRUE(m.Quartiles(1, 1, INT_MAX, INT_MAX, q1, q2, q3));
    EXPECT_EQ(q3, 0);
    EXPECT_THROW(m.SparseToArray(), EORVMatrixError);
    EXPECT_EQ(m(1, 1), 15);
}

}  // namespace
}  // namespace orv
