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

// k ln(k / mean) + mean - k, given also excess = mean - k: how far the log density lies below its peak.
// Next to the peak it is summed as a series in (k - mean) / (k + mean) (Loader, 2000) from the excess,
// since the logarithm would cancel all its digits there. The mean may lie beyond the range of a double.
long double Deviance(long double k, long double mean, long double excess) {
    constexpr long double kSeriesUpTo = 0.1L;
    constexpr int kMostTerms = 20;  // The terms fall a hundredfold at each step.
    const long double ratio = -excess / (2 * k + excess);
    if (!(std::abs(ratio) < kSeriesUpTo)) return k * std::log(k / mean) + excess;
    const long double square = ratio * ratio;
    long double sum = -excess * ratio;
    long double term = 2 * k * ratio;
    for (int j = 1; j < kMostTerms; ++j) {
        term *= square;
        const long double next = sum + term / (2 * j + 1);
        if (next == sum) break;
        sum = next;
    }
    return sum;
}

// a y - b x for x + y = 1, taken from the smaller of x and y, which holds every digit of the point. The
// products are split exactly, since the difference is small beside them next to the peak.
long double Excess(double a, double b, double x, double y) {
    const auto product = [](double u, double v) {
        const double rounded = u * v;
        return std::pair<long double, long double>(rounded, std::fma(u, v, -rounded));
    };
    if (x <= y) {
        const auto [ax, axError] = product(a, x);
        const auto [bx, bxError] = product(b, x);
        return ((a - ax) - bx) - (axError + bxError);
    }
    const auto [ay, ayError] = product(a, y);
    const auto [by, byError] = product(b, y);
    return ((ay + by) - b) + (ayError + byError);
}

// Mills's ratio: the upper tail of the standard normal distribution at z >= 0 over its density.
long double MillsRatio(long double z) {
    constexpr long double kSeriesFrom = 100;
    if (z < kSeriesFrom) {
        return std::erfc(z / std::numbers::sqrt2_v<long double>) * std::exp(z * z / 2) *
               std::sqrt(std::numbers::pi_v<long double> / 2);
    }
    const long double r = 1 / (z * z);
    return (1 - r * (1 - r * (3 - r * (15 - 105 * r)))) / z;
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

// The lower beta tail over the density, left of the peak, given the excess a y - b x. This form of the
// fraction (DiDonato and Morris, 1992) takes y as given and so stays exact when x is next to 1. Its
// products are ordered so that a parameter near the largest double does not overflow them.
double LowerBetaRatio(double a, double b, double x, double y, double excess) {
    const double lead = excess + 1;
    return 1 / ContinuedFraction(a / (a + 1) * lead, [&](double n) {
               const double odd = a + (2 * n - 1);
               const double common = n * (b - n) * x / odd;
               return std::pair(common * ((a + (n - 1)) / odd) * (a + b + (n - 1)) * x,
                                n + common + (a + n) / (odd + 2) * (lead + n * (1 + y)));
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
    return static_cast<double>(lnPeak_ - Deviance(a_, x, x - static_cast<long double>(a_)));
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
      lnPeak_(static_cast<double>(std::log(a / (static_cast<long double>(a) + b) * b / kTwoPi) / 2 +
                                  StirlingRemainder(static_cast<double>(static_cast<long double>(a) + b)) -
                                  StirlingRemainder(a) - StirlingRemainder(b))) {}

Tails BetaDistribution::At(double x, double y) const {
    const long double excess = Excess(a_, b_, x, y);
    const long double sum = static_cast<long double>(a_) + b_;
    const long double deviance = Deviance(a_, sum * x, -excess) + Deviance(b_, sum * y, excess);
    const double lnDensity = static_cast<double>(lnPeak_ - deviance);
    const double slope = static_cast<double>(excess);
    if (std::min(a_, b_) >= kLargeParameters) return Asymptotic(excess, deviance, lnDensity);
    const auto near = [&](bool lower) {
        const double ratio =
            lower ? LowerBetaRatio(a_, b_, x, y, slope) : LowerBetaRatio(b_, a_, y, x, -slope);
        return Tails{lower, lnDensity + std::log(ratio), lnDensity, slope};
    };
    const bool lower = excess + (y - x) > 0;
    const Tails tails = near(lower);
    // A parameter far below 1 heaps nearly all the mass at one end, and the tail summed may then be the
    // large one, whose complement would lose its digits. The other fraction holds while the point lies on
    // its side of the mean.
    if (tails.lnNear > -std::numbers::ln2 && (lower ? excess < 0 : excess > 0)) return near(!lower);
    return tails;
}

// The uniform expansion of Temme (1992) to its first correction, whose error falls with the cube of the
// root of the parameters. With z the distance from the mean in standard deviations on the scale on which
// the tails are normal, the near tail is the normal one plus the density times c0 / root(a + b).
Tails BetaDistribution::Asymptotic(long double excess, long double deviance, double lnDensity) const {
    // Next to the mean the two terms of c0 cancel, and it is its limit.
    constexpr long double kNextToTheMean = 1e-4L;
    const long double sum = static_cast<long double>(a_) + b_;
    const long double spread = std::sqrt(a_ / sum * (b_ / sum));
    const long double z = excess > 0 ? -std::sqrt(2 * deviance) : std::sqrt(2 * deviance);
    const long double correction = std::abs(z) < kNextToTheMean
                                       ? (b_ - a_) / sum / (3 * spread * std::sqrt(sum))
                                       : 1 / z + spread * std::sqrt(sum) / excess;
    const long double ratio = MillsRatio(std::abs(z)) + (z < 0 ? correction : -correction);
    const long double lnNear =
        -deviance - std::log(2 * std::numbers::pi_v<long double>) / 2 + std::log(ratio);
    return {z < 0, static_cast<double>(lnNear), lnDensity, static_cast<double>(excess)};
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
