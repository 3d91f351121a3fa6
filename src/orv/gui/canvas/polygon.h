// Polygons and rectangles on a bitmap.
#pragma once

#include <orv/gui/canvas/surface.h>

#include <span>
#include <vector>

namespace orv::detail {

/// Keeps its working memory, so that a mesh of small cells allocates nothing.
class PolygonPainter {
public:
    void Draw(const Surface& surface, std::span<const TPoint> points, const TPen& pen, const TBrush& brush);

private:
    void Fill(const Surface& surface, std::span<const TPoint> points, const Filling& filling);

    std::vector<Coord> crossings_;
};

void DrawRectangle(const Surface& surface, const Box& box, const TPen& pen, const TBrush& brush);

}  // namespace orv::detail
