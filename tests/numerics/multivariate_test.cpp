// The expected numbers are closed forms or come from NumPy and SciPy.
#include <orv/foundation/univconst.h>
#include <orv/numerics/math2.h>
#include <orv/numerics/math2/closestpair.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/random.h>

#include <gmock/gmock.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <numbers>
#include <ranges>
#include <string>

#include "analysis_support.h"
#include "matrix_support.h"

namespace orv::test {
namespace {

// Six rows of three variables, used by the covariance, component, singular value, regression and
// clustering tests. Changing a number here invalidates the reference values in several of them.
TMatrix Observations() {
    return {{2.5, 2.4, 1}, {0.5, 0.7, 3}, {2.2, 2.9, 0}, {1.9, 2.2, 4}, {3.1, 3, 2}, {2.3, 2.7, 7}};
}

// The generator is created anew with the same seed, so calls with equal sizes return equal
// matrices.
TMatrix RandomMatrix(int columns, int rows) {
    UniformGenerator random(5);
    TMatrix matrix(columns, rows);
    for (double& cell : matrix.MutableCells()) cell = random.Next() - 0.5;
    return matrix;
}

// One column with a row per position, which makes the Euclidean distance between two rows the
// plain difference of two numbers.
TMatrix OnALine(const Numbers& positions) {
    TMatrix matrix(1, std::ssize(positions));
    std::ranges::copy(positions, matrix.MutableCells().begin());
    return matrix;
}

TEST(Covariance, MatchesTheReferenceInEveryMode) {
    const Numbers expected[] = {
        {5.97, 6.484, 6.78, 6.484, 7.158, 7.64, 6.78, 7.64, 15.8},
        {0.76166666666667, 0.69233333333333, -0.30333333333333, 0.69233333333333, 0.71766666666667,
         -0.23666666666667, -0.30333333333333, -0.23666666666667, 6.1666666666667},
        {1, 0.93642150644759, -0.13996273677607, 0.93642150644759, 1, -0.11249946823149, -0.13996273677607,
         -0.11249946823149, 1},
        Numbers(9)};
    // The observations sit at columns 2 to 4 and rows 2 to 7 inside a border of 99, so reading one
    // line too many changes the result visibly.
    TMatrix data(5, 8);
    data.Fill(99);
    data.CopyFrom(Observations(), 1, 1, 3, 6, 2, 2);
    for (int mode = 0; mode <= 3; ++mode) {
        const ProgressWatch watch;
        TMatrix result(3, 3);
        EXPECT_TRUE(CalcCovar(data, result, 2, 4, 2, 7, mode));
        // Mode 0 divides the plain products by n - 1: the squares of the first column add up to
        // 29.85, and 29.85 / 5 = 5.97. Modes 1 and 2 give covariances and correlations, and mode
        // 3, which is none of these, succeeds with zeros.
        EXPECT_TRUE(Agree(result.Cells(), expected[mode])) << mode;
        EXPECT_EQ(watch.reports, mode == 0 ? 3 : 9);
    }
}

TEST(Covariance, SurvivesOffsetsTinyScalesAndConstantColumns) {
    // The first column needs its mean removed before squaring, as the squares near 3e30 cannot
    // hold steps of 1. The squares of the third underflow to 0, so its correlation needs scaling.
    // The second is constant: it correlates 0 with the others but 1 with itself.
    const TMatrix data{{1.7e15, 0.1, 3e-200}, {1.7e15 + 1, 0.1, 2e-200}, {1.7e15 + 2, 0.1, 1e-200}};
    TMatrix result(3, 3);
    EXPECT_TRUE(CalcCovar(data, result, 1, 3, 1, 3, kCorrelationMode));
    EXPECT_TRUE(Agree(result.Cells(), {1, 0, -1, 0, 1, 0, -1, 0, 1}));
    EXPECT_TRUE(CalcCovar(data, result, 1, 3, 1, 3, kCovarianceMode));
    EXPECT_EQ(result(1, 1), 1);
    EXPECT_EQ(result(2, 2), 0);
    EXPECT_FALSE(CalcCovar(data, result, 1, 4, 1, 3, kCovarianceMode));
    // A single row leaves n - 1 = 0 degrees of freedom.
    EXPECT_THROW(CalcCovar(data, result, 1, 3, 2, 2, kCovarianceMode), EMathError);
}

TEST(Covariance, FillsAWideResultAndStopsBetweenItsRows) {
    const TMatrix data = RandomMatrix(37, 2);
    TMatrix result(37, 37);
    const ProgressWatch watch{.abortAt = 35};
    EXPECT_FALSE(CalcCovar(data, result, 1, 37, 1, 2, kCrossProductMode));
    for (int i = 1; i <= 37; ++i) {
        for (int j = 1; j <= 37; ++j) {
            // With two rows the divisor n - 1 is 1, so the expected cell is the bare sum of two
            // products.
            const double product = data(i, 1) * data(j, 1) + data(i, 2) * data(j, 2);
            // After the stop, the finished part must be symmetric: cells whose row and column are
            // both at most 35 are filled, the others are still 0.
            ASSERT_NEAR(result(i, j), std::max(i, j) <= 35 ? product : 0, 1e-15) << i << ", " << j;
        }
    }
    // The same call now runs to its end, so an earlier stop must not carry over.
    EXPECT_TRUE(CalcCovar(data, result, 1, 37, 1, 2, kCrossProductMode));
}

TEST(EigenAnalysis, FindsTheModesOfAChainOfSprings) {
    constexpr int kOrder = 12;
    TMatrix chain(kOrder, kOrder);
    for (int i = 1; i <= kOrder; ++i) {
        chain.SetVal(i, i, 2);
        chain.SetVal(i + 1, i, -1);
        // The cells below the diagonal are set to 99 to show that the solver reads the upper
        // triangle alone. In the last pass both writes beside the diagonal fall outside the matrix
        // and have no effect.
        chain.SetVal(i, i + 1, 99);
    }
    ASSERT_TRUE(CalcEigVec(chain));
    // The upper triangle is the working space and ends as 0, while the diagonal and the lower
    // triangle keep their values. A caller who needs the whole matrix afterwards must keep a copy.
    EXPECT_EQ(Numbers({chain(1, 1), chain(2, 1), chain(1, 2)}), Numbers({2, 0, 99}));

    std::vector<int> modes;
    const double step = std::numbers::pi / (kOrder + 1);
    for (int k = 1; k <= kOrder; ++k) {
        // The eigenvalues come in no promised order, so the mode is recovered from the value
        // itself by inverting 2 - 2 cos(mode * step).
        const int mode = modes.emplace_back(Round(std::acos(1 - GetEigenResult(k, 0) / 2) / step));
        EXPECT_NEAR(GetEigenResult(k, 0), 2 - 2 * std::cos(mode * step), 1e-14);
        // An eigenvector is determined up to its sign. The sine of the first element is positive
        // for modes 1 to 12, so the sign of that element tells which way the vector points.
        const double scale = std::copysign(std::sqrt(2.0 / (kOrder + 1)), GetEigenResult(k, 1));
        for (int i = 1; i <= kOrder; ++i) {
            EXPECT_NEAR(GetEigenResult(k, i), scale * std::sin(i * mode * step), 1e-13);
        }
    }
    std::ranges::sort(modes);
    // Twelve results without a repeated mode are needed because the loop above would also accept
    // the same correct pair returned twice.
    EXPECT_EQ(std::ranges::adjacent_find(modes), modes.end());
}

TEST(EigenAnalysis, ReportsStopsAndHoldsOneResult) {
    const ProgressWatch watch{.abortAt = 6};
    TMatrix pair{{2, 1}, {1, 2}};
    EXPECT_TRUE(CalcEigVec(pair));
    EXPECT_EQ(watch.reports, 3);
    // The eigenvalues of {2, 1}, {1, 2} are 1 and 3. Indices beyond the order of the matrix read
    // as 0.
    EXPECT_EQ(
        Numbers({GetEigenResult(1, 0), GetEigenResult(2, 0), GetEigenResult(3, 0), GetEigenResult(1, 3)}),
        Numbers({1, 3, 0, 0}));

    TMatrix tooWide(10001, 1);
    EXPECT_FALSE(CalcEigVec(tooWide));
    // A matrix that is refused for its width leaves the previous result in place.
    EXPECT_EQ(GetEigenResult(2, 0), 3);

    TMatrix full = RandomMatrix(5, 5);
    EXPECT_FALSE(CalcEigVec(full));
    EXPECT_EQ(ProcStat, 6);
    RemoveEigenMatrix();
    EXPECT_EQ(GetEigenResult(1, 0), 0);
    // Removing the result clears the values but not the size, which is still that of the stopped
    // analysis.
    EXPECT_EQ(GetEigenSize(), 5);

    pair.SetVal(2, 1, NAN);
    EXPECT_FALSE(CalcEigVec(pair));
}

TEST(PrincipalComponents, ComeInTheOrderOfTheirShares) {
    const Numbers expected[] = {{0.6564353176749, 0.69671085138864, 0.69410017090814, -0.1811599908992},
                                {0.32250851409028, 0.11316225447061, 0.14303417000888, 0.98322710010099},
                                {0.021056168234819, 0.7083701671587, -0.70552546300978, 0.021107518196151}};
    ASSERT_TRUE(CalcPrincComp(Observations(), 1, 3, 1, 6, kCorrelationMode));
    for (int k = 1; k <= 3; ++k) {
        Numbers component{GetEigenResult(k, 0)};
        // Both signs of a component are equally valid, so it is turned until its first loading is
        // positive, as in the reference numbers. Element 0 is the share of the total, and the
        // three shares add up to 1.
        const double sign = std::copysign(1, GetEigenResult(k, 1));
        for (int i = 1; i <= 3; ++i) component.push_back(sign * GetEigenResult(k, i));
        EXPECT_TRUE(Agree(component, expected[k - 1])) << k;
    }
    EXPECT_THROW(CalcPrincComp(Observations(), 2, 1, 1, 6, kCovarianceMode), EORVMatrixError);
}

// Uncorrelated columns converge at once, so the order of the shares is that of the selection alone.
TEST(PrincipalComponents, PutTheLargestFirstAndTheEmptyLast) {
    const TMatrix data{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}};
    ASSERT_TRUE(CalcPrincComp(data, 1, 4, 1, 3, kCrossProductMode));
    // The column squares 1, 0, 1, 4 add up to 6, which gives the shares. Swapping the largest
    // remaining one to the front turns the order 1, 2, 3, 4 into 4, 2, 3, 1, then 4, 3, 2, 1 and
    // finally 4, 3, 1, 2, which is why variable 3 precedes its equal, variable 1.
    const std::pair<double, int> expected[] = {{2.0 / 3, 4}, {1.0 / 6, 3}, {1.0 / 6, 1}, {0, 2}};
    for (int k = 1; k <= 4; ++k) {
        const auto [share, variable] = expected[k - 1];
        Numbers component{GetEigenResult(k, 0)};
        Numbers axis{share};
        for (int i = 1; i <= 4; ++i) {
            component.push_back(GetEigenResult(k, i));
            axis.push_back(i == variable);
        }
        EXPECT_TRUE(Agree(component, axis)) << k;
    }
}

TEST(SingularValues, RebuildMatricesOfAnyShapeRankAndScale) {
    TMatrix huge = Observations();
    // Squares of cells near 1e200 overflow, so lengths have to be computed with scaling.
    huge.SMult(1e200);
    const TMatrix equalValues{
        {0, 0, 0, 0, -2, 0, -1}, {1, 0, 0, 0, 0, -1, 0}, {0, 0, -1, 0, 1, -2, 0}, {1, -1, -2, -1, 0, 1, 0}};
    const TMatrix cases[] = {RandomMatrix(17, 40),
                             equalValues,
                             RandomMatrix(5, 3),
                             RandomMatrix(1, 4),
                             TMatrix(2, 3),
                             huge,
                             {{3, 0}, {0, -2}},
                             {{0, 1, 0, 0}, {0, 2, 3, 0}, {0, 0, 0, 4}, {0, 0, 0, 5}},
                             {{1, 1, 2}, {2, 2, 4}, {3, 3, 6}, {1, 1, 2}},
                             {{1, 1, 0}, {0, 1, 1}, {0, 0, 0}}};
    for (const TMatrix& a : cases) {
        const int n = a.NrOfColumns();
        SCOPED_TRACE(&a - cases);
        const ProgressWatch watch;
        // The decomposition replaces its first argument by the left factor, so it works on a copy
        // and a remains for the comparison.
        TMatrix u = a;
        TMatrix v(n, n);
        TVector w(n);
        ASSERT_TRUE(SingValDecomp(u, v, w));
        EXPECT_EQ(std::pair(ProcStat, watch.reports), std::pair(4 * n, 0));
        EXPECT_GE(std::ranges::min(w.Elements()), 0);
        for (int i = 1; i <= a.NrOfRows(); ++i) {
            for (int j = 1; j <= n; ++j) {
                double cell = 0;
                // Rebuilds a cell as U * diag(w) * V transposed; v holds V itself, hence the index
                // k as column in both factors.
                for (int k = 1; k <= n; ++k) cell += u(k, i) * w[k] * v(k, j);
                // The error is measured against the largest singular value. For the zero matrix
                // the tolerance is 0 and the product must be exactly 0.
                ASSERT_NEAR(cell, a(j, i), 1e-14 * std::ranges::max(w.Elements()));
            }
        }
        for (const TMatrix* factor : {&u, &v}) {
            // With fewer rows than columns, as in the 5 x 3 case, the columns of u cannot all be
            // orthonormal, so just v is checked.
            if (factor->NrOfRows() < n) continue;
            for (int i = 1; i <= n; ++i) {
                for (int j = 1; j <= i; ++j) {
                    double product = 0;
                    for (int k = 1; k <= factor->NrOfRows(); ++k)
                        product += (*factor)(i, k) * (*factor)(j, k);
                    ASSERT_NEAR(product, i == j, 1e-14);
                }
            }
        }
    }
}

TEST(SingularValues, StayUnsorted) {
    TMatrix a{{-2, 0}, {0, 3}};
    TMatrix v(2, 2);
    TVector w(2);
    ASSERT_TRUE(SingValDecomp(a, v, w));
    // The cell -2 yields the value 2, its sign moving into a factor, and 2 stays ahead of 3.
    // Callers that need an order must sort for themselves.
    EXPECT_TRUE(Agree(w.Elements(), {2, 3}));
}

TEST(MultiLinReg, SolvesSharesDependentColumnsAndReportsFailure) {
    TMatrix design = Observations();
    TVector coeffs(3);
    TVector deviations(3);
    ASSERT_TRUE(MultiLinReg(design, {1.2, 2.9, 4.1, 3.8, 2.2, 0.7}, coeffs, &deviations));
    EXPECT_TRUE(Agree(coeffs.Elements(), {-2.9577153249078, 3.7198075856058, -0.094051901971725}));
    EXPECT_TRUE(Agree(deviations.Elements(), {1.4590398900306, 1.3715116708271, 0.16394848920186}));

    // The last two columns differ by 1e-10 in one cell and are treated as equal. The targets
    // follow 1 + 2x, and the slope 2 is split evenly between the twins.
    TMatrix twins{{1, 1, 1}, {1, 2, 2}, {1, 3, 3 + 1e-10}};
    ASSERT_TRUE(MultiLinReg(twins, {3, 5, 7}, coeffs));
    EXPECT_TRUE(Agree(coeffs.Elements(), {1, 1, 1}, 1e-9));

    for (const double bad : {NAN, INFINITY}) {
        // Built afresh for each bad value. A failed fit must leave the coefficients of the
        // previous one, {1, 1, 1}, in place.
        design = Observations();
        design.SetVal(2, 2, bad);
        EXPECT_FALSE(MultiLinReg(design, TVector(6), coeffs));
        EXPECT_TRUE(Agree(coeffs.Elements(), {1, 1, 1}, 1e-9));
    }
}

// A certified regression: its observations, one row of numbers each with y first, and the estimates and
// their standard deviations as certified.
struct CertifiedRegression {
    Table<double> observations;
    Numbers estimates;
    Numbers deviations;
    double residualDeviation = 0;
};

// Lines starting with # are skipped. A line starting with "certified" holds an estimate and its
// deviation, one with "residual-sd" a single number, and the remaining lines are observations.
// Estimates must appear in the order of the design columns, since they are compared by position.
CertifiedRegression ReadCertified(const std::string& name) {
    std::ifstream file(std::string(ORVELLE_NUMERICS_DATA) + "/" + name);
    EXPECT_TRUE(file) << name;
    const auto numbers = [](std::string_view line) {
        Numbers values;
        for (const auto word : std::views::split(line, ' ')) {
            double value = 0;
            const std::string_view text(word.begin(), word.end());
            // Repeated spaces produce empty words, and words that don't start with a number fail
            // to parse; both are dropped. A line "certified 1.5  0.2" therefore yields 1.5 and
            // 0.2, with the label gone.
            if (!text.empty() && std::from_chars(text.begin(), text.end(), value).ec == std::errc{}) {
                values.push_back(value);
            }
        }
        return values;
    };
    CertifiedRegression result;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        const Numbers values = numbers(line);
        if (line.starts_with("certified")) {
            result.estimates.push_back(values.at(0));
            result.deviations.push_back(values.at(1));
        } else if (line.starts_with("residual-sd")) {
            result.residualDeviation = values.at(0);
        } else {
            result.observations.push_back(values);
        }
    }
    return result;
}

