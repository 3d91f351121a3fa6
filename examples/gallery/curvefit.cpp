/*
 * Builds four charts that compare noisy readings of a known function with curves computed from
 * them. `Measure` makes the readings, `AddPoints` marks them in a new chart, and `AddCurve` draws
 * a function over the same stretch of x. Where the caption quotes a result of the fit, the fit has
 * to be calculated before `AddPoints`.
 */
#include <orv/gui/qtconvert.h>
#include <orv/numerics/math2.h>
#include <orv/runtime/format.h>

#include <array>
#include <cmath>
#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr std::uint8_t kDot = 26;

/// `count` noisy readings of `truth`, evenly spaced.
TCurveFit Measure(double first, double last, int count, double noise, double (*truth)(double)) {
    // The fixed seed repeats the same noise at each start, so the charts do not change from run to
    // run.
    std::mt19937 random(7);
    std::normal_distribution error(0.0, noise);
    TCurveFit fit;
    for (int i = 0; i < count; ++i) {
        // Both ends are included, so `count` must be at least 2 or the division is by zero. For 33
        // readings from 490 to 570 the step is 80 / 32 = 2.5.
        const double x = first + (last - first) * i / (count - 1);
        fit.EnterStatValue(x, truth(x) + error(random));
    }
    return fit;
}

TZEzave& AddPoints(Sheet& sheet, const TCurveFit& fit, const std::string& caption) {
    TZEzave& chart = AddChart(sheet, 462, 270, ToQString(caption));
    chart.SetDataColor(kSlate);
    for (int i = 1; i <= fit.NumPoints(); ++i) chart.MarkAt(fit.GetDataX(i), fit.GetDataY(i), kDot);
    chart.AutoRange(8);
    chart.SetLineWidth(2);
    return chart;
}

template <class Function>
void AddCurve(TZEzave& chart, const TCurveFit& fit, TColor color, Function function) {
    chart.SetDataColor(color);
    // Takes the first and the last point as the ends of the curve, which holds because `Measure`
    // enters x in order. Points count from 1.
    DrawCurve(chart, fit.GetDataX(1), fit.GetDataX(fit.NumPoints()), function);
}

std::string Quality(double quality) {
    return "r² = " + FormatFixed(quality, 3);
}

void AddLineAndLogarithm(Sheet& sheet) {
    // The range begins at 0.5 and not at 0, where the logarithm has no finite value.
    const TCurveFit fit = Measure(0.5, 20, 30, 0.3, [](double x) { return 2 + 2.4 * std::log(x); });
    double slope, offset, lineQuality, k0, k1, logQuality;
    fit.CalcLinFit(slope, offset, lineQuality);
    fit.CalcLogFit(k0, k1, logQuality);
    TZEzave& chart = AddPoints(
        sheet, fit, "Line (orange): " + Quality(lineQuality) + "; logarithm: " + Quality(logQuality));
    chart.SetCaption("CalcLinFit and CalcLogFit");
    AddCurve(chart, fit, kOrange, [&](double x) { return slope * x + offset; });
    AddCurve(chart, fit, kBlue, [&](double x) { return k0 + k1 * std::log(x); });
}

void AddBell(Sheet& sheet) {
    const TCurveFit fit =
        Measure(490, 570, 33, 2, [](double x) { return 80 * std::exp(-(x - 532) * (x - 532) / 900); });
    double height, centre, width, quality;
    fit.CalcGaussFit(height, centre, width, quality);
    TZEzave& chart = AddPoints(
        sheet, fit,
        "Height " + FormatFixed(height, 1) + " at " + FormatFixed(centre, 1) + ", " + Quality(quality));
    chart.SetCaption("CalcGaussFit");
    // `width` divides the squared distance directly, so it is not a standard deviation. The
    // readings are made with 900 in its place, which is 2σ² for a σ of about 21.2.
    AddCurve(chart, fit, kGreen,
             [&](double x) { return height * std::exp(-(x - centre) * (x - centre) / width); });
}

void AddPolynomial(Sheet& sheet) {
    const TCurveFit fit =
        Measure(1990, 2025, 36, 0.4, [](double year) { return year / 8 - 240 + 2 * std::sin(year / 5); });
    std::array<double, 5> coeffs{};
    double quality = 0;
    // The order is one less than the number of coefficients: five of them give order 4.
    fit.CalcPolyFit(coeffs.size() - 1, coeffs, quality);
    TZEzave& chart = AddPoints(sheet, fit, "Order 4 over calendar years, " + Quality(quality));
    chart.SetCaption("CalcPolyFit");
    chart.SetDecPlaceX(0);
    AddCurve(chart, fit, kRed, [&](double x) {
        double y = 0;
        // Horner's scheme from the highest power down, with the constant in `coeffs[0]`.
        // Coefficients 1, 2, 3 at x = 2 give 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17, which is
        // 1 + 2 * 2 + 3 * 4.
        for (auto term = coeffs.rbegin(); term != coeffs.rend(); ++term) y = y * x + *term;
        return y;
    });
}

void AddSpline(Sheet& sheet) {
    TCurveFit fit = Measure(0, 10, 9, 0.1, [](double x) { return std::exp(-x / 7) * std::cos(1.3 * x); });
    TZEzave& chart = AddPoints(sheet, fit, "Natural ends (blue), and level ends (orange)");
    chart.SetCaption("CubicSpline");
    // Both passes share one `fit`, so each curve has to be drawn before the end conditions change
    // again. The natural spline comes second and lies on top.
    for (const bool natural : {false, true}) {
        fit.SetNatural1(natural);
        fit.SetNaturalN(natural);
        AddCurve(chart, fit, natural ? kBlue : kOrange, [&](double x) { return fit.CubicSpline(x); });
    }
    // `AddPoints` ranged the axes on the points alone, and a spline can swing beyond them, so the
    // range is taken again with both curves in place.
    chart.AutoRange(8);
}

void Build(Sheet& sheet) {
    AddLineAndLogarithm(sheet);
    AddBell(sheet);
    sheet.NextRow();
    AddPolynomial(sheet);
    AddSpline(sheet);
}

const Page page{"TCurveFit", "Least-squares fits and a cubic spline through noisy points.", Build};

}  // namespace
