// The geometry of a structure drawing, apart from any canvas.
#pragma once

#include <orv/chemistry/cstruct.h>
#include <orv/runtime/geometry.h>

#include <functional>
#include <vector>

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

/// The room that labels need: at a font size, the rectangle that each atom's label covers around the
/// atom's pixel, in the order of the atoms (empty for an atom without one). They must lie in `bounds`.
struct LabelRoom {
    TRect bounds;
    std::function<std::vector<TRect>(int fontSize)> areas;
};

/// Centres the structure with its atoms in the box, as large as the box, a positive `maxBondLeng` and the
/// labels allow. A label is moved off the centre only as far as it must be to stay in its bounds.
Fit FitIntoBox(const TCTab& structure, const TRect& box, int maxBondLeng, const LabelRoom& labels = {});

/// Moves `a` and `b` towards each other, to the borders of the boxes of the given half sizes around them.
void ShortenLine(TPoint& a, TPoint& b, TPoint halfSizeA, TPoint halfSizeB);

/// The structure after a random search for a better layout with bonds of the given length.
TCTab WithBetterShape(const TCTab& structure, int bondLength);

}  // namespace orv::chemgrph
