/*
 * Draws a simulated spectrum as the sum of three bell curves and a constant background. The peak
 * table feeds everything: DrawData draws each band, their sum and noisy readings, and AddLabels
 * writes a label above each band. Build sets the range first, then draws, places a cross-hair on
 * the curve and reports the mouse position in a label below the chart.
 */
#include <orv/gui/qtconvert.h>
#include <orv/runtime/format.h>

#include <QLabel>

#include <cmath>
#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

struct Peak {
    double centre;
    double height;
    double width;
    TColor color;

    // At one width from the centre the band has fallen to height / e: 0.94 at 532 becomes 0.35 at
    // 559. The call operator lets DrawCurve take a Peak as its function.
    double operator()(double x) const { return height * std::exp(-std::pow((x - centre) / width, 2)); }
};

constexpr Peak kPeaks[] = {{468, 0.52, 22, kGreen}, {532, 0.94, 27, kOrange}, {621, 0.38, 36, kRed}};
constexpr double kFirst = 400;
constexpr double kLast = 720;
constexpr std::uint8_t kOpenCircle = 16;

double Spectrum(double x) {
    double sum = 0.04;
    for (const Peak& peak : kPeaks) sum += peak(x);
    return sum;
}

void DrawData(TZEzave& chart) {
    chart.SetPenStyle(psDot);
    for (const Peak& peak : kPeaks) {
        chart.SetDataColor(peak.color);
        // At 2.6 widths about 0.1 percent of the height is left, so the dotted line ends close to
        // zero.
        DrawCurve(chart, peak.centre - 2.6 * peak.width, peak.centre + 2.6 * peak.width, peak);
    }
    chart.SetPenStyle(psSolid);
    chart.SetDataColor(kBlue);
    chart.SetLineWidth(2);
    DrawCurve(chart, kFirst, kLast, Spectrum);

    std::mt19937 random(3);
    std::normal_distribution noise(0.0, 0.022);
    chart.SetLineWidth(1);
    chart.SetDataColor(kSlate);
    for (double x = kFirst + 2; x < kLast; x += 2) chart.MarkAt(x, Spectrum(x) + noise(random), kOpenCircle);
}

void AddLabels(TZEzave& chart) {
    for (const Peak& peak : kPeaks) {
        const std::string text = FormatFixed(peak.centre, 0) + " nm\nA = " + FormatFixed(peak.height, 2);
        // AddTextLabel returns the index by which GetFTextLabel finds the new label.
        TTextLabel& label =
            chart.GetFTextLabel(chart.AddTextLabel(peak.centre, peak.height + 0.14, peak.color, text, 0));
        label.Font().SetSize(9);
        label.SetColorBorder(peak.color);
        label.SetColorShadow(clSilver);
        label.SetMode(tlShadow);
    }
}

void Build(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 940, 500);
    chart.SetCaption("An absorption spectrum and its three bands");
    chart.SetIdAbscissa("wavelength / nm");
    chart.SetIdOrdinate("A");
    chart.SetMinTickX(8);
    chart.SetRange(kFirst, -0.05, kLast, 1.25);
    DrawData(chart);
    AddLabels(chart);
    chart.CrossHairSetup(1, kSlate, zezave::chBoth, psDash, 1);
    chart.CrossHairSetPos(1, 560, Spectrum(560));

    sheet.NextRow();
    auto& status = sheet.Add<QLabel>();
    status.setText("Move the mouse over the chart.");
    status.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    chart.OnMouseMoveInChart = [&status](TObject&, bool inChart, TShiftState, double x, double y) {
        // Outside the chart the last reading stays.
        if (inChart) status.setText(ToQString(FormatFixed(x, 1) + " nm,  A = " + FormatFixed(y, 3)));
    };
    // Comes after SetRange, because the tools note the range to go back to when they are made.
    AddChartTools(sheet, {&chart});
}

const Page page{
    "TZEzave",
    "Lines, marks, a grid, text labels and a cross-hair. Drag to zoom, or choose another mouse action.",
    Build};

}  // namespace
