/*
 * Times five numerical routines on matrices and samples of seeded noise. Each case builds its
 * input once, then hands BestTime the call to measure, with an untimed step that restores the
 * input where the call gets a working copy.
 */
#include <orv/numerics/math2.h>

#include "harness.h"

namespace orv::bench {
namespace {

/// Filled column by column.
TMatrix NoiseMatrix(int columns, int rows) {
    // Starts with the two sizes swapped, so that the transposition ends at `columns` by `rows`:
    // for 100 columns and 500 rows it begins as 500 by 100.
    TMatrix matrix(rows, columns);
    std::ranges::copy(Noise(matrix.Cells().size()), matrix.MutableCells().begin());
    matrix.Transpose();
    return matrix;
}

const Case eigen("eigen_100", [] {
    // A matrix plus its transpose is symmetric. `work` is refilled before each run, so that each
    // starts from the same matrix.
    TMatrix symmetric = NoiseMatrix(100, 100);
    TMatrix work = symmetric;
    work.Transpose();
    symmetric.Add(work);
    return BestTime([&] { work = symmetric; }, [&] { Keep(CalcEigVec(work)); });
});

const Case singularValues("svd_500x100", [] {
    const TMatrix a = NoiseMatrix(100, 500);
    TMatrix u = a;
    TMatrix v(100, 100);
    TVector w(100);
    return BestTime([&] { u = a; }, [&] { Keep(SingValDecomp(u, v, w)); });
});

const Case covariance("covariance_10000x50", [] {
    const TMatrix data = NoiseMatrix(50, 10'000);
    TMatrix result(50, 50);
    return BestTime([&] { Keep(CalcCovar(data, result, 1, 50, 1, 10'000, kCovarianceMode)); });
});

const Case linkage("linkage_ward_2000x10", [] {
    const TMatrix data = NoiseMatrix(10, 2000);
    TIntMatrix merges(1, 1);
    TVector heights(1);
    TVector positions(1);
    return BestTime(
        [&] { Keep(AgglomClustering(data, dmEuclidSqr, cmWard, 0, merges, heights, positions)); });
});

// Fits 1 + 2x - 9x² + x³ plus noise, with x from 0 up to but not including 10; halfway, x = 5
// gives -89. The fit is built anew inside the timed work, so entering the points counts as well.
double EnterAndFitCubic(int count) {
    const std::vector<double> noise = Noise(count);
    return BestTime([&] {
        TCurveFit fit;
        for (int i = 0; i < count; ++i) {
            const double x = 10.0 * i / count;
            fit.EnterStatValue(x, 1 + x * (2 + x * (x - 9)) + noise[i]);
        }
        double coeffs[4];
        double quality = 0;
        Keep(fit.CalcPolyFit(3, coeffs, quality));
    });
}

const Case smallFit("curve_fit_100k", [] { return EnterAndFitCubic(100'000); });
const Case largeFit("curve_fit_1M", [] { return EnterAndFitCubic(1'000'000); });

}  // namespace
}  // namespace orv::bench
