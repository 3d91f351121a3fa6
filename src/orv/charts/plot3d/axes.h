// The scales of the surface plot, written along three edges of its cube.
#pragma once

#include <orv/charts/plot3d/projection.h>
#include <orv/charts/plot3d/types.h>

#include <vector>

namespace orv::plot3d {

/// In place of a number of decimals: as many as suit the range.
inline constexpr int kAutoDecimals = -2;

/// The settings of one axis. `low` may be the greater bound.
struct Axis {
    double low = -1;
    double high = 1;
    int minTicks = 3;
    int decimals = 1;
    TColor color = clBlack;
    bool visible = true;
};

/// A tick of an axis.
struct Tick {
    double place;  ///< 0 at the low bound, 1 at the high one.
    std::string label;
};

/// The ticks from the low bound on; none if the range is empty or not finite.
std::vector<Tick> TicksOf(const Axis& axis);

/// The widest label of the visible axes and the height of a line, in the font in which `DrawAxes` writes
/// them on that canvas; 0 and 0 when no axis is visible.
struct LabelExtent {
    int width = 0;
    int height = 0;
};
LabelExtent LabelExtentOf(TCanvas& canvas, const std::array<Axis, 3>& axes);

/// May change the label of the tick at a pixel, and exchange the canvas for the rest of that axis.
using LabelHook = std::function<void(TCanvas*& canvas, TP3ScaleKind kind, std::string& label, TPoint tick)>;

/// Draws the ticks and labels of the visible axes, but not their lines. X and Y take the level edges that
/// meet above or below the front corner, Z the upright edge on the right. Where two labels would overlap, the
/// one nearer the corner at which X and Y meet is left out, though its tick stays and the hook has seen it.
void DrawAxes(TCanvas& canvas, const std::array<Axis, 3>& axes, const Projection& projection,
              const LabelHook& hook = {});

}  // namespace orv::plot3d
