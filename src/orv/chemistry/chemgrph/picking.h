// Finds the ring and the chain of a structure that lie next to a point.
#pragma once

#include <orv/chemistry/cstruct.h>

#include <utility>

namespace orv::chemgrph {

/// The atom nearest to a point of the drawing's plane, the first of several, with its distance there;
/// 0 and `MaxDouble` for an empty structure. The depth of a structure in three dimensions plays no part.
std::pair<int, double> ClosestInPlane(const TCTab& structure, double x, double y);

/// Of size 0 if the nearest atom is in no ring.
RingType RingNextTo(TCTab& structure, double x, double y);

/// Empty if every atom has more than two bonds.
AtListType ChainNextTo(const TCTab& structure, double x, double y);

}  // namespace orv::chemgrph
