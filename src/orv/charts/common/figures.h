// The figures that a chart's items become once their points are pixels.
//
// Each takes the canvas's pen and brush. Corners belong to the figure, in whatever order they come.
#pragma once

#include <orv/charts/common/chartstyles.h>
#include <orv/gui/canvas.h>

namespace orv::figures {

/// The rectangle for the canvas that covers both corner pixels.
TRect Spanning(TPoint a, TPoint b);

/// The rectangle for the canvas that holds a circle.
TRect Around(TPoint centre, int radius);

/// A bar whose top and side face recede by `depth` pixels in the direction `degrees`.
void DrawBar(TCanvas& canvas, TPoint a, TPoint b, int depth, int degrees);

/// An arrow; its head is open if the brush is clear.
void DrawArrow(TCanvas& canvas, TPoint tail, TPoint tip, int headSize);

/// The frame that makes a rectangle look raised or sunken. An unknown style draws nothing.
void DrawRelief(TCanvas& canvas, TPoint a, TPoint b, TRFrameStyle style, TColor shadow, TColor hilite);

}  // namespace orv::figures
