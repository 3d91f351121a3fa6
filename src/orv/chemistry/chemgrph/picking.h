// Finds the ring and the chain of a structure that lie next to a point.
#pragma once

#include <orv/chemistry/cstruct.h>

namespace orv::chemgrph {

/// Of size 0 if the nearest atom is in no ring.
RingType RingNextTo(TCTab& structure, double x, double y);

/// Empty if every atom has more than two bonds.
AtListType ChainNextTo(const TCTab& structure, double x, double y);

}  // namespace orv::chemgrph
