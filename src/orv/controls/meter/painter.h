// The picture of a gauge.
#pragma once

#include <orv/controls/meter.h>
#include <orv/controls/meter/dial.h>

namespace orv::meter {

/// Draws the gauge on a fresh canvas of its size. The dial must have a positive radius.
void PaintGauge(TCanvas& canvas, const TMeter& gauge, const Dial& dial, Lamps lamps);

}  // namespace orv::meter
