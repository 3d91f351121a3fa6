// Scale labels that are placed first and written once all of them are known, so that where two would cover
// each other only one is written.
//
//     std::vector<orv::WaitingLabel> labels;
//     labels.push_back({&canvas, canvas.Font(), canvas.Brush(), "2.0", box, distanceFromCorner});
//     orv::WriteUncrowded(labels);
#pragma once

#include <orv/gui/canvas.h>

#include <span>
#include <string>

namespace orv {

/// A label with the canvas, font and brush that it was given, and the place it takes.
struct WaitingLabel {
    TCanvas* canvas;
    TFont font;
    TBrush brush;
    std::string text;
    TRect box;
    double rank;  ///< Of two labels that would overlap, the one of lower rank is written.
};

/// Writes the labels in their order, each with its own font and brush, leaving out one whose box is empty and
/// one that would overlap a label of lower rank. Boxes side by side need `sideGap` pixels between them. The
/// canvases keep the font and brush of the last label written on them.
void WriteUncrowded(std::span<const WaitingLabel> labels, int sideGap = 0);

}  // namespace orv
