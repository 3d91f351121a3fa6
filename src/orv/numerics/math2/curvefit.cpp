// The points, the fits and the statistics of TCurveFit.
#include <orv/foundation/univconst.h>
#include <orv/numerics/math2/curvefit.h>
#include <orv/numerics/vector/arithmetic.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

using detail::CentredFit;
using detail::FitPoint;
using detail::Narrow;
using detail::Polynomial;
using Points = std::span<const FitPoint>;

/// What makes a model linear in one of its variables.
struct Transform {
    bool (*applies)(double);
    double (*apply)(double);
};

constexpr Transform kReciprocal{[](double v) { return v != 0; }, [](double v) { return 1 / v; }};
constexpr Transform kLogarithm{[](double v) { return v > 0; }, [](double v) { return std::log(v); }};

std::vector<FitPoint> Transformed(Points points, double FitPoint::*variable, Transform transform) {
    std::vector<FitPoint> result;
    result.reserve(points.size());
    for (FitPoint point : points) {
        if (!transform.applies(point.*variable)) continue;
        point.*variable = transform.apply(point.*variable);
        result.push_back(point);
    }
    return result;
}

void FitLine(Points points, double& constant, double& slope, double& quality) {
    constant = slope = quality = 0;
    if (points.size() < 2) return;
    const CentredFit fit = FitCentred(points, 1);
    if (fit.order < 1) throw EInvalidOp();
    const Polynomial line = PowerCoefficients(fit, points);
    constant = Narrow(line[0]);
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

/// The sample covariance; 0 for fewer than three points.
long double Covariance(Points points, Variable a, Variable b) {
    if (points.size() < 3) return 0;
    const long double meanA = Mean(points, a);
    const long double meanB = Mean(points, b);
    long double sum = 0;
    for (const FitPoint& point : points) sum += (a(point) - meanA) * (b(point) - meanB);
    return sum / (points.size() - 1);
}

long double StdDev(Points points, Variable variable) {
    return std::sqrt(Covariance(points, variable, variable));
}

}  // namespace

void TCurveFit::Init() {
    points_.clear();
    splineValid_ = false;
}

void TCurveFit::EnterStatValue(double x, double y) {
    points_.push_back({x, y});
    splineValid_ = false;
}

void TCurveFit::RemoveStatValue(int ix) {
    if (Has(ix)) points_.erase(points_.begin() + (ix - 1));
    splineValid_ = false;
}

void TCurveFit::CalcLinFit(double& k, double& d, double& fitQual) const {
    FitLine(points_, d, k, fitQual);
}

void TCurveFit::CalcReciLinFit(double& k0, double& k1, double& fitQual) const {
    FitLine(Transformed(points_, &FitPoint::y, kReciprocal), k0, k1, fitQual);
}

void TCurveFit::CalcHyperbolFit(double& k0, double& k1, double& fitQual) const {
    FitLine(Transformed(points_, &FitPoint::x, kReciprocal), k0, k1, fitQual);
}

void TCurveFit::CalcLogFit(double& k0, double& k1, double& fitQual) const {
    FitLine(Transformed(points_, &FitPoint::x, kLogarithm), k0, k1, fitQual);
}

void TCurveFit::CalcParabolFit(double& k0, double& k1, double& k2, double& fitQual) const {
    k0 = k1 = k2 = fitQual = 0;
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

    k0 = k1 = fitQual = 0;
    k2 = MaxReal;
    const std::vector<FitPoint> logarithms = Transformed(points_, &FitPoint::y, kLogarithm);
    if (logarithms.size() < 3) return;

    const CentredFit fit = FitCentred(logarithms, 2);
    const long double slope = fit.coefficients[1];
    const long double curvature = fit.coefficients[2];
    fitQual = fit.Quality();
    if (fit.order < 2) {
        // Every coefficient that the points leave open counts as MaxReal; this is that parabola's vertex.
        k1 = fit.order == 1 ? Narrow(fit.centre) : -0.5;
        k2 = -1 / MaxReal;
    } else if (std::abs(curvature) <= kStraight * std::abs(slope)) {
        k2 = -MaxReal;
    } else {
        const long double vertex = -slope / (2 * curvature);
        const long double logHeight = fit.coefficients[0] + slope * vertex / 2;
        if (logHeight > MaxExpArg) throw EOverflow();
        k0 = Narrow(std::exp(logHeight));
        k1 = Narrow(fit.centre + vertex * fit.halfSpan);
        k2 = Narrow(-fit.halfSpan * fit.halfSpan / curvature);
    }
}

bool TCurveFit::CalcPolyFit(std::uint8_t order, std::span<double> coeffs, double& fitQual) const {
    if (order > detail::kMaxPolyOrder || order >= points_.size() || order >= coeffs.size()) return false;
    coeffs = coeffs.first(order + 1);
    const CentredFit fit = FitCentred(points_, order);
    std::copy_n(PowerCoefficients(fit, points_).begin(), coeffs.size(), coeffs.begin());

    const bool determined = fit.order == order && detail::AllFinite(coeffs);
    if (!determined) std::ranges::fill(coeffs, 0);
    fitQual = determined ? fit.Quality() : 0;
    return determined;
}

void TCurveFit::CalcStatistics(int& numData, double& meanX, double& meanY, double& stdevX, double& stdevY,
                               double& meanDiff, double& stdevDiff, double& rxy) const {
    numData = NumPoints();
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
    return spread == 0 ? 0 : Narrow(std::clamp(Covariance(points_, kX, kY) / spread, -1.0L, 1.0L));
}

}  // namespace orv
