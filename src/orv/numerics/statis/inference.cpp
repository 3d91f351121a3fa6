#include <orv/numerics/statis.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orv {
namespace {

// Critical values of the Kolmogorov-Smirnov statistic: a row for each sample size from 1 on, a
// column for each level.
constexpr double kSmallSampleLimits[][5] = {
    {0.900, 0.925, 0.950, 0.975, 0.995}, {0.684, 0.726, 0.776, 0.842, 0.929},
    {0.565, 0.597, 0.642, 0.708, 0.828}, {0.494, 0.525, 0.564, 0.624, 0.733},
    {0.446, 0.474, 0.510, 0.565, 0.669}, {0.410, 0.436, 0.470, 0.521, 0.618},
    {0.381, 0.405, 0.438, 0.486, 0.577}, {0.358, 0.381, 0.411, 0.457, 0.543},
    {0.339, 0.360, 0.388, 0.432, 0.514}, {0.322, 0.342, 0.368, 0.410, 0.490},
    {0.307, 0.326, 0.352, 0.391, 0.468}, {0.295, 0.313, 0.338, 0.375, 0.450},
    {0.284, 0.302, 0.325, 0.361, 0.433}, {0.274, 0.292, 0.314, 0.349, 0.418},
    {0.266, 0.283, 0.304, 0.338, 0.404}, {0.258, 0.274, 0.295, 0.328, 0.392},
    {0.250, 0.266, 0.286, 0.318, 0.381}, {0.244, 0.259, 0.278, 0.309, 0.371},
    {0.237, 0.252, 0.272, 0.301, 0.363}, {0.231, 0.246, 0.264, 0.294, 0.356},
};

// For larger samples these are divided by the root of the size.
constexpr double kLargeSampleLimits[] = {1.07, 1.14, 1.22, 1.36, 1.63};

}  // namespace

double KolmogSmir1SampleTestStat(int n, TSignifLevel level) {
    if (level < Dot20 || level > Dot01) return -1;
    if (n < 1) return 0;
    if (n <= std::ssize(kSmallSampleLimits)) return kSmallSampleLimits[n - 1][level];
    return kLargeSampleLimits[level] / std::sqrt(n);
}

double FisherTransform(double r) {
    if (std::abs(r) >= 1) throw EORVStatisError("FisherTransform: argument out of range");
    return std::atanh(r);
}

double FisherTransformInv(double z) {
    return std::tanh(z);
}

double ConfidenceInterval(double alpha, double stdDev, int n) {
    // From the lower tail, since 1 - alpha / 2 would lose the digits of a small alpha.
    const double z = 0 - nDistriQuantile(alpha / 2);
    return static_cast<double>(CheckedDivide(z * stdDev, CheckedSqrt(n)));
}

double CalcFishQ(double mean1, double mean2, double stdDev1, double stdDev2) {
    constexpr double kLeastVariance = 1e-6;
    const double distance = mean1 - mean2;
    return distance * distance / std::max(stdDev1 * stdDev1 + stdDev2 * stdDev2, kLeastVariance);
}

}  // namespace orv
