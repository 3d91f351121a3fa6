/*
 * Finds the rows of a matrix nearest to a point and derives estimates from them. Nearest does the
 * search for all callers, with a distance supplied as a function, and returns a sorted list of
 * fixed length. FindNearestNeighbors writes that list out, EstimateByKNN combines the target
 * values of the rows found, and MeanDistanceKNN averages the distances for each row of a range.
 * The Gaussian kernel functions stand apart from the search.
 */
#include <orv/foundation/univconst.h>
#include <orv/numerics/math2/neighbors.h>
#include <orv/numerics/math2/rowdistance.h>
#include <orv/numerics/vector/range.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {
namespace {

constexpr int kMaxNeighbors = 50;

// The defaults mark an empty place: no row has number 0, since rows count from 1.
struct Neighbor {
    int row = 0;
    double distance = MaxReal;
};

// The `count` nearest of `rows`, the nearest first.
template <class DistanceTo>
std::vector<Neighbor> Nearest(int count, detail::IndexRange rows, DistanceTo distanceTo) {
    std::vector<Neighbor> nearest;
    // Counted in 64 bits, so stepping past the last row cannot overflow an int.
    for (std::int64_t next = rows.first; next <= rows.last; ++next) {
        const int row = static_cast<int>(next);
        const double distance = distanceTo(row);
        // A NaN would break the sorted order that lower_bound relies on. A distance function can
        // thus leave a row out by returning NaN.
        if (std::isnan(distance)) continue;
        // A new entry goes ahead of equal ones. With a count of 1 and rows 1 and 2 both at
        // distance 3, row 2 pushes row 1 out.
        nearest.insert(std::ranges::lower_bound(nearest, distance, {}, &Neighbor::distance), {row, distance});
        if (std::ssize(nearest) > count) nearest.pop_back();
    }
    // Fills up with empty places when fewer rows qualified, so callers can index up to count.
    nearest.resize(count);
    return nearest;
}

// The function returned refers to the point and the matrix without copying them, so both must
// outlive it.
auto DistanceFrom(std::span<const double> point, const TMatrix& data) {
    return [point, &data](int row) {
        return static_cast<double>(std::sqrt(detail::SquaredDistance(point, data.Row(row))));
    };
}

double MeanDistance(std::span<const Neighbor> neighbors) {
    long double sum = 0;
    for (const Neighbor& neighbor : neighbors) sum += neighbor.distance;
    return static_cast<double>(sum / neighbors.size());
}

double GaussKernel(long double squaredDistance, long double width) {
    // Keeps the kernel from falling below exp(-20), about 2e-9. At a distance of 10 widths the
    // exponent 100 is cut to 20.
    constexpr long double kLargestExponent = 20;
    const long double exponent = CheckedDivide(squaredDistance, width * width);
    return static_cast<double>(std::exp(-std::min(exponent, kLargestExponent)));
}

// The mean of `targets`, weighted by exp(-(steepness * distance)²).
double GaussWeightedMean(std::span<const Neighbor> neighbors, std::span<const double> targets,
                         long double steepness) {
    const auto exponent = [&](std::size_t i) { return std::pow(steepness * neighbors[i].distance, 2); };
    long double sum = 0;
    // The list is sorted, so the first weight is exp(0) = 1 and the sum of weights cannot vanish.
    // Distances 1 and 2 with steepness 1 give the weights 1 and exp(-3), about 0.05.
    long double weights = 0;
    for (std::size_t i = 0; i < neighbors.size(); ++i) {
        // Relative to the nearest, so that a steep kernel cannot make all weights vanish.
        const long double weight = std::exp(exponent(0) - exponent(i));
        sum += weight * targets[i];
        weights += weight;
    }
    return static_cast<double>(sum / weights);
}

}  // namespace

double CalcGaussKernel(const TVector& vec1, const TVector& vec2, double width) {
    return GaussKernel(detail::SquaredDistance(vec2.Elements(), vec1.Elements()), width);
}

double CalcGaussKernelMat(const TVector& vec, const TMatrix& mat, int row, double width) {
    TVector cells(mat.NrOfColumns());
    std::ranges::copy(mat.Row(row), cells.MutableElements().begin());
    return CalcGaussKernel(vec, cells, width);
}

void FindNearestNeighbors(int k, const TMatrix& dataMat, int loRow, int hiRow, const TVector& datVec,
                          TMatrix& nnList, const std::function<double(int row)>& distFunc) {
    // The limit is the row count of the whole matrix, not of the range. With k = 5 and rows 2 to
    // 4, the last two entries are written as row 0 and MaxReal.
    k = std::clamp(k, 0, std::min(kMaxNeighbors, dataMat.NrOfRows()));
    const detail::IndexRange rows = detail::Clamped(loRow, hiRow, dataMat.NrOfRows());
    const auto nearest = distFunc ? Nearest(k, rows, std::cref(distFunc))
                                  : Nearest(k, rows, DistanceFrom(datVec.Elements(), dataMat));
    for (int i = 0; i < k; ++i) {
        nnList.SetVal(1, i + 1, nearest[i].row);
        nnList.SetVal(2, i + 1, nearest[i].distance);
    }
}

void EstimateByKNN(const TMatrix& dataMat, const TVector& targetVec, int k, TKnnWMode wMode,
                   double kernelWidth, const TVector& datVec, double& estimate, double& meanDist) {
    k = std::min({k, kMaxNeighbors, dataMat.NrOfRows()});
    TMatrix targets(1, k);
    const auto nearest = Nearest(k, {1, dataMat.NrOfRows()}, DistanceFrom(datVec.Elements(), dataMat));
    for (int i = 0; i < k; ++i) targets.SetVal(1, i + 1, targetVec[nearest[i].row]);
    meanDist = MeanDistance(nearest);

    // The median ignores kernelWidth; Quartiles delivers it as the middle of its three results.
    if (wMode == kwmMedian) {
        double lower = 0;
        double upper = 0;
        targets.Quartiles(1, 1, 1, k, lower, estimate, upper);
    } else if (wMode == kwmGauss && meanDist != 0) {
        // Distances count in units of their mean, so with kernelWidth 2 a neighbour at the mean
        // distance has the exponent 4. A larger kernelWidth favours the nearest more strongly. A
        // mean of 0 is diverted to the plain average, which avoids the division.
        estimate =
            GaussWeightedMean(nearest, targets.Cells(), static_cast<long double>(kernelWidth) / meanDist);
    } else {
        estimate = targets.Sum(1, 1, 1, k) / k;
    }
}

void MeanDistanceKNN(const TMatrix& dataMat, int k, int loRow, int hiRow, TVector& meanDistVec) {
    const detail::IndexRange rows = detail::Clamped(loRow, hiRow, dataMat.NrOfRows());
    // At least 1, so that MeanDistance has something to divide by, and no more than the rows in
    // the range.
    k = std::max(1, std::min({k, kMaxNeighbors, static_cast<int>(rows.Count())}));
    for (int row = rows.first; row <= rows.last; ++row) {
        // The row itself is among the candidates and adds its distance of 0: for single cells 1,
        // 2, 4 and k = 2, the third row gets (0 + 2) / 2 = 1.
        meanDistVec.SetVal(row, MeanDistance(Nearest(k, rows, DistanceFrom(dataMat.Row(row), dataMat))));
    }
}

}  // namespace orv