// The estimates, their standard deviations and the residual standard deviation as MultiLinReg finds them.
CertifiedRegression Regress(const Table<double>& observations,
                            const std::function<Numbers(const Numbers&)>& terms) {
    const int rows = std::ssize(observations);
    // The first observation is expanded just to learn the number of columns, so there must be at
    // least one, and terms must return the same length for each.
    const int columns = std::ssize(terms(observations.front()));
    TMatrix design(columns, rows);
    TVector y(rows);
    for (int i = 1; i <= rows; ++i) {
        const Numbers row = terms(observations[i - 1]);
        for (int j = 1; j <= columns; ++j) design.SetVal(j, i, row[j - 1]);
        y.SetVal(i, observations[i - 1].front());
    }
    // The residuals below need the original design, which MultiLinReg may use as working space.
    const TMatrix kept = design;
    CertifiedRegression fit;
    TVector coeffs(columns);
    TVector deltas(columns);
    EXPECT_TRUE(MultiLinReg(design, y, coeffs, &deltas));
    long double squares = 0;
    for (int i = 1; i <= rows; ++i) {
        // Residuals are small differences of large terms; long double keeps rounding in this check
        // from being mistaken for an error of the fit where that type is wider than double.
        long double residual = y[i];
        for (int j = 1; j <= columns; ++j) residual -= static_cast<long double>(kept(j, i)) * coeffs[j];
        squares += residual * residual;
    }
    // Divides by the degrees of freedom, so there must be more rows than columns.
    fit.residualDeviation = static_cast<double>(std::sqrt(squares / (rows - columns)));
    fit.estimates.assign(coeffs.Elements().begin(), coeffs.Elements().end());
    // MultiLinReg returns deviations for a residual deviation of 1, and the factor turns them into
    // the certified kind.
    for (const double delta : deltas.Elements()) fit.deviations.push_back(delta * fit.residualDeviation);
    return fit;
}

