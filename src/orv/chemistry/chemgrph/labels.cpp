#include <orv/chemistry/chemgrph/labels.h>
#include <orv/chemistry/cstruct/bonds.h>

#include <algorithm>
#include <cstdlib>

namespace orv::chemgrph {
namespace {

using namespace detail;

constexpr int kDeuterium = 2;
constexpr int kTritium = 3;

// A bonded carbon without a charge is drawn as in a skeletal formula, without its hydrogens. Every other
// atom names those it carries, but not those that are drawn as atoms of their own.
int ShownHydrogens(const TCTab& structure, int atom) {
    const Bonds bonds(structure, atom);
    const bool skeletal =
        structure.GetAtNum(atom) == kCarbon && structure.GetCharge(atom) == 0 && bonds.size() > 0;
    if (skeletal) return 0;
    const auto drawn = std::ranges::count_if(
        bonds, [&](const Bond& bond) { return structure.GetAtNum(bond.partner) == kHydrogen; });
    return std::max(structure.NrHAtoms(atom) - static_cast<int>(drawn), 0);
}

std::string Symbol(const CTElem& atom) {
    if (atom.AtNum == kHydrogen && atom.AtWeight == kDeuterium) return "D";
    if (atom.AtNum == kHydrogen && atom.AtWeight == kTritium) return "T";
    return CElemSymb(atom.AtNum);
}

std::string CountText(int count) {
    return count > 1 ? std::to_string(count) : "";
}

}  // namespace

std::string AtomLabel(const TCTab& structure, int atom) {
    std::string label = Symbol(structure.GetAtomEntries(atom));
    if (const int hydrogens = ShownHydrogens(structure, atom); hydrogens > 0) {
        label += 'H' + CountText(hydrogens);
    }
    if (const int charge = structure.GetCharge(atom); charge != 0) {
        label += CountText(std::abs(charge)) + (charge > 0 ? '+' : '-');
    }
    return label;
}

}  // namespace orv::chemgrph
