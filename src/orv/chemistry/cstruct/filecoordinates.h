// Where the atoms of a structure stood in the molfile that it was read from.
#pragma once

#include <orv/chemistry/cstruct/records.h>

#include <array>

namespace orv::detail {

/// The coordinates of the atoms as a molfile gave them. A reader moves a structure to the origin and scales
/// it to whole numbers for the drawing; this record lets a writer give back what the file held.
struct FileCoordinates {
    using Point = std::array<double, 3>;
    using Stored = std::array<float, 3>;

    int atoms = 0;        ///< The atoms read; 0 for a structure built in code.
    Point origin{};       ///< The least x, y and z of the file.
    double scale = 0;     ///< The table's units in one unit of the file; 0 if the atoms share one point.
    bool threeD = false;  ///< Whether the header says that the coordinates are in three dimensions.
    std::array<Point, kMaxAtoms> positions{};

    /// Where the reader has put atom `read` in the table.
    Stored InTable(int read) const;

    /// Where the file has an atom that stands at `stored` in the table and has number `atom`. Atoms that have
    /// been moved, or added, are put into the file's frame; in a structure built in code the coordinates are
    /// divided by 1000.
    Point InFile(int atom, const Stored& stored) const;
};

}  // namespace orv::detail
