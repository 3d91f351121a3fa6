/*
 * Paints the two free corners first, then the bottom and right sides as slanted polygons that meet
 * along the diagonal from `inner` to `outer`, and last the optional outline, which lies on the
 * inner edge of the shadow.
 */
#include <orv/charts/common/shadow.h>

namespace orv {

void PaintShadow(TCanvas& canvas, const Shadow& shadow, int width, int height) {
    const int depth = shadow.width;
    if (depth <= 0) return;
    const TPoint inner{width - depth, height - depth};
    const TPoint outer{width - 1, height - 1};

    canvas.Brush().SetColor(shadow.cornerColor);
    canvas.Pen().SetColor(shadow.cornerColor);
    canvas.Rectangle(inner.X, 0, width, depth);
    canvas.Rectangle(0, inner.Y, depth, height);

    // The sides of a box run into its corners; a flying shadow begins further in.
    const bool flying = shadow.style == ssFlying;
    // With a depth of 5, the sides of a flying shadow start at pixel 4, so their ends are
    // straight; from 0 they are slanted.
    const int start = flying ? depth - 1 : 0;
    canvas.Brush().SetColor(shadow.color);
    canvas.Pen().SetColor(flying ? shadow.color : clBlack);
    canvas.Polygon({{start, inner.Y}, {depth - 1, outer.Y}, outer, inner});
    canvas.Polygon({inner, outer, {outer.X, depth - 1}, {inner.X, start}});

    if (shadow.outlined) {
        canvas.Pen().SetColor(clBlack);
        canvas.Polyline({{0, 0}, {0, inner.Y}, inner, {inner.X, 0}, {0, 0}});
    }
}

}  // namespace orv
