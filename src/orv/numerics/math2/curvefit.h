// Least-squares fits, statistics and a cubic spline for points that are entered one at a time.
//
// Every result is worked out from the stored points, centred and scaled, so time stamps and calendar years
// are fitted as accurately as numbers near 1. A call takes time in proportion to the number of points.
//
// Each fit reports `fitQual`, the coefficient of determination (r squared) in the variable in which the
// model is linear: y, 1/y or ln y. It is 1 when that variable is constant. A point that lacks the
// reciprocal or the logarithm which a model needs is left out of that fit.
//
//     orv::TCurveFit fit;
//     for (const auto& [time, level] : readings) fit.EnterStatValue(time, level);
//     double slope, offset, quality;
//     fit.CalcLinFit(slope, offset, quality);
#pragma once

#include <orv/numerics/math2/error.h>
#include <orv/numerics/math2/polyfit.h>
#include <orv/numerics/vector.h>

#include <cstdint>
#include <span>
#include <vector>

namespace orv {

/// A list of (x, y) points and the curves that describe them.
class TCurveFit : public TObject {
public:
    /// Forgets all points. The end conditions of the spline stay.
    void Init();

    /// Adds a point.
    void EnterStatValue(double x, double y);

    /// Removes point `ix`, counted from 1 in the order of entry, if there is one.
    void RemoveStatValue(int ix);

    /// The number of points.
    int NumPoints() const { return static_cast<int>(points_.size()); }

    /// The coordinates of point `ix`; 0 when there is none.
    double GetDataX(int ix) const { return Has(ix) ? points_[ix - 1].x : 0; }
    double GetDataY(int ix) const { return Has(ix) ? points_[ix - 1].y : 0; }

    // The next four fits give zeros for fewer than two points, and raise EInvalidOp when all x are equal.

    /// y = k x + d. The slope comes first here, unlike in the other fits.
    void CalcLinFit(double& k, double& d, double& fitQual) const;

    /// 1/y = k0 + k1 x.
    void CalcReciLinFit(double& k0, double& k1, double& fitQual) const;

    /// y = k0 + k1/x.
    void CalcHyperbolFit(double& k0, double& k1, double& fitQual) const;

    /// y = k0 + k1 ln x.
    void CalcLogFit(double& k0, double& k1, double& fitQual) const;

    /// y = k0 + k1 x + k2 x². Zeros for fewer than three points; a line or a constant when there are only
    /// two distinct x values or one.
    void CalcParabolFit(double& k0, double& k1, double& k2, double& fitQual) const;

    /// y = k0 exp(-(x - k1)² / k2), from a parabola through ln y. Without a bell to be found, k0 is 0 and k2
    /// tells why: MaxReal for fewer than three points, -1/MaxReal for fewer than three distinct x values,
    /// -MaxReal when ln y is a straight line.
    void CalcGaussFit(double& k0, double& k1, double& k2, double& fitQual) const;

    /// y = coeffs[0] + coeffs[1] x + ... up to the power `order`. False, with nothing written, for an order
    /// above 8 or without order + 1 points and as many places in `coeffs`. False, with zeros, when the
    /// points do not determine the polynomial.
    ///
    /// Far from the origin the terms of a high order cancel when they are added up, however right each
    /// coefficient is. To evaluate such a curve, enter x as the distance from a point among the data.
    bool CalcPolyFit(std::uint8_t order, std::span<double> coeffs, double& fitQual) const;

    /// All the statistics below in one call; without points they are 0.
    void CalcStatistics(int& numData, double& meanX, double& meanY, double& stdevX, double& stdevY,
                        double& meanDiff, double& stdevDiff, double& rxy) const;

    /// The means of x, of y and of x - y. Raise EInvalidOp when there are no points.
    double GetMeanX() const;
    double GetMeanY() const;
    double GetMeanDiff() const;

    /// The sample standard deviations of x, of y and of x - y; 0 for fewer than three points.
    double GetStdDevX() const;
    double GetStdDevY() const;
    double GetStdDevDiff() const;

    /// Pearson's correlation; 0 for fewer than three points and when x or y is constant.
    double GetRxy() const;

    /// Whether the spline is free of curvature at its first knot, as it is at the start.
    bool Natural1() const { return first_.natural; }
    void SetNatural1(bool natural);

    /// The same for the last knot.
    bool NaturalN() const { return last_.natural; }
    void SetNaturalN(bool natural);

    /// The slope at the first knot unless that end is natural; at first 0.
    double Y1Dash() const { return first_.slope; }
    void SetY1Dash(double slope);

    /// The same for the last knot.
    double YNDash() const { return last_.slope; }
    void SetYNDash(double slope);

    /// The cubic spline through the points, in whatever order they were entered; beyond them the outermost
    /// cubics go on. Raises EORVMath2Error for a single point and when two points have the same x, and
    /// EORVVectorError when there are none.
    double CubicSpline(double x);

    /// Works out the spline ahead of time; CubicSpline does so when it has to.
    void PrepareSpline();

    /// Whether the spline has been worked out for the present points and end conditions.
    bool SplineValid() const { return splineValid_; }

private:
    struct SplineEnd {
        bool natural = true;
        double slope = 0;
    };

    bool Has(int ix) const { return ix >= 1 && ix <= NumPoints(); }

    /// Keeps the y values with their x values while the knots are sorted.
    void ExchangeDuringSort(TObject& sender, std::uint8_t exchgWhat, int index1, int index2, int first,
                            int last);
    void SolveSplineCurvatures();

    std::vector<detail::FitPoint> points_;

    SplineEnd first_;
    SplineEnd last_;
    std::vector<double> splineX_;
    std::vector<double> splineY_;
    std::vector<long double> splineD2_;  ///< Second derivatives; empty when the knots are not distinct.
    bool splineValid_ = false;
};

}  // namespace orv
