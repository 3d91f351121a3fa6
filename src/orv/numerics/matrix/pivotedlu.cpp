#include <orv/numerics/matrix/pivotedlu.h>
#include <orv/numerics/matrix/product.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace orv::detail {
namespace {

// Rows or columns eliminated one by one before the blocked product brings the rest up to date.
constexpr int kPanel = 32;

void SubtractRow(MatrixView<double> m, int target, double factor, int source) {
    for (int column = 0; column < m.columns; ++column) m(target, column) -= factor * m(source, column);
}

// x := inverse(lower) * x for a lower triangle with ones on its diagonal.
void SolveLower(MatrixView<const double> lower, MatrixView<double> x) {
    for (int row = 1; row < x.rows; ++row) {
        for (int k = 0; k < row; ++k) SubtractRow(x, row, lower(row, k), k);
    }
}

// x := inverse(upper) * x for an upper triangle.
void SolveUpper(MatrixView<const double> upper, MatrixView<double> x) {
    for (int row = x.rows - 1; row >= 0; --row) {
        for (int k = row + 1; k < x.rows; ++k) SubtractRow(x, row, upper(row, k), k);
        const double pivot = upper(row, row);
        for (int column = 0; column < x.columns; ++column) x(row, column) /= pivot;
    }
}

// x := inverse(U) * inverse(L), x being all zeros.
void InvertFactors(MatrixView<const double> lu, MatrixView<double> x) {
    const int n = lu.rows;
    for (int i = 0; i < n; ++i) x(i, i) = 1;
    for (int first = 0; first < n; first += kPanel) {
        const int height = std::min(kPanel, n - first);
        const int end = first + height;
        // The inverse of L is a lower triangle too, so the columns from `end` on are still zero here.
        const auto solved = x.Part(first, 0, height, end);
        SolveLower(lu.Part(first, first, height, height), solved);
        AddProduct(lu.Part(end, first, n - end, height), solved, x.Part(end, 0, n - end, end), -1);
    }
    for (int end = n; end > 0; end -= kPanel) {
        const int height = std::min(kPanel, end);
        const int first = end - height;
        const auto solved = x.Part(first, 0, height, n);
        SolveUpper(lu.Part(first, first, height, height), solved);
        AddProduct(lu.Part(0, first, first, height), solved, x.Part(0, 0, first, n), -1);
    }
}

// How many rounding errors' worth the determinant is uncertain by, relative to its size. Uses up `lu`.
//
// The elimination's errors amount to a change of each cell (i, j) in proportion to the terms
// L(i, k) * U(k, j) that made it up, and the inverse tells how the determinant answers such a change. The
// result is the same however the rows and columns of the matrix are scaled.
double Sensitivity(MatrixView<double> lu, MatrixView<const double> inverse) {
    constexpr int kBand = 64;
    const int n = lu.rows;
    std::vector<double> scratch(2 * std::size_t{kBand} * n);
    double sum = 0;
    for (int first = 0; first < n; first += kBand) {
        const int height = std::min(kBand, n - first);
        const int end = first + height;
        std::ranges::fill(scratch, 0);
        const MatrixView<double> lower{scratch.data(), height, end};
        const MatrixView<double> terms{scratch.data() + scratch.size() / 2, height, n};
        // The band's part of L moves out, which leaves the magnitudes of U alone in the rows up to `end`.
        for (int i = first; i < end; ++i) {
            for (int j = 0; j < i; ++j) lower(i - first, j) = std::abs(std::exchange(lu(i, j), 0));
            for (int j = i; j < n; ++j) lu(i, j) = std::abs(lu(i, j));
            lower(i - first, i) = 1;
        }
        for (int k = 0; k < end; k += kBand) {
            const int depth = std::min(kBand, end - k);
            AddProduct(lower.Part(0, k, height, depth), lu.Part(k, k, depth, n - k),
                       terms.Part(0, k, height, n - k));
        }
        for (int j = 0; j < n; ++j) {
            for (int i = first; i < end; ++i) sum += terms(i - first, j) * std::abs(inverse(j, i));
        }
    }
    return sum;
}

// An upper limit of Sensitivity that costs next to nothing and settles the matter for most matrices.
double SensitivityLimit(MatrixView<const double> lu, MatrixView<const double> inverse) {
    std::vector<double> rowSumsOfL(lu.rows, 1);
    std::vector<double> columnMaximaOfU(lu.rows);
    for (int i = 0; i < lu.rows; ++i) {
        for (int j = 0; j < i; ++j) rowSumsOfL[i] += std::abs(lu(i, j));
        for (int j = i; j < lu.rows; ++j) {
            columnMaximaOfU[j] = std::max(columnMaximaOfU[j], std::abs(lu(i, j)));
        }
    }
    double sum = 0;
    for (int j = 0; j < lu.rows; ++j) {
        for (int i = 0; i < lu.rows; ++i) sum += rowSumsOfL[i] * columnMaximaOfU[j] * std::abs(inverse(j, i));
    }
    return sum;
}

// Whether a pivot is no larger than the rounding errors of the sum L(i, k) * U(k, i) that made it: then it
// may be nothing but those errors, as 0 is, and so may the determinant.
bool HasLostPivot(MatrixView<const double> lu) {
    const double rounding = lu.rows * std::numeric_limits<double>::epsilon();
    for (int i = 0; i < lu.rows; ++i) {
        double terms = std::abs(lu(i, i));
        for (int k = 0; k < i; ++k) terms += std::abs(lu(i, k) * lu(k, i));
        if (!(std::abs(lu(i, i)) > rounding * terms)) return true;
    }
    return false;
}

}  // namespace

