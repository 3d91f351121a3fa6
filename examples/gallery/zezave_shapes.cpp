/*
 * Shows what can be drawn besides curves: bars with texts, a field of arrows around a disc, and
 * the table of marks with four frame styles. Each Add function builds one chart in the units of
 * its own axes and returns it. Build places the first two side by side and the third below them,
 * then adds one row of tools for all three.
 */
#include <orv/charts/common/marks.h>

#include <cmath>
#include <string>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

TZEzave& AddBars(Sheet& sheet) {
    constexpr double kYields[] = {42, 58, 81, 67, 49, 73};
    TZEzave& chart = AddChart(sheet, 465, 330, "Bar3D, Rectangle and Text over an ftUserText axis");
    chart.SetCaption("Yield by catalyst");
    chart.SetXLabelType(ftUserText);
    // Six names for the six yields; the bars stand at x = 1 to 6, so both lists must keep the same
    // length and order.
    chart.SetUserTickTextX("Ni|Cu|Pd|Pt|Ru|Rh");
    chart.SetGridStyle(gsHorizLines);
    chart.SetScaleInscriptY("& %");
    chart.SetRange(0.4, 0, 6.7, 100);
    chart.SetDataColor(PackRGB(255, 236, 205));
    chart.SetFillColor(chart.DataColor());
    // Recorded ahead of the bars, so that the band from 62 to 78 lies behind them.
    chart.Rectangle(0.4, 62, 6.7, 78);
    chart.SetDataColor(kSlate);
    double x = 1;
    for (const double yield : kYields) {
        // Of these yields only 81 passes the limit and gets the orange fill.
        chart.SetFillColor(yield > 80 ? PackRGB(245, 160, 80) : PackRGB(130, 175, 225));
        chart.Bar3D(x - 0.27, 0, x + 0.27, yield, 10, 45);
        chart.Text(x + 0.06, yield + 7, 9, std::to_string(static_cast<int>(yield)));
        ++x;
    }
    return chart;
}

TZEzave& AddFlow(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 465, 330, "Arrow and Ellipse on an isometric chart");
    chart.SetCaption("Flow around a cylinder");
    chart.SetGridStyle(gsNone);
    chart.SetIsometric(true);
    chart.SetRange(-3.3, -2.2, 3.3, 2.2);
    chart.SetDataColor(kSlate);
    chart.SetFillColor(PackRGB(215, 222, 232));
    chart.Ellipse(0, 0, 1, 1);
    for (double x = -3; x <= 3; x += 0.5) {
        for (double y = -1.8; y < 2; y += 0.4) {
            const double r2 = x * x + y * y;
            // Leaves out the disc of radius 1 and a narrow ring around it, up to a radius of 1.14.
            // It also keeps the divisions below away from r2 = 0.
            if (r2 < 1.3) continue;
            // Ideal flow past a cylinder of radius 1 with speed 1 far away. At x = 0, y = 1.4 it
            // gives u = 1 + 1 / 1.96 = 1.51 and v = 0, fast enough for red.
            const double u = 1 - (x * x - y * y) / (r2 * r2);
            const double v = -2 * x * y / (r2 * r2);
            chart.SetDataColor(std::hypot(u, v) > 1.15 ? kRed : kBlue);
            chart.SetFillColor(chart.DataColor());
            // The arrow is centred on its grid point, and its length is 0.28 times the speed.
            chart.Arrow(x - 0.14 * u, y - 0.14 * v, x + 0.14 * u, y + 0.14 * v, 6);
        }
    }
    return chart;
}

TZEzave& AddMarks(Sheet& sheet) {
    constexpr int kPerRow = 24;
    TZEzave& chart = AddChart(sheet, 940, 170,
                              "The 48 marks and the four styles of RectFrame, in a chart with a shadow", 2);
    chart.SetXLabelType(ftNoScales);
    chart.SetYLabelType(ftNoScales);
    chart.SetGridStyle(gsNone);
    // The four setters share one signature, so a list of member pointers can give every rim the
    // same width.
    for (const auto setRim : {&TZEzave::SetLRim, &TZEzave::SetRRim, &TZEzave::SetTRim, &TZEzave::SetBRim}) {
        (chart.*setRim)(8);
    }
    chart.SetShadowWidth(6);
    chart.SetRange(-0.8, 0, kPerRow + 3.4, 4);
    for (int mark = 0; mark < kFirstCharacterMark; ++mark) {
        // Marks 0 to 23 fill the upper row and the rest the lower one: mark 30 stands at x = 6, y
        // = 1.4.
        const double y = mark < kPerRow ? 3.2 : 1.4;
        chart.SetDataColor(kBlue);
        chart.MarkAt(mark % kPerRow, y, mark);
        chart.SetDataColor(kSlate);
        chart.Text(mark % kPerRow, y - 0.6, 8, std::to_string(mark));
    }
    chart.SetFillColor(PackRGB(215, 222, 232));
    double y = 3.75;
    for (const auto& [style, name] : {std::pair{rbLowered, "lowered"},
                                      {rbRaised, "raised"},
                                      {rbEmbossed, "embossed"},
                                      {rbEngraved, "engraved"}}) {
        chart.RectFrame(kPerRow + 0.2, y, kPerRow + 3, y - 0.7, style, kSlate, PackRGB(245, 248, 252));
        chart.Text(kPerRow + 1.6, y - 0.35, 8, name);
        // The tops lie at 3.75, 2.82, 1.89 and 0.96, so the last frame ends at 0.26, just above
        // the lower edge.
        y -= 0.93;
    }
    return chart;
}

void Build(Sheet& sheet) {
    TZEzave& bars = AddBars(sheet);
    TZEzave& flow = AddFlow(sheet);
    sheet.NextRow();
    // AddMarks runs while the list is built, thus after NextRow and before the tools open their
    // own row.
    AddChartTools(sheet, {&bars, &flow, &AddMarks(sheet)}, 2);
}

const Page page{"TZEzave-shapes",
                "Bars, arrows, ellipses, frames, texts and marks, all in the units of the data.", Build};

}  // namespace
