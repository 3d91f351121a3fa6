/*
 * Checks matrix products, LU factors, determinants and inverses, either against results known in
 * advance or by multiplying a result back. Product also checks that Multiply accepts the sizes,
 * and DistanceFromIdentity reduces an inverse to one error figure. Cells are addressed as (column,
 * row) from 1, whereas the tables from RowsOf are indexed [row][column] from 0. A test draws its
 * random matrices in sequence from one generator, so another size or case changes those drawn
 * after it.
 */
#include <orv/numerics/matrix.h>
#include <orv/runtime/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// Adds up the absolute errors, so a bound on the sum bounds each cell too. The matrix must be
// square, as both loops run to the number of rows.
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
        // One counter walks the result row by row: with 4 columns, i = 6 is sums[1][2], the second
        // row of a times the third column of b.
        for (int i = 0; i < rows * columns; ++i) {
            for (int k = 1; k <= depth; ++k) {
                sums[i / columns][i % columns] += a(k, i / columns + 1) * b(i % columns + 1, k);
            }
        }
        // Exact comparison holds because a sum has at most 259 terms of size 81, together 20979,
        // which a double represents whatever the order of addition.
        EXPECT_EQ(RowsOf(Product(a, b)), sums);
    }
}

TEST(MatrixProduct, MayReplaceAnOperandButNeverResizesOrOverflowsIt) {
    TMatrix a{{1, 2}, {3, 4}};
    TMatrix wrong(2, 3);
    EXPECT_FALSE(a.Multiply(a, wrong));
    EXPECT_FALSE(a.Multiply(wrong, a));
    // 3 * 1e308 exceeds the largest double. The cells 7, 10, 15, 22 expected below come out only
    // if the three failed calls left a unchanged.
    EXPECT_THROW(a.Multiply({{1e308, 0}, {0, 1}}, a), EOverflow);
    EXPECT_TRUE(a.Multiply(a, a));
    EXPECT_EQ(RowsOf(a), (Table{{7, 10}, {15, 22}}));
}

TEST(LUdecomposition, FactorsWithoutExchangingRows) {
    // A zero pivot matters only while rows remain below it, so {1, 2}, {2, 4} succeeds. A zero
    // first cell or a matrix that isn't square leaves 1 x 1 results. In the last case the second
    // pivot is 1 - 1 * 1 = 0: l comes back as zeros in full size and u with unfinished work.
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

TEST(LUdecomposition, GivesOnlyFactorsWhoseProductIsTheMatrix) {
    // Without row exchanges a tiny first cell makes a huge multiplier, which swamps the other cells.
    UniformGenerator random(3);
    for (int digits = 0; digits <= 24; ++digits) {
        for (const int size : {2, 3, 7}) {
            TMatrix matrix = RandomMatrix(size, size, random);
            matrix.SetVal(1, 1, std::pow(10.0, -digits));
            TMatrix l(1, 1);
            TMatrix u(1, 1);
            if (!matrix.LUdecomposition(l, u)) {
                EXPECT_GE(digits, 4) << size;
                EXPECT_EQ(RowsOf(l), Table(size, std::vector<double>(size))) << size;
                continue;
            }
            const TMatrix product = Product(l, u);
            for (int row = 1; row <= size; ++row) {
                // The tolerance follows the largest cell of the same row, so large cells elsewhere
                // cannot hide an error in a row of small ones.
                double largest = 0;
                for (int column = 1; column <= size; ++column)
                    largest = std::max(largest, std::abs(matrix(column, row)));
                for (int column = 1; column <= size; ++column) {
                    EXPECT_NEAR(product(column, row), matrix(column, row), 1e-12 * largest)
                        << digits << " " << size;
                }
            }
        }
    }
    TMatrix l(1, 1);
    TMatrix u(1, 1);
    // The multiplier 1e20 turns the last cell into 1 - 1e20, where the 1 is lost, and multiplying
    // back would give 0. In the next matrix 1e20 * 1e-20 takes just 1 from 3, so 2 survives.
    EXPECT_FALSE((TMatrix{{1e-20, 1}, {1, 1}}.LUdecomposition(l, u)));
    EXPECT_TRUE((TMatrix{{1e-20, 1e-20}, {1, 3}}.LUdecomposition(l, u)));
    EXPECT_EQ(RowsOf(u), (Table{{1e-20, 1e-20}, {0, 2}}));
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
    // One exchange flips the sign; the three-row cycle needs two and keeps it. 1e200 * 1e200 *
    // 1e-300 is 1e100 although its first two factors overflow on their own, so a plain running
    // product would fail.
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
    // The last matrix has the determinant 2^-30, about 1e-9, yet an exact inverse with cells 2^30
    // + 1, -2^30 and 2^30. A small pivot alone must not count as singular.
    for (const TMatrix& matrix : cases) {
        TMatrix inverse = matrix;
        ASSERT_TRUE(inverse.Invert());
        EXPECT_LT(DistanceFromIdentity(Product(matrix, inverse)), 1e-12);
    }
}

// The Hilbert matrix of order n, with the cells 1/(i + j - 1), and its inverse, whose cells are integers.
std::pair<TMatrix, TMatrix> Hilbert(int n) {
    const auto binomial = [](int top, int bottom) {
        double result = 1;
        // Multiplying before dividing keeps each step a whole number: for 5 over 2 the result goes
        // 1, 4, 4 * 5 / 2 = 10.
        for (int k = 1; k <= bottom; ++k) result = result * (top - bottom + k) / k;
        return result;
    };
    TMatrix matrix(n, n);
    TMatrix inverse(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            matrix.SetVal(j, i, 1.0 / (i + j - 1));
            // For n = 2 the first cell is 1 * 2 * 2 * 1 = 4 and its neighbour 2 * 1 * 3 * 1 = 6,
            // negated because i + j is odd.
            const double size = (i + j - 1) * binomial(n + i - 1, n - j) * binomial(n + j - 1, n - i) *
                                std::pow(binomial(i + j - 2, i - 1), 2);
            inverse.SetVal(j, i, (i + j) % 2 == 0 ? size : -size);
        }
    }
    return {matrix, inverse};
}

