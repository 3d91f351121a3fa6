#include <orv/charts/common/crosshair.h>

namespace orv {

void DrawCrossLines(TCanvas& canvas, CrossLines lines, TPoint at, int lineWidth, const PixelArea& frame) {
    const int half = lineWidth / 2;
    const PixelArea inner{frame.left + half, frame.top + half, frame.right - half, frame.bottom - half};
    // The ends of a wide pen stand out beyond its path, so the lines run from frame to frame for the
    // clip to take them back to the inside.
    if (lines.horizontal && inner.top < at.Y && at.Y < inner.bottom) {
        canvas.Polyline({{frame.left, at.Y}, {frame.right, at.Y}});
    }
    if (lines.vertical && inner.left < at.X && at.X < inner.right) {
        canvas.Polyline({{at.X, frame.top}, {at.X, frame.bottom}});
    }
}

}  // namespace orv
