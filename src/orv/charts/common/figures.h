// The figures that a chart's items become once their points are pixels.
//
// Each takes the canvas's pen and brush. Corners belong to the figure, in whatever order they come. A
// figure is drawn from whole pixels for a bitmap, or from points that keep their fractions (`TPointF`)
// for a canvas of figures: there the corners stand exactly where the data put them.
#pragma once

#include <orv/charts/common/chartstyles.h>
#include <orv/gui/canvas.h>

namespace orv::figures {

/// The rectangle for the canvas that covers both corner pixels.
TRect Spanning(TPoint a, TPoint b);
TRectF Spanning(TPointF a, TPointF b);

/// The rectangle for the canvas that holds a circle.
TRect Around(TPoint centre, int radius);
TRectF Around(TPointF centre, double radius);

/// A bar whose top and side face recede by `depth` pixels in the direction `degrees`.
template <class Point>
void DrawBar(TCanvas& canvas, Point a, Point b, int depth, int degrees);

/// An arrow; its head is open if the brush is clear.
template <class Point>
void DrawArrow(TCanvas& canvas, Point tail, Point tip, int headSize);

/// The frame that makes a rectangle look raised or sunken. An unknown style draws nothing.
template <class Point>
void DrawRelief(TCanvas& canvas, Point a, Point b, TRFrameStyle style, TColor shadow, TColor hilite);

}  // namespace orv::figures
