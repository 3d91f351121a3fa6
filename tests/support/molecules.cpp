/*
 * Builds a molecule from a short line notation, read from left to right in one pass. TakeAtom cuts
 * an atom off the front of the text, and the other signs steer which atom the next bond starts
 * from and of which kind it is.
 */
#include "molecules.h"

#include <orv/runtime/text.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv::test {
namespace {

// Reads "[13C]" as carbon of weight 13, "[O-]" with charge -1 and "[Fe++]" with charge 2. Digits
// and signs belong to an atom only inside brackets.
CTElem TakeAtom(std::string_view& text) {
    const auto take = [&](char c) { return text.starts_with(c) && (text.remove_prefix(1), true); };
    CTElem atom;
    const bool bracketed = take('[');
    for (; IsDigit(text[0]); text.remove_prefix(1)) atom.AtWeight = atom.AtWeight * 10 + (text[0] - '0');
    // A small second letter belongs to the symbol, so "Cl" is one atom and "CC" two.
    const int letters = text.size() > 1 && text[1] != UpperCase(text[1]) ? 2 : 1;
    atom.AtNum = AtomicNumber(text.substr(0, letters));
    text.remove_prefix(letters);
    if (atom.AtWeight == 0) atom.AtWeight = IntAtWeight(atom.AtNum);
    while (bracketed && !take(']')) atom.Charge += take('+') ? 1 : -take('-');
    return atom;
}

}  // namespace

TCTab Molecule(std::string_view text) {
    constexpr std::string_view kBondSigns = "-=#:";
    TCTab molecule;
    std::vector<int> branches;
    std::array<int, 10> openRings{};
    int current = 0;
    std::uint8_t bond = kSingleBond;
    const auto bondTo = [&](int other) {
        molecule.MakeConnection(current, other, std::exchange(bond, kSingleBond));
    };
    while (!text.empty()) {
        const char c = text[0];
        if (IsLetter(c) || c == '[' || c == '*') {
            molecule.AddAtom(TakeAtom(text));
            // Must come before `current` moves on, as the bond runs from the old atom to the new
            // one.
            bondTo(molecule.NAtoms());
            current = molecule.NAtoms();
            continue;
        }
        text.remove_prefix(1);
        if (IsDigit(c)) {
            int& opener = openRings[c - '0'];
            if (opener != 0) bondTo(opener);
            // In "C1CC1" the first 1 stores atom 1, and the second bonds atom 3 to it and frees
            // the digit for another ring.
            opener = opener != 0 ? 0 : current;
        } else if (c == '(') {
            branches.push_back(current);
        } else if (c == ')') {
            current = branches.back();
            branches.pop_back();
        } else if (c == '.') {
            current = 0;
        } else {
            // The place in the list gives the bond type, so '=' is 2; it holds for one bond.
            bond = kBondSigns.find(c) + 1;
        }
    }
    return molecule;
}

TCTab Molecule(std::string_view text, std::initializer_list<std::array<float, 2>> positions) {
    TCTab molecule = Molecule(text);
    int atom = 0;
    for (const auto [x, y] : positions) {
        molecule.SetCoords(++atom, 1, x);
        molecule.SetCoords(atom, 2, y);
    }
    return molecule;
}

}  // namespace orv::test
