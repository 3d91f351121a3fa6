// Implied hydrogen atoms, and the formula and weight that follow from them.
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/chemistry/cstruct/kekule.h>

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

// The sum of the bond orders, an aromatic bond counting as a single one.
int BondOrders(const Bonds& bonds) {
    int orders = 0;
    for (const Bond& bond : bonds) orders += bond.type == kAromaticBond ? 1 : bond.type;
    return orders;
}

// The valence that the bonds and the radical leave to an atom.
int SpareValence(const TCTab& table, int atom) {
    return Valence(table.GetAtNum(atom), table.GetCharge(atom)) - BondOrders(Bonds(table, atom)) -
           RadicalValences(table.GetRadical(atom));
}

bool HasAromaticBond(const TCTab& table, int atom) {
    return Bonds(table, atom).CountOfType(kAromaticBond) > 0;
}

// An atom's aromatic bonds count as they stand in the Kekulé form: its double bond takes up one valence
// more, and an atom left without one, as the nitrogen of pyrrole, keeps that valence for a hydrogen.
int HydrogensAt(const TCTab& table, int atom, AtomSet doubledInKekuleForm) {
    const int element = table.GetAtNum(atom);
    if (element == kHydrogen) return 0;

    const Bonds bonds(table, atom);
    const int explicitH = static_cast<int>(std::ranges::count_if(
        bonds, [&](const Bond& bond) { return table.GetAtNum(bond.partner) == kHydrogen; }));
    const int doubled = doubledInKekuleForm & Only(atom) ? 1 : 0;
    const int open = SpareValence(table, atom) - doubled;
    if (open > 0) return explicitH + open;

    if (table.GetCharge(atom) == 0) {
        if (element == kNitrogen && IsIsocyanide(table, bonds)) return explicitH - 1;
        const bool onItsWayToFiveBonds = element == kPhosphorus && BondOrders(bonds) == 4;
        if (onItsWayToFiveBonds) return explicitH + 1;
    }
    return explicitH;
}

struct Isotope {
    int element;
    int massNumber;
    int count;
};

// An explicit hydrogen atom without a mass number is the light one.
int HydrogenMass(const CTElem& atom) {
    return atom.AtWeight == 0 ? 1 : atom.AtWeight;
}

// The atoms of each isotope, in the order of the formula. Implied hydrogen is the light isotope. An
// explicit hydrogen atom counts once with its mass number, whatever it is bonded to: to another hydrogen,
// to nothing as a proton, or to two borons as in diborane, where `NrHAtoms` counts it at both.
std::vector<Isotope> IsotopesOf(const TCTab& table) {
    std::vector<Isotope> isotopes;
    const auto add = [&](int element, int massNumber, int count) {
        const auto known = std::ranges::find_if(isotopes, [&](const Isotope& isotope) {
            return isotope.element == element && isotope.massNumber == massNumber;
        });
        if (known == isotopes.end()) {
            isotopes.push_back({element, massNumber, count});
        } else {
            known->count += count;
        }
    };
    int lightHydrogens = table.CalcMissingH();
    std::vector<Isotope> explicitHydrogens;
    for (const int atom : AtomNumbers(table)) {
        const CTElem entries = table.GetAtomEntries(atom);
        if (entries.AtNum == kHydrogen) {
            explicitHydrogens.push_back({kHydrogen, HydrogenMass(entries), 1});
            continue;
        }
        for (const Bond& bond : Bonds(table, atom))
            lightHydrogens -= table.GetAtNum(bond.partner) == kHydrogen;
    }
    for (const auto [element, massNumber, count] : explicitHydrogens) lightHydrogens += massNumber == 1;
    if (lightHydrogens > 0) add(kHydrogen, 1, lightHydrogens);
    for (const auto [element, massNumber, count] : explicitHydrogens) {
        if (massNumber != 1) add(element, massNumber, count);
    }
    for (const int atom : AtomNumbers(table)) {
        const CTElem entries = table.GetAtomEntries(atom);
        if (entries.AtNum != kHydrogen) add(entries.AtNum, entries.AtWeight, 1);
    }
    std::ranges::stable_sort(isotopes, {}, [](const Isotope& isotope) {
        return std::ranges::find(kFormulaOrder, isotope.element) - kFormulaOrder.begin();
    });
    return isotopes;
}

}  // namespace

std::uint64_t TCTab::DoubledInKekuleForm() const {
    KekuleCache& cache = data_.kekule;
    const std::scoped_lock lock(cache.guard);
    if (!cache.valid) {
        const bool aromatic =
            std::ranges::any_of(AtomNumbers(*this), [&](int atom) { return HasAromaticBond(*this, atom); });
        cache.doubled = aromatic ? KekuleForm(*this, SpareValence).DoubledAtoms() : 0;
        cache.valid = true;
    }
    return cache.doubled;
}

int TCTab::NrHAtoms(int atom) const {
    return HydrogensAt(*this, atom, HasAromaticBond(*this, atom) ? DoubledInKekuleForm() : 0);
}

int TCTab::CalcMissingH() const {
    const AtomSet doubled = DoubledInKekuleForm();
    int sum = 0;
    for (const int atom : AtomNumbers(*this)) sum += HydrogensAt(*this, atom, doubled);
    return sum;
}

void TCTab::RemoveHydrogen() {
    for (int atom = 1; atom <= NAtoms(); ++atom) {
        while (GetAtNum(atom) == kHydrogen) DeleteAtom(atom);
    }
}

bool TCTab::CalcMolecularFormula(TFormulaRec& formula) const {
    TFormulaRec result;
    for (const auto [element, massNumber, count] : IsotopesOf(*this)) {
        if (!result.Append(element, massNumber, count)) return false;
    }
    formula = result;
    return true;
}

double TCTab::CalcChemMolWeight() const {
    double weight = 0;
    for (const auto [element, massNumber, count] : IsotopesOf(*this)) {
        weight += EntryWeight(element, massNumber) * count;
    }
    return weight;
}

}  // namespace orv
