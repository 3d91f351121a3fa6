// The points, the fits and the statistics of TCurveFit.
#include <orv/foundation/univconst.h>
#include <orv/numerics/math2/curvefit.h>
#include <orv/numerics/vector/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orv {
namespace {

using detail::CentredFit;
using detail::FitPoint;
using detail::Narrow;
using detail::Polynomial;
using Points = std::span<const FitPoint>;

// What makes a model linear in one of its variables.
struct Transform {
    // Linearise drops a point that fails this test, which keeps 1 / 0 and the logarithm of 0 or
    // less out of the other two functions.
    bool (*applies)(double value);
    long double (*apply)(long double value);

    // apply(value) - apply(origin) for a value near the origin, given (value - origin) / origin.
    long double (*step)(long double value, long double growth);
};

// The step follows from 1/v - 1/o = -((v - o) / o) / v. With origin 4 and value 5 the growth is
// 0.25 and the step is -0.05, the same as 0.2 - 0.25.
constexpr Transform kReciprocal{
    .applies = [](double value) { return value != 0; },
    .apply = [](long double value) { return 1 / value; },
    .step = [](long double value, long double growth) { return -growth / value; },
};

// Since ln v - ln o = ln(1 + growth), the step needs the growth alone and ignores the value.
constexpr Transform kLogarithm{
    .applies = [](double value) { return value > 0; },
    .apply = [](long double value) { return std::log(value); },
    .step = [](long double, long double growth) { return std::log1p(growth); },
};

// Points with one variable transformed and then lessened by `offset`.
struct Linearised {
    std::vector<FitPoint> points;
    long double offset = 0;
};

// Measured from the first point: the logarithms of time stamps themselves differ only in their last digits.
Linearised Linearise(Points points, double FitPoint::*variable, Transform transform) {
    // Below this growth, subtracting two nearly equal results would lose digits, so the step is
    // worked out from the growth. With origin 1000, the value 1001 has growth 0.001 and takes the
    // step; 2000 has growth 1 and is transformed and lessened by the offset.
    constexpr long double kNear = 0.5;
    Linearised result;
    std::ranges::copy_if(points, std::back_inserter(result.points),
                         [&](FitPoint point) { return transform.applies(point.*variable); });
    // Without points there is no origin to take. The offset stays 0, and the callers find too few
    // points to fit.
    if (result.points.empty()) return result;
    // Copied before the loop, because the loop overwrites the first point as well. The filter has
    // removed zeros, so the growth can be divided by it.
    const long double origin = result.points.front().*variable;
    result.offset = transform.apply(origin);
    for (FitPoint& point : result.points) {
        const double value = point.*variable;
        const long double growth = (value - origin) / origin;
        point.*variable =
            static_cast<double>(std::abs(growth) < kNear ? transform.step(value, growth)
                                                         : transform.apply(value) - result.offset);
    }
    return result;
}

// What has been taken off the coordinates of all points.
struct Offset {
    long double x = 0;
    long double y = 0;
};

// Fits a line to the shifted points and undoes the shift. From y - oy = c + s (x - ox) the slope
// stays s and the constant becomes c + oy - s ox: with c = 3, s = 4, ox = 2 and oy = 0 it is -5.
void FitLine(Points points, Offset offset, double& constant, double& slope, double& quality) {
    constant = slope = quality = 0;
    if (points.size() < 2) return;
    const CentredFit fit = FitCentred(points, 1);
    if (fit.order < 1) throw EInvalidOp();
    const Polynomial line = PowerCoefficients(fit, points);
    constant = Narrow(line[0] + offset.y - line[1] * offset.x);
    slope = Narrow(line[1]);
    quality = fit.Quality();
}

using Variable = long double (*)(FitPoint);
constexpr Variable kX = [](FitPoint point) -> long double { return point.x; };
constexpr Variable kY = [](FitPoint point) -> long double { return point.y; };
constexpr Variable kDifference = [](FitPoint point) { return static_cast<long double>(point.x) - point.y; };

long double Mean(Points points, Variable variable) {
    if (points.empty()) throw EInvalidOp();
    // Measured from the first value, the mean of equal values is exact.
    const long double origin = variable(points.front());
    long double sum = 0;
    for (const FitPoint& point : points) sum += variable(point) - origin;
    return origin + sum / points.size();
}

// The sample covariance; 0 for fewer than three points.
long double Covariance(Points points, Variable a, Variable b) {
    // This test also keeps an empty list away from Mean, which would raise EInvalidOp.
    if (points.size() < 3) return 0;
    const long double meanA = Mean(points, a);
    const long double meanB = Mean(points, b);
    long double sum = 0;
    for (const FitPoint& point : points) sum += (a(point) - meanA) * (b(point) - meanB);
    // For the values 1, 2, 3 taken with themselves, the sum is 1 + 0 + 1 and the result 2 / 2 = 1.
    return sum / (points.size() - 1);
}

long double StdDev(Points points, Variable variable) {
    return std::sqrt(Covariance(points, variable, variable));
}

}  // namespace

