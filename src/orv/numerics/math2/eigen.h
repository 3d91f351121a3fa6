// Covariance, the eigenvalues of a symmetric matrix and principal components.
//
// The program holds one eigen result, which the next analysis replaces, so these routines are not for use
// from several threads. They report their passes to MathFeedBackProc, which can stop them by setting
// AbortMathProc; they clear that flag when they start.
//
// The block loCol..hiCol, loRow..hiRow is not clamped: cells outside the matrix count as 0.
//
//     if (orv::CalcPrincComp(data, 1, data.NrOfColumns(), 1, data.NrOfRows(), orv::kCorrelationMode)) {
//         const double share = orv::GetEigenResult(1, 0);    // of the variance, in the first component
//         const double loading = orv::GetEigenResult(1, 3);  // of the third variable on it
//     }
#pragma once

#include <orv/numerics/matrix.h>

namespace orv {

/// The modes of CalcCovar and CalcPrincComp. Each divides by the number of observations less one.
inline constexpr int kCrossProductMode = 0;  ///< Products of the values as they are.
inline constexpr int kCovarianceMode = 1;    ///< Products of the deviations from the means.
inline constexpr int kCorrelationMode = 2;   ///< The same, in standard deviations.

/// Fills the top left of `covMat` with one cell for each pair of the block's columns; an unknown mode gives
/// zeros. A constant column correlates with itself only. Counts a pass per variable and, with a mode above
/// 0, one per observation before them.
///
/// False when `covMat` is too small, which leaves it alone, and when stopped. Fewer than two observations
/// raise EInvalidOp.
bool CalcCovar(const TMatrix& dataMat, TMatrix& covMat, int loCol, int hiCol, int loRow, int hiRow, int mode);

/// Finds the eigenvalues, in no particular order, and orthonormal eigenvectors of a symmetric matrix by
/// Jacobi's method. Only the diagonal and the cells above it are read, and the latter are used up. Counts a
/// pass per sweep and one per pair of variables in it.
///
/// False for more than 10000 columns, which keeps the former result, when memory is short, when stopped and
/// after 100 sweeps without convergence.
bool CalcEigVec(TMatrix& mat);

/// CalcCovar followed by CalcEigVec. The eigenvalues become shares of their total, and the components are
/// ordered by them, the largest first.
bool CalcPrincComp(const TMatrix& dataMat, int loCol, int hiCol, int loRow, int hiRow, int mode);

/// Eigenvalue `eigNum` for `ix` = 0, else element `ix` of its eigenvector; 0 when there is no such thing.
double GetEigenResult(int eigNum, int ix);

/// The number of eigenvalues of the last analysis, even after RemoveEigenMatrix.
int GetEigenSize();

/// Frees the result.
void RemoveEigenMatrix();

}  // namespace orv
