// The singular value decomposition A = U diag(w) Vᵀ and linear least squares by means of it.
//
// A has m rows and n columns. The caller makes the results in their sizes: V is n x n, and w, the solution
// and its deviations have n elements. The decomposition is done in place, so pass a copy of data that are
// still needed.
//
//     orv::TMatrix design{{1, 1}, {1, 2}, {1, 3}};  // a column of ones gives the intercept
//     orv::TVector y{3, 5, 7}, coeffs(2);
//     if (orv::MultiLinReg(design, y, coeffs)) ...  // 1 and 2
#pragma once

#include <orv/numerics/matrix.h>

namespace orv {

/// Replaces `a` by U, by the method of Golub and Reinsch. The singular values are not negative and not
/// sorted. With fewer rows than columns, `a` is taken as filled up with rows of zeros. ProcStat grows by
/// 4n, without feedback. False when a value does not converge, as with cells that are not finite.
bool SingValDecomp(TMatrix& a, TMatrix& v, TVector& w);

/// The shortest `x` that brings A x closest to `b`; directions whose singular value is 0 are left out.
/// `dev` receives the standard deviations of `x` for a `b` of variance 1. Always true.
bool SingValEquSolve(const TMatrix& u, const TMatrix& v, const TVector& w, const TVector& b, TVector& x,
                     TVector* dev = nullptr);

/// Multiple linear regression of `y` on the columns of `dataMat`, which is replaced by the U of its columns
/// divided by the powers of two that bring their lengths to 1 up to 2. No intercept is added. Singular values
/// of those columns below 1e-8 of the largest count as 0: columns that differ only in scale, as years beside
/// millions, are told apart, and dependent columns get the shortest coefficients that fit.
/// Multiply `deltaCoeffs` by the deviation of the residuals to get standard errors. False, with the
/// coefficients untouched, when the decomposition fails.
bool MultiLinReg(TMatrix& dataMat, const TVector& y, TVector& coeffs, TVector* deltaCoeffs = nullptr);

}  // namespace orv
