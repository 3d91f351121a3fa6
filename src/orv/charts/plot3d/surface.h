// A grid of heights as it lies on the screen: its cells in the order of painting, and the node under a pixel.
#pragma once

#include <orv/charts/plot3d/colorscale.h>
#include <orv/charts/plot3d/projection.h>
#include <orv/numerics/matrix/realmatrix.h>

#include <optional>
#include <utility>
#include <vector>

namespace orv::plot3d {

/// How the cells are coloured and outlined.
struct SurfaceStyle {
    ColorScale colors;
    bool byMean = false;  ///< Whether a cell counts with the mean of its corners, or with the highest.
    bool meshVisible = true;
    TColor meshColor = clBlack;
};

/// A node of the grid, counted from 1; also the cell whose first corner it is.
struct GridIndex {
    int column = 0;
    int row = 0;

    friend bool operator==(GridIndex, GridIndex) = default;
};

/// The lowest and the highest z in the cube of the grid's finite heights, with the box's own bottom and top
/// at -150 and 150 among them, before any stretch, when `floor` and `ceiling` lie at the bottom and the top.
std::pair<long double, long double> ZExtentOf(const TMatrix& grid, double floor, double ceiling);

/// A snapshot of a grid under one projection. It stays valid whatever becomes of the grid.
class Surface {
public:
    /// Has its say on a cell, and returns whether it has dealt with it. It may exchange the canvas.
    using CellHook = std::function<bool(TCanvas*& canvas, GridIndex cell, const TQuad& quad, TColor& color)>;

    /// Spreads the grid over the floor of the cube, with the heights `floor` and `ceiling` at its bottom and
    /// its top. A node whose height is not finite is left out, and so are its cells.
    Surface(const TMatrix& grid, double floor, double ceiling, const Projection& projection);

    /// Draws the cells from the far side to the near one. Returns the canvas on which it ended.
    TCanvas& Draw(TCanvas& canvas, const SurfaceStyle& style, const CellHook& hook = {}) const;

    /// The foremost node whose squared distance from `pixel` is below `squaredReach`. Depths are compared
    /// coarsely, in steps of a third of the cube; among equals the lowest column wins, then the lowest row.
    std::optional<GridIndex> Pick(TPoint pixel, double squaredReach) const;

private:
    struct Node {
        double height;
        TPoint pixel;
        int depth;
        bool shown;
    };

    const Node& At(int column, int row) const {
        return nodes_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
    }
    void DrawCell(TCanvas*& canvas, GridIndex cell, const SurfaceStyle& style, const CellHook& hook) const;

    int columns_ = 0;
    int rows_ = 0;
    bool columnsUp_ = true;  // Whether the first column is the far one.
    bool rowsUp_ = true;
    std::vector<Node> nodes_;
};

}  // namespace orv::plot3d
