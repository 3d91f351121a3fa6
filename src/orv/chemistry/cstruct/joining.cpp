// Building a structure from fragments whose atoms carry link labels.
#include <orv/chemistry/cstruct/bonds.h>

#include <vector>

namespace orv {
namespace {

using namespace detail;

// The number that each atom of `fragment` will have in `table`; 0 for one that finds no place.
PerAtom<int> PlacesAfterJoining(const TCTab& table, const TCTab& fragment) {
    PerAtom<int> places{};
    int last = table.NAtoms();
    for (const int atom : AtomNumbers(fragment)) {
        const int label = fragment.GetAtFlag(atom);
        if (label == 0) {
            if (last < kMaxAtoms) places[atom] = ++last;
            continue;
        }
        for (const int candidate : AtomNumbers(table)) {
            if (table.GetAtFlag(candidate) == label) places[atom] = candidate;
        }
    }
    return places;
}

CTElem WithoutBonds(CTElem atom) {
    atom.ConnTo = {};
    atom.TypConn = {};
    return atom;
}

}  // namespace

void TCTab::JoinFragment(const TCTab& fragment) {
    const TCTab source(fragment);  // the fragment may be this very table
    const PerAtom<int> places = PlacesAfterJoining(*this, source);
    std::vector<std::pair<int, int>> refused;
    for (const int atom : AtomNumbers(source)) {
        const int place = places[atom];
        if (place == 0) continue;
        const CTElem& entries = source.At(atom);
        if (Has(place)) {
            Slot(place).AtNum = entries.AtNum;
            Slot(place).AtWeight = entries.AtWeight;
            Slot(place).Charge = entries.Charge;
            Slot(place).Radical = entries.Radical;
        } else {
            AddAtom(WithoutBonds(entries));
        }
        for (const auto [partner, type] : Bonds(source, atom)) {
            if (places[partner] == place) continue;
            EnterConn(place, places[partner], type);
            if (CheckConnect(place, places[partner]) != type) refused.emplace_back(place, places[partner]);
        }
    }
    // A bond that a full atom could not take must not stay at its other end.
    for (const auto& [full, partner] : refused) MakeConnection(full, partner, 0);
}

void TCTab::LinkFragment(const TCTab& fragment) {
    const int offset = NAtoms();
    if (offset + fragment.NAtoms() > kMaxAtoms) return;
    const TCTab source(fragment);
    for (const int atom : AtomNumbers(source)) {
        Slot(++data_.nAtoms) = WithoutBonds(source.At(atom));
        for (const auto [partner, type] : Bonds(source, atom)) EnterConn(NAtoms(), offset + partner, type);
    }
    for (int old = 1; old <= offset; ++old) {
        if (GetAtFlag(old) == 0) continue;
        for (int added = offset + 1; added <= NAtoms(); ++added) {
            if (GetAtFlag(added) == GetAtFlag(old)) MakeConnection(old, added, kSingleBond);
        }
    }
}

}  // namespace orv
