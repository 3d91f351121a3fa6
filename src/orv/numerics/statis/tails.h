// The gamma and beta distributions, on which chi-square, t and F rest.
//
// Both are handled on a logarithmic scale u: ln x for the gamma distribution, ln(x / (1 - x)) for
// the beta distribution. On that scale their densities are log-concave, so Newton's method on the
// logarithm of a tail finds a quantile from any start, and no tail is too thin to be represented.
#pragma once

namespace orv::statis {

/// What is known of a distribution at one point.
struct Tails {
    bool nearIsLower;       ///< Which tail was summed. The other is its complement, and never small.
    double lnNear;          ///< The logarithm of that tail.
    double lnDensity;       ///< The logarithm of the density on the scale u.
    double lnDensitySlope;  ///< Its derivative by u.

    double Lower() const;
    double Upper() const;
};

/// A probability with its complement, so that neither loses digits next to 1.
struct Probability {
    double lower;
    double upper;
};

class GammaDistribution {
public:
    explicit GammaDistribution(double shape);

    /// For a finite `x` above 0.
    Tails At(double x) const;
    double LnDensity(double x) const;

    /// The x that has the given tails, searched from `guess`.
    double Quantile(Probability p, double guess) const;

private:
    double a_;
    double lnPeak_;
};

class BetaDistribution {
public:
    BetaDistribution(double a, double b);

    /// For `x` and `y` above 0 whose sum is 1.
    Tails At(double x, double y) const;

    /// For a finite u = ln(x / y).
    Tails AtLogOdds(double u) const;

    /// The u that has the given tails, searched from `guess`.
    double LogOddsQuantile(Probability p, double guess) const;

private:
    // From here on in both parameters the tails follow an expansion about the normal distribution, to
    // which the fraction would need tens of thousands of terms.
    static constexpr double kLargeParameters = 1e8;

    Tails Asymptotic(long double excess, long double deviance, double lnDensity) const;

    double a_;
    double b_;
    double lnPeak_;
};

/// ln Gamma(x) less Stirling's approximation of it. Differences of large ln Gamma values keep their
/// digits when the approximations are subtracted by hand and only this remainder is computed.
double StirlingRemainder(double x);

}  // namespace orv::statis
