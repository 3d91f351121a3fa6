// The shadow along the right and the bottom edge of a chart.
#pragma once

#include <orv/charts/common/chartstyles.h>
#include <orv/gui/canvas.h>

namespace orv {

/// The look of a shadow.
struct Shadow {
    static constexpr int kMaxWidth = 32;

    int width = 0;
    TShadowStyle style = ssFlying;
    TColor color = clGrayText;
    TColor cornerColor = clBtnFace;  ///< Of the two corners that the shadow leaves free.
    bool outlined = false;           ///< A black line runs around what casts the shadow.
};

/// Draws the shadow inside the edges of a picture of the given size; nothing if its width is 0.
void PaintShadow(TCanvas& canvas, const Shadow& shadow, int width, int height);

}  // namespace orv
