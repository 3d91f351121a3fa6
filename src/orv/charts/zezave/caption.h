// Where the title of a Cartesian chart stands.
#pragma once

#include <orv/charts/zezave/axes/axistypes.h>
#include <orv/charts/zezave/scalemap.h>
#include <orv/runtime/geometry.h>

namespace orv::zezave {

/// The settings that place a chart's title.
struct TitleLayout {
    TXaxPos xAxisPos = xapBottom;
    TYaxPos yAxisPos = yapLeft;
    bool classic = true;  ///< on the side of the plot area that has no X axis, away from the Y axis
    /// The width of the Y axis's caption, which may share the title's line; 0 for none.
    int captionWidth = 0;
};

/// The top left corner of a title of this size, in the pixels of the control. A title that would meet a
/// caption of the Y axis on its line stands one line further from the plot area.
TPoint TitlePosition(const PlotGeometry& area, const TitleLayout& layout, int width, int height);

}  // namespace orv::zezave