// Powers of ten that leave a matrix of cells near 1 and its inverse in the range of doubles.
constexpr int kPowersOfTen[] = {-250, -100, -20, -11, -8, -1, 0, 1, 8, 20, 100, 250};

TEST(Invert, InvertsAMatrixTimesAnyPowerOfTenAsTheMatrixItself) {
    const struct {
        std::pair<TMatrix, TMatrix> matrixAndInverse;
        double tolerance;  // About the condition of the matrix times the rounding error of a double.
    } cases[] = {
        {{{{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}}, 1e-15},
        {{{{4, 7}, {2, 6}}, {{0.6, -0.7}, {-0.2, 0.4}}}, 1e-14},
        {{{{5}}, {{0.2}}}, 1e-15},
        {{{{5e-11, 0}, {0, 1}}, {{2e10, 0}, {0, 1}}}, 1e-15},
        {Hilbert(6), 1e-8},
        {Hilbert(10), 1e-3},
    };
    for (const auto& [matrixAndInverse, tolerance] : cases) {
        const auto& [matrix, exact] = matrixAndInverse;
        for (const int power : kPowersOfTen) {
            TMatrix inverse = matrix;
            inverse.SMult(std::pow(10.0, power));
            ASSERT_TRUE(inverse.Invert()) << matrix.NrOfRows() << " " << power;
            // The inverse of c * M is that of M divided by c, so the same factor restores it: 5 *
            // 100 inverts to 0.002, times 100 is 0.2.
            inverse.SMult(std::pow(10.0, power));
            double error = 0;
            double size = 0;
            for (int i = 0; i < std::ssize(exact.Cells()); ++i) {
                error = std::max(error, std::abs(inverse.Cells()[i] - exact.Cells()[i]));
                size = std::max(size, std::abs(exact.Cells()[i]));
            }
            EXPECT_LT(error, tolerance * size) << matrix.NrOfRows() << " " << power;
        }
    }
}

TEST(Invert, LeavesASingularMatrixAsItWasAtAnyScale) {
    std::vector<TMatrix> cases{{{1, 2}, {0, 0}},
                               {{1, 2}, {2, 4}},
                               {{1, INFINITY}, {1, 1}},
                               {{1e7, 2e7, 3e7}, {4e7, 5e7, 6e7}, {7e7, 8e7, 9e7}}};
    UniformGenerator random;
    for (int i = 0; i < 600; ++i) {
        const int size = i == 0 ? 150 : 2 + i % 30;
        // The inner dimension is size - 1, which limits the rank, so the product is singular by
        // construction while its cells stay integers.
        cases.push_back(Product(RandomMatrix(size - 1, size, random), RandomMatrix(size, size - 1, random)));
        cases.back().SMult(1e7);
    }
    for (const TMatrix& singular : cases) {
        for (const int power : kPowersOfTen) {
            TMatrix matrix = singular;
            matrix.SMult(std::pow(10.0, power));
            // Taken after the scaling and before the handler is set, so the one expected event
            // belongs to the refused inversion, not to SMult.
            const Table before = RowsOf(matrix);
            int events = 0;
            matrix.OnChange = [&](TObject&) { ++events; };
            ASSERT_FALSE(matrix.Invert()) << power << testing::PrintToString(before);
            EXPECT_EQ(RowsOf(matrix), before);
            EXPECT_EQ(events, 1);
        }
    }
}

}  // namespace
}  // namespace orv
