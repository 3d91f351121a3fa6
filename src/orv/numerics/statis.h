// Probability distributions and the small tools of statistical testing.
//
// The normal, chi-square, Student t and F distributions each come as three functions:
//
//     ...Density(x)    the probability density at x
//     ...Integral(x)   the probability of a value up to x
//     ...Quantile(p)   the x whose integral is p
//
// Integrals and quantiles are right to a relative 1e-9 for p from 1e-15 to 0.999999 and for up to a
// million degrees of freedom. Below its support a distribution has density and integral 0.
//
// A bad argument gives 0 unless a function says otherwise: a quantile is 0 for p outside (0, 1), and
// everything is 0 for fewer than one degree of freedom.
//
//     const double critical = orv::tDistriQuantile(0.975, n - 1);   // two-sided, at the 5 % level
#pragma once

#include <orv/runtime/exceptions.h>

namespace orv {

/// Raised by `FisherTransform` and `BinomCoeff`.
class EORVStatisError : public Exception {
public:
    using Exception::Exception;
};

/// The significance levels 0.20, 0.15, 0.10, 0.05 and 0.01.
enum TSignifLevel : int { Dot20, Dot15, Dot10, Dot05, Dot01 };

/// @name The standard normal distribution
/// @{
double nDistriDensity(double x);
double nDistriIntegral(double x);
double nDistriQuantile(double p);
/// @}

/// @name The chi-square distribution with `df` degrees of freedom
/// With one degree of freedom the density at 0 is infinite.
/// @{
double Chi2DistriDensity(double x, int df);
double chi2DistriIntegral(double x, int df);
double chi2DistriQuantile(double p, int df);
/// @}

/// @name Student's t distribution with `df` degrees of freedom
/// The density raises `EInvalidOp` when `df` is below 1.
/// @{
double tDistriDensity(double t, int df);
double tDistriIntegral(double t, int df);
double tDistriQuantile(double p, int df);
/// @}

/// @name The F distribution with `df1` degrees of freedom in the numerator and `df2` in the denominator
/// The density raises `EInvalidOp` when either is below 1; with `df1` 1 it is infinite at 0.
/// @{
double FDistriDensity(double x, int df1, int df2);
double FDistriIntegral(double x, int df1, int df2);
double FDistriQuantile(double p, int df1, int df2);
/// @}

/// The density of the Weibull distribution; 0 unless all three arguments are above 0.
double WeibullDensity(double x, double shape, double scale);

/// The logarithm of the gamma function; 0 unless `x` is above 0.
double LnGamma(double x);

/// The logarithm of the beta function; 0 unless `a` and `b` are above 0.
double LnBeta(double a, double b);

/// The regularised incomplete beta function I_x(a, b): 0 up to x = 0 and 1 from x = 1 on. In between
/// it is 0 unless `a` and `b` are above 0. It holds about 14 digits for parameters up to the largest
/// doubles; from 1e8 on in both it follows the expansion about the normal distribution. Where a parameter
/// far below 1 heaps the mass at one end, the small tail keeps 10 digits up to 1e-6 from the other end;
/// closer to it, fewer, and a value there may take some milliseconds.
double IncompleteBeta(double x, double a, double b);

/// The number of ways to choose `k` out of `n`; 0 unless 0 <= k <= n. Raises `EORVStatisError` when
/// it is too large for an int, where `LnBinomCoeff` still serves.
int BinomCoeff(int n, int k);

/// The logarithm of the binomial coefficient; 0 unless 0 <= k <= n.
double LnBinomCoeff(int n, int k);

/// The critical value of the one-sample Kolmogorov-Smirnov statistic for `n` observations: from the
/// usual table up to 20, by the asymptotic formula above. -1 for a level that is none of the five.
double KolmogSmir1SampleTestStat(int n, TSignifLevel level);

/// Fisher's z of a correlation coefficient, artanh r. Raises `EORVStatisError` unless -1 < r < 1.
double FisherTransform(double r);

/// The correlation coefficient of a Fisher z, tanh z.
double FisherTransformInv(double z);

/// Half the width of the 1 - `alpha` confidence interval of the mean of `n` values whose standard
/// deviation is known. Raises an `EMathError` when `n` is below 1.
double ConfidenceInterval(double alpha, double stdDev, int n);

/// Fisher's ratio, which tells how well two classes are separated: the squared distance of their
/// means over the sum of their variances. The sum counts as at least 1e-6.
double CalcFishQ(double mean1, double mean2, double stdDev1, double stdDev2);

}  // namespace orv
