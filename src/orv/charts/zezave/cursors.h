// The mouse cursors of the Cartesian chart.
#pragma once

#include <orv/charts/zezave/types.h>
#include <orv/gui/screen.h>

namespace orv::zezave {

/// Enters the chart's four pictures in the screen's table, as the cursors 1 to 4.
void InstallCursors();

/// The cursor that announces a mouse action.
TCursor CursorOf(MouseActMode action);

}  // namespace orv::zezave
