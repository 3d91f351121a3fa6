// The text and the look of an atom's label.
#pragma once

#include <orv/chemistry/cstruct.h>

namespace orv::chemgrph {

/// The symbol, D and T for heavy hydrogen, the hydrogens that are not drawn, and the charge: "NH3+". A
/// bonded carbon without a charge names no hydrogen.
std::string AtomLabel(const TCTab& structure, int atom);

/// The parts of `CTElem::ColAttrib`.
inline constexpr std::uint32_t kColorBits = 0x03FFFFFF;
inline constexpr int kStyleShift = 28;
inline constexpr std::uint32_t kStyleBits = 7 << kStyleShift;

/// The `TVisAttrib` bits of an atom.
constexpr std::uint8_t StyleOf(const CTElem& atom) {
    return (atom.ColAttrib & kStyleBits) >> kStyleShift;
}

}  // namespace orv::chemgrph
