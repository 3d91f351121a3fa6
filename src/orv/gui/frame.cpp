/*
 * Draws a frame as runs of connected lines. `DrawFrame` draws a simple frame as one outline; for
 * the others it takes three colours from `ReliefOf` and draws two overlapping layers, shifted by
 * one pixel.
 */
#include <orv/gui/frame.h>

namespace orv {
namespace {

// A relief is an outline with one line inside its upper left and one outside its lower right.
struct Relief {
    TColor outline;
    TColor upperLeft;
    TColor lowerRight;
};

Relief ReliefOf(TFrameStyle style, FrameColors colors) {
    switch (style) {
        case fsRaised: return {colors.shade, colors.light, clBlack};
        case fsEmbossed: return {colors.light, colors.shade, colors.shade};
        case fsEngraved: return {colors.shade, colors.light, colors.light};
        // The lowered look. `DrawFrame` has dealt with `fsNone` and `fsSimple` before it asks.
        default: return {colors.shade, clBlack, colors.light};
    }
}

void DrawRun(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points) {
    canvas.Pen().SetColor(color);
    canvas.Polyline(points);
}

void DrawOutline(TCanvas& canvas, TColor color, int left, int top, int right, int bottom) {
    DrawRun(canvas, color, {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

}  // namespace

void DrawFrame(TCanvas& canvas, const TRect& box, TFrameStyle style, FrameColors colors, TColor simpleColor) {
    if (style == fsNone || box.IsEmpty()) return;
    canvas.SetPen({});
    // Right and bottom of a box lie just outside it, so a box from 0 to 10 has its last pixels at
    // 9.
    const auto [left, top, right, bottom] = TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    if (style == fsSimple) return DrawOutline(canvas, simpleColor, left, top, right, bottom);

    const Relief relief = ReliefOf(style, colors);
    // The outline ends one pixel short, at 8 in that box, which leaves column and row 9 to the
    // last run.
    DrawOutline(canvas, relief.outline, left, top, right - 1, bottom - 1);
    DrawRun(canvas, relief.upperLeft, {{left + 1, bottom - 2}, {left + 1, top + 1}, {right - 1, top + 1}});
    DrawRun(canvas, relief.lowerRight, {{left + 1, bottom}, {right, bottom}, {right, top}});
}

}  // namespace orv
