/*
 * Projects a grid of heights once into nodes with pixel and depth, then draws and searches those
 * nodes. The constructor also settles the order in which rows and columns run from far to near.
 * Draw relies on that order to let near cells cover far ones, while Pick compares the stored
 * depths. ZExtentOf uses the same height scale to tell how far the heights reach beyond the cube.
 */
#include <orv/charts/plot3d/surface.h>

#include <algorithm>
#include <cmath>

namespace orv::plot3d {
namespace {

constexpr double kDepthStepsPerUnit = 0.01;

// Takes heights to the z of the cube, stretched. Extended precision holds the span of any two doubles, and
// the stretch is applied before the limit, so that heights far beyond the range come back when a small
// stretch brings them in.
class HeightScale {
public:
    HeightScale(double floor, double ceiling, double stretch = 1)
        : floor_(floor),
          unitsPerHeight_(kCubeEdge / (static_cast<long double>(ceiling) - floor)),
          stretch_(stretch) {}

    // Whether the range is finite and not empty.
    bool IsUsable() const { return std::isnormal(unitsPerHeight_); }

    // For a range of 0 to 10, height 5 gives 0 and height 10 gives 150, or 75 with a stretch of
    // 0.5.
    long double Unlimited(double height) const {
        return ((height - floor_) * unitsPerHeight_ - kCubeEdge / 2) * stretch_;
    }

    double CalcIntZ(double height) const {
        // Beyond every picture, yet small enough to be multiplied further.
        constexpr long double kFarAway = 1e100;
        return static_cast<double>(std::clamp(Unlimited(height), -kFarAway, kFarAway));
    }

private:
    long double floor_;
    long double unitsPerHeight_;
    long double stretch_;
};

}  // namespace

// The extent starts as the cube's own, so it is never smaller than that. With a range of 0 to 10,
// a height of 20 widens it to -150..450.
std::pair<long double, long double> ZExtentOf(const TMatrix& grid, double floor, double ceiling) {
    std::pair<long double, long double> extent{-kCubeEdge / 2, kCubeEdge / 2};
    const HeightScale heights(floor, ceiling);
    if (!heights.IsUsable()) return extent;
    for (const double height : grid.Cells()) {
        if (!std::isfinite(height)) continue;
        extent.first = std::min(extent.first, heights.Unlimited(height));
        extent.second = std::max(extent.second, heights.Unlimited(height));
    }
    return extent;
}

Surface::Surface(const TMatrix& grid, double floor, double ceiling, const Projection& stretched) {
    const View& view = stretched.Seen();
    const HeightScale heights(floor, ceiling, view.stretch[2]);
    if (grid.NrOfColumns() < 2 || grid.NrOfRows() < 2 || !heights.IsUsable()) return;
    columns_ = grid.NrOfColumns();
    rows_ = grid.NrOfRows();
    View upright = view;
    // The height scale has already applied the z stretch, and the projection must not apply it
    // again.
    upright.stretch[2] = 1;
    const Projection projection(upright, stretched.Centre());

    // Standing on its head or mirrored by a negative stretch, the plot shows its other side.
    const bool overturned = view.tilt > 180;
    // Columns are drawn in ascending order when x grows towards the viewer, rows likewise for y.
    // At tilt 60 and turn 15 both ascend. Each of the two reversals flips the order, and together
    // they cancel out.
    columnsUp_ = (view.turn <= 180) ^ overturned ^ (view.stretch[0] < 0);
    rowsUp_ = (view.turn < 90 || view.turn > 270) ^ overturned ^ (view.stretch[1] < 0);

    const double columnSpacing = kCubeEdge / (columns_ - 1);
    const double rowSpacing = kCubeEdge / (rows_ - 1);
    nodes_.reserve(grid.Cells().size());
    for (int row = 1; row <= rows_; ++row) {
        // Indices are centred about 0: four columns run from -1.5 to 1.5, and their spacing of 100
        // units takes them to -150..150.
        const double y = row - (rows_ + 1.0) / 2;
        double x = (1.0 - columns_) / 2;
        for (const double height : grid.Row(row)) {
            // A node without a finite height still takes its place, since nodes_ follows the grid
            // row by row; z = 0 keeps NaN and infinity out of the projection.
            const bool shown = std::isfinite(height);
            const double z = shown ? heights.CalcIntZ(height) : 0;
            const int depth = RoundWithin(projection.Depth({x, y, z}) * kDepthStepsPerUnit, kFarPixelLimit);
            nodes_.push_back(
                {height, projection.ToScreen({x * columnSpacing, y * rowSpacing, z}), depth, shown});
            ++x;
        }
    }
}

TCanvas& Surface::Draw(TCanvas& canvas, const SurfaceStyle& style, const CellHook& hook) const {
    canvas.Brush().SetColor(style.colors.highColor);
    canvas.Pen().SetColor(style.meshColor);
    TCanvas* target = &canvas;
    for (int i = 1; i < rows_; ++i) {
        for (int j = 1; j < columns_; ++j) {
            // A cell is named by its lower column and row, so four columns give cells 1 to 3, or 3
            // to 1 when reversed.
            DrawCell(target, {columnsUp_ ? j : columns_ - j, rowsUp_ ? i : rows_ - i}, style, hook);
        }
    }
    return *target;
}

void Surface::DrawCell(TCanvas*& canvas, GridIndex cell, const SurfaceStyle& style,
                       const CellHook& hook) const {
    const Node& a = At(cell.column, cell.row);
    const Node& b = At(cell.column + 1, cell.row);
    const Node& c = At(cell.column + 1, cell.row + 1);
    const Node& d = At(cell.column, cell.row + 1);
    // One node without a height leaves out every cell that touches it, up to four.
    if (!(a.shown && b.shown && c.shown && d.shown)) return;

    // Each height is divided before adding, so that the sum of four large ones cannot overflow.
    const double height = style.byMean ? a.height / 4 + b.height / 4 + c.height / 4 + d.height / 4
                                       : std::max({a.height, b.height, c.height, d.height});
    TColor color = style.colors.ColorOf(height);
    const TQuad quad{a.pixel, b.pixel, c.pixel, d.pixel};
    // Unless the hook takes over the cell, any colour it has set is used below.
    if (hook && hook(canvas, cell, quad, color)) return;

    canvas->Brush().SetColor(color);
    // Without a mesh the outline takes the colour of the cell and does not show as a line.
    if (!style.meshVisible) canvas->Pen().SetColor(color);
    canvas->Polygon(quad);
}

// Among the shown nodes within reach, the one nearest the viewer wins, not the one closest to the
// pixel. At equal depth the first found stays, that of the lowest column and then the lowest row.
std::optional<GridIndex> Surface::Pick(TPoint pixel, double squaredReach) const {
    std::optional<GridIndex> best;
    int bestDepth = 0;
    for (int column = 1; column <= columns_; ++column) {
        for (int row = 1; row <= rows_; ++row) {
            const Node& node = At(column, row);
            // The subtraction is done in double because far pixels could overflow an int.
            const double dx = static_cast<double>(pixel.X) - node.pixel.X;
            const double dy = static_cast<double>(pixel.Y) - node.pixel.Y;
            if (node.shown && dx * dx + dy * dy < squaredReach && (!best || node.depth > bestDepth)) {
                best = {column, row};
                bestDepth = node.depth;
            }
        }
    }
    return best;
}

}  // namespace orv::plot3d
