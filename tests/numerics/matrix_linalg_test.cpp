#include <orv/numerics/matrix.h>
#include <orv/runtime/random.h>

#include <gtest/gtest.h>

#include <cmath>

#include "matrix_support.h"

namespace orv {
namespace {

using test::RowsOf;
using Table = test::Table<double>;

/// Small integers, whose sums and products are exact.
TMatrix RandomMatrix(int columns, int rows, UniformGenerator& random) {
    TMatrix matrix(columns, rows);
    for (double& cell : matrix.MutableCells()) cell = random.Next(19) - 9;
    return matrix;
}

TMatrix Product(TMatrix a, const TMatrix& b) {
    TMatrix product(b.NrOfColumns(), a.NrOfRows());
    EXPECT_TRUE(a.Multiply(b, product));
    return product;
}

double DistanceFromIdentity(const TMatrix& m) {
    double sum = 0;
    for (int i = 1; i <= m.NrOfRows(); ++i) {
        for (int j = 1; j <= m.NrOfRows(); ++j) sum += std::abs(m(i, j) - (i == j));
    }
    return sum;
}

TEST(MatrixProduct, EqualsThePlainSumsAcrossAllBlockEdges) {
    UniformGenerator random;
    const std::tuple<int, int, int> shapes[] = {{1, 1, 1}, {3, 2, 4}, {67, 259, 9}, {2, 3, 1030}};
    for (const auto& [rows, depth, columns] : shapes) {
        const TMatrix a = RandomMatrix(depth, rows, random);
        const TMatrix b = RandomMatrix(columns, depth, random);
        Table sums(rows, std::vector<double>(columns));
        for (int i = 0; i < rows * columns; ++i) {
            for (int k = 1; k <= depth; ++k) {
                sums[i / columns][i % columns] += a(k, i / columns + 1) * b(i % columns + 1, k);
            }
        }
        EXPECT_EQ(RowsOf(Product(a, b)), sums);
    }
}

TEST(MatrixProduct, MayReplaceAnOperandButNeverResizesOrOverflowsIt) {
    TMatrix a{{1, 2}, {3, 4}};
    TMatrix wrong(2, 3);
    EXPECT_FALSE(a.Multiply(a, wrong));
    EXPECT_FALSE(a.Multiply(wrong, a));
    EXPECT_THROW(a.Multiply({{1e308, 0}, {0, 1}}, a), EOverflow);
    EXPECT_TRUE(a.Multiply(a, a));
    EXPECT_EQ(RowsOf(a), (Table{{7, 10}, {15, 22}}));
}

TEST(LUdecomposition, FactorsWithoutExchangingRows) {
    const struct {
        TMatrix matrix;
        bool done;
        Table lower, upper;
    } cases[] = {
        {{{2, 1, 1}, {4, 3, 3}, {8, 7, 9}},
         true,
         {{1, 0, 0}, {2, 1, 0}, {4, 3, 1}},
         {{2, 1, 1}, {0, 1, 1}, {0, 0, 2}}},
        {{{1, 2}, {2, 4}}, true, {{1, 0}, {2, 1}}, {{1, 2}, {0, 0}}},
        {{{0, 1}, {1, 0}}, false, {{0}}, {{0}}},
        {{{1, 2, 3}, {4, 5, 6}}, false, {{0}}, {{0}}},
        {{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}},
         false,
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {{1, 1, 1}, {1, 0, 1}, {1, 2, -2}}},
    };
    for (const auto& [matrix, done, lower, upper] : cases) {
        TMatrix l(1, 1);
        TMatrix u(1, 1);
        EXPECT_EQ(matrix.LUdecomposition(l, u), done);
        EXPECT_EQ(RowsOf(l), lower);
        EXPECT_EQ(RowsOf(u), upper);
    }
}

TEST(Determinant, ExchangesRows) {
    const std::pair<TMatrix, double> cases[] = {
        {{{0, 1}, {1, 0}}, -1},
        {{{1e-20, 1, 1}, {1, 1, 2}, {1, 3, 1}}, 3},
        {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, 1},
        {{{0, 0}, {1, 2}}, 0},
        {{{1, 2, 3}, {4, 5, 6}}, 0},
        {{{1e200, 0, 0}, {0, 1e200, 0}, {0, 0, 1e-300}}, 1e100},
    };
    for (const auto& [matrix, determinant] : cases) EXPECT_DOUBLE_EQ(matrix.Determinant(), determinant);
    EXPECT_THROW((TMatrix{{1e200, 0}, {0, 1e200}}.Determinant()), EOverflow);
}

TEST(Invert, UndoesTheMatrixAtEverySize) {
    UniformGenerator random(1);
    for (const int size : {2, 3, 32, 33, 101}) {
        const TMatrix matrix = RandomMatrix(size, size, random);
        TMatrix inverse = matrix;
        ASSERT_TRUE(inverse.Invert()) << size;
        EXPECT_LT(DistanceFromIdentity(Product(matrix, inverse)), 1e-8) << size;
    }
}

TEST(Invert, AcceptsMatricesThatAreOnlyBadlyScaled) {
    const TMatrix cases[] = {
        {{0, 1}, {1, 0}}, {{1e30, 0}, {0, 1e-9}}, {{1, 1e25}, {0, 1}}, {{1, 1}, {1, 1 + 0x1p-30}}};
    for (const TMatrix& matrix : cases) {
        TMatrix inverse = matrix;
        ASSERT_TRUE(inverse.Invert());
        EXPECT_LT(DistanceFromIdentity(Product(matrix, inverse)), 1e-12);
    }
}

TEST(Invert, LeavesASingularMatrixAsItWas) {
    std::vector<TMatrix> cases{{{1, 2}, {0, 0}},
                               {{1, 2}, {2, 4}},
                               {{5e-11, 0}, {0, 1}},
                               {{1, INFINITY}, {1, 1}},
                               {{1e7, 2e7, 3e7}, {4e7, 5e7, 6e7}, {7e7, 8e7, 9e7}}};
    UniformGenerator random;
    for (int i = 0; i < 600; ++i) {
        const int size = i == 0 ? 150 : 2 + i % 30;
        cases.push_back(Product(RandomMatrix(size - 1, size, random), RandomMatrix(size, size - 1, random)));
        cases.back().SMult(1e7);
    }
    for (TMatrix& matrix : cases) {
        const Table before = RowsOf(matrix);
        int events = 0;
        matrix.OnChange = [&](TObject&) { ++events; };
        ASSERT_FALSE(matrix.Invert()) << testing::PrintToString(before);
        EXPECT_EQ(RowsOf(matrix), before);
        EXPECT_EQ(events, 1);
    }
}

}  // namespace
}  // namespace orv