TEST(MultiLinReg, AgreesWithCertifiedRegressionsOfColumnsOnFarScales) {
    const struct {
        std::string name;
        std::function<Numbers(const Numbers&)> terms;
    } cases[] = {
        {"longley.dat",
         [](const Numbers& row) { return Numbers{1, row[1], row[2], row[3], row[4], row[5], row[6]}; }},
        {"pontius.dat",
         [](const Numbers& row) {
             return Numbers{1, row[1], row[1] * row[1]};
         }},
    };
    for (const auto& [name, terms] : cases) {
        const CertifiedRegression certified = ReadCertified(name);
        const CertifiedRegression fit = Regress(certified.observations, terms);
        EXPECT_TRUE(Agree(fit.estimates, certified.estimates, 1e-9)) << name;
        EXPECT_TRUE(Agree(fit.deviations, certified.deviations, 1e-9)) << name;
        EXPECT_NEAR(fit.residualDeviation, certified.residualDeviation, 1e-9 * certified.residualDeviation)
            << name;
    }
}

TEST(MultiLinReg, FitsAStraightLineThroughJulianDatesExactly) {
    Table<double> observations;
    // With x = 2460000 + day the line is 0.25 x - 614995, as 0.25 * 2460000 = 615000 and 5 -
    // 615000 = -614995. The dates vary by 29 in 2.46 million and so look almost like the constant
    // column, but must not be dropped as dependent on it.
    for (int day = 0; day < 30; ++day) observations.push_back({5 + 0.25 * day, 2460000.0 + day});
    const CertifiedRegression fit = Regress(observations, [](const Numbers& row) {
        return Numbers{1, row[1]};
    });
    EXPECT_TRUE(Agree(fit.estimates, {-614995, 0.25}, 1e-9));
    EXPECT_LT(fit.residualDeviation, 1e-9);
}

