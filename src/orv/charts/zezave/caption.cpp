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
    constexpr int kGapToCaption = 4;
    const bool above = layout.xAxisPos == xapBottom;
    const int y = above ? area.top - height : area.bottom + kGapBelowPlot;
    const int x = layout.yAxisPos == yapLeft    ? area.right - width
                  : layout.yAxisPos == yapRight ? area.left
                                                : centred;
    // The captions stand in the corners of the plot area, on the sides of their axes.
    const int captionRoom = layout.captionWidth > 0 ? layout.captionWidth + kGapToCaption : 0;
    const bool meetsLeft = layout.yAxisPos != yapRight && x < area.left + captionRoom;
    const bool meetsRight = layout.yAxisPos != yapLeft && x + width > area.right - captionRoom;
    if (captionRoom > 0 && (meetsLeft || meetsRight)) return {x, above ? y - height : y + height};
    return {x, y};
}

}  // namespace orv::zezave
