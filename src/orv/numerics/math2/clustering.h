// Clustering of the rows of a data matrix by merging the closest pair again and again. Of equally close
// pairs the first in row order is merged. Every merge counts as a pass in ProcStat and is reported to
// MathFeedBackProc.
//
//     orv::TIntMatrix merges(1, 1);
//     orv::TVector heights(1), positions(1);
//     orv::AgglomClustering(data, orv::dmEuclidSqr, orv::cmWard, 0, merges, heights, positions);
#pragma once

#include <orv/numerics/matrix.h>

namespace orv {

/// How far the union of the clusters a and b is from another cluster k (the Lance-Williams rules).
enum TClusterMethod {
    cmSingleLink,    ///< The smaller of the two distances.
    cmCompleteLink,  ///< The larger.
    cmWard,          ///< Ward's rule; with dmEuclidSqr it merges for the least growth in variance.
    cmAvgLink,       ///< Their mean, whatever the sizes of a and b (WPGMA).
    cmFlexLink       ///< alpha (d_ak + d_bk) + (1 - 2 alpha) d_ab.
};

/// Builds the hierarchy of the n rows, which are the clusters 1..n. With dmJaccard the distance is 1 less
/// the similarity. `alpha` serves cmFlexLink and is limited to 0.5..1. The results are resized:
///  - row s of `merges` names the two clusters merged in step s and the new one, n + s;
///  - element s of `mergeDist` is their distance;
///  - `dendroPos` places all 2n - 1 clusters along a dendrogram: the rows at 1..n, so that no branches
///    cross, and every other cluster midway between its two parts.
///
/// A single row has no merges and leaves the first two alone. Returns the code of TMatrix::CalcDistMat,
/// which is 0.
int AgglomClustering(const TMatrix& dataMat, TDistMode distMode, TClusterMethod clusterMethod, double alpha,
                     TIntMatrix& merges, TVector& mergeDist, TVector& dendroPos);

/// Reduces the rows loRow..hiRow to `numCenters` centres of gravity and stores them in the first rows of
/// `centers`, which is not resized. The range is clamped, and `numCenters` to 1..its rows. `meanDist` is the
/// mean distance from a centre to the nearest other, over the columns of `centers`; 1e5 for a single centre.
void FindCenters(const TMatrix& dataMat, int loRow, int hiRow, int numCenters, TMatrix& centers,
                 double& meanDist);

}  // namespace orv