TEST(MultiLinReg, GivesTheShortestSolutionWhereColumnsDependOnEachOtherAtAnyScale) {
    // The third column is 1000 times the second, so only b2 + 1000 b3 is determined.
    TMatrix design(3, 5);
    for (int i = 1; i <= 5; ++i) {
        design.SetVal(1, i, 1);
        design.SetVal(2, i, i);
        design.SetVal(3, i, 1000.0 * i);
    }
    TVector coeffs(3);
    TVector deltas(3);
    ASSERT_TRUE(MultiLinReg(design, {3.25, 4.5, 7.75, 9, 11.5}, coeffs, &deltas));
    // The targets have mean 7.2 and slope 21 / 10 = 2.1, so the constant is 7.2 - 3 * 2.1 = 0.9.
    // The shortest split of 2.1 is b2 = 2.1 / (1 + 1000^2), with b3 a thousand times that.
    EXPECT_TRUE(Agree(coeffs.Elements(), {0.9, 2.0999979000021e-06, 0.0020999979000021}, 1e-9));
    EXPECT_TRUE(
        Agree(deltas.Elements(), {1.0488088481701516, 3.1622744978938815e-07, 0.0003162274497893881}, 1e-9));
}

TEST(GreatCircle, IsRightFromEqualToOppositePoints) {
    const struct {
        double lat1, long1, lat2, long2, degrees;
    } cases[] = {{48.2, 16.4, 48.2, 16.4, 0}, {48.2, 16, -48.2, -164, 180},
                 {0, 170, 0, -170, 20},       {0, 0, 45, 45, 60},
                 {90, 10, 30, 77, 60},        {10, 5, 10 + 0x1p-20, 5, 0x1p-20}};
    for (const auto& [lat1, long1, lat2, long2, degrees] : cases) {
        // The tolerance is relative, so equal points must give exactly 0. A plain arc cosine would
        // fail for 2^-20 degrees: the cosine of 1.7e-8 radians differs from 1 by about 1.4e-16, at
        // the limit of a double.
        EXPECT_NEAR(SphereGreatCircleDist(uc_RadToDeg, lat1, long1, lat2, long2), degrees, 1e-11 * degrees);
    }
}

