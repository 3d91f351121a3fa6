/*
 * Builds two pages of charts whose axes are not plainly linear: one with logarithmic axes, one
 * with dates and times. Each Add function sets up one chart, draws a computed curve into it and
 * returns it, so that the two Build functions can hand the charts to AddChartTools. The curves are
 * formulas, some with noise from engines with fixed seeds.
 */
#include <orv/runtime/datetime.h>

#include <cmath>
#include <numbers>
#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

TZEzave& AddResonance(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 465, 480, "Both axes logarithmic; GridDx = -3, GridDy = -1");
    chart.SetCaption("Second-order low-pass filters");
    chart.SetIdAbscissa("frequency / Hz");
    chart.SetIdOrdinate("gain");
    // Both lower limits are above 0, as a logarithm needs.
    chart.SetRange(10, 0.001, 10000, 20);
    chart.SetLogScaleX(true);
    chart.SetLogScaleY(true);
    chart.SetMinTickX(3);
    chart.SetGridDx(-3);
    chart.SetGridDy(-1);
    chart.SetLineWidth(2);
    for (const auto& [quality, color] :
         {std::pair{10.0, kRed}, {2.5, kOrange}, {0.7, kGreen}, {0.2, kBlue}}) {
        chart.SetDataColor(color);
        chart.MoveTo(10, 1);
        // A constant factor spaces the points evenly on the logarithmic axis, about 694 of them
        // from 10 to 10000. The limit of 11000 carries the line past the right edge.
        for (double f = 10; f < 11000; f *= 1.01) {
            const double u = f / 300;
            // At 300 Hz u is 1 and the gain equals the quality, so the highest peak reaches 10,
            // below the upper limit of 20.
            chart.DrawTo(f, 1 / std::hypot(1 - u * u, u / quality));
        }
    }
    return chart;
}

TZEzave& AddDecay(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 465, 480, "A logarithmic Y axis on both sides, with ticks at 2 and 5");
    chart.SetCaption("Decay of two nuclides");
    chart.SetIdAbscissa("time / min");
    chart.SetRRim(56);
    chart.SetYAxisPos(yapBoth);
    chart.SetRange(0, 8, 60, 12000);
    chart.SetLogScaleY(true);
    const auto rate = [](double t) { return 9000 * std::exp(-t / 2.5) + 700 * std::exp(-t / 17); };
    chart.SetDataColor(kOrange);
    DrawCurve(chart, 0, 60, rate);
    std::mt19937 random(5);
    chart.SetDataColor(kBlue);
    for (double t = 1; t < 60; t += 1.5) {
        // The mean changes with t, so each point needs a distribution of its own.
        const double counts = std::poisson_distribution(rate(t))(random);
        // The bar spans one square root each way: 100 counts give 90 to 110. With a mean of about
        // 21 at the last point, the lower end normally stays well above 0, which the logarithmic
        // axis requires.
        chart.Line(t, counts - std::sqrt(counts), t, counts + std::sqrt(counts));
        chart.MarkAt(t, counts, 26);
    }
    return chart;
}

TZEzave& AddTemperatures(Sheet& sheet) {
    TZEzave& chart =
        AddChart(sheet, 940, 270, "ftDateTime: zoom in, and months become days, hours and minutes", 2);
    const TDateTime first = EncodeDate(2024, 1, 1);
    const TDateTime last = EncodeDate(2025, 1, 1);
    chart.SetCaption("Air temperature, every hour of a year");
    chart.SetRRim(44);
    chart.SetXLabelType(ftDateTime);
    chart.SetScaleInscriptY("& °C");
    chart.SetRange(first, -15, last, 35);
    std::mt19937 random(11);
    std::normal_distribution gust(0.0, 0.4);
    double weather = 0;
    chart.SetDataColor(kBlue);
    chart.MoveTo(first, 0);
    // The unit is a day, and 2024 has 366 of them, which is also the period of the yearly cosine
    // below.
    for (double day = 0; day < last - first; day += 1.0 / 24) {
        // Each hour keeps 99 percent of the deviation and adds a gust, so the weather drifts
        // slowly but is drawn back to 0.
        weather = 0.99 * weather + gust(random);
        // The yearly term is lowest on day 20, the daily one at 0.1 day, or 2:24 at night.
        chart.DrawTo(first + day, 10 - 11 * std::cos(kTurn * (day - 20) / 366) -
                                      3 * std::cos(kTurn * (day - 0.1)) + weather);
    }
    return chart;
}

TZEzave& AddTide(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 465, 240, "Times of day, with the date once a day");
    const TDateTime first = EncodeDate(2024, 6, 21);
    chart.SetCaption("Tide");
    chart.SetRRim(40);
    chart.SetXLabelType(ftDateTime);
    chart.SetMinTickX(3);
    chart.SetIdOrdinate("m");
    chart.SetRange(first, 0, first + 1.5, 5);
    chart.SetDataColor(kGreen);
    chart.SetLineWidth(2);
    DrawCurve(chart, first, first + 1.5, [first](double t) {
        // A period of 0.5175 days is 12.42 hours, that of the main lunar tide. Both waves together
        // stay between 0.5 and 4.5, inside the range.
        return 2.5 + 1.6 * std::sin(kTurn * (t - first) / 0.5175) + 0.4 * std::sin(kTurn * (t - first));
    });
    return chart;
}

TZEzave& AddOven(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 465, 240, "ftTime: seconds as elapsed time");
    chart.SetCaption("An oven settles");
    chart.SetRRim(40);
    chart.SetXLabelType(ftTime);
    chart.SetMinTickX(3);
    chart.SetShortTicksX(true);
    chart.SetIdOrdinate("°C");
    chart.SetRange(0, 0, 5400, 250);
    chart.SetDataColor(kRed);
    chart.SetLineWidth(2);
    // Starts at 180 - 160 = 20 and overshoots: near t = 942 the cosine is -1 and the curve reads
    // about 229, below the limit of 250.
    DrawCurve(chart, 0, 5400, [](double t) { return 180 - 160 * std::exp(-t / 800) * std::cos(t / 300); });
    return chart;
}

void BuildLogarithmic(Sheet& sheet) {
    // A braced list is evaluated from left to right, and before the call. The resonance chart thus
    // comes first on the sheet, and it is the one that the output buttons serve.
    AddChartTools(sheet, {&AddResonance(sheet), &AddDecay(sheet)}, 2);
}

void BuildDates(Sheet& sheet) {
    // Made ahead of the list, since NextRow has to come between this chart and the other two.
    TZEzave& year = AddTemperatures(sheet);
    sheet.NextRow();
    AddChartTools(sheet, {&year, &AddTide(sheet), &AddOven(sheet)}, 2);
}

const Page logarithmic{"TZEzave-logarithmic", "Logarithmic axes and their grids.", BuildLogarithmic};
const Page dates{"TZEzave-dates", "Axes of dates and times choose their steps by the range.", BuildDates};

}  // namespace
