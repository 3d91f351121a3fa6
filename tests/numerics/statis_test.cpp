/*
 * Checks the normal, chi-square, Student and F distributions and the special functions beside them
 * against reference values, round trips and closed forms. The first tests use records that hold
 * density, integral and quantile with the degrees of freedom already bound, so one loop serves the
 * four families. The computed quantile is fed to the other functions, so an error in it shows
 * there too. Later tests call the library directly, often with parameters at which a plain formula
 * overflows or cancels.
 */
#include <orv/numerics/statis.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace orv {
namespace {

// Each member takes just x or p, so one table can mix families with no, one or two degrees of
// freedom.
struct Distribution {
    std::function<double(double)> density, integral, quantile;
};

Distribution Normal() {
    return {nDistriDensity, nDistriIntegral, nDistriQuantile};
}

// One template parameter stands for the three functions, so they must share a signature. Both
// lambdas capture by copy, which lets the result outlive this call. The degrees follow x, as in
// FDistriIntegral(x, df1, df2).
template <class Function, class... Degrees>
Distribution With(Function density, Function integral, Function quantile, Degrees... df) {
    const auto bind = [=](Function function) { return [=](double x) { return function(x, df...); }; };
    return {bind(density), bind(integral), bind(quantile)};
}

Distribution ChiSquare(int df) {
    return With(Chi2DistriDensity, chi2DistriIntegral, chi2DistriQuantile, df);
}

Distribution Student(int df) {
    return With(tDistriDensity, tDistriIntegral, tDistriQuantile, df);
}

Distribution Fisher(int df1, int df2) {
    return With(FDistriDensity, FDistriIntegral, FDistriQuantile, df1, df2);
}

// The references were worked out with Boost.Math in 50 digits.
TEST(Distributions, AgreeWithReferencesFarIntoTheTails) {
    const struct {
        Distribution distribution;
        double p, x, density;
    } cases[] = {
        {Normal(), 1e-20, -9.262340089798, 9.367922534805e-20},
        {Normal(), 0.001, -3.090232306168, 0.003367090077064},
        {Normal(), 0.3, -0.524400512708, 0.3476926142001},
        {Normal(), 0.975, 1.95996398454, 0.05844506980504},
        {Normal(), 0.999999, 4.753424308817, 4.948332716699e-06},
        {ChiSquare(1), 1e-15, 1.570796326795e-30, 3.183098861838e+14},
        {ChiSquare(1), 0.95, 3.841458820694, 0.02981946110543},
        {ChiSquare(2), 1e-09, 2.000000001e-09, 0.4999999995},
        {ChiSquare(7), 0.999999, 40.52183123411, 4.414053723149e-07},
        {ChiSquare(1000000), 1e-15, 988810.5833382, 5.744751174038e-18},
        {ChiSquare(1000000), 0.5, 999999.3333334, 0.0002820949014775},
        {Student(1), 1e-15, -3.183098861838e+14, 3.14159265359e-30},
        {Student(3), 0.4999, -0.0002720699091105, 0.3675525788099},
        {Student(10), 0.975, 2.228138851986, 0.04238498466944},
        {Student(1000000), 1e-15, -7.941472518404, 8.063175957488e-15},
        {Student(1000000), 0.999999, 4.753452348274, 4.948247624523e-06},
        {Fisher(5, 10), 0.95, 3.325834530413, 0.04058623711037},
        {Fisher(5, 10), 1e-15, 5.66098643291e-07, 4.416188791995e-09},
        {Fisher(1, 1000000), 0.999999, 23.92842522112, 5.194196201696e-07},
        {Fisher(1000000, 2), 1e-09, 0.0482539424406, 4.294537470102e-07},
        {Fisher(1000000, 1000000), 0.01, 0.9953581080273, 13.38819630135},
    };
    for (const auto& [distribution, p, x, density] : cases) {
        SCOPED_TRACE(testing::Message() << "p " << p << ", x " << x);
        const double quantile = distribution.quantile(p);
        // A ratio makes the tolerance relative. At p = 1e-20 an absolute 1e-10 would accept even
        // 0. For the same reason p, x and density in the table must not be 0.
        EXPECT_NEAR(quantile / x, 1, 1e-11);
        EXPECT_NEAR(distribution.integral(quantile) / p, 1, 1e-10);
        EXPECT_NEAR(distribution.density(quantile) / density, 1, 1e-10);
    }
}

TEST(Distributions, QuantileAndIntegralUndoEachOtherEverywhere) {
    const int degrees[] = {1, 2, 3, 29, 30, 31, 1001, 1'000'000};
    std::vector<Distribution> distributions;
    for (const int df : degrees) {
        distributions.insert(distributions.end(), {ChiSquare(df), Student(df)});
        for (const int df2 : degrees) distributions.push_back(Fisher(df, df2));
    }
    // Each entry of degrees adds ten distributions: chi-square, Student and eight F. The index
    // printed on failure can be decoded: 23 is 2 * 10 + 3, so df is 3 and the distribution is
    // Fisher(3, 2).
    for (std::size_t i = 0; i < distributions.size(); ++i) {
        for (const double p : {1e-100, 1e-15, 1e-6, 0.02, 0.3, 0.5, 0.8, 0.999999}) {
            EXPECT_NEAR(distributions[i].integral(distributions[i].quantile(p)) / p, 1, 1e-10)
                << i << ' ' << p;
        }
    }
}

TEST(Distributions, AnswerForEveryArgument) {
    for (const Distribution& distribution :
         {Normal(), ChiSquare(5), Student(1), Fisher(5, 10), Fisher(INT_MAX, 3)}) {
        // NAN is a float, and the list needs one element type, hence double{NAN}.
        for (const double p : {0.0, 1.0, -1.0, double{NAN}}) EXPECT_EQ(distribution.quantile(p), 0);
        EXPECT_TRUE(std::isfinite(distribution.quantile(1e-300)));
        for (const double far : {1e300, double{INFINITY}}) {
            // Student with one degree still has about 1 / (pi * 1e300) = 3.2e-301 below -1e300, so
            // the lower end needs a tolerance, while the upper end rounds to exactly 1.
            EXPECT_NEAR(distribution.integral(-far), 0, 1e-300);
            EXPECT_EQ(distribution.integral(far), 1);
            EXPECT_EQ(distribution.density(-far) + distribution.density(far), 0);
        }
        EXPECT_TRUE(std::isnan(distribution.integral(NAN)));
    }
    EXPECT_EQ(FDistriIntegral(-3, 5, 10), 0);
    EXPECT_EQ(Chi2DistriDensity(0, 2), 0.5);
    EXPECT_EQ(tDistriIntegral(0, 7), 0.5);
    EXPECT_EQ(chi2DistriQuantile(0.5, 0), 0);
    EXPECT_THROW(tDistriDensity(1, 0), EInvalidOp);
}

TEST(SpecialFunctions, MatchClosedForms) {
    // Arguments outside the domain, such as LnGamma(-2) or LnBeta(0, 3), are expected to give 0.
    // Weibull takes x, shape and scale: (3, 2, 1.5) has x / scale = 2 and density 2 / 1.5 * 2 *
    // exp(-4). LnBeta(1e-300, 1e10) is compared as a ratio because doubles near 690 lie 1.1e-13
    // apart, more than the tolerance.
    const std::pair<double, double> cases[] = {
        {LnGamma(0.5), std::log(std::numbers::pi) / 2},
        {LnGamma(-2), 0},
        {LnBeta(2, 3), -std::log(12.0)},
        {LnBeta(1, 1e12), -std::log(1e12)},
        {LnBeta(0, 3), 0},
        {LnBeta(1e-300, 1e10) / std::log(1e300), 1},
        {IncompleteBeta(0.3, 2, 2), 0.216},
        {IncompleteBeta(0.9, 0.1, 1), std::pow(0.9, 0.1)},
        {IncompleteBeta(2, 2, 2), 1},
        {LnBinomCoeff(2'000'000'000, 1), std::log(2e9)},
        {LnBinomCoeff(52, 5), std::log(2598960.0)},
        {WeibullDensity(3, 2, 1.5), 8 / 3.0 * std::exp(-4)},
        {WeibullDensity(0, 2, 1), 0},
        {WeibullDensity(1, -2, 1), 0},
        {WeibullDensity(10, 1e308, 1), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_NEAR(value, expected, 1e-13);
}

// The references integrate the density, at the doubles given, in 40 digits more than the parameters have.
TEST(IncompleteBeta, HoldsItsDigitsForParametersUpToTheLargestDoubles) {
    // Two of these add up to infinity, so a + b cannot be formed directly.
    constexpr double kLargest = std::numeric_limits<double>::max();
    const struct {
        double x, a, b, value;
    } cases[] = {
        {0.5, 1e8, 1e8, 0.5},
        {0.5, 1e20, 1e20, 0.5},
        {0.5, 1e25, 1e25, 0.5},
        {0.5, 1e300, 1e300, 0.5},
        {0.5, kLargest, kLargest, 0.5},
        {0.34, 1000, 2000, 0.78121509116064272515},
        {0.5000000000001, 1e25, 1e25, 0.81452767998221283226},
        {0.25000000002, 1e20, 3e20, 0.82219448935471072124},
        {0.990099, 1e12, 1e10, 0.45997289471091826666},
        {0.4999, 1e9, 1e9, 1.8720471951494254219e-19},
        {0.5, 1e16, 1.0000000000000002e16, 0.50000000564189583548},
        {0.49999999, 1e16, 1.0000000000000002e16, 0.0023388676047367479699},
        {0.3, 1e8, 4.3e7, 0},
        {0.0001, 1e300, 1e304, 1},
        {0.9, 1e300, 2, 0},
        {1e-300, 2, 1e300, 1 - 2 / std::numbers::e},
    };
    for (const auto& [x, a, b, value] : cases) {
        // The tolerance is relative for values down to 1e-5 and stays at 1e-19 below: 0.5 allows
        // 5e-15, an expected 0 allows 1e-19.
        EXPECT_NEAR(IncompleteBeta(x, a, b), value, 1e-14 * std::max(value, 1e-5))
            << x << " " << a << " " << b;
        // I_x(a, b) = 1 - I_(1 - x)(b, a), where 1 - x is a double.
        if (1 - (1 - x) == x) {
            // For x = 1e-300, 1 - x rounds to 1 and the mirrored call would ask about another
            // point, so that case is left out.
            EXPECT_NEAR(IncompleteBeta(1 - x, b, a), 1 - value, 1e-14) << x << " " << a << " " << b;
        }
    }
    // Where the expansion about the normal distribution takes its limit at the mean, it goes on smoothly.
    for (const double b : {1e20, 1.0000001e20, 3e20}) {
        const double mean = 1e20 / (1e20 + b);
        double previous = 0;
        for (int step = -100; step <= 100; ++step) {
            // The step 2^-54 is the spacing of doubles just below 0.5. Above 0.5 they lie twice as
            // far apart, so two steps can land on the same x: values may repeat but must not fall.
            const double value = IncompleteBeta(mean + step * 0x1p-54, 1e20, b);
            EXPECT_GE(value, previous) << b << " " << step;
            previous = value;
        }
    }
    // With equal degrees F and 1 / F are distributed alike, so half the mass lies below 1. The two
    // degrees add up to more than an int holds.
    EXPECT_EQ(FDistriIntegral(1, 2'000'000'000, 2'000'000'000), 0.5);
}

// A parameter far below 1 heaps the mass at one end: I_x(1, b) = 1 - (1 - x)^b is then tiny everywhere, and
// so is I_x(2, b) = I_x(1, b) - b x (1 - x)^b.
TEST(IncompleteBeta, KeepsTheSmallTailOfATinyParameter) {
    for (const double b : {1e-10, 1e-14, 1e-20, 1e-300}) {
        for (const double x : {0.01, 0.5, 0.9, 0.999999}) {
            const double power = std::exp(b * std::log1p(-x));
            // For b = 1e-20 the power rounds to 1, and 1 - power would be 0; expm1 keeps the
            // result, 6.9e-21 at x = 0.5.
            const double one = -std::expm1(b * std::log1p(-x));
            const double two = one - b * x * power;
            EXPECT_NEAR(IncompleteBeta(x, 1, b), one, 1e-10 * one) << x << " " << b;
            EXPECT_NEAR(IncompleteBeta(x, 2, b), two, 1e-10 * two) << x << " " << b;
        }
    }
}

// Next to the peak the logarithm of the density is summed as a series, which keeps the last digits.
TEST(Distributions, HoldTheirDigitsForTheMostDegreesOfFreedom) {
    // The standard deviation is sqrt(2 * 2e9) = 63245.55, so x lies one deviation above the mean
    // and the result is close to the normal 0.8413.
    EXPECT_NEAR(chi2DistriIntegral(2e9 + 63245.5, 2'000'000'000), 0.84134454256267999, 1e-15);
    EXPECT_NEAR(chi2DistriIntegral(2147483647.0 + 1e5, INT_MAX), 0.93647830480578508, 1e-15);
}

TEST(BinomCoeff, IsExactOrRaises) {
    // C(33, 16) still fits an int, while C(34, 17) = 2333606220 does not and raises.
    EXPECT_EQ(BinomCoeff(33, 16), 1166803110);
    EXPECT_EQ(BinomCoeff(100'000'000, 1), 100'000'000);
    EXPECT_EQ(BinomCoeff(INT_MAX, INT_MAX - 1), INT_MAX);
    EXPECT_EQ(BinomCoeff(2, 5), 0);
    EXPECT_THROW(BinomCoeff(34, 17), EORVStatisError);
}

TEST(Inference, GivesTextbookValues) {
    // An unknown significance level gives -1 and no exception. The confidence interval is z *
    // sigma / sqrt(n), with z taken at 1 - 0.05 / 2: 1.95996 * 2 / 10 = 0.391993.
    const std::pair<double, double> cases[] = {
        {KolmogSmir1SampleTestStat(1, Dot20), 0.9},
        {KolmogSmir1SampleTestStat(20, Dot05), 0.294},
        {KolmogSmir1SampleTestStat(25, Dot05), 0.272},
        {KolmogSmir1SampleTestStat(5, static_cast<TSignifLevel>(5)), -1},
        {FisherTransform(0.5), 0.549306},
        {FisherTransformInv(1000), 1},
        {ConfidenceInterval(0.05, 2, 100), 0.391993},
        {CalcFishQ(1, 4, 3, 4), 0.36},
        {CalcFishQ(0, 0.001, 0, 0), 1},
    };
    for (const auto& [value, expected] : cases) EXPECT_NEAR(value, expected, 1e-6);
    EXPECT_THROW(FisherTransform(-1), EORVStatisError);
    EXPECT_THROW(ConfidenceInterval(0.05, 1, 0), EZeroDivide);
}

}  // namespace
}  // namespace orv
