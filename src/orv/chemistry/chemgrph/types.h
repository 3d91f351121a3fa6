// The enumerations of the structure drawing (<orv/chemistry/chemgrph.h>).
#pragma once

#include <orv/runtime/enums.h>

#include <cstdint>

namespace orv::chemgrph {
ORV_ENUM_NAMESPACE

/// Which atoms get a label. Charged atoms, and those without a bond, always do.
enum TCGDispMode {
    dmSkeleton,    ///< No others.
    dmHeteroOnly,  ///< All but carbon.
    dmAllAtoms,    ///< All.
    dmNumbers      ///< All, with their numbers in place of their symbols.
};
ORV_ENUM(TCGDispMode)

/// A side of a rectangle.
enum TDirection { diLeft, diTop, diRight, diBottom };

/// The bits of an atom's `VisAttrib`. An inverse label stands on a box in its colour.
enum TVisAttrib : std::uint8_t { vaBold = 1, vaInverse = 2, vaItalic = 4 };

}  // namespace orv::chemgrph

namespace orv {

ORV_USING_ENUM(chemgrph::TCGDispMode)
ORV_USING_ENUM(chemgrph::TDirection)
ORV_USING_ENUM(chemgrph::TVisAttrib)

}  // namespace orv
