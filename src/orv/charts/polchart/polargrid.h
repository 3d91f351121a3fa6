// The grid of the polar chart: rays and circles, and the labels of both scales.
#pragma once

#include <orv/charts/polchart/polarmap.h>
#include <orv/charts/polchart/types.h>
#include <orv/gui/canvas.h>

#include <functional>
#include <string>
#include <vector>

namespace orv::polchart {

/// Which parts of the grid are drawn, and how the labels read.
struct GridLayout {
    TpcGridStyleAng rays = gsAngDots;
    TpcGridStyleRad circles = gsRadBothDots;
    int rayStep = 30;  ///< One of the `RayAngleSteps`.
    TpcAngLabelMode angleLabels = almDegrees;
    TpcRadLabelMode radiusLabels = rlmVertCenter;
    int angleDecimals = 0;
    int radiusDecimals = 2;
};

/// The colours and the font of the grid.
struct GridLook {
    TColor lines = clBlack;
    TColor labels = clBlack;
    TColor labelBackground = clWhite;
    TFont font;
};

/// Sees each label before it is drawn, and may replace its text or the canvas.
using LabelHook = std::function<void(TCanvas*& canvas, TpcScaleKind scale, std::string& text, TPoint anchor)>;

/// Where the radial scale stands: -1 left of the grid, 1 right of it, otherwise 0.
constexpr int SideOf(TpcRadLabelMode mode) {
    return mode == rlmVertLeft ? -1 : mode == rlmVertRight ? 1 : 0;
}

/// The label of the ray at `degrees`. In a fraction of pi the letter p stands for it, as in the font
/// "Symbol".
std::string AngleLabel(int degrees, TpcAngLabelMode mode, int decimals);

/// The labels of the rays from 0 degrees on, `rayStep` apart. Where the decimals of radians would give
/// neighbouring rays the same label, they take the fewest more places that tell them apart.
std::vector<std::string> AngleLabels(int rayStep, TpcAngLabelMode mode, int decimals);

/// The labels of the pole and the five circles, from the pole out, likewise told apart.
std::vector<std::string> RadiusLabels(const PolarView& view, int decimals);

/// The room that a centred grid leaves between its labels and the frame of the chart.
inline constexpr int kLabelClearance = 2;

/// How far the outer circle, the labels of the rays beyond it and the radial scale with its labels reach to
/// the left and to the right of the pole, in pixels, with that font on that canvas. Leaves the canvas with
/// that font.
struct GridReach {
    int left = 0;
    int right = 0;
};
GridReach HorizontalReach(TCanvas& canvas, const PolarMap& map, const GridLayout& layout, const TFont& font);

/// Draws the grid, and returns the canvas that `beforeLabel` has last chosen. Every label lies wholly inside
/// `labelArea`, moved in where its place is beyond it. Of two labels that would cover each other, the one
/// whose point lies farther from the pole is left out, and so is a label too large for the area.
TCanvas& DrawPolarGrid(TCanvas& canvas, const PolarMap& map, const GridLayout& layout, const GridLook& look,
                       const TRect& labelArea, const LabelHook& beforeLabel);

}  // namespace orv::polchart
