// What the pages of the Cartesian chart have in common.
#pragma once

#include <orv/charts/zezave.h>

#include <vector>

#include "gallery.h"

namespace gallery {

inline constexpr orv::TColor kBlue = orv::PackRGB(31, 100, 180);
inline constexpr orv::TColor kOrange = orv::PackRGB(225, 110, 20);
inline constexpr orv::TColor kGreen = orv::PackRGB(30, 135, 85);
inline constexpr orv::TColor kRed = orv::PackRGB(200, 40, 55);
inline constexpr orv::TColor kSlate = orv::PackRGB(70, 80, 95);

/// Adds a chart with a light grid and room for its captions.
orv::TZEzave& AddChart(Sheet& sheet, int width, int height, const QString& caption = {}, int columns = 1);

/// Adds a row that chooses the mouse action of the charts, and zooms, exports and prints the first.
void AddChartTools(Sheet& sheet, const std::vector<orv::TZEzave*>& charts, int columns = 1);

/// Records `function` between two abscissas as a line.
template <class Function>
void DrawCurve(orv::TZEzave& chart, double from, double to, Function function) {
    constexpr int kSegments = 600;
    chart.MoveTo(from, function(from));
    for (int i = 1; i <= kSegments; ++i) {
        const double x = from + (to - from) * i / kSegments;
        chart.DrawTo(x, function(x));
    }
}

}  // namespace gallery
