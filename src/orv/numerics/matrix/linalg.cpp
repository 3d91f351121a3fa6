// Products, triangular factors, determinants and inverses of real matrices.
#include <orv/numerics/matrix/pivotedlu.h>
#include <orv/numerics/matrix/product.h>
#include <orv/numerics/matrix/realmatrix.h>
#include <orv/numerics/vector/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace orv {
namespace {

// The cell less the first `terms` products of its row and its column.
double Reduced(const TMatrix& factors, int column, int row, int terms) {
    double sum = 0;
    for (int k = 1; k <= terms; ++k) sum += factors(k, row) * factors(column, k);
    return factors(column, row) - sum;
}

// Doolittle's method in place; false when a divisor was 0.
bool Eliminate(TMatrix& factors) {
    const int n = factors.NrOfRows();
    bool regular = true;
    for (int k = 1; k <= n; ++k) {
        if (k > 1) {
            for (int column = k; column <= n; ++column) {
                factors.SetVal(column, k, Reduced(factors, column, k, k - 1));
            }
        }
        const double pivot = factors(k, k);
        if (pivot == 0) {
            regular = regular && k == n;
            continue;
        }
        for (int row = k + 1; row <= n; ++row) {
            factors.SetVal(k, row, Reduced(factors, k, row, k - 1) / pivot);
        }
    }
    return regular;
}

// Whether the factors that Eliminate left in `factors` multiply to the matrix of `cells`, row by row, to a
// part in 1e12 of the largest cell in each row. A tiny divisor makes huge multipliers, and beside them the
// cells of the matrix are lost.
bool Reproduces(const TMatrix& factors, std::span<const double> cells) {
    constexpr long double kAgreement = 1e-12L;
    const int n = factors.NrOfRows();
    for (int row = 1; row <= n; ++row) {
        const auto cellsOfRow = cells.subspan(static_cast<std::size_t>(row - 1) * n, n);
        const double largest = std::ranges::max(cellsOfRow, {}, [](double cell) { return std::abs(cell); });
        for (int column = 1; column <= n; ++column) {
            // L has ones on its diagonal, which are not stored.
            const int inner = std::min(row, column);
            long double product = row <= column ? factors(column, row) : 0.0L;
            for (int k = 1; k <= inner && k < row; ++k) {
                product += static_cast<long double>(factors(k, row)) * factors(column, k);
            }
            if (!(std::abs(product - cellsOfRow[column - 1]) <= kAgreement * std::abs(largest))) return false;
        }
    }
    return true;
}

}  // namespace

bool TMatrix::Multiply(const TMatrix& matB, TMatrix& matRes) {
    if (!FitsProduct(matB, matRes)) return false;
    Grid product(matB.NrOfColumns(), NrOfRows());
    detail::AddProduct(View(), matB.View(), product.View());
    if (!detail::AllFinite(product.Cells()) && detail::AllFinite(Cells()) &&
        detail::AllFinite(matB.Cells())) {
        throw EOverflow();
    }
    matRes.TakeCells(product);
    Changed();
    return true;
}

bool TMatrix::LUdecomposition(TMatrix& matL, TMatrix& matU) const {
    const int n = NrOfRows();
    if (NrOfColumns() != n || GetVal(1, 1) == 0 || &matL == &matU) return false;
    const bool finite = detail::AllFinite(Cells());
    // Either factor may be this matrix.
    const std::vector<double> cells(Cells().begin(), Cells().end());
    matU.Clone(*this);
    if (!matL.Resize(n, n)) throw EORVMatrixError(detail::kOutOfMemory);
    matL.Fill(0);
    const bool regular = Eliminate(matU);
    if (finite && !detail::AllFinite(matU.Cells())) throw EOverflow();
    if (!regular || !Reproduces(matU, cells)) return false;
    for (int column = 1; column <= n; ++column) {
        matL.SetVal(column, column, 1);
        for (int row = column + 1; row <= n; ++row) {
            matL.SetVal(column, row, matU(column, row));
            matU.SetVal(column, row, 0);
        }
    }
    return true;
}

double TMatrix::Determinant() const {
    if (NrOfColumns() != NrOfRows()) return 0;
    const long double determinant = detail::PivotedLu(Cells(), NrOfRows()).Determinant();
    if (!std::isfinite(determinant) && detail::AllFinite(Cells())) throw EOverflow();
    return detail::Narrow(determinant);
}

bool TMatrix::Invert() {
    if (NrOfColumns() != NrOfRows()) return false;
    const std::vector<double> inverse = detail::PivotedLu(Cells(), NrOfRows()).Inverse();
    std::ranges::copy(inverse, MutableCells().begin());
    Changed();
    return !inverse.empty();
}

}  // namespace orv
