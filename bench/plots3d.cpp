/*
 * Times filling and painting a surface plot, and painting a cloud of circles in three dimensions.
 * The paint cases load their data beforehand and turn the view by one step per run, so each run
 * shows a new angle.
 */
#include <orv/charts/plot3d.h>
#include <orv/charts/rot3d.h>

#include <cmath>

#include "harness.h"

namespace orv::bench {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;

void FillWindow(TCustomPlot3D& plot) {
    plot.SetBounds(0, 0, kWidth, kHeight);
    plot.SetCentX(kWidth / 2);
    plot.SetCentY(kHeight / 2);
}

void FillWithWaves(TMatrix& grid, int side) {
    grid.Resize(side, side);
    for (int row = 1; row <= side; ++row) {
        for (int column = 1; column <= side; ++column) {
            // The factors are radians over the full side, so every grid size samples the same
            // surface, about 1.9 waves across and 1.4 down, within -1 to 1. They are doubles
            // because column / side in integers would be 0 up to the last column.
            grid.SetVal(column, row, std::sin(12.0 * column / side) * std::cos(9.0 * row / side));
        }
    }
}

double FillTime(int side) {
    TPlot3D plot;
    FillWindow(plot);
    // Shrinks the grid to one cell first, so that each run includes the growth to full size.
    return BestTime([&] { plot.GridMat().Resize(1, 1); }, [&] { FillWithWaves(plot.GridMat(), side); });
}

const Case fillSmall("surface_fill_100x100", [] { return FillTime(100); });
// 316 x 316 is 99,856 cells, about ten times the small grid, so the two times show how the cost
// scales.
const Case fillLarge("surface_fill_316x316", [] { return FillTime(316); });

// Setting an angle paints once.
const Case surface("surface_paint_200x200", [] {
    TPlot3D plot;
    FillWindow(plot);
    FillWithWaves(plot.GridMat(), 200);
    plot.SetColorScaleLow(-1);
    plot.SetColorScaleHigh(1);
    return BestTime([&] { plot.SetViewAngleZ(plot.ViewAngleZ() + 1); });
});

const Case circles("rot3d_circles_100k", [] {
    constexpr std::size_t kCount = 100'000;
    constexpr std::uint8_t kCircle = 16;
    const std::vector<double> noise = Noise(3 * kCount);
    TRot3D plot;
    FillWindow(plot);
    plot.SetMagnification(2);
    plot.SetDataColor(clBlue);
    for (std::size_t i = 0; i < noise.size(); i += 3)
        plot.MarkAt(noise[i], noise[i + 1], noise[i + 2], kCircle);
    plot.MakeVisible();
    return BestTime([&] { plot.SetViewAngleX(plot.ViewAngleX() + 1); });
});

}  // namespace
}  // namespace orv::bench
