#include <orv/numerics/statis/tails.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace orv::statis {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kTolerance = 2 * std::numeric_limits<double>::epsilon();

// Series and fractions need about the root of the shape in terms; this covers every int.
constexpr int kMostTerms = 10'000'000;

// k ln(k / mean) + mean - k: how far the log density lies below its peak (Loader, 2000).
double Deviance(double k, double mean) {
    const double offset = (mean - k) / k;
    if (std::abs(offset) < 0.5) return k * (offset - std::log1p(offset));
    return mean - k - k * (std::log(mean) - std::log(k));
}

// first + a1 / (b1 + a2 / (b2 + ...)) by Lentz's method; `term(n)` gives an and bn.
template <class Term>
double ContinuedFraction(double first, Term term) {
    double value = first;
    double numerators = first;
    double denominators = 0;
    for (int n = 1; n < kMostTerms; ++n) {
        const auto [a, b] = term(n);
        denominators = 1 / (b + a * denominators);
        numerators = b + a / numerators;
        const double factor = numerators * denominators;
        value *= factor;
        if (!(std::abs(factor - 1) > kTolerance)) break;
    }
    return value;
}

// The lower gamma tail over the density, for x below a + 1.
double LowerGammaRatio(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < kMostTerms && term > sum * kTolerance; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum;
}

// The upper gamma tail over the density, for x from a + 1 on.
double UpperGammaRatio(double a, double x) {
    return 1 /
           ContinuedFraction(x - a + 1, [&](double n) { return std::pair(n * (a - n), x - a + 1 + 2 * n); });
}

// The lower beta tail over the density, left of the peak. This form of the fraction (DiDonato and
// Morris, 1992) takes y as given and so stays exact when x is next to 1.
double LowerBetaRatio(double a, double b, double x, double y) {
    const double lead = a * y - b * x + 1;
    return 1 / ContinuedFraction(a / (a + 1) * lead, [&](double n) {
               const double odd = a + (2 * n - 1);
               const double common = n * (b - n) * x / odd;
               return std::pair(common * (a + (n - 1)) * (a + b + (n - 1)) * x / odd,
                                n + common + (a + n) * (lead + n * (1 + y)) / (odd + 2));
           });
}

// The u at which `tailsAt` gives `p`.
template <class TailsAt>
double Solve(Probability p, double u, TailsAt tailsAt) {
    constexpr int kMostSteps = 200;
    constexpr double kLastMiss = 1e-5;  // Halley's step cubes it.

    const bool lower = p.lower < p.upper;
    const double lnTarget = std::log(lower ? p.lower : p.upper);
    for (int i = 0; i < kMostSteps; ++i) {
        const Tails tails = tailsAt(u);
        const double lnTail = tails.nearIsLower == lower ? tails.lnNear : std::log1p(-std::exp(tails.lnNear));
        const double miss = lnTail - lnTarget;
        const double slope = (lower ? 1 : -1) * std::exp(tails.lnDensity - lnTail);
        const double newton = -miss / slope;
        const double bend = newton * (tails.lnDensitySlope - slope) / 2;
        u += std::abs(bend) < 0.5 ? newton / (1 + bend) : newton;
        if (!(std::abs(miss) > kLastMiss)) break;
    }
    return u;
}

}  // namespace

double StirlingRemainder(double x) {
    constexpr double kSeriesFrom = 15;
    if (x < kSeriesFrom) return std::lgamma(x) - (x - 0.5) * std::log(x) + x - std::log(kTwoPi) / 2;
    const double r = 1 / (x * x);
    return (1.0 / 12 - r * (1.0 / 360 - r * (1.0 / 1260 - r * (1.0 / 1680 - r / 1188)))) / x;
}

double Tails::Lower() const {
    return nearIsLower ? std::exp(lnNear) : -std::expm1(lnNear);
}

double Tails::Upper() const {
    return nearIsLower ? -std::expm1(lnNear) : std::exp(lnNear);
}

GammaDistribution::GammaDistribution(double shape)
    : a_(shape), lnPeak_(std::log(shape / kTwoPi) / 2 - StirlingRemainder(shape)) {}

double GammaDistribution::LnDensity(double x) const {
    return lnPeak_ - Deviance(a_, x);
}

Tails GammaDistribution::At(double x) const {
    const bool lower = x < a_ + 1;
    const double lnDensity = LnDensity(x);
    const double ratio = lower ? LowerGammaRatio(a_, x) : UpperGammaRatio(a_, x);
    return {lower, lnDensity + std::log(ratio), lnDensity, a_ - x};
}

double GammaDistribution::Quantile(Probability p, double guess) const {
    // Far to the left the lower tail is x^a / Gamma(a + 1), and it is never more than that.
    const double lnLeast = (std::log(p.lower * a_) - lnPeak_) / a_ + std::log(a_) - 1;
    if (lnLeast < std::log(kTolerance)) return std::exp(lnLeast);
    const double start = guess > 0 ? std::max(lnLeast, std::log(guess)) : lnLeast;
    return std::exp(Solve(p, start, [this](double u) { return At(std::exp(u)); }));
}

BetaDistribution::BetaDistribution(double a, double b)
    : a_(a),
      b_(b),
      lnPeak_(std::log(a / (a + b) * b / kTwoPi) / 2 + StirlingRemainder(a + b) - StirlingRemainder(a) -
              StirlingRemainder(b)) {}

Tails BetaDistribution::At(double x, double y) const {
    const double sum = a_ + b_;
    const bool lower = x * (b_ + 1) < y * (a_ + 1);
    const double lnDensity = lnPeak_ - Deviance(a_, sum * x) - Deviance(b_, sum * y);
    const double ratio = lower ? LowerBetaRatio(a_, b_, x, y) : LowerBetaRatio(b_, a_, y, x);
    return {lower, lnDensity + std::log(ratio), lnDensity, a_ * y - b_ * x};
}

Tails BetaDistribution::AtLogOdds(double u) const {
    // Further out x or y would underflow, but the logarithms have long become straight lines.
    constexpr double kFarOut = 600;
    const double inside = std::clamp(u, -kFarOut, kFarOut);
    const double odds = std::exp(inside);
    Tails tails = At(odds / (1 + odds), 1 / (1 + odds));
    const double drop = (u - inside) * tails.lnDensitySlope;
    tails.lnNear += drop;
    tails.lnDensity += drop;
    return tails;
}

double BetaDistribution::LogOddsQuantile(Probability p, double guess) const {
    return Solve(p, guess, [this](double u) { return AtLogOdds(u); });
}

}  // namespace orv::statis