PivotedLu::PivotedLu(std::span<const double> cells, int size)
    : size_(size), factors_(cells.begin(), cells.end()), sourceRow_(size) {
    std::iota(sourceRow_.begin(), sourceRow_.end(), 0);
    const MatrixView<double> lu{factors_.data(), size, size};
    std::vector<double> rowSizes(size, std::numeric_limits<double>::denorm_min());
    for (int row = 0; row < size; ++row) {
        for (int k = 0; k < size; ++k) rowSizes[row] = std::max(rowSizes[row], std::abs(lu(row, k)));
    }
    for (int first = 0; first < size; first += kPanel) {
        const int width = std::min(kPanel, size - first);
        const int end = first + width;
        const int rest = size - end;
        FactorPanel(first, width, rowSizes);
        if (rest == 0) break;
        const auto right = lu.Part(first, end, width, rest);
        SolveLower(lu.Part(first, first, width, width), right);
        AddProduct(lu.Part(end, first, rest, width), right, lu.Part(end, end, rest, rest), -1);
    }
}

void PivotedLu::FactorPanel(int first, int width, std::vector<double>& rowSizes) {
    const MatrixView<double> lu{factors_.data(), size_, size_};
    const int end = first + width;
    for (int column = first; column < end; ++column) {
        int best = column;
        double bestMerit = 0;
        for (int row = column; row < size_; ++row) {
            const double merit = std::abs(lu(row, column)) / rowSizes[row];
            if (lu(row, column) == 0 || merit < bestMerit) continue;
            best = row;
            bestMerit = merit;
        }
        if (best != column) {
            std::swap_ranges(&lu(best, 0), &lu(best, 0) + size_, &lu(column, 0));
            std::swap(rowSizes[best], rowSizes[column]);
            std::swap(sourceRow_[best], sourceRow_[column]);
            sign_ = -sign_;
        }
        const double pivot = lu(column, column);
        if (pivot == 0) continue;
        const auto ahead = lu.Part(0, column + 1, size_, end - column - 1);
        for (int row = column + 1; row < size_; ++row) {
            SubtractRow(ahead, row, lu(row, column) /= pivot, column);
        }
    }
}

long double PivotedLu::Determinant() const {
    // The exponent is kept apart: a long run of large or of small pivots leaves even the extended range.
    long double mantissa = sign_;
    int exponent = 0;
    for (int i = 0; i < size_; ++i) {
        int step = 0;
        mantissa = std::frexp(mantissa * Factors()(i, i), &step);
        exponent += step;
    }
    if (mantissa == 0) return 0;
    return std::ldexp(mantissa, std::min(exponent, std::numeric_limits<long double>::max_exponent));
}

std::vector<double> PivotedLu::Inverse() && {
    if (HasLostPivot(Factors())) return {};
    std::vector<double> cells(factors_.size());
    const MatrixView<double> inverse{cells.data(), size_, size_};
    InvertFactors(Factors(), inverse);
    // A determinant that rounding alone could have produced may as well be 0. NaNs end here too.
    constexpr double kNoise = 1 / std::numeric_limits<double>::epsilon();
    const MatrixView<double> lu{factors_.data(), size_, size_};
    if (!(SensitivityLimit(lu, inverse) < kNoise || Sensitivity(lu, inverse) < kNoise)) return {};

    std::vector<double> exchanged(size_);
    for (int row = 0; row < size_; ++row) {
        std::copy_n(&inverse(row, 0), size_, exchanged.begin());
        for (int i = 0; i < size_; ++i) inverse(row, sourceRow_[i]) = exchanged[i];
    }
    return cells;
}

}  // namespace orv::detail
