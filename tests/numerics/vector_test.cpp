/*
 * Checks the real and integer vectors: what they refuse, when they fire their events, and what
 * their statistics, histogram and sort return. Elements count from 1, and most methods here take a
 * first and a last index, often given reversed or out of bounds on purpose. Braces list the
 * elements while parentheses give the dimension, so TVector{4} and TVector(4) differ. Expected
 * values are mostly small enough to work out by hand; the rest sit at the limits of the number
 * types.
 */
#include <orv/foundation/math1.h>
#include <orv/numerics/vector.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace orv {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

template <class T>
std::vector<T> Values(const BasicVector<T>& vector) {
    return {vector.Elements().begin(), vector.Elements().end()};
}

// Matches the exception type and the whole text. The matcher has to call the code itself, so the
// tests hand it lambdas and not results.
auto Raises(const char* message) {
    return ThrowsMessage<EORVVectorError>(StrEq(message));
}

const TVector kOneToTen{7, 2, 10, 4, 1, 9, 3, 8, 6, 5};

TEST(Vector, RefusesWhatItCannotDoAndStaysUnchanged) {
    TVector v{0, 4, -1};
    EXPECT_THAT([] { TVector(0); }, Raises("vector dimension zero or negative"));
    EXPECT_THAT([&] { v.Add(TVector(4)); }, Raises("vectors have different dimensions"));
    EXPECT_THAT([&] { v.DotProduct(TVector(2)); }, Raises("vectors have different dimensions"));
    EXPECT_THAT([] { TVector(2).SetVecLeng(1); }, Raises("vector has zero length"));
    EXPECT_THAT([&] { v.GeometricMean(1, 3); }, Raises("negative argument passed to GeometricMean"));
    EXPECT_THAT([&] { v.HarmonicMean(1, 2); }, Raises("negative or zero argument passed to HarmonicMean"));
    // 4 * 1e308 overflows but -1 * 1e308 does not, so a scaling that was only partly undone would
    // show in the final check of v.
    EXPECT_THROW(v.SMult(1e308), EOverflow);
    EXPECT_FALSE(v.Resize(0));
    EXPECT_THAT(Values(v), ElementsAre(0, 4, -1));
}

TEST(Vector, FiresOnChangeAsOftenAsItPromises) {
    // The actions capture nothing, which lets them convert to plain function pointers. The two
    // sort cases cut their range to the vector: 9 to 2 becomes 2 to 3 and fires once, 3 to 9
    // leaves one element and fires nothing.
    const struct {
        const char* name;
        void (*action)(TVector&);
        int events;
        std::vector<double> result;
    } cases[] = {
        {"write", [](TVector& v) { v.SetVal(3, 9); }, 1, {1, 2, 9}},
        {"write outside", [](TVector& v) { v.SetVal(4, 9), v.SetVal(0, 9); }, 0, {1, 2, 3}},
        {"same size", [](TVector& v) { v.Resize(3); }, 0, {1, 2, 3}},
        {"grow", [](TVector& v) { v.Resize(5); }, 1, {1, 2, 3, 0, 0}},
        {"clone",
         [](TVector& v) {
             v.Clone(TVector{8, 9});
         },
         4,
         {8, 9}},
        {"assign",
         [](TVector& v) {
             v = TVector{8, 9};
         },
         1,
         {8, 9}},
        {"change a copy", [](TVector& v) { TVector(v).Clear(); }, 0, {1, 2, 3}},
        {"copy over the end",
         [](TVector& v) {
             // The range 50 to -3 is reordered and cut to 1 to 3. 7 and 8 land on places 2 and 3,
             // and 9 would fall on 4 and is dropped. The copies in this table fire once for each
             // element written and once more, here 2 + 1. Copying onto itself must give {1, 1, 2}:
             // element 2 has to be read before it is overwritten.
             v.CopyFrom(TVector{7, 8, 9}, 50, -3, 2);
         },
         3,
         {1, 7, 8}},
        {"copy over the start",
         [](TVector& v) {
             // 7, 8 and 9 aim at places -1, 0 and 1, so just the 9 arrives: one write and two
             // events.
             v.CopyFrom(TVector{7, 8, 9}, 1, 3, -1);
         },
         2,
         {9, 2, 3}},
        {"copy far away", [](TVector& v) { v.CopyFrom(v, 1, 3, INT_MAX); }, 1, {1, 2, 3}},
        {"copy onto itself", [](TVector& v) { v.CopyFrom(v, 1, 2, 2); }, 3, {1, 1, 2}},
        {"subtract",
         [](TVector& v) {
             v.Subtract(TVector{3, 3, 3});
         },
         1,
         {-2, -1, 0}},
        {"sort", [](TVector& v) { v.SortElems(false, 9, 2); }, 1, {1, 3, 2}},
        {"sort one", [](TVector& v) { v.SortElems(false, 3, 9); }, 0, {1, 2, 3}},
    };
    for (const auto& [name, action, events, result] : cases) {
        for (const bool watched : {true, false}) {
            TVector v{1, 2, 3};
            int count = 0;
            // Counts an event only if v itself is the sender, so one sent by a copy would not be
            // counted.
            if (watched) v.OnChange = [&](TObject& sender) { count += &sender == &v; };
            action(v);
            EXPECT_EQ(Values(v), result) << name;
            EXPECT_EQ(count, watched ? events : 0) << name;
        }
    }
}

