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

/// May change the label of the tick at a pixel, and exchange the canvas.
using LabelHook = std::function<void(TCanvas*& canvas, std::string& label, TPoint tick)>;

/// Draws the ticks and labels of an axis, but not its line. X and Y take the level edges that meet above or
/// below the front corner, Z the upright edge on the right.
void DrawAxis(TCanvas& canvas, TP3ScaleKind kind, const Axis& axis, const Projection& projection,
              const LabelHook& hook = {});

}  // namespace orv::plot3d