void TCurveFit::Init() {
    points_.clear();
    // The old knots and curvatures stay in memory; this flag alone marks them as out of date, so
    // every change of the points has to clear it.
    splineValid_ = false;
}

void TCurveFit::EnterStatValue(double x, double y) {
    points_.push_back({x, y});
    splineValid_ = false;
}

// The points after the removed one move down by one number, so to remove several by number, start
// with the highest.
void TCurveFit::RemoveStatValue(int ix) {
    if (Has(ix)) points_.erase(points_.begin() + (ix - 1));
    splineValid_ = false;
}

void TCurveFit::CalcLinFit(double& k, double& d, double& fitQual) const {
    // FitLine returns the constant before the slope, hence d before k. The points are used as
    // entered, so there is no offset to undo.
    FitLine(points_, {}, d, k, fitQual);
}

void TCurveFit::CalcReciLinFit(double& k0, double& k1, double& fitQual) const {
    // The reciprocals of y are measured from the first one, so the offset goes back into the
    // constant as a shift in y.
    const auto [points, offset] = Linearise(points_, &FitPoint::y, kReciprocal);
    FitLine(points, {.y = offset}, k0, k1, fitQual);
}

void TCurveFit::CalcHyperbolFit(double& k0, double& k1, double& fitQual) const {
    // Here x is the transformed variable, so the offset is a shift in x, and FitLine corrects the
    // constant by slope times offset.
    const auto [points, offset] = Linearise(points_, &FitPoint::x, kReciprocal);
    FitLine(points, {.x = offset}, k0, k1, fitQual);
}

void TCurveFit::CalcLogFit(double& k0, double& k1, double& fitQual) const {
    const auto [points, offset] = Linearise(points_, &FitPoint::x, kLogarithm);
    FitLine(points, {.x = offset}, k0, k1, fitQual);
}

void TCurveFit::CalcParabolFit(double& k0, double& k1, double& k2, double& fitQual) const {
    k0 = k1 = k2 = fitQual = 0;
    // The results are zeroed ahead of this return, so the caller never reads unset values.
    if (points_.size() < 3) return;
    const CentredFit fit = FitCentred(points_, 2);
    const Polynomial parabola = PowerCoefficients(fit, points_);
    k0 = Narrow(parabola[0]);
    k1 = Narrow(parabola[1]);
    k2 = Narrow(parabola[2]);
    fitQual = fit.Quality();
}

