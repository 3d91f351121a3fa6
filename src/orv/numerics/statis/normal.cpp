/*
 * Evaluates the standard normal distribution. Density and integral come straight from exp and
 * erfc, while the quantile picks one of three rational approximations by how far p lies from the
 * middle.
 */
#include <orv/numerics/statis.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orv {
namespace {

// A quotient of two polynomials, the constant terms first.
struct Rational {
    std::array<double, 8> numerator;
    std::array<double, 8> denominator;

    // Horner's scheme from the highest power down: the coefficients 1, 2, 3 at x = 2 give (3 * 2 +
    // 2) * 2 + 1 = 17.
    constexpr double operator()(double x) const {
        double above = 0;
        double below = 0;
        for (int i = 7; i >= 0; --i) {
            above = above * x + numerator[i];
            below = below * x + denominator[i];
        }
        return above / below;
    }
};

// The three ranges of Wichura's approximation of the quantile (Applied Statistics 37, 1988), which
// is good to 16 digits.
constexpr Rational kCentre{
    {3.387132872796366608, 133.14166789178437745, 1971.5909503065514427, 13731.693765509461125,
     45921.953931549871457, 67265.770927008700853, 33430.575583588128105, 2509.0809287301226727},
    {1, 42.313330701600911252, 687.1870074920579083, 5394.1960214247511077, 21213.794301586595867,
     39307.89580009271061, 28729.085735721942674, 5226.495278852854561}};
constexpr Rational kTail{
    {1.42343711074968357734, 4.6303378461565452959, 5.7694972214606914055, 3.64784832476320460504,
     1.27045825245236838258, 0.24178072517745061177, 0.0227238449892691845833, 7.7454501427834140764e-4},
    {1, 2.05319162663775882187, 1.6763848301838038494, 0.68976733498510000455, 0.14810397642748007459,
     0.0151986665636164571966, 5.475938084995344946e-4, 1.05075007164441684324e-9}};
constexpr Rational kFarTail{
    {6.6579046435011037772, 5.4637849111641143699, 1.7848265399172913358, 0.29656057182850489123,
     0.026532189526576123093, 0.0012426609473880784386, 2.71155556874348757815e-5, 2.01033439929228813265e-7},
    {1, 0.59983220655588793769, 0.13692988092273580531, 0.0148753612908506148525, 7.868691311456132591e-4,
     1.8463183175100546818e-5, 1.4215117583164458887e-7, 2.04426310338993978564e-15}};

}  // namespace

double nDistriDensity(double x) {
    return std::exp(-x * x / 2) * (std::numbers::inv_sqrtpi / std::numbers::sqrt2);
}

double nDistriIntegral(double x) {
    // The complement keeps its digits far in the lower tail, where 1 + erf would cancel to 0.
    return std::erfc(-x / std::numbers::sqrt2) / 2;
}

double nDistriQuantile(double p) {
    // Written as a negation so that a NaN is turned away too.
    if (!(p > 0 && p < 1)) return 0;
    constexpr double kCentreReach = 0.425;
    const double offset = p - 0.5;
    if (std::abs(offset) <= kCentreReach) {
        // Serves p from 0.075 to 0.925. The factor `offset` supplies the sign and makes the
        // quantile exactly 0 at p = 0.5.
        return offset * kCentre(kCentreReach * kCentreReach - offset * offset);
    }
    // Measured from the nearer end, so both tails share one approximation and the sign is put back
    // below. For p = 0.01 the depth is about 2.146 and the result about -2.326. A depth of 5
    // corresponds to a tail of about 1.4e-11.
    const double depth = std::sqrt(-std::log(std::min(p, 1 - p)));
    return std::copysign(depth <= 5 ? kTail(depth - 1.6) : kFarTail(depth - 5), offset);
}

}  // namespace orv