TEST(Kernels, KeepToTheirLimits) {
    // Elements beyond the shorter vector are ignored, so 50 has no effect: (3^2 + 4^2) / 5^2 = 1.
    EXPECT_DOUBLE_EQ(CalcGaussKernel({1, 2, 50}, {4, 6}, 5), std::exp(-1));
    // The exponent would be -100 but is held at -20, which keeps distant points above 0.
    EXPECT_DOUBLE_EQ(CalcGaussKernel({0}, {10}, 1), std::exp(-20));
    // Here the missing second element counts as 0, unlike above: row 2 gives (4 - 1)^2 + (4 - 0)^2
    // = 25, and 25 / 5^2 = 1.
    EXPECT_DOUBLE_EQ(CalcGaussKernelMat({1}, {{9, 9}, {4, 4}}, 2, 5), std::exp(-1));
}

TEST(NearestNeighbors, PreferTheLaterRowAndMarkWhatIsMissing) {
    const TMatrix data{{3, 4}, {9, 9}, {-3, 4}, {0, 1}};
    TMatrix list(2, 3);
    FindNearestNeighbors(3, data, 1, 4, {0, 0}, list);
    // Each row holds a row number and its distance. Rows 1 and 3 are both 5 away, and the later
    // one comes first.
    EXPECT_EQ(RowsOf(list), (Table<double>{{4, 1}, {3, 5}, {1, 5}}));
    FindNearestNeighbors(3, data, 2, 3, {0, 0}, list, [](int row) { return 10.0 * row; });
    // The callback replaces the distance. Two rows cannot fill three places, so the last gets row
    // number 0 and MaxReal.
    EXPECT_EQ(RowsOf(list), (Table<double>{{2, 20}, {3, 30}, {0, static_cast<double>(MaxReal)}}));

    list = TMatrix(2, 80);
    FindNearestNeighbors(80, TMatrix(1, 100), 1, 100, {0}, list);
    // The 100 rows are equally far away, so the list counts down from 100: place 50 holds row 51,
    // and place 51 row 50.
    EXPECT_EQ(Numbers({list(1, 50), list(1, 51)}), Numbers({51, 0}));
}

