#include <orv/charts/zezave/caption.h>

namespace orv::zezave {
namespace {

// The room between a title and a caption, as between a caption and the plot area.
constexpr int kGapToCaption = 4;

// Whether a title from column `x` on comes closer than the gap to a caption of the Y axis on its line.
// In the classic layout the captions stand in the corners of the plot area, otherwise beside them.
bool MeetsCaption(const PlotGeometry& area, const TitleLayout& layout, int x, int width) {
    if (layout.captionWidth <= 0) return false;
    const int inside = layout.classic ? layout.captionWidth + kGapToCaption : 0;
    const bool meetsLeft = layout.yAxisPos != yapRight && x < area.left + inside;
    const bool meetsRight = layout.yAxisPos != yapLeft && x + width > area.right - inside;
    return meetsLeft || meetsRight;
}

}  // namespace

TPoint TitlePosition(const PlotGeometry& area, const TitleLayout& layout, int width, int height) {
    const int centred = (area.left + area.right - width) / 2;
    if (!layout.classic || layout.xAxisPos == xapBoth) {
        // A top axis needs a line for its labels and one for its caption. Above a bottom axis alone the
        // title shares its line with the captions of the Y axis.
        const int lines = layout.xAxisPos == xapBottom ? 1 : 3;
        const bool apart = layout.xAxisPos == xapBottom && MeetsCaption(area, layout, centred, width);
        return {centred, area.top - (apart ? lines + 1 : lines) * height - height / 2};
    }
    constexpr int kGapBelowPlot = 3;
    const bool above = layout.xAxisPos == xapBottom;
    const int y = above ? area.top - height : area.bottom + kGapBelowPlot;
    const int x = layout.yAxisPos == yapLeft    ? area.right - width
                  : layout.yAxisPos == yapRight ? area.left
                                                : centred;
    if (!MeetsCaption(area, layout, x, width)) return {x, y};
    return {x, above ? y - height : y + height};
}

}  // namespace orv::zezave
