#include <orv/charts/zezave/caption.h>

namespace orv::zezave {

TPoint TitlePosition(const PlotGeometry& area, const TitleLayout& layout, int width, int height) {
    const int centred = (area.left + area.right - width) / 2;
    if (!layout.classic || layout.xAxisPos == xapBoth) {
        // A top axis needs a line for its labels and one for its caption.
        const int lines = layout.xAxisPos == xapBottom ? 1 : 3;
        return {centred, area.top - lines * height - height / 2};
    }
    constexpr int kGapBelowPlot = 3;
    const int y = layout.xAxisPos == xapBottom ? area.top - height : area.bottom + kGapBelowPlot;
    switch (layout.yAxisPos) {
        case yapLeft: return {area.right - width, y};
        case yapRight: return {area.left, y};
        default: return {centred, y};
    }
}

}  // namespace orv::zezave
