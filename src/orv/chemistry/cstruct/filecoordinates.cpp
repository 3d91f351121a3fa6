#include <orv/chemistry/cstruct/filecoordinates.h>

#include <cmath>

namespace orv::detail {
namespace {

constexpr double kTableUnitsPerFileUnit = 1000;

}  // namespace

FileCoordinates::Stored FileCoordinates::InTable(int read) const {
    Stored stored;
    for (int axis = 0; axis < 3; ++axis) {
        stored[axis] = static_cast<float>(std::rint((positions[read - 1][axis] - origin[axis]) * scale));
    }
    return stored;
}

FileCoordinates::Point FileCoordinates::InFile(int atom, const Stored& stored) const {
    if (atom >= 1 && atom <= atoms && InTable(atom) == stored) return positions[atom - 1];
    // Deleting an atom gives its number to the last one. Once scaled, no two atoms of a real structure
    // share a point; unscaled ones all stand at 0, and only their numbers tell them apart.
    for (int read = 1; scale > 0 && read <= atoms; ++read) {
        if (InTable(read) == stored) return positions[read - 1];
    }
    const double unitsPerFileUnit = atoms > 0 && scale > 0 ? scale : kTableUnitsPerFileUnit;
    Point position;
    for (int axis = 0; axis < 3; ++axis) position[axis] = origin[axis] + stored[axis] / unitsPerFileUnit;
    return position;
}

}  // namespace orv::detail
