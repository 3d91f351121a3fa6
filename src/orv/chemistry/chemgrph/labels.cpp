#include <orv/chemistry/chemgrph/labels.h>
#include <orv/chemistry/cstruct/bonds.h>

#include <cstdlib>

namespace orv::chemgrph {
namespace {

using namespace detail;

// An aromatic bond counts 4 here, so an atom that has one shows no hydrogen. The unpaired electrons of a
// radical take up valences as bonds do.
int ShownHydrogens(const TCTab& structure, int atom) {
    const int charge = structure.GetCharge(atom);
    if (std::abs(charge) > 1) return 0;
    int bondTypes = 0;
    for (const Bond& bond : Bonds(structure, atom)) bondTypes += bond.type;
    const int open = charge - bondTypes - RadicalValences(structure.GetRadical(atom));

    switch (structure.GetAtNum(atom)) {
        case kNitrogen:
        case kPhosphorus: return 3 + open;
        case kOxygen:
        case kSulfur: return bondTypes > 0 ? 2 + open : 0;
        default: return 0;
    }
}

std::string CountText(int count) {
    return count > 1 ? std::to_string(count) : "";
}

}  // namespace

std::string AtomLabel(const TCTab& structure, int atom) {
    std::string label = CElemSymb(structure.GetAtNum(atom));
    if (const int hydrogens = ShownHydrogens(structure, atom); hydrogens > 0) {
        label += 'H' + CountText(hydrogens);
    }
    if (const int charge = structure.GetCharge(atom); charge != 0) {
        label += CountText(std::abs(charge)) + (charge > 0 ? '+' : '-');
    }
    return label;
}

}  // namespace orv::chemgrph
