/*
 * Gamma, beta and binomial functions, mostly as logarithms so that large arguments do not
 * overflow.
 */
#include <orv/numerics/statis.h>
#include <orv/numerics/statis/tails.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace orv {

double LnGamma(double x) {
    return x <= 0 ? 0 : std::lgamma(x);
}

double LnBeta(double a, double b) {
    if (a <= 0 || b <= 0) return 0;
    using statis::StirlingRemainder;
    // The quotient of two doubles may need the extended range.
    const long double ratio = static_cast<long double>(b) / a;
    // Stirling's main terms are combined here, so that no large log-gammas are subtracted from
    // each other and lose digits.
    const long double stirling = std::log(2 * std::numbers::pi * (1 + ratio) / b) / 2 -
                                 a * std::log1p(ratio) - b * std::log1p(1 / ratio);
    return static_cast<double>(stirling + StirlingRemainder(a) + StirlingRemainder(b) -
                               StirlingRemainder(a + b));
}

double IncompleteBeta(double x, double a, double b) {
    if (x >= 1) return 1;
    if (x <= 0 || a <= 0 || b <= 0) return 0;
    return statis::BetaDistribution(a, b).At(x, 1 - x).Lower();
}

int BinomCoeff(int n, int k) {
    if (k < 0 || k > n) return 0;
    // Each partial result is itself a coefficient, so the divisions are exact.
    std::int64_t coefficient = 1;
    // The smaller of k and n - k suffices by symmetry. For 5 over 2 the values are 5, then 5 * 4 /
    // 2 = 10. They never fall on the way, so one beyond int settles the result.
    for (int i = 0; i < std::min(k, n - k); ++i) {
        coefficient = coefficient * (n - i) / (i + 1);
        if (!std::in_range<int>(coefficient)) throw EORVStatisError("BinomCoeff: result out of range");
    }
    return static_cast<int>(coefficient);
}

double LnBinomCoeff(int n, int k) {
    if (k <= 0 || k >= n) return 0;
    // Uses 1 / ((n + 1) B(k + 1, n - k + 1)): for 4 over 2, 30 / 5 = 6.
    return -std::log(n + 1.0) - LnBeta(k + 1, n - k + 1);
}

}  // namespace orv