TEST(NearestNeighbors, LookOnlyAtRowsThatTheMatrixHas) {
    const TMatrix data{{3, 4}, {9, 9}, {-3, 4}};
    constexpr auto kNone = static_cast<double>(MaxReal);
    const struct {
        // Limits may be reversed or lie outside. They are clipped to the rows that exist, so 5 to
        // 9 still finds row 3.
        int loRow, hiRow;
        Table<double> nearest;
    } cases[] = {{1, 7, {{3, 5}, {1, 5}, {2, std::hypot(9, 9)}}},
                 {-4, 2, {{1, 5}, {2, std::hypot(9, 9)}, {0, kNone}}},
                 {3, 1, {{3, 5}, {1, 5}, {2, std::hypot(9, 9)}}},
                 {5, 9, {{3, 5}, {0, kNone}, {0, kNone}}}};
    for (const auto& [loRow, hiRow, nearest] : cases) {
        TMatrix list(2, 3);
        FindNearestNeighbors(3, data, loRow, hiRow, {0, 0}, list);
        EXPECT_EQ(RowsOf(list), nearest) << loRow << ".." << hiRow;
        list = TMatrix(2, 3);
        FindNearestNeighbors(3, data, loRow, hiRow, {0, 0}, list, [](int row) { return 100.0 - row; });
        // The callback would accept any row number, so the check on the first column shows that
        // clipping happens before it is called.
        EXPECT_THAT(RowsOf(list), testing::Each(testing::ElementsAre(testing::Le(3), testing::_)));
    }

    TMatrix moved = data;
    // Moving the cells out leaves a matrix without rows. The search then returns without touching
    // the list, which keeps its 7s instead of being marked with MaxReal.
    const TMatrix keeper = std::move(moved);
    TMatrix list(2, 3);
    list.Fill(7);
    FindNearestNeighbors(3, moved, 1, 3, {0, 0}, list);
    EXPECT_EQ(RowsOf(list), (Table<double>(3, {7, 7}))) << "no rows, no neighbours";
}

