// The geometry of a structure drawing, apart from any canvas.
#pragma once

#include <orv/chemistry/cstruct.h>
#include <orv/runtime/geometry.h>

namespace orv::chemgrph {

/// Takes the coordinates of a structure to pixels. The structure's y points up, as in a molfile, so a
/// row is `offsetY` less y times the scale.
struct Mapping {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    TPoint PixelOf(const CTElem& atom) const;
};

/// How a structure is shown in a box.
struct Fit {
    Mapping mapping;
    int fontSize;
};

/// Centres the structure, as large as the box and a positive `maxBondLeng` allow.
Fit FitIntoBox(const TCTab& structure, const TRect& box, int maxBondLeng);

/// Moves `a` and `b` towards each other, to the borders of the boxes of the given half sizes around them.
void ShortenLine(TPoint& a, TPoint& b, TPoint halfSizeA, TPoint halfSizeB);

/// The structure after a random search for a better layout with bonds of the given length.
TCTab WithBetterShape(const TCTab& structure, int bondLength);

}  // namespace orv::chemgrph
