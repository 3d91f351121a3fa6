#include <orv/charts/common/crosshair.h>

namespace orv {

void DrawCrossLines(TCanvas& canvas, CrossLines lines, TPoint at, int lineWidth, const PixelArea& area) {
    const int half = lineWidth / 2;
    const PixelArea inner{area.left + half, area.top + half, area.right - half, area.bottom - half};
    if (lines.horizontal && inner.top < at.Y && at.Y < inner.bottom) {
        canvas.Polyline({{inner.left + 1, at.Y}, {inner.right, at.Y}});
    }
    if (lines.vertical && inner.left < at.X && at.X < inner.right) {
        canvas.Polyline({{at.X, inner.top + 1}, {at.X, inner.bottom}});
    }
}

}  // namespace orv