void TCurveFit::CalcGaussFit(double& k0, double& k1, double& k2, double& fitQual) const {
    // A curvature this far below the slope is only the rounding of the logarithms.
    constexpr long double kStraight = 1e-13L;

    // These values stand for too few points and also remain, apart from fitQual, if the height
    // overflows further down.
    k0 = k1 = fitQual = 0;
    k2 = MaxReal;
    const auto [logarithms, offset] = Linearise(points_, &FitPoint::y, kLogarithm);
    // Points with y of 0 or less are gone by now, so five points of which three have y = 0 count
    // as two here.
    if (logarithms.size() < 3) return;

    const CentredFit fit = FitCentred(logarithms, 2);
    const long double slope = fit.coefficients[1];
    const long double curvature = fit.coefficients[2];
    fitQual = fit.Quality();
    if (fit.order < 2) {
        // Every coefficient that the points leave open counts as MaxReal; this is that parabola's vertex.
        k1 = fit.order == 1 ? Narrow(fit.centre) : -0.5;
        // With the curvature taken as MaxReal, -1 / curvature gives this value. At order 0 the
        // slope is MaxReal too, and -slope / (2 * curvature) gives the -0.5 above.
        k2 = -1 / MaxReal;
    } else if (std::abs(curvature) <= kStraight * std::abs(slope)) {
        // A constant ln y ends here as well, since a slope and a curvature of 0 satisfy 0 <= 0. k0
        // and k1 stay 0.
        k2 = -MaxReal;
    } else {
        // In t = (x - centre) / scale the parabola is a + b t + c t², with its vertex at -b / (2c)
        // and the height a + b * vertex / 2 there. For a = 0, b = 2, c = -1 the vertex is 1 and
        // the height 1; with scale 3, k1 is centre + 3 and k2 is 9. A positive curvature makes k2
        // negative, and the curve then rises away from k1.
        const long double vertex = -slope / (2 * curvature);
        const long double logHeight = offset + fit.coefficients[0] + slope * vertex / 2;
        if (logHeight > MaxExpArg) throw EOverflow();
        k0 = Narrow(std::exp(logHeight));
        k1 = Narrow(fit.centre + vertex * fit.scale);
        k2 = Narrow(-fit.scale * fit.scale / curvature);
    }
}

bool TCurveFit::CalcPolyFit(std::uint8_t order, std::span<double> coeffs, double& fitQual) const {
    // A polynomial of order 2 has three coefficients, so it needs three points and three places.
    // This is tested before anything is written.
    if (order > detail::kMaxPolyOrder || order >= points_.size() || order >= coeffs.size()) return false;
    // Places beyond order + 1 are left as the caller had them.
    coeffs = coeffs.first(order + 1);
    const CentredFit fit = FitCentred(points_, order);
    std::copy_n(PowerCoefficients(fit, points_).begin(), coeffs.size(), coeffs.begin());

    // Too few distinct x values lower the order that the fit reaches. A partial polynomial is not
    // handed out: the coefficients and the quality all become 0.
    const bool determined = fit.order == order && detail::AllFinite(coeffs);
    if (!determined) std::ranges::fill(coeffs, 0);
    fitQual = determined ? fit.Quality() : 0;
    return determined;
}

void TCurveFit::CalcStatistics(int& numData, double& meanX, double& meanY, double& stdevX, double& stdevY,
                               double& meanDiff, double& stdevDiff, double& rxy) const {
    numData = NumPoints();
    // The means raise EInvalidOp on an empty list, so they are tested for here; the deviations and
    // the correlation give 0 by themselves.
    meanX = numData > 0 ? GetMeanX() : 0;
    meanY = numData > 0 ? GetMeanY() : 0;
    meanDiff = numData > 0 ? GetMeanDiff() : 0;
    stdevX = GetStdDevX();
    stdevY = GetStdDevY();
    stdevDiff = GetStdDevDiff();
    rxy = GetRxy();
}

double TCurveFit::GetMeanX() const {
    return Narrow(Mean(points_, kX));
}

double TCurveFit::GetMeanY() const {
    return Narrow(Mean(points_, kY));
}

double TCurveFit::GetMeanDiff() const {
    return Narrow(Mean(points_, kDifference));
}

double TCurveFit::GetStdDevX() const {
    return Narrow(StdDev(points_, kX));
}

double TCurveFit::GetStdDevY() const {
    return Narrow(StdDev(points_, kY));
}

double TCurveFit::GetStdDevDiff() const {
    return Narrow(StdDev(points_, kDifference));
}

double TCurveFit::GetRxy() const {
    const long double spread = StdDev(points_, kX) * StdDev(points_, kY);
    // A spread of 0 covers both too few points and a constant variable, and must not be divided
    // by. Rounding can carry the quotient just past 1 for points on a line, hence the clamp.
    return spread == 0 ? 0 : Narrow(std::clamp(Covariance(points_, kX, kY) / spread, -1.0L, 1.0L));
}

}  // namespace orv
