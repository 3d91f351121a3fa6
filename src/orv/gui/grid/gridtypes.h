// The small types of the grids: cells, blocks, options and events.
#pragma once

#include <orv/gui/controltypes.h>
#include <orv/runtime/geometry.h>

#include <string>

namespace orv::gridtypes {
ORV_ENUM_NAMESPACE

/// How a grid looks and what the user may do with it.
enum TGridOption : int {
    goNone = 0,
    goFixedVertLine = 1,    ///< Vertical rules between fixed cells.
    goFixedHorzLine = 2,    ///< Horizontal rules between fixed cells.
    goVertLine = 4,         ///< Vertical rules between the other cells.
    goHorzLine = 8,         ///< Horizontal rules between the other cells.
    goRangeSelect = 16,     ///< Dragging and Shift select a block.
    goRowSizing = 32,       ///< The rules in the fixed columns can be dragged.
    goColSizing = 64,       ///< The rules in the fixed rows can be dragged.
    goEditing = 128,        ///< Enter, F2, a double click or typing opens the cell editor.
    goTabs = 256,           ///< Tab goes from cell to cell; otherwise it does so only from the editor.
    goRowSelect = 512,      ///< The selection spans whole rows.
    goThumbTracking = 1024  ///< The cells scroll while a scroll bar is dragged, not only afterwards.
};
ORV_SET_ENUM(TGridOption)

/// The scroll bars that appear when they are needed.
enum TScrollStyle : int { ssNone, ssHorizontal, ssVertical, ssBoth };
ORV_ENUM(TScrollStyle)

}  // namespace orv::gridtypes

namespace orv {

ORV_USING_ENUM(gridtypes::TGridOption)
ORV_USING_ENUM(gridtypes::TScrollStyle)

/// A set of grid options.
using TGridOptions = TSet<TGridOption>;

/// What is special about a cell that is being drawn.
enum TGridDrawFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = TSet<TGridDrawFlag>;

/// A cell: grid column `X` and grid row `Y`.
using TGridCoord = TPoint;

/// A block of cells. Unlike in a `TRect`, `Right` and `Bottom` belong to it.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr bool Contains(TGridCoord cell) const {
        return cell.X >= Left && cell.X <= Right && cell.Y >= Top && cell.Y <= Bottom;
    }

    friend constexpr bool operator==(const TGridRect&, const TGridRect&) = default;
};

/// The selection of a grid in which nothing is selected.
inline constexpr TGridRect kNoSelection{-1, -1, -1, -1};

/// The cell editor is about to open with `value`, which the handler may change.
using TGetEditEvent = std::function<void(TObject& sender, int col, int row, std::string& value)>;
/// The user has entered `value` in the cell editor.
using TSetEditEvent = std::function<void(TObject& sender, int col, int row, const std::string& value)>;
/// A cell is about to become the current one. Clearing `canSelect` prevents that.
using TSelectCellEvent = std::function<void(TObject& sender, int col, int row, bool& canSelect)>;
/// A cell is being drawn on the grid's canvas.
using TDrawCellEvent =
    std::function<void(TObject& sender, int col, int row, const TRect& rect, TGridDrawState state)>;
/// The wheel was turned with the mouse at `position`. Setting `handled` keeps the grid from scrolling.
using TMouseWheelEvent =
    std::function<void(TObject& sender, TShiftState shift, TPoint position, bool& handled)>;

}  // namespace orv