TEST(NearestNeighbors, EstimateATargetAndTheDensity) {
    const TMatrix data = OnALine({1, -2, 3, 50});
    const TVector targets{10, 20, 60, 1000};
    // The three nearest rows lie 1, 2 and 3 from the origin, with mean 2. The exponents are d^2 /
    // 2^2, so the width works relative to the mean distance.
    const double weights[] = {std::exp(-0.25), std::exp(-1), std::exp(-2.25)};
    const double weighted =
        (10 * weights[0] + 20 * weights[1] + 60 * weights[2]) / (weights[0] + weights[1] + weights[2]);
    // The fourth row, with target 1000, must stay out of all three modes. A width of 1e4 sharpens
    // the weighting until the nearest row alone counts, giving 10 and not 0 / 0.
    const std::tuple<TKnnWMode, double, double> cases[] = {
        {kwmAverage, 0, 30}, {kwmMedian, 0, 20}, {kwmGauss, 1, weighted}, {kwmGauss, 1e4, 10}};
    Numbers result(2);
    for (const auto& [mode, width, expected] : cases) {
        EstimateByKNN(data, targets, 3, mode, width, {0}, result[0], result[1]);
        EXPECT_TRUE(Agree(result, {expected, 2})) << mode;
    }
    EstimateByKNN(TMatrix(1, 2), targets, 9, kwmGauss, 1, {0}, result[0], result[1]);
    // Nine neighbours are requested but two rows exist, both at distance 0. The estimate is their
    // average (10 + 20) / 2, without dividing by the zero mean distance.
    EXPECT_EQ(result, Numbers({15, 0}));
    EXPECT_THROW(EstimateByKNN(data, targets, 0, kwmGauss, 1, {0}, result[0], result[1]), EORVMatrixError);

    TVector means(4);
    MeanDistanceKNN(data, 2, 1, 4, means);
    // A row counts as its own neighbour: for position 1 the two nearest are itself and 3, so the
    // mean is (0 + 2) / 2 = 1.
    EXPECT_TRUE(Agree(means.Elements(), {1, 1.5, 1, 23.5}));
    MeanDistanceKNN(data, 4, 2, -5, means);
    // The limits 2 and -5 become rows 1 to 2, which also caps the four neighbours at two. Elements
    // 3 and 4 keep the values of the previous call.
    EXPECT_TRUE(Agree(means.Elements(), {1.5, 1.5, 1, 23.5}));
}

// Runs a clustering in its constructor and keeps the three results together. They start with size
// 1, and AgglomClustering gives them the size that the data needs.
struct Hierarchy {
    Hierarchy(const TMatrix& data, TDistMode mode, TClusterMethod method, double alpha = 0) {
        EXPECT_EQ(AgglomClustering(data, mode, method, alpha, merges, heights, positions), 0);
    }

    TIntMatrix merges = TIntMatrix(1, 1);
    TVector heights = TVector(1);
    TVector positions = TVector(1);
};

TEST(Clustering, MergesAtTheReferenceHeights) {
    const Numbers weighted{1.157583690279, 1.7534687724352, 2.2825424421027, 3.3355645968182,
                           4.8670081082276};
    // With alpha 0.75 the second height is 0.75 * 3 + 0.75 * 2 - 0.5 * 1 = 3.25. An alpha of 0.2
    // is expected to give the heights of the average link, as 0.5 would. For Ward's method on 0,
    // 1, 3 in units of 1e50 it is (2 * 9 + 2 * 4 - 1) / 3 = 25 / 3.
    const struct {
        TMatrix data;
        TDistMode mode;
        TClusterMethod method;
        double alpha;
        Numbers heights;
    } cases[] = {
        {Observations(),
         dmEuclid,
         cmSingleLink,
         0,
         {1.157583690279, 1.3114877048604, 2.2825424421027, 2.4657656011876, 3.0675723300356}},
        {Observations(), dmManhattan, cmCompleteLink, 0, {1.8, 3, 3.9, 6.9, 7.8}},
        {Observations(), dmEuclidSqr, cmWard, 0, {1.34, 3.9133333333333, 5.21, 20.03, 45.966666666667}},
        {Observations(), dmEuclid, cmAvgLink, 0, weighted},
        {Observations(), dmEuclid, cmFlexLink, 0.2, weighted},
        {OnALine({0, 1, 3}), dmEuclid, cmFlexLink, 0.75, {1, 3.25}},
        {OnALine({0, 1e50, 3e50}), dmEuclidSqr, cmWard, 0, {1e100, 25e100 / 3}},
        {{{1, 1, 0}, {0, 1, 1}, {1, 1, 0}}, dmJaccard, cmSingleLink, 0, {0, 2.0 / 3}}};
    for (const auto& [data, mode, method, alpha, heights] : cases) {
        EXPECT_TRUE(Agree(Hierarchy(data, mode, method, alpha).heights.Elements(), heights)) << heights[0];
    }
}

