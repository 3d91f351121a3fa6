// The current cell of a grid, the selection that grows from it, and where the keys lead.
#pragma once

#include <orv/gui/grid/axis.h>
#include <orv/gui/grid/gridtypes.h>

#include <optional>

namespace orv::detail {

/// The geometry and the selection of a grid; nothing here needs a screen.
struct GridState {
    GridAxis columns{5, 1, 64};
    GridAxis rows{5, 1, 24};
    TGridOptions options{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TGridCoord current{1, 1};  ///< Where the selection began, and where the editor opens.
    TGridCoord corner{1, 1};   ///< The opposite corner of the selection.
    bool selected = true;

    /// The nearest cell that is not fixed.
    TGridCoord Scrollable(TGridCoord cell) const {
        return {columns.Scrollable(cell.X), rows.Scrollable(cell.Y)};
    }

    TGridRect Selection() const;

    /// The cell to which a navigation key leads from `from`; nothing for any other key.
    std::optional<TGridCoord> KeyTarget(TGridCoord from, int key, bool withCtrl) const;

    /// The cell after the current one in reading order, or before it. The ends are joined.
    TGridCoord TabTarget(bool backwards) const;
};

/// Whether `key` is an arrow key, Home, End, Page Up or Page Down.
constexpr bool IsNavigationKey(int key) {
    return key >= vkPageUp && key <= vkDown;
}

}  // namespace orv::detail
