// The LU decomposition with row exchanges that stands behind determinants and inverses.
#pragma once

#include <orv/numerics/matrix/view.h>

#include <span>
#include <vector>

namespace orv::detail {

/// P * A = L * U for a square matrix A. Each pivot is the candidate that is largest relative to the
/// largest cell of its row in A.
class PivotedLu {
public:
    /// `cells` holds A row by row.
    PivotedLu(std::span<const double> cells, int size);

    long double Determinant() const;

    /// The inverse row by row; empty when A cannot be told from a singular matrix in double precision: a
    /// pivot is lost in the rounding of the terms it was made of, or rounding alone could have produced the
    /// determinant. Both tests are relative, so that A times any number gets the same answer. Uses up the
    /// factors.
    std::vector<double> Inverse() &&;

private:
    MatrixView<const double> Factors() const { return {factors_.data(), size_, size_}; }
    void FactorPanel(int first, int width, std::vector<double>& rowSizes);

    int size_;
    std::vector<double> factors_;  ///< U, and below its diagonal L without its ones.
    std::vector<int> sourceRow_;   ///< The row of A that each row of the factors came from.
    int sign_ = 1;
};

}  // namespace orv::detail
