/*
 * Shows one long simulated record in two charts: a detail to pan, and an overview of the whole.
 * Only the detail is drawn into; the overview takes its data from there. Whenever the detail
 * renders its scales, two vertical cross-hairs in the overview move to the limits of the visible
 * range.
 */
#include <cmath>
#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr int kSamples = 1'000'000;
constexpr double kDuration = 100;

// Ground noise, and two tremors that ring out.
void DrawSeismogram(TZEzave& chart) {
    std::mt19937 random(2);
    std::normal_distribution<double> push;
    double position = 0;
    double speed = 0;
    chart.SetDataColor(kBlue);
    chart.MoveTo(0, 0);
    for (int i = 1; i < kSamples; ++i) {
        const double t = kDuration * i / kSamples;
        const auto tremor = [t](double start) { return t < start ? 0 : std::exp((start - t) / 7); };
        // A damped spring pushed at random: -2e-5 pulls back to 0 and -1e-3 brakes. The push
        // factor is 0.3 at rest and jumps to about 7.4 at t = 47, then fades with a time constant
        // of 7.
        speed +=
            1e-5 * push(random) * (0.3 + 3 * tremor(24) + 7 * tremor(47)) - 2e-5 * position - 1e-3 * speed;
        position += speed;
        chart.DrawTo(t, position);
    }
}

void Build(Sheet& sheet) {
    TZEzave& detail = AddChart(sheet, 940, 330, "Pan or zoom here");
    sheet.NextRow();
    TZEzave& overview =
        AddChart(sheet, 940, 170, "The same million items; its cross-hairs follow the view above");
    detail.SetCaption("A seismogram");
    detail.SetIdOrdinate("mm");
    detail.SetMouseAction(zezave::maPanHoriz);
    detail.SetRange(45, -1.3, 53, 1.3);
    overview.SetTRim(8);
    overview.SetMinTickY(2);
    overview.SetIdAbscissa("time / s");
    overview.SetMouseAction(zezave::maNone);
    overview.SetRange(0, -1.3, kDuration, 1.3);
    overview.SetUseDataOf(&detail);
    DrawSeismogram(detail);

    for (const int index : {1, 2}) overview.CrossHairSetup(index, kOrange, zezave::chVert, psSolid, 2);
    // Set before the calls of Paint and ShowGraf below, so that the cross-hairs can follow from
    // the first rendering on.
    detail.OnScalesRendered = [&detail, &overview](TObject&, TCanvas&, int, int) {
        overview.SetCHPosX(1, static_cast<double>(detail.RangeLoX()));
        overview.SetCHPosX(2, static_cast<double>(detail.RangeHiX()));
    };
    detail.Paint();
    detail.ShowGraf();
    AddChartTools(sheet, {&detail});
}

const Page page{"TZEzave-sharing", "Two charts show one display list, each with its own ranges.", Build};

}  // namespace
