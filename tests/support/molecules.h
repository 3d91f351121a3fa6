// Chemical structures from short texts.
#pragma once

#include <orv/chemistry/cstruct.h>

#include <initializer_list>
#include <string_view>

namespace orv::test {

/// Reads a small part of SMILES: element symbols, the bonds `=`, `#` and `:`, branches, ring closures of
/// one digit, `.` between pieces, and atoms in brackets such as `[13C]` and `[N+]`. The atoms are numbered
/// as they appear. Hydrogen is always implied unless it is written as an atom of its own.
TCTab Molecule(std::string_view text);

/// The same, with the x and y of each atom.
TCTab Molecule(std::string_view text, std::initializer_list<std::array<float, 2>> positions);

inline constexpr std::string_view kBenzene = "C1=CC=CC=C1";
inline constexpr std::string_view kNaphthalene = "C1CCC2CCCCC2C1";
inline constexpr std::string_view kCubane = "C12C3C4C1C5C2C3C45";

}  // namespace orv::test
