// Nearest neighbours and kernels. The objects are the rows of a data matrix, and distances are Euclidean.
//
// No routine takes more than 50 neighbours, or more than there are rows. Of two rows at the same distance
// the later one counts as the nearer.
//
//     double price, meanDist;
//     orv::EstimateByKNN(houses, prices, 5, orv::kwmMedian, 0, offer, price, meanDist);
#pragma once

#include <orv/numerics/matrix.h>
#include <orv/numerics/statis.h>  // CalcFishQ, which ranks the variables for a classifier.

#include <functional>

namespace orv {

/// How EstimateByKNN combines the targets of the neighbours.
enum TKnnWMode {
    kwmGauss,    ///< Their mean, weighted by exp(-(kernelWidth * distance / mean distance)²).
    kwmAverage,  ///< Their plain mean.
    kwmMedian    ///< Their median.
};

/// exp(-(d / width)²) for the distance d over the elements of `vec2`, but no less than exp(-20). A width of
/// 0 raises an EMathError.
double CalcGaussKernel(const TVector& vec1, const TVector& vec2, double width);

/// The same between `vec` and a row of `mat`, over the columns of `mat`.
double CalcGaussKernelMat(const TVector& vec, const TMatrix& mat, int row, double width);

/// Finds the `k` rows among loRow..hiRow that are nearest to `datVec`, over its elements, or else those for
/// which `distFunc` is least. Row i of `nnList` receives the number and the distance of the i-th nearest;
/// when the rows run out, 0 and MaxReal. The range is clamped to the rows of `dataMat`.
void FindNearestNeighbors(int k, const TMatrix& dataMat, int loRow, int hiRow, const TVector& datVec,
                          TMatrix& nnList, const std::function<double(int row)>& distFunc = {});

/// Estimates the target value of `datVec` from its `k` nearest rows, whose targets stand in `targetVec`,
/// and gives their mean distance. A `k` below 1 raises EORVMatrixError.
void EstimateByKNN(const TMatrix& dataMat, const TVector& targetVec, int k, TKnnWMode wMode,
                   double kernelWidth, const TVector& datVec, double& estimate, double& meanDist);

/// Stores, under its row number, the mean distance of each row of loRow..hiRow to its `k` nearest in that
/// range. A row is its own nearest neighbour. The range and `k` are clamped.
void MeanDistanceKNN(const TMatrix& dataMat, int k, int loRow, int hiRow, TVector& meanDistVec);

}  // namespace orv
