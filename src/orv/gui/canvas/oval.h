// Ellipses, arcs and pies on a bitmap.
#pragma once

#include <orv/gui/canvas/surface.h>

namespace orv::detail {

void DrawEllipse(const Surface& surface, const Box& box, const TPen& pen, const TBrush& brush);
void DrawArc(const Surface& surface, const EllipseArc& arc, const TPen& pen);
void DrawPie(const Surface& surface, const EllipseArc& arc, const TPen& pen, const TBrush& brush);

}  // namespace orv::detail
