// The cubic spline of TCurveFit.
#include <orv/numerics/math2/curvefit.h>
#include <orv/numerics/vector/arithmetic.h>

#include <algorithm>
#include <functional>

namespace orv {
namespace {

// Knots closer than this count as coinciding, which keeps the interval widths that are divided by
// away from 0.
constexpr double kNarrowestInterval = 1e-100;

// One equation for the second derivatives at a knot and at its two neighbours.
struct KnotEquation {
    // The defaults read "own second derivative = 0", which is the condition at a natural end.
    long double before = 0;
    long double own = 1;
    long double after = 0;
    long double value = 0;
};

}  // namespace

void TCurveFit::SetNatural1(bool natural) {
    // The end conditions enter the equations, so a change makes the next CubicSpline solve them
    // again.
    first_.natural = natural;
    splineValid_ = false;
}

void TCurveFit::SetNaturalN(bool natural) {
    last_.natural = natural;
    splineValid_ = false;
}

void TCurveFit::SetY1Dash(double slope) {
    first_.slope = slope;
    splineValid_ = false;
}

void TCurveFit::SetYNDash(double slope) {
    last_.slope = slope;
    splineValid_ = false;
}

void TCurveFit::ExchangeDuringSort(TObject&, std::uint8_t, int index1, int index2, int, int) {
    // Repeats each exchange of the sort on the y values, so that they stay with their x. The sort
    // counts from 1, the vector from 0.
    std::swap(splineY_[index1 - 1], splineY_[index2 - 1]);
}

void TCurveFit::PrepareSpline() {
    TVector knots(NumPoints());
    splineY_.resize(points_.size());
    std::ranges::transform(points_, knots.MutableElements().begin(), &detail::FitPoint::x);
    std::ranges::transform(points_, splineY_.begin(), &detail::FitPoint::y);
    knots.OnSortExchange = [this](auto&&... exchange) { ExchangeDuringSort(exchange...); };
    knots.SortElems(true, 1, NumPoints());
    splineX_.assign(knots.Elements().begin(), knots.Elements().end());

    // Negated so that a NaN difference also counts as coinciding.
    const auto coincide = [](double left, double right) { return !(right - left >= kNarrowestInterval); };
    // Left empty, this tells CubicSpline that there is no curve. The state still becomes valid
    // below, so later calls throw without sorting again.
    splineD2_.clear();
    if (NumPoints() > 1 && std::ranges::adjacent_find(splineX_, coincide) == splineX_.end()) {
        SolveSplineCurvatures();
    }
    splineValid_ = true;
}

// The slopes of neighbouring cubics agree at every inner knot. That system is tridiagonal and diagonally
// dominant, so it is solved by elimination without pivoting.
void TCurveFit::SolveSplineCurvatures() {
    const int last = NumPoints() - 1;
    const auto width = [&](int i) { return static_cast<long double>(splineX_[i + 1]) - splineX_[i]; };
    const auto chord = [&](int i) {
        return (static_cast<long double>(splineY_[i + 1]) - splineY_[i]) / width(i);
    };
    const auto equationAt = [&](int i) -> KnotEquation {
        if ((i == 0 && first_.natural) || (i == last && last_.natural)) return {};
        const long double left = i > 0 ? width(i - 1) : 0;
        const long double right = i < last ? width(i) : 0;
        // At an end that is not natural, the prescribed slope takes the place of the missing
        // chord.
        const long double bend = (i < last ? chord(i) : last_.slope) - (i > 0 ? chord(i - 1) : first_.slope);
        return {.before = left, .own = 2 * (left + right), .after = right, .value = 6 * bend};
    };

    std::vector<long double> coupling(last + 1);
    splineD2_.resize(last + 1);
    // For the points (0, 0), (1, 1), (2, 0) with natural ends, the middle equation has own = 4 and
    // value = 6 * (-1 - 1) = -12, which gives the second derivatives 0, -3, 0.
    for (int i = 0; i <= last; ++i) {
        KnotEquation equation = equationAt(i);
        if (i > 0) {
            equation.own -= equation.before * coupling[i - 1];
            equation.value -= equation.before * splineD2_[i - 1];
        }
        coupling[i] = equation.after / equation.own;
        // Holds the reduced right-hand side until the backward pass below turns it into the second
        // derivative.
        splineD2_[i] = equation.value / equation.own;
    }
    for (int i = last - 1; i >= 0; --i) splineD2_[i] -= coupling[i] * splineD2_[i + 1];
}

double TCurveFit::CubicSpline(double x) {
    if (!splineValid_) PrepareSpline();
    if (splineD2_.empty()) throw EORVMath2Error("CubicSpline: the tabulated values are not distinct");

    // Only inner knots are searched, so an x outside the table is extrapolated with the outermost
    // cubic, and two knots always give the one interval.
    const auto right = std::upper_bound(splineX_.begin() + 1, splineX_.end() - 1, x) - splineX_.begin();
    const auto left = right - 1;
    const long double width = static_cast<long double>(splineX_[right]) - splineX_[left];
    const long double b = (static_cast<long double>(x) - splineX_[left]) / width;
    const long double a = 1 - b;
    // Zero at both knots, where a and b are 0 or 1, so the curve meets the points. Halfway between
    // (0, 0) and (1, 1) above it is -0.375 * -3 = 1.125, and the result is 0.5 + 1.125 / 6 =
    // 0.6875.
    const long double bulge = (a * a * a - a) * splineD2_[left] + (b * b * b - b) * splineD2_[right];
    return detail::Narrow(a * splineY_[left] + b * splineY_[right] + bulge * width * width / 6);
}

}  // namespace orv
