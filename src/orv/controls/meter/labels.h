// The numbers beside a gauge's labelled ticks: what they read, and where they stand.
#pragma once

#include <orv/controls/meter/dial.h>
#include <orv/gui/canvas.h>

#include <span>
#include <string>
#include <vector>

namespace orv::meter {

/// A number and the rectangle that its text fills.
struct Label {
    long double value;
    std::string text;
    TRect box;
};

/// The labels of the ticks at `values` (rising), measured in the canvas's font, each centred so far inside
/// the scale that the text of the range's end clears it by 15 pixels.
///
/// They have `decimals` places where these tell every label from its neighbours and the labels find room;
/// otherwise more places, or the exponent form, whichever leaves room for more of them. Where even then
/// two would overlap, only the ticks at every second, fifth, tenth... step are labelled. The shared end of
/// a full circle is labelled once, with the start of the range. A label that a small dial has no room for
/// beside its tick, which would cover the pivot or lie beyond it, is left out.
std::vector<Label> LabelsOf(const Dial& dial, std::span<const long double> values, int decimals,
                            const TCanvas& canvas);

}  // namespace orv::meter
