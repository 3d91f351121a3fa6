// Implied hydrogen atoms, and the formula and weight that follow from them.
#include <orv/chemistry/cstruct/bonds.h>

#include <cstdlib>
#include <vector>

namespace orv {
namespace {

using namespace detail;

// The elements that are filled up with hydrogen: B, C, N, O, F, Si, P, S, Cl, Ge, Br and I.
constexpr std::array kCovalentElements{5, 6, 7, 8, 9, 14, 15, 16, 17, 32, 35, 53};

constexpr std::array kFormulaOrder{kCarbon,     kHydrogen, kNitrogen, kOxygen,  kSulfur,
                                   kPhosphorus, kFluorine, kChlorine, kBromine, kIodine};

// An ion binds like the neutral atom with as many outer electrons: N+ and B- like carbon, C+ like boron.
int Valence(int element, int charge) {
    constexpr int kHalfShell = 4;
    if (std::ranges::find(kCovalentElements, element) == kCovalentElements.end()) return 0;
    return std::max(kHalfShell - std::abs(NumOuterElectrons(element) - charge - kHalfShell), 0);
}

// R-N#C without charges, whose carbon seems to lack a hydrogen.
bool IsIsocyanide(const TCTab& table, const Bonds& nitrogenBonds) {
    return nitrogenBonds.size() > 1 && std::ranges::any_of(nitrogenBonds, [&](const Bond& bond) {
               return bond.type == kTripleBond && table.GetAtNum(bond.partner) == kCarbon &&
                      table.GetNBonds(bond.partner) == 1 && table.GetCharge(bond.partner) == 0;
           });
}

struct Isotope {
    int element;
    int massNumber;
    int count;
};

}  // namespace

int TCTab::NrHAtoms(int atom) const {
    const int element = GetAtNum(atom);
    if (element == kHydrogen) return 0;

    const Bonds bonds(*this, atom);
    int explicitH = 0;
    int orders = 0;
    for (const auto [partner, type] : bonds) {
        explicitH += GetAtNum(partner) == kHydrogen;
        orders += type == kAromaticBond ? 1 : type;
    }
    const int aromaticShare = bonds.CountOfType(kAromaticBond) > 0 ? 1 : 0;
    const int open = Valence(element, GetCharge(atom)) - orders - aromaticShare;
    if (open > 0) return explicitH + open;

    if (GetCharge(atom) == 0) {
        if (element == kNitrogen && IsIsocyanide(*this, bonds)) return explicitH - 1;
        if (element == kPhosphorus && orders == 4) return explicitH + 1;  // on its way to five bonds
    }
    return explicitH;
}

int TCTab::CalcMissingH() const {
    int sum = 0;
    for (const int atom : AtomNumbers(*this)) sum += NrHAtoms(atom);
    return sum;
}

void TCTab::RemoveHydrogen() {
    for (int atom = 1; atom <= NAtoms(); ++atom) {
        while (GetAtNum(atom) == kHydrogen) DeleteAtom(atom);
    }
}

bool TCTab::CalcMolecularFormula(TFormulaRec& formula) const {
    std::vector<Isotope> isotopes;
    if (const int hydrogens = CalcMissingH(); hydrogens > 0) isotopes.push_back({kHydrogen, 1, hydrogens});
    for (const CTElem& atom : Atoms()) {
        if (atom.AtNum == kHydrogen) continue;
        const auto known = std::ranges::find_if(isotopes, [&](const Isotope& isotope) {
            return isotope.element == atom.AtNum && isotope.massNumber == atom.AtWeight;
        });
        if (known == isotopes.end()) {
            isotopes.push_back({atom.AtNum, atom.AtWeight, 1});
        } else {
            ++known->count;
        }
    }
    std::ranges::stable_sort(isotopes, {}, [](const Isotope& isotope) {
        return std::ranges::find(kFormulaOrder, isotope.element) - kFormulaOrder.begin();
    });

    TFormulaRec result;
    for (const auto [element, massNumber, count] : isotopes) {
        if (!result.Append(element, massNumber, count)) return false;
    }
    formula = result;
    return true;
}

double TCTab::CalcChemMolWeight() const {
    double weight = ChemAtWeight(kHydrogen) * CalcMissingH();
    for (const CTElem& atom : Atoms()) {
        if (atom.AtNum != kHydrogen) weight += ChemAtWeight(atom.AtNum);
    }
    return weight;
}

}  // namespace orv