TEST(Vector, LengthSurvivesSquaresThatLeaveTheRange) {
    TVector v{3e200, 4e200};
    // The square of 3e200 is 9e400, beyond the range of double, though the length itself fits.
    // DotProduct has to return such a square and raises instead.
    EXPECT_DOUBLE_EQ(v.CalcVecLeng(), 5e200);
    EXPECT_THROW(v.DotProduct(v), EOverflow);
    v.SetVecLeng(10);
    EXPECT_DOUBLE_EQ(v[1], 6);
    EXPECT_DOUBLE_EQ(v.DotProduct(v), 100);
    // 50000 squared is 2.5e9, more than an int holds, so the squares must not be summed as int.
    EXPECT_EQ(TIntVector{50000}.CalcVecLeng(), 50000);
}

TEST(IntVector, ArithmeticWrapsAround) {
    TIntVector v{INT_MAX, 1};
    EXPECT_EQ(v.Sum(1, 2), INT_MIN);
    EXPECT_EQ(TIntVector{65536}.DotProduct(TIntVector{65536}), 0);
    v.Add(TIntVector{1, 1});
    // The vector is {INT_MIN, 2} by now. Negating INT_MIN wraps back to INT_MIN.
    v.SMult(-1);
    EXPECT_THAT(Values(v), ElementsAre(INT_MIN, -2));
}

TEST(VectorStatistics, MeanAndVarianceKeepSmallDifferences) {
    TVector equal(5000);
    equal.Fill(0.1);
    // The results are compared exactly. Adding 0.1 up 5000 times gathers rounding errors, and
    // squares near 1e18 have no room for a variance of 1, so a plain sum of squares would fail.
    // The divisor is n for two values, 2 / 2 = 1 for {1, 3}, and n - 1 for the longer samples, 8 /
    // 2 = 4 for {2, 4, 6}.
    const struct {
        TVector values;
        double mean, variance;
    } cases[] = {{{1, 3}, 2, 1},
                 {{2, 4, 6}, 4, 4},
                 {{1, 2, 3, 4}, 2.5, 5.0 / 3},
                 {{1e9 + 1, 1e9 + 2, 1e9 + 3}, 1e9 + 2, 1},
                 {equal, 0.1, 0}};
    for (const auto& expected : cases) {
        double mean, variance;
        expected.values.MeanVar(INT_MAX, INT_MIN, mean, variance);
        EXPECT_EQ(mean, expected.mean);
        EXPECT_EQ(variance, expected.variance);
    }
    EXPECT_DOUBLE_EQ((TVector{1, 4, 16}.GeometricMean(1, 3)), 4);
    EXPECT_EQ((TVector{0, 4, 9}.GeometricMean(1, 3)), 0);
    EXPECT_DOUBLE_EQ((TIntVector{2, 3, 6}.HarmonicMean(1, 3)), 3);
}

TEST(VectorStatistics, MinMaxFindsTheEndsOfTheRangeOfTheType) {
    double low, high;
    // The NaN stands first, so a search that starts from the first element would keep it. Both
    // numbers are close to the largest double, so a starting minimum below 1.71e308 would also be
    // wrong.
    TVector{NAN, 1.75e308, 1.71e308}.MinMax(1, 3, low, high);
    EXPECT_EQ(std::pair(low, high), std::pair(1.71e308, 1.75e308));
    int least, most;
    TIntVector{5, INT_MIN}.MinMax(2, 2, least, most);
    EXPECT_EQ(std::pair(least, most), std::pair(INT_MIN, INT_MIN));
}

