// The expected fits were solved in exact fractions; statistics and splines come from SciPy.
#include <orv/foundation/univconst.h>
#include <orv/numerics/math2.h>

#include "analysis_support.h"

namespace orv::test {
namespace {

using Model = Numbers (*)(const TCurveFit&);

// Each instance binds one member function at compile time, so it is a plain function that fits
// into Model. The three numbers keep the order of the method's outputs: two coefficients, then the
// quality of the fit.
template <auto fitLine>
Numbers TwoTerms(const TCurveFit& fit) {
    // The parentheses make three elements of -7, where braces would make the two elements 3 and
    // -7. An output that the fit leaves unwritten shows up as -7.
    Numbers k(3, -7);
    (fit.*fitLine)(k[0], k[1], k[2]);
    return k;
}

template <auto fitCurve>
Numbers ThreeTerms(const TCurveFit& fit) {
    Numbers k(4, -7);
    (fit.*fitCurve)(k[0], k[1], k[2], k[3]);
    return k;
}

constexpr Model Line = TwoTerms<&TCurveFit::CalcLinFit>;
constexpr Model Reciprocal = TwoTerms<&TCurveFit::CalcReciLinFit>;
constexpr Model Hyperbola = TwoTerms<&TCurveFit::CalcHyperbolFit>;
constexpr Model Logarithm = TwoTerms<&TCurveFit::CalcLogFit>;
constexpr Model Parabola = ThreeTerms<&TCurveFit::CalcParabolFit>;
constexpr Model Gauss = ThreeTerms<&TCurveFit::CalcGaussFit>;

// Checks the count on the spot and returns the rest: the means of x and y, their standard
// deviations, the mean and standard deviation of x - y, and the correlation. For Hump() the fifth
// number is 4.0833 - 2.4833 = 1.6.
Numbers Statistics(const TCurveFit& fit) {
    Numbers s(7, -7);
    int count = -7;
    fit.CalcStatistics(count, s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    EXPECT_EQ(count, fit.NumPoints());
    return s;
}

// Returns the order + 1 coefficients, lowest power first, with the quality behind them. The whole
// vector goes in as the span, so the fit must leave the element after its last coefficient to the
// quality.
Numbers PolynomialOf(const TCurveFit& fit, int order) {
    Numbers k(order + 2);
    EXPECT_TRUE(fit.CalcPolyFit(order, k, k.back()));
    return k;
}

TCurveFit Through(const Numbers& x, const Numbers& y) {
    TCurveFit fit;
    for (std::size_t i = 0; i < x.size(); ++i) fit.EnterStatValue(x[i], y[i]);
    return fit;
}

// The x values are deliberately out of order, so the spline tests also depend on the points being
// sorted.
TCurveFit Hump() {
    return Through({8, 2, 4.5, 3, 1, 6}, {0.7, 2.9, 3.8, 4.1, 1.2, 2.2});
}

// Makes 21 points. The function gets the index and not x, and each x is computed from `start`
// anew, so that rounding does not add up along the way.
template <class Function>
TCurveFit Sampled(double start, double step, Function y) {
    TCurveFit fit;
    for (int i = 0; i <= 20; ++i) fit.EnterStatValue(start + step * i, y(i));
    return fit;
}

// The point at 1e30 would swamp running sums: the other x values add up to 24.5, which is lost
// beside it and would not come back on subtraction. The fits must therefore match as if it had not
// been entered.
TEST(CurveFit, EveryModelMatchesItsReferenceAndForgetsARemovedPoint) {
    const std::pair<Model, Numbers> cases[] = {
        {Line, {-0.16492082825822, 3.1567600487211, 0.09868428560263}},
        {Reciprocal, {0.23375399484603, 0.088400578258865, 0.25045913942165}},
        {Hyperbola, {2.8584718804393, -0.95893403757277, 0.052242910194204}},
        {Logarithm, {2.5531032298342, -0.058408980975745, 0.0010576981674275}},
        {Parabola, {-0.064841678766152, 1.8617170133758, -0.22586977098779, 0.86809758104723}},
        {Gauss, {4.0734963203487, 4.0315352228583, 8.551388999397, 0.96115261006445}},
        {Statistics,
         {4.0833333333333, 2.4833333333333, 2.6156579796806, 1.3731957859922, 1.6, 3.3142118218364,
          -0.31414055071358}}};
    TCurveFit fit = Hump();
    fit.EnterStatValue(1e30, 0);
    // Points count from 1 and there are seven, so 0 and 8 must be ignored and 7 takes out the
    // point at 1e30.
    for (const int ix : {0, 8, 7}) fit.RemoveStatValue(ix);
    for (const auto& [model, expected] : cases) EXPECT_TRUE(Agree(model(fit), expected)) << expected[0];

    // Without (2, 2.9) the later points move down by one: 4.5 is now second and 2.2 fifth. Indices
    // outside 1..5 read as 0.
    fit.RemoveStatValue(2);
    EXPECT_EQ(Numbers({fit.GetDataX(2), fit.GetDataY(5), fit.GetDataX(6), fit.GetDataY(0)}),
              Numbers({4.5, 2.2, 0, 0}));
}

TEST(CurveFit, LeavesOutPointsWithoutALogarithmOrReciprocal) {
    TCurveFit fit = Hump();
    fit.EnterStatValue(0, 0);
    // This comes before (-1, -1) is entered, because that point does have reciprocals and would
    // change both fits.
    for (const Model model : {Reciprocal, Hyperbola}) EXPECT_EQ(model(fit), model(Hump()));
    fit.EnterStatValue(-1, -1);
    for (const Model model : {Logarithm, Gauss}) EXPECT_EQ(model(fit), model(Hump()));
    // Only x = 1 has a logarithm, and a single point gives zeros.
    EXPECT_EQ(Logarithm(Through({-1, 0, 1}, {1, 2, 3})), Numbers(3));
}

// At 1.7e9 the square of x is about 2.9e18, far above 2^53, so sums of raw squares would lose
// whole units. The 21 consecutive numbers have the sample variance 21 * 22 / 12 = 38.5.
TEST(CurveFit, KeepsItsDigitsFarFromTheOrigin) {
    const TCurveFit stamps = Sampled(1.7e9, 1, [](int i) { return i + 0.5; });
    EXPECT_TRUE(Agree(Line(stamps), {1, 0.5 - 1.7e9, 1}));
    EXPECT_TRUE(
        Agree(Statistics(stamps), {1.7e9 + 10, 10.5, std::sqrt(38.5), std::sqrt(38.5), 1.7e9 - 0.5, 0, 1}));

    EXPECT_TRUE(Agree(Logarithm(stamps), {-36131620161.654, 1700000010, 1}));
    // Around the middle point (1700000010, 10.5) the curve a + b / x has to rise by 1 per unit, so
    // b is about -1700000010^2 and a about 10.5 + 1700000010.
    EXPECT_TRUE(Agree(Hyperbola(stamps), {1700000020.5, -2.890000034e+18, 1}));

    // Rounded to doubles, these y values hold a cubic that is far from the one they were made with.
    const auto rounded = [](int i) {
        // The cube is about 4.9e27 and needs more than 64 bits. The single rounding happens in the
        // cast, where neighbouring doubles are 2^39 apart; the division by 4 is exact.
        const __int128 x = 1'700'000'000 + i;
        return static_cast<double>(4 + x * (8 + x * (12 + x))) / 4;
    };
    EXPECT_TRUE(Agree(PolynomialOf(Sampled(1.7e9, 1, rounded), 3),
                      {1.1445674998717e+35, -2.0198249889099e+26, 1.1881323400272e+17, -23296712.174252, 1}));

    // y = 1 + 2t + 3t^2 with t = (x - start) / step, written out in powers of x.
    for (const auto& [start, step] : {std::pair(1.7e9, 1.0), std::pair(1e-4, 4.5e-5)}) {
        const TCurveFit fit = Sampled(start, step, [](int t) { return 1 + 2 * t + 3 * t * t; });
        const double s = start / step;
        const Numbers parabola{1 - 2 * s + 3 * s * s, (2 - 6 * s) / step, 3 / (step * step), 1};
        EXPECT_TRUE(Agree(Parabola(fit), parabola)) << start;
        EXPECT_TRUE(Agree(PolynomialOf(fit, 2), parabola)) << start;
    }

    // The product is taken in int and the division in double. The third result of the Gauss fit is
    // the whole divisor in the exponent, here 50.
    const auto bell = [](int i) { return 3 * std::exp(-(i - 8) * (i - 8) / 50.0); };
    EXPECT_TRUE(Agree(Gauss(Sampled(1.7e9, 1, bell)), {3, 1.7e9 + 8, 50, 1}));

    // The three rows describe the same curve over shifted and stretched x, so the quality is the
    // same. A shift leaves the highest coefficient alone, and a step of 4.5e-5 divides it by that
    // step to the eighth power: -1.13e-06 becomes -6.73e+28.
    const struct {
        double start, step;
        Numbers expected;
    } octics[] = {
        {2000,
         1,
         {-3.011953579303e+20, 1.1989274106289e+18, -2.0879245223442e+15, 2077771978427.7, -1292290718.2604,
          514400.96193884, -127.97424298528, 0.018193009675354, -1.1315241352948e-06, 0.89746834856053}},
        {1.7e9,
         1,
         {-7.8932382701104e+67, 3.7144650468957e+59, -7.6474279936849e+50, 8.9969740584041e+41,
          -6.6154220636696e+32, 3.1131397767395e+23, -91562934082676, 15388.728328633, -1.1315241352948e-06,
          0.89746834856053}},
        {1e-4,
         4.5e-5,
         {-83.972899157086, 1993112.9477878, -18864767338.777, 96703920656574, -2.8730333608697e+17,
          5.0721153709164e+20, -5.2334436555227e+23, 2.9100450774039e+26, -6.7292042670444e+28,
          0.89746834856053}}};
    for (const auto& [start, step, expected] : octics) {
        const TCurveFit fit = Sampled(start, step, [](int i) { return i * i % 11 + i; });
        EXPECT_TRUE(Agree(PolynomialOf(fit, 8), expected)) << start;
    }
}

// The surplus coefficients must come out as 0, within the absolute tolerance of Agree. The y
// values are exact doubles, since even 3x^4 at 2020 is about 5e13 and below 2^53, so a deviation
// comes from the fit alone.
TEST(CurveFit, FindsAnExactPolynomialAtEveryHigherOrder) {
    const struct {
        double start;
        Numbers coefficients;
    } cases[] = {{2000, {1, 2, 3, 0.25}}, {2000, {-7, 0, 0, 1, 3}}, {1.7e9, {0.5, 3}}, {-3, {0, 2}}};
    for (const auto& [start, coefficients] : cases) {
        TCurveFit fit;
        for (double x = start; x <= start + 20; ++x) {
            double y = 0;
            for (auto k = coefficients.size(); k-- > 0;) y = y * x + coefficients[k];
            fit.EnterStatValue(x, y);
        }
        for (int order = std::ssize(coefficients) - 1; order <= 8; ++order) {
            Numbers expected = coefficients;
            // Pads with zeros up to the order tried; the 1 appended next is the quality.
            expected.resize(order + 1);
            expected.push_back(1);
            EXPECT_TRUE(Agree(PolynomialOf(fit, order), expected)) << start << ", order " << order;
        }
    }
}

// The value 0.1 is chosen with care: three of them add up to 0.30000000000000004, and a third of
// that is not 0.1, so equal values cannot be told by a deviation of exactly 0. With two distinct x
// the parabola becomes a line: through (0.1, 2) and (1.1, 5) it is 1.7 + 3x, and its quality is 1
// - 2/8 = 0.75.
TEST(CurveFit, TooFewOrDegeneratePointsGiveTheirFixedAnswers) {
    constexpr double kHuge = MaxReal;
    const struct {
        Model model;
        Numbers x, y, expected;
    } cases[] = {{Line, {1}, {5}, {0, 0, 0}},
                 {Line, {1, 2, 7}, {0.1, 0.1, 0.1}, {0, 0.1, 1}},
                 {Logarithm, {1, 2, 7}, {2, 2, 2}, {2, 0, 1}},
                 {Parabola, {1, 2}, {5, 6}, {0, 0, 0, 0}},
                 {Parabola, {0.1, 0.1, 1.1}, {1, 3, 5}, {1.7, 3, 0, 0.75}},
                 {Parabola, {0.1, 0.1, 0.1}, {1, 3, 5}, {3, 0, 0, 0}},
                 {Gauss, {1, 2}, {5, 6}, {0, 0, kHuge, 0}},
                 {Gauss, {1, 2, 3}, {4, 4, 4}, {0, 0, -kHuge, 1}},
                 {Gauss, {1, 2, 3}, {3, 9, 27}, {0, 0, -kHuge, 1}},
                 {Gauss, {1, 1, 3}, {2, 2, 5}, {0, 2, -1 / kHuge, 1}},
                 {Statistics, {}, {}, Numbers(7)},
                 {Statistics, {1, 3}, {0, 8}, {2, 4, 0, 0, -2, 0, 0}},
                 {Statistics, {1, 2, 3}, {0.1, 0.1, 0.1}, {2, 0.1, 1, 0, 1.9, 1, 0}}};
    for (int row = 0; const auto& [model, x, y, expected] : cases) {
        EXPECT_TRUE(Agree(model(Through(x, y)), expected)) << "case " << row;
        ++row;
    }
    // A vertical line has no slope to fall back on and throws. The mean of no points throws too,
    // although CalcStatistics answers zeros.
    EXPECT_THROW(Line(Through({0.1, 0.1, 0.1}, {1, 2, 3})), EMathError);
    EXPECT_THROW(TCurveFit().GetMeanX(), EMathError);
}

// The first three calls fail on their arguments and must not touch the outputs: order 9 is above
// the limit, three places cannot hold four coefficients, and six points cannot fix seven.
TEST(CurveFit, RefusesAPolynomialThatItCannotDetermine) {
    const TCurveFit many = Sampled(0, 1, [](int i) { return i; });
    Numbers coeffs(12, -7);
    double quality = -7;
    EXPECT_FALSE(many.CalcPolyFit(9, coeffs, quality));
    EXPECT_FALSE(many.CalcPolyFit(3, std::span(coeffs).first(3), quality));
    EXPECT_FALSE(Hump().CalcPolyFit(6, coeffs, quality));
    EXPECT_EQ(coeffs, Numbers(12, -7));
    EXPECT_EQ(quality, -7);

    // These two fail on the data instead and do write: order 2 zeroes its three coefficients and
    // leaves the fourth element at -7.
    EXPECT_FALSE(Through({1, 2, 3}, {1, NAN, 3}).CalcPolyFit(1, coeffs, quality));
    EXPECT_FALSE(Through({1, 1, 2, 2}, {1, 2, 3, 4}).CalcPolyFit(2, coeffs, quality));
    EXPECT_TRUE(Agree(std::span(coeffs).first(4), {0, 0, 0, -7}));
}

// The points span 1 to 8, so 0 and 9 extend the outer pieces. With a natural end the cubic terms
// cancel at 0, one unit before the first point, which leaves 1.2 - 1.7 = -0.5.
TEST(CubicSpline, FollowsItsEndConditionsAndItsPoints) {
    TCurveFit fit = Hump();
    const auto values = [&] {
        Numbers result;
        for (const double x : {0.0, 1.5, 3.0, 5.0, 9.0}) result.push_back(fit.CubicSpline(x));
        return result;
    };
    // A slope given for a natural end is kept but has no effect until SetNatural1(false).
    fit.SetY1Dash(2);
    EXPECT_TRUE(Agree(values(), {-0.5, 2.074735915493, 4.1, 3.3070683359416, 0.050704225352112}));
    fit.SetNatural1(false);
    EXPECT_TRUE(Agree(values(), {-1.3090511860175, 2.1119343008739, 4.1, 3.3056561242891, 0.0500468164794}));
    fit.SetNaturalN(false);
    fit.PrepareSpline();
    // Set after PrepareSpline on purpose: a new end slope must make the prepared spline out of
    // date.
    fit.SetYNDash(-1);
    EXPECT_TRUE(Agree(values(), {-1.3065121412804, 2.11209299117, 4.1, 3.2905629139073, -0.74594370860927}));

    // A second point at x = 8 makes the spline impossible. Removing the first one, (8, 0.7),
    // leaves the new one, so the value there is 1.
    fit.EnterStatValue(8, 1);
    EXPECT_THROW(fit.CubicSpline(1.5), EORVMath2Error);
    fit.RemoveStatValue(1);
    EXPECT_EQ(fit.CubicSpline(8), 1);
    fit.Init();
    EXPECT_THROW(fit.CubicSpline(1), EORVVectorError);
    fit.EnterStatValue(1, 1);
    EXPECT_THROW(fit.CubicSpline(1), EORVMath2Error);
    EXPECT_EQ(Through({0, 2}, {1, 5}).CubicSpline(3), 7);
}

// An impulse as high as the normaliser turns the filter's answer into its integer weights, listed
// from the centre outwards. They add up to the normaliser: 17 + 2 * (12 - 3) = 35.
TEST(Smoothing, WeighsAnImpulseAsThePublishedTablesDo) {
    const std::pair<double, Numbers> rows[] = {
        {35, {17, 12, -3}},
        {21, {7, 6, 3, -2}},
        {5175, {467, 462, 447, 422, 387, 342, 287, 222, 147, 62, -33, -138, -253}}};
    for (const auto& [normaliser, weights] : rows) {
        TVector signal(61);
        signal.SetVal(31, normaliser);
        // Three weights stand for a window of 5. Input and output are the same vector, so the
        // filter must not read values it has already replaced.
        PolynomialSmooth(signal, 1, 61, signal, 2 * std::ssize(weights) - 1);
        EXPECT_TRUE(Agree(signal.Elements().subspan(30, weights.size()), weights));
    }
}

// The limits 50 and 3 are swapped and clipped to 3..9. A window of 5 fits around positions 5, 6
// and 7, where the slope of n^2 is 10, 12 and 14. The outer results repeat, seven values go to the
// start, and 64 and 81 stay.
TEST(Smoothing, ShiftsTheStretchToTheStartAndRepeatsItsEdges) {
    TVector squares{1, 4, 9, 16, 25, 36, 49, 64, 81};
    int changes = 0;
    squares.OnChange = [&](TObject&) { ++changes; };
    FirstDeriv(squares, 50, 3, squares, 5);
    EXPECT_TRUE(Agree(squares.Elements(), {10, 10, 10, 12, 14, 14, 14, 64, 81}));
    EXPECT_EQ(changes, 8);
}

// Around 3 and 4 the window of 5 fits into the six values, and a cubic passes unchanged there: 27
// and 64. The ends repeat these, and the places beyond the stretch keep their -1.
TEST(Smoothing, KeepsACubicWithAWindowOneShorterThanTheStretch) {
    const TVector cubes{1, 8, 27, 64, 125, 216};
    TVector smooth(8);
    smooth.Fill(-1);
    PolynomialSmooth(cubes, 1, 6, smooth, 5);
    EXPECT_TRUE(Agree(smooth.Elements(), {27, 27, 27, 64, 64, 64, -1, -1}));
}

// A window as long as the range is already refused, and that check comes first: 30 is also even
// and above the limit, yet the range is named.
TEST(Smoothing, NamesWhatIsWrongWithTheWindow) {
    const std::tuple<decltype(&FirstDeriv), int, std::string> cases[] = {
        {PolynomialSmooth, 30,
         "PolynomialSmooth: specified range for smoothing is smaller than the length of the polynomial"},
        {FirstDeriv, 30,
         "FirstDeriv: specified range for calculation is smaller than the length of the polynomial"},
        {PolynomialSmooth, 4, "PolynomialSmooth: length of polynomial is out of range"},
        {FirstDeriv, 27, "FirstDeriv: length of polynomial is out of range"},
        {FirstDeriv, 6, "FirstDeriv: length of polynomial must be odd"}};
    TVector signal(30);
    for (const auto& [filter, window, message] : cases) {
        try {
            filter(signal, 1, 30, signal, window);
            ADD_FAILURE() << message;
        } catch (const EORVMath2Error& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

}  // namespace
}  // namespace orv::test
