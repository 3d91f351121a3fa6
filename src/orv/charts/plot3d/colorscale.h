// The colours that stand for heights on the surface plot.
#pragma once

#include <orv/charts/plot3d/types.h>

namespace orv::plot3d {

/// Two or three colours, spread evenly from the height `low` to the greater height `high`.
struct ColorScale {
    double low = 0;
    double high = 100;
    TColor lowColor = clBlack;
    TColor midColor = clBlue;
    TColor highColor = clYellow;
    TColorCodingMode mode = ccmTwoColors;

    /// A height beyond the scale has the colour of the nearer end, NaN that of the low end.
    TColor ColorOf(double height) const;
};

}  // namespace orv::plot3d
