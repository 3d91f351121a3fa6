// What the pages of the Cartesian chart have in common.
#pragma once

#include <orv/charts/zezave.h>

#include <vector>

#include "gallery.h"

namespace gallery {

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
