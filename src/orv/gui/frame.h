// The frame that plots, maps, gauges and labels draw along their edge.
//
//     DrawFrame(canvas, ClientRect(), fsLowered, FrameColors::Of(csSystem), clBlack);
#pragma once

#include <orv/foundation/orvbase.h>
#include <orv/gui/canvas.h>

namespace orv {

/// The two colours that, with black, give a frame its relief. They start grey and white.
struct FrameColors {
    TColor shade = clGray;
    TColor light = clWhite;

    /// The colours of a scheme.
    static constexpr FrameColors Of(TColorScheme scheme) {
        return scheme == csSystem ? FrameColors{clBtnShadow, clBtnHighlight} : FrameColors{};
    }
};

/// How many pixels a frame takes from each side: 0 for `fsNone`, 1 for `fsSimple`, otherwise 2.
constexpr int FrameWidth(TFrameStyle style) {
    return style == fsNone ? 0 : style == fsSimple ? 1 : 2;
}

/// Draws a frame along the inside of `box`, with a thin solid pen that the canvas keeps. `simpleColor` is
/// that of `fsSimple`. The styles with a relief leave out the top right and the bottom left pixel.
void DrawFrame(TCanvas& canvas, const TRect& box, TFrameStyle style, FrameColors colors, TColor simpleColor);

}  // namespace orv
