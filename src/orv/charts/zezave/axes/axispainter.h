// Paints the axes of a Cartesian chart around its plot area: tick marks, labels and captions.
//
// The axis lines themselves are the frame of the plot area and are not drawn here. The painter uses the
// pen, brush and font that the canvas has. An X label that the edge of the control would cut moves along
// the axis to show whole; the chart gives its plot area the rims that `Reach` asks for, so that labels
// and captions need not move across an axis. An axis whose labels, or the dates under its times, would
// touch labels every second tick, or every fourth, and so on; a day's date stands with the first of its
// times that is written.
//
//     const AxisPainter painter(canvas, map);
//     painter.PaintXAxes(xapBottom, settingsX, ticksX);
//     painter.PaintYAxes(yapLeft, settingsY, {.xAxisPos = xapBottom}, ticksY);
#pragma once

#include <orv/charts/zezave/axes/axissettings.h>
#include <orv/charts/zezave/axes/tickrecord.h>
#include <orv/charts/zezave/scalemap.h>
#include <orv/runtime/geometry.h>

#include <functional>

namespace orv {
class TCanvas;
}

namespace orv::zezave {

/// Hears of each tick: its side, its world value, and the pixel at which it meets the axis.
using TickListener = std::function<void(TCanvas& canvas, TScaleType side, double value, int x, int y)>;

/// What the place of a Y axis's caption depends on.
struct CaptionLayout {
    TXaxPos xAxisPos = xapBottom;
    bool classic = true;  ///< at the corner of the plot area rather than over the labels
    /// The rows of text under the bottom X axis, as `PaintXAxes` returns them; `Reach` counts them itself.
    int bottomRows = 1;
};

/// Where a Y axis stands, in the pixels of the control.
struct YAxisPlace {
    bool left = true;  ///< whether ticks and labels lie left of the axis
    int column = 0;
    int captionX = 0;  ///< the top left corner of the caption
    int captionY = 0;
};

/// Paints axes on one canvas, placing their ticks by one map.
class AxisPainter {
public:
    AxisPainter(TCanvas& canvas, const PlotMap& map, TickListener onTick = {});

    /// The X axis at the bottom, at the top or at both; nothing for `ftNoScales`. `record` receives
    /// the ticks of one of them. Returns the rows of text under the bottom axis: 1 for its labels, 2 where
    /// dates stand under them.
    int PaintXAxes(TXaxPos position, const AxisSettings& axis, TickRecord& record) const;
    /// The same beside the Y axis `y` at `yPosition`, whose texts the X labels keep clear of: a label at a
    /// corner of the plot area moves inward rather than meet the date above a Y axis's last time.
    int PaintXAxes(TXaxPos position, const AxisSettings& axis, TickRecord& record, TYaxPos yPosition,
                   const AxisSettings& y) const;

    /// The Y axis on the left, on the right or on both sides, likewise.
    void PaintYAxes(TYaxPos position, const AxisSettings& axis, CaptionLayout layout,
                    TickRecord& record) const;

    /// How far the ticks, labels and captions of these axes reach beyond the plot area, in pixels: `Left`
    /// to the left of its left edge, `Top` above its top edge, and so on. A Y axis labels every second
    /// tick, or every fourth..., by the height of the plot area, and reaches only as far as the labels
    /// that it writes.
    TRect Reach(TXaxPos xPosition, const AxisSettings& x, TYaxPos yPosition, const AxisSettings& y,
                CaptionLayout layout) const;

    /// One Y axis at any column, such as a further scale of the host's. The range of `axis` chooses the
    /// ticks and the map places them. Without a `record` their values are not kept.
    void PaintYAxis(const YAxisPlace& place, const AxisSettings& axis, TickRecord* record) const;

private:
    TCanvas& canvas_;
    PlotMap map_;
    TickListener onTick_;
};

}  // namespace orv::zezave
