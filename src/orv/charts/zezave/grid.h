// The grid under a Cartesian chart's items.
//
// The spacing of each axis (`GridDx`, `GridDy`) says where its lines lie:
//
//     0          at the ticks of the axis
//     above 0    every so many units
//     -1         on a logarithmic axis: at the decades
//     -2         at 1, 2 and 5 times each decade
//     -3         at 1, 2, ... 9 times each decade
//
// On a linear axis the sign of the spacing is ignored.
#pragma once

#include <orv/charts/zezave/scalemap.h>
#include <orv/charts/zezave/types.h>
#include <orv/gui/canvas.h>

#include <span>
#include <vector>

namespace orv::zezave {

/// The most lines, or points, that one grid has.
inline constexpr int kMaxGridElements = 1000;

/// The world positions of an axis's grid lines: ascending, below the greater bound, and at most
/// `kMaxGridElements`. The first may lie just below the range.
std::vector<double> GridPositions(const AxisRange& range, double spacing, std::span<const double> ticks);

/// A grid, ready to be drawn.
struct Grid {
    GridStyleType style = gsNone;
    TColor color = clBlack;
    std::vector<double> positionsX;
    std::vector<double> positionsY;
};

/// Draws a grid on a canvas that has the top left corner of the plot area at `corner`.
void PaintGrid(TCanvas& canvas, TPoint corner, const PlotMap& map, const Grid& grid);

}  // namespace orv::zezave