TEST(Clustering, NumbersTheMergesAndLaysOutTheDendrogram) {
    const ProgressWatch watch;
    const Hierarchy tree(OnALine({0, 1, 3}), dmEuclid, cmSingleLink);
    // Observations are numbered 1 to 3 and merged clusters continue from 4, so {4, 3, 5} joins the
    // first cluster with observation 3.
    EXPECT_EQ(RowsOf(tree.merges), (Table<int>{{1, 2, 4}, {4, 3, 5}}));
    // Leaves take whole positions, and a cluster sits midway between its two parts: (2 + 1) / 2 =
    // 1.5, then (1.5 + 3) / 2 = 2.25.
    EXPECT_TRUE(Agree(tree.positions.Elements(), {2, 1, 3, 1.5, 2.25}));
    EXPECT_EQ(watch.reports, 2);

    EXPECT_EQ(RowsOf(Hierarchy(OnALine({0, 1, 2, 3}), dmEuclid, cmCompleteLink).merges),
              (Table<int>{{1, 2, 5}, {3, 4, 6}, {5, 6, 7}}));
    // An observation with NaN has no usable distance, so it joins last, and the others merge as
    // they would without it.
    EXPECT_EQ(RowsOf(Hierarchy(OnALine({NAN, 1, 2}), dmEuclid, cmWard).merges),
              (Table<int>{{2, 3, 4}, {1, 4, 5}}));
    EXPECT_TRUE(Agree(Hierarchy(OnALine({7}), dmEuclid, cmWard).positions.Elements(), {1}));
}

TEST(Clustering, CachedSearchBreaksTiesAsAFullScanDoes) {
    UniformGenerator random(1);
    for (int round = 0; round < 20; ++round) {
        Numbers positions(40);
        // Forty whole numbers from a range of 60 make equal distances frequent, which is what this
        // test needs.
        for (double& position : positions) position = random.Next(60);
        // Captures positions by reference, so the search sees changed positions without being
        // handed them again.
        const auto distance = [&](int i, int j) { return std::abs(positions[i] - positions[j]); };
        detail::ClosestPair pairs(40, distance);
        while (pairs.Active().size() > 2) {
            std::tuple<double, int, int> best{INFINITY, 0, 0};
            for (const int i : pairs.Active()) {
                for (const int j : pairs.Active()) {
                    // Tuples compare by distance first and then by slot, so among equal distances
                    // the lowest pair wins. Find must return the same one.
                    if (i < j) best = std::min(best, {distance(i, j), i, j});
                }
            }
            const auto [closest, a, b] = best;
            ASSERT_EQ(pairs.Find(), std::pair(a, b));

            const int removed = pairs.Active()[random.Next(std::ssize(pairs.Active()))];
            // Both positions change before Update is called, since updating one slot may already
            // measure its distance to the other.
            for (const int slot : {a, b}) positions[slot] = random.Next(60);
            pairs.Remove(removed);
            for (const int slot : {a, b}) {
                // The removed slot can be a or b itself, and a slot that is no longer active must
                // not be updated.
                if (slot != removed) pairs.Update(slot);
            }
        }
    }
}

TEST(FindCenters, MergesByWeightHoweverFarApartTheRowsAre) {
    // At 1e200 a squared distance overflows, so the same merges must be found from distances that
    // don't.
    for (const double unit : {1.0, 1e200}) {
        TMatrix data = OnALine({500, 0, 1, 5, 20, 30});
        data.SMult(unit);
        const ProgressWatch watch;
        TMatrix centres(1, 3);
        double meanDist = 0;
        FindCenters(data, 99, 2, 3, centres, meanDist);
        // Rows 2 to 6 hold 0, 1, 5, 20 and 30. First 0 and 1 become 0.5 with weight 2, then 5
        // joins: (2 * 0.5 + 5) / 3 = 2, where an unweighted mean would give 2.75.
        EXPECT_TRUE(Agree(centres.Cells(), {2 * unit, 30 * unit, 20 * unit}));
        // Averages the distance from each centre to its nearest neighbour: 2 to 20, 30 to 20 and
        // 20 to 30.
        EXPECT_DOUBLE_EQ(meanDist, unit * (18 + 10 + 10) / 3);
        EXPECT_EQ(watch.reports, 2);

        FindCenters(data, 2, 6, -1, centres, meanDist);
        EXPECT_DOUBLE_EQ(centres(1, 1), 11.2 * unit);
        // A count of -1 is treated as one centre, the mean 56 / 5 = 11.2. Without a second centre
        // there is no distance, and a fixed 1e5 is returned whatever the unit.
        EXPECT_EQ(meanDist, 1e5);
    }
}

}  // namespace
}  // namespace orv::test