TEST(VectorStatistics, SkewnessAndKurtosis) {
    // {1, 2, 6} is skewed, yet three values give 0 for both results. For {1, 2, 3, 4} the mean
    // fourth power is 2.5625 and the variance 5 / 3, so the kurtosis is 2.5625 / 2.7778 - 3 =
    // -2.0775. Equal values have no variance to divide by and give 0.
    const struct {
        TVector values;
        bool corrected;
        double skewness, kurtosis;
    } cases[] = {{{1, 2, 6}, false, 0, 0},
                 {{1, 2, 3, 4}, false, 0, -2.0775},
                 {{0.1, 0.1, 0.1, 0.1}, false, 0, 0},
                 {{0.1, 0.1, 0.1, 0.1}, true, 0, 0},
                 {{3, 4, 5, 2, 3, 4, 5, 6, 4, 7}, true, 0.359543071407, -0.151799637208}};
    for (const auto& expected : cases) {
        double skewness, kurtosis;
        (expected.values.*(expected.corrected ? &TVector::SkewKurtSample : &TVector::SkewKurt))(
            1, 99, skewness, kurtosis);
        EXPECT_NEAR(skewness, expected.skewness, 1e-11);
        EXPECT_NEAR(kurtosis, expected.kurtosis, 1e-11);
    }
}

TEST(VectorStatistics, QuartilesInterpolateASortedCopy) {
    // For {-3, 7, 10} the first quartile has rank 1 + 2 * 0.25 = 1.5, halfway between -3 and 7,
    // which is 2. INT_MAX minus -INT_MAX overflows an int, so the interpolation must run in
    // double.
    const struct {
        TIntVector values;
        std::vector<double> quartiles;
    } cases[] = {{{4, 1, 3, 2}, {1.75, 2.5, 3.25}},
                 {{10, -3, 7}, {2, 7, 8.5}},
                 {{5}, {5, 5, 5}},
                 {{INT_MAX, -INT_MAX}, {-INT_MAX / 2.0, 0, INT_MAX / 2.0}}};
    for (const auto& [values, quartiles] : cases) {
        std::vector<double> q(3);
        EXPECT_TRUE(values.Quartiles(1, 9, q[0], q[1], q[2]));
        EXPECT_EQ(q, quartiles);
    }
}

TEST(VectorStatistics, PercentileInterpolatesBetweenTheOrderStatistics) {
    // The sorted values taken at rank 1 + (n - 1) percent/100, as Quartiles take them.
    const struct {
        TVector values;
        // Values outside 0 to 100 count as the nearer end: -7 gives the least element and 150 the
        // largest.
        double percent;
        double percentile;
    } cases[] = {{{1, 2, 4}, 50, 2},    {{1, 2, 4}, 0, 1},          {{1, 2, 4}, 10, 1.2},
                 {{1, 2, 4}, 100, 4},   {{4, 2, 1}, 75, 3},         {kOneToTen, 50, 5.5},
                 {kOneToTen, 5, 1.45},  {kOneToTen, 29.96, 3.6964}, {kOneToTen, 30, 3.7},
                 {kOneToTen, -7, 1},    {kOneToTen, 150, 10},       {{7}, 20, 7},
                 {{-3, -3, 5}, 40, -3}, {{1e300, -1e300}, 50, 0}};
    for (const auto& [values, percent, percentile] : cases) {
        const int n = values.NrOfElem();
        EXPECT_NEAR(values.Percentile(percent, 1, n), percentile, 1e-14 * std::abs(percentile)) << percent;
        TIntVector integers(n);
        // Converting 1e300 to int is undefined, hence the clamp. Samples changed by the clamp or
        // by truncation fail the comparison below and are not tested as integers.
        for (int i = 1; i <= n; ++i) integers.SetVal(i, static_cast<int>(std::clamp(values[i], -1e9, 1e9)));
        if (std::ranges::equal(integers.Elements(), values.Elements())) {
            EXPECT_NEAR(integers.Percentile(percent, 1, n), percentile, 1e-14 * std::abs(percentile));
        }
    }
    EXPECT_TRUE(std::isnan(kOneToTen.Percentile(NAN, 1, 10)));

    const auto passes = ProcStat;
    TVector{2, 1}.Percentile(50, 1, 2);
    // ProcStat keeps counting across calls, so just the difference is compared.
    EXPECT_EQ(ProcStat - passes, 2);
}

TEST(VectorStatistics, PercentileRunsFromTheLeastToTheLargestValueThroughTheQuartiles) {
    const TVector values{0.3, -2, 17, 4.25, 4.25, 1e-3, 9, -0.5, 100, 3};
    double low, high, q1, q2, q3;
    values.MinMax(1, 10, low, high);
    ASSERT_TRUE(values.Quartiles(1, 10, q1, q2, q3));
    EXPECT_EQ(values.Percentile(0, 1, 10), low);
    EXPECT_EQ(values.Percentile(25, 1, 10), q1);
    EXPECT_EQ(values.Percentile(50, 1, 10), q2);
    EXPECT_EQ(values.Percentile(75, 1, 10), q3);
    EXPECT_EQ(values.Percentile(100, 1, 10), high);
    double previous = low;
    // 0.125 is exact in binary, so the loop meets 25, 50, 75 and 100 exactly.
    for (double percent = 0; percent <= 100; percent += 0.125) {
        const double percentile = values.Percentile(percent, 1, 10);
        EXPECT_GE(percentile, previous) << percent;
        EXPECT_LE(percentile, high) << percent;
        previous = percentile;
    }
}

