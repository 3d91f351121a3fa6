// The arithmetic of the mouse gestures: which view a movement of the pointer leads to.
//
// Points are pixels of the control.
#pragma once

#include <orv/charts/zezave/ranges.h>
#include <orv/charts/zezave/types.h>
#include <orv/runtime/geometry.h>

#include <optional>

namespace orv::zezave {

/// Whether a mouse action moves the view along X, or along Y.
constexpr bool PansX(MouseActMode action) {
    return action == maPan || action == maPanHoriz;
}
constexpr bool PansY(MouseActMode action) {
    return action == maPan || action == maPanVert;
}

/// Whether the view changes with every move of a drag.
constexpr bool DragsView(MouseActMode action) {
    return PansX(action) || PansY(action) || action == maZoomDrag;
}

/// Whether a drag draws a zoom window.
constexpr bool DrawsWindow(MouseActMode action) {
    return action == maZoomWind || action == maZoomWindPos;
}

/// Whether the user is drawing a zoom window.
enum ZoomStateType { zsNormal, zsDrawWin };

/// A drag of the pointer, and what it found when the button went down.
struct Drag {
    TPoint from;
    Bounds start;
    int crossHair = 1;  ///< the number of the nearest cross-hair
    int textLabel = 1;  ///< the number of the nearest text label
    TPoint last = from;  ///< where the pointer was last followed
};

/// The view that keeps the point grabbed under the pointer. `map` is the current one; an axis that is
/// not panned keeps its bounds there.
Bounds Panned(const Drag& drag, TPoint to, const PlotMap& map, bool alongX, bool alongY);

/// The view scaled about its centre, in ratios on a logarithmic axis: right and up zoom in. With
/// `isometric` both axes follow the horizontal movement.
Bounds DragZoomed(const Drag& drag, TPoint to, const PlotMap& map, bool isometric);

/// The moving corner of a zoom window: `pointer` held in the plot area and, for a `square` window, moved
/// onto a diagonal through `anchor`.
TPoint WindowCorner(TPoint anchor, TPoint pointer, const PlotGeometry& area, bool square);

/// The view that a zoom window selects, if it has a width and a height. `from` gives the low bounds,
/// unless the axes are to keep their direction.
std::optional<Bounds> WindowBounds(TPoint from, TPoint to, const PlotMap& map, bool keepDirection);

}  // namespace orv::zezave
