// Chi-square, t and F in terms of the gamma and beta distributions:
//
//     chi-square / 2    is gamma distributed with shape df / 2,
//     F * df1 / df2     is the odds x / (1 - x) of a beta variable with df1 / 2 and df2 / 2,
//     t * t             is F distributed with 1 and df.
#include <orv/numerics/statis.h>
#include <orv/numerics/statis/tails.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {
namespace {

using statis::BetaDistribution;
using statis::GammaDistribution;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsProbability(double p) {
    return p > 0 && p < 1;
}

// Near 0 the densities of chi-square and F go as x to the power df / 2 - 1.
double DensityAtZero(int df, double valueForTwo) {
    return df == 1 ? kInfinity : df == 2 ? valueForTwo : 0;
}

statis::Tails FTails(double lnF, double df1, double df2) {
    return BetaDistribution(df1 / 2, df2 / 2).AtLogOdds(lnF + std::log(df1 / df2));
}

double LnFQuantile(statis::Probability p, double lnGuess, double df1, double df2) {
    const double shift = std::log(df1 / df2);
    return BetaDistribution(df1 / 2, df2 / 2).LogOddsQuantile(p, lnGuess + shift) - shift;
}

}  // namespace

double Chi2DistriDensity(double x, int df) {
    if (df < 1 || x < 0 || x == kInfinity) return 0;
    if (x == 0) return DensityAtZero(df, 0.5);
    return std::exp(GammaDistribution(df / 2.0).LnDensity(x / 2) - std::log(x));
}

double chi2DistriIntegral(double x, int df) {
    if (df < 1 || x <= 0) return 0;
    return x == kInfinity ? 1 : GammaDistribution(df / 2.0).At(x / 2).Lower();
}

double chi2DistriQuantile(double p, int df) {
    if (df < 1 || !IsProbability(p)) return 0;
    // Wilson and Hilferty: the cube root of chi-square is nearly normal.
    const double variance = 2 / (9.0 * df);
    const double root = 1 - variance + nDistriQuantile(p) * std::sqrt(variance);
    const double shape = df / 2.0;
    return 2 * GammaDistribution(shape).Quantile({p, 1 - p}, shape * root * root * root);
}

double tDistriDensity(double t, int df) {
    if (df < 1) throw EInvalidOp();
    const double shape = df / 2.0;
    return std::exp(-LnBeta(0.5, shape) - (shape + 0.5) * std::log1p(t * t / df)) / std::sqrt(df);
}

double tDistriIntegral(double t, int df) {
    if (df < 1) return 0;
    if (t == 0) return 0.5;
    const double beyond = std::isinf(t) ? 0 : FTails(2 * std::log(std::abs(t)), 1, df).Upper() / 2;
    return t < 0 ? beyond : 1 - beyond;
}

double tDistriQuantile(double p, int df) {
    if (df < 1 || !IsProbability(p) || p == 0.5) return 0;
    // The first terms of Fisher's expansion about the normal quantile.
    const double z = nDistriQuantile(p);
    const double z2 = z * z;
    const double guess = z * (1 + ((z2 + 1) / 4 + ((5 * z2 + 16) * z2 + 3) / (96.0 * df)) / df);
    const statis::Probability withinT{std::abs(2 * p - 1), 2 * std::min(p, 1 - p)};
    return std::copysign(std::exp(LnFQuantile(withinT, std::log(guess * guess), 1, df) / 2), z);
}

double FDistriDensity(double x, int df1, int df2) {
    if (df1 < 1 || df2 < 1) throw EInvalidOp();
    if (x < 0 || x == kInfinity) return 0;
    if (x == 0) return DensityAtZero(df1, 1);
    return std::exp(FTails(std::log(x), df1, df2).lnDensity - std::log(x));
}

double FDistriIntegral(double x, int df1, int df2) {
    if (df1 < 1 || df2 < 1 || x <= 0) return 0;
    return x == kInfinity ? 1 : FTails(std::log(x), df1, df2).Lower();
}

double FDistriQuantile(double p, int df1, int df2) {
    if (df1 < 1 || df2 < 1 || !IsProbability(p)) return 0;
    // ln F is roughly normal about 0.
    const double lnGuess = nDistriQuantile(p) * std::sqrt(2.0 / df1 + 2.0 / df2);
    return std::exp(LnFQuantile({p, 1 - p}, lnGuess, df1, df2));
}

double WeibullDensity(double x, double shape, double scale) {
    if (x <= 0 || shape <= 0 || scale <= 0 || x == kInfinity) return 0;
    // In the extended range neither the quotient nor the product can overflow.
    const long double lnPower = shape * std::log(static_cast<long double>(x) / scale);
    return static_cast<double>(shape * std::exp(lnPower - std::exp(lnPower)) / x);
}

}  // namespace orv
