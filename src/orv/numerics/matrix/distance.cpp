// The distances between the rows of a real matrix.
#include <orv/numerics/matrix/realmatrix.h>
#include <orv/numerics/vector/arithmetic.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// CalcDistMat tests the columns first, so a dMat with both counts wrong gets kWrongSize.
constexpr int kNotSquare = -1;
constexpr int kWrongSize = -2;

// Divides the dot product by both sums of squares less that product: (1, 1, 0) and (1, 0, 1) give
// 1 / (2 + 2 - 1) = 1/3. `b` must be at least as long as `a`.
template <class Real>
Real Tanimoto(std::span<const double> a, std::span<const double> b) {
    Real common = 0;
    Real squaresA = 0;
    Real squaresB = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        common += Real{a[k]} * b[k];
        squaresA += Real{a[k]} * a[k];
        squaresB += Real{b[k]} * b[k];
    }
    const Real all = squaresA + squaresB - common;
    // Dividing by infinity would turn an overflow into 0 or NaN.
    if (std::isinf(all)) return all;
    return all == 0 ? 0 : common / all;
}

template <class Real>
Real Distance(TDistMode mode, std::span<const double> a, std::span<const double> b) {
    if (mode == dmJaccard) return Tanimoto<Real>(a, b);
    Real sum = 0;
    if (mode == dmManhattan) {
        for (std::size_t k = 0; k < a.size(); ++k) sum += std::abs(Real{a[k]} - b[k]);
        return sum;
    }
    for (std::size_t k = 0; k < a.size(); ++k) sum += (Real{a[k]} - b[k]) * (Real{a[k]} - b[k]);
    return mode == dmEuclid ? std::sqrt(sum) : sum;
}

double RowDistance(TDistMode mode, const TMatrix& data, int i, int j) {
    return detail::CheckedSum(
        [&]<class Real>(Real) { return Distance<Real>(mode, data.Row(i), data.Row(j)); });
}

}  // namespace

int TMatrix::CalcDistMat(TDistMode mode, TMatrix& dMat) const {
    const int n = NrOfRows();
    if (dMat.NrOfColumns() != n) return kWrongSize;
    if (dMat.NrOfRows() != n) return kNotSquare;
    // Writing into the matrix being read would spoil later distances, so a copy supplies the rows.
    if (&dMat == this) return TMatrix(*this).CalcDistMat(mode, dMat);

    // Unwatched, a band of rows is done side by side, so that the mirrored cells share their cache lines.
    constexpr int kBand = 16;
    // With a handler, bands of one row keep the changes in plain order: the diagonal cell, then
    // each mirrored pair to its right.
    const int band = dMat.OnChange ? 1 : kBand;
    for (int first = 1; first <= n; first += band) {
        for (int j = first; j <= n; ++j) {
            // The bound i < j visits each pair once: for n = 40, the band from 17 takes rows 17 to
            // 19 at j = 20 and rows 17 to 32 at j = 40.
            for (int i = first; i < first + band && i < j; ++i) {
                const double distance = RowDistance(mode, *this, i, j);
                dMat.SetVal(i, j, distance);
                dMat.SetVal(j, i, distance);
            }
            if (j < first + band) dMat.SetVal(j, j, 0);
        }
    }
    return 0;
}

}  // namespace orv