TEST(VectorStatistics, AQuantileOfARangeThatHoldsANaNIsNaNWhereverItStands) {
    // Sorted, a NaN would stand wherever the comparisons left it and give a number that depends on it.
    const std::vector<TVector> samples = {{NAN, 3, 1, 2}, {3, NAN, 1, 2}, {3, 1, 2, NAN}, {NAN}};
    for (const TVector& values : samples) {
        const int n = values.NrOfElem();
        for (const double percent : {0.0, 25.0, 50.0, 90.0, 100.0}) {
            EXPECT_TRUE(std::isnan(values.Percentile(percent, 1, n))) << percent;
        }
        // Starting from 0 shows that Quartiles really writes the NaNs; it still returns true.
        double q1 = 0, q2 = 0, q3 = 0;
        EXPECT_TRUE(values.Quartiles(1, n, q1, q2, q3));
        EXPECT_TRUE(std::isnan(q1) && std::isnan(q2) && std::isnan(q3));
    }
    // The NaN at place 3 lies outside the range 1 to 2 and has no effect.
    EXPECT_EQ(TVector({1, 2, NAN}).Percentile(50, 1, 2), 1.5);
}

TEST(VectorHistogram, CountsEveryValueOnceAndNoAbsentOne) {
    const TVector values{-0.5, 0, 3.7, 3, 9.99, 10, 10.5, 12.5, NAN};
    TIntVector histo{99};
    int under = -1, over = -1, most = -1;
    for (const double refusedWidth : {0.01, 0.0, -1.0, double{NAN}}) {
        EXPECT_FALSE(values.Histogram(1, 9, 0, 10, refusedWidth, histo, under, over, most));
    }
    // A refused width must leave the outputs as they were, down to the size of histo.
    EXPECT_THAT(Values(histo), ElementsAre(99));
    EXPECT_EQ(under, -1);

    ASSERT_TRUE(values.Histogram(-5, 50, 0, 10, 1, histo, under, over, most));
    // 3.7 and 3 share the fourth class. The upper limit is exclusive, so 10 counts as over,
    // together with 10.5, 12.5 and the NaN; under, classes and over add up to nine. The last
    // result is the largest count, 2, and not its class.
    EXPECT_THAT(Values(histo), ElementsAre(1, 0, 0, 2, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(std::tuple(under, over, most), std::tuple(1, 4, 2));

    // Reversed bounds are not swapped here: they mean an empty range, which succeeds with zero
    // counts.
    ASSERT_TRUE(values.Histogram(9, 1, 0, 10, 1, histo, under, over, most));
    EXPECT_EQ(histo.Sum(1, 10) + under + over + most, 0);
}

TEST(VectorSort, ReportsEachExchangeOfTheComb) {
    TVector v{9, 4, 3, 2, 1, 0};
    std::vector<std::pair<int, int>> exchanges;
    v.OnSortExchange = [&](TObject&, int what, int i, int j, int first, int last) {
        EXPECT_EQ(std::tuple(what, first, last), std::tuple(0, 0, 0));
        // The handler runs after the exchange, when the pair is already in ascending order.
        EXPECT_LT(v[i], v[j]);
        exchanges.emplace_back(i, j);
    };
    v.SortElems(true, 5, 2);
    EXPECT_THAT(Values(v), ElementsAre(9, 1, 2, 3, 4, 0));
    // The range is 2 to 5, holding 4, 3, 2, 1. Distance 2 exchanges places 2 and 4, then 3 and 5,
    // leaving 2, 1, 4, 3; distance 1 then repairs the two neighbouring pairs.
    EXPECT_THAT(exchanges, ElementsAre(std::pair(2, 4), std::pair(3, 5), std::pair(2, 3), std::pair(4, 5)));
}

TEST(Vector, ASortSurvivesAHandlerThatShortensTheVector) {
    TVector values{9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The first exchange brings the 3 from place 7 to the front, and the cut leaves {3, 8, 7}. The
    // sort must notice the new length, stay within it and still order the rest.
    values.OnSortExchange = [&](auto&&...) { values.Resize(3); };
    values.SortElems(true, 1, 9);
    EXPECT_TRUE(std::ranges::equal(values.Elements(), std::vector<double>{3, 7, 8}));
}

}  // namespace
}  // namespace orv
