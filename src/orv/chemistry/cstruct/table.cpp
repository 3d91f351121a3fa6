// The fields of a connection table, and the editing of its atoms and bonds.
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/runtime/text.h>

namespace orv {
namespace {

using namespace detail;

bool IsSlot(int slot) {
    return slot >= 1 && slot <= kMaxBonds;
}

bool IsAxis(int axis) {
    return axis >= 1 && axis <= 3;
}

// The first slot that is free or holds `partner`; kMaxBonds if there is none.
int SlotFor(const CTElem& atom, int partner) {
    // The scan stops at the first free slot, so a bond to `partner` that lies behind a gap is not
    // seen; with `partner` 0 the result is the first free slot.
    const auto slot =
        std::ranges::find_if(atom.ConnTo, [&](int held) { return held == 0 || held == partner; });
    return static_cast<int>(slot - atom.ConnTo.begin());
}

void StoreBond(CTElem& atom, int slot, int partner, int type) {
    // A full list makes `SlotFor` return kMaxBonds; the bond is then dropped without notice, and
    // callers that must know test for it beforehand.
    if (slot == kMaxBonds) return;
    atom.ConnTo[slot] = static_cast<std::uint8_t>(partner);
    atom.TypConn[slot] = static_cast<std::uint8_t>(type);
}

// Closes the gaps in a bond list, and keeps the first bond to each partner.
void PackBonds(CTElem& atom) {
    const CTElem loose = atom;
    atom.ConnTo = {};
    atom.TypConn = {};
    for (int slot = 0; slot < kMaxBonds; ++slot) {
        const int partner = loose.ConnTo[slot];
        // At most `slot` places are taken by now, so `place` stays within the array. Partners 3,
        // 0, 5, 3 become 3, 5: the second 3 finds its place occupied and its type is ignored.
        const int place = SlotFor(atom, partner);
        if (partner != 0 && atom.ConnTo[place] == 0) StoreBond(atom, place, partner, loose.TypConn[slot]);
    }
}

// Frees the slots that hold `partner`, leaving gaps; false if there is none.
bool FreeSlotsOf(CTElem& atom, int partner) {
    bool found = false;
    for (int slot = 0; slot < kMaxBonds; ++slot) {
        if (atom.ConnTo[slot] != partner) continue;
        StoreBond(atom, slot, 0, 0);
        found = true;
    }
    return found;
}

bool RemoveBond(CTElem& atom, int partner) {
    const bool found = FreeSlotsOf(atom, partner);
    // `CheckConnect` and `SlotFor` rely on a list without gaps, so the hole is closed at once.
    PackBonds(atom);
    return found;
}

// The look of a label belongs to the place in the table, not to the atom.
void AssignKeepingLook(CTElem& place, const CTElem& atom) {
    const std::uint32_t look = place.ColAttrib;
    place = atom;
    place.ColAttrib = look;
}

}  // namespace

TCTab& TCTab::operator=(const TCTab& other) {
    data_ = other.data_;
    Changed();
    return *this;
}

void TCTab::SetCASNr(std::string_view text) {
    if (int number = 0; ConvertStrToCASNr(text, number)) SetCASNumber(number);
    Changed();
}

bool TCTab::CoordsPresent() const {
    return std::ranges::any_of(Atoms(), [](const CTElem& atom) { return atom.Coords != kEmptyAtom.Coords; });
}

// Only `false` has an effect, since coordinates can be erased here but not made up.
void TCTab::SetCoordsPresent(bool present) {
    if (present) return;
    for (CTElem& atom : Atoms()) atom.Coords = {};
    data_.read = {};
    Changed();
}

void TCTab::Clear() {
    *this = TCTab();
}

void TCTab::CopyFrom(const TCTab& source) {
    // The looks are merged into a copy first, so that `*this` changes in a single assignment. The
    // loop covers unused places too, because they keep their look as well.
    TCTab copy(source);
    for (int atom = 1; atom <= kMaxAtoms; ++atom) copy.Slot(atom).ColAttrib = Slot(atom).ColAttrib;
    *this = copy;
}

std::uint16_t TCTab::CompareWith(const TCTab& other) const {
    std::uint16_t differences = 0;
    const auto note = [&](TCTabDifference flag, bool differs) { differences |= differs ? flag : 0; };
    note(cdNAtoms, NAtoms() != other.NAtoms());
    note(cdMolName, !SameText(MolName(), other.MolName()));
    note(cdCoordUnit, CoordUnit() != other.CoordUnit());
    note(cdCASNumber, CASNumber() != other.CASNumber());
    // Places beyond NAtoms() are compared as well. Bond lists are compared slot by slot, so the
    // same bonds in another order count as a difference; ColAttrib is left out.
    for (int atom = 1; atom <= kMaxAtoms; ++atom) {
        const CTElem& a = At(atom);
        const CTElem& b = other.At(atom);
        note(cdAtNum, a.AtNum != b.AtNum);
        note(cdAtWeight, a.AtWeight != b.AtWeight);
        note(cdAtFlag, a.AtFlag != b.AtFlag);
        note(cdAttrib, a.Attrib != b.Attrib);
        note(cdCharge, a.Charge != b.Charge);
        note(cdRadical, a.Radical != b.Radical);
        note(cdX, a.Coords[0] != b.Coords[0]);
        note(cdY, a.Coords[1] != b.Coords[1]);
        note(cdZ, a.Coords[2] != b.Coords[2]);
        note(cdConnTo, a.ConnTo != b.ConnTo);
        note(cdTypConn, a.TypConn != b.TypConn);
    }
    return differences;
}

// The single-field setters go through here: a number without an atom is ignored, and `Changed`
// runs only after a real edit.
template <class Edit>
void TCTab::EditAtom(int atom, Edit edit) {
    if (!Has(atom)) return;
    edit(Slot(atom));
    Changed();
}

// Replaces the whole entry, its look and bond list included; the lists of the bonded atoms are not
// adapted.
void TCTab::SetAtomEntries(int atom, const CTElem& entries) {
    EditAtom(atom, [&](CTElem& stored) { stored = entries; });
}

void TCTab::SetAtNum(int atom, int atomicNumber) {
    if (atomicNumber < 1 || atomicNumber > kMaxAtomicNumber) return;
    EditAtom(atom, [&](CTElem& stored) { stored.AtNum = static_cast<std::uint8_t>(atomicNumber); });
}

void TCTab::SetAtWeight(int atom, std::uint16_t massNumber) {
    EditAtom(atom, [&](CTElem& stored) { stored.AtWeight = massNumber; });
}

void TCTab::SetAtFlag(int atom, std::uint8_t label) {
    EditAtom(atom, [&](CTElem& stored) { stored.AtFlag = label; });
}

void TCTab::SetAttrib(int atom, std::uint8_t bits) {
    EditAtom(atom, [&](CTElem& stored) { stored.Attrib = bits; });
}

void TCTab::SetCharge(int atom, std::int8_t charge) {
    EditAtom(atom, [&](CTElem& stored) { stored.Charge = charge; });
}

void TCTab::SetRadical(int atom, std::uint8_t radical) {
    EditAtom(atom, [&](CTElem& stored) { stored.Radical = radical; });
}

float TCTab::GetCoords(int atom, int axis) const {
    return IsAxis(axis) ? At(atom).Coords[axis - 1] : 0;
}

void TCTab::SetCoords(int atom, int axis, float value) {
    if (IsAxis(axis)) EditAtom(atom, [&](CTElem& stored) { stored.Coords[axis - 1] = value; });
}

std::uint8_t TCTab::GetConnTo(int atom, int slot) const {
    return IsSlot(slot) ? At(atom).ConnTo[slot - 1] : 0;
}

// Writes one side of a bond only, at a slot counted from 1, and does not close gaps;
// `MakeConnection` keeps both sides in step.
void TCTab::SetConnTo(int atom, int slot, std::uint8_t partner) {
    if (IsSlot(slot)) EditAtom(atom, [&](CTElem& stored) { stored.ConnTo[slot - 1] = partner; });
}

std::uint8_t TCTab::GetTypConn(int atom, int slot) const {
    return IsSlot(slot) ? At(atom).TypConn[slot - 1] : 0;
}

void TCTab::SetTypConn(int atom, int slot, std::uint8_t type) {
    if (IsSlot(slot)) EditAtom(atom, [&](CTElem& stored) { stored.TypConn[slot - 1] = type; });
}

bool TCTab::AddAtom(const CTElem& entries) {
    if (NAtoms() == kMaxAtoms) return false;
    CTElem& place = Slot(++data_.nAtoms);
    CTElem added = entries;
    // `EnterConn` accepts places beyond the last atom, so this one may already hold bonds. They
    // are kept, and those of `entries` are merged in below, where free slots (partner 0) are
    // skipped.
    added.ConnTo = place.ConnTo;
    added.TypConn = place.TypConn;
    AssignKeepingLook(place, added);
    for (int slot = 0; slot < kMaxBonds; ++slot) {
        EnterConn(NAtoms(), entries.ConnTo[slot], entries.TypConn[slot]);
    }
    return true;
}

void TCTab::DeleteAtom(int atom) {
    if (!Has(atom)) return;
    const Bonds bridges(*this, atom);
    for (const int neighbour : AtomNumbers(*this)) {
        CTElem& entries = Slot(neighbour);
        if (!FreeSlotsOf(entries, atom)) continue;
        // The neighbours of the deleted atom become bonded to each other: in the chain 1-2-3,
        // deleting 2 leaves 1 bonded to 3. A partner that was already listed may now appear twice,
        // until `PackBonds` drops the later entry.
        for (const auto [partner, type] : bridges) {
            if (partner != neighbour) StoreBond(entries, SlotFor(entries, 0), partner, type);
        }
    }

    // The last atom moves into the vacated place, so the numbers stay contiguous: of five atoms
    // without number 2, the fifth becomes 2. The old references to `atom` must be gone by now, or
    // they would be mistaken for the moved atom.
    const int last = data_.nAtoms--;
    AssignKeepingLook(Slot(atom), Slot(last));
    ClearCTElem(Slot(last));
    for (CTElem& entries : Atoms()) {
        std::ranges::replace(entries.ConnTo, last, static_cast<std::uint8_t>(atom));
        PackBonds(entries);
    }
}

int TCTab::AtomCount(int atomicNumber) const {
    return static_cast<int>(std::ranges::count(Atoms(), atomicNumber, &CTElem::AtNum));
}

bool TCTab::ContainsUnconnectedAtom() const {
    return std::ranges::any_of(AtomNumbers(*this), [&](int atom) { return GetNBonds(atom) == 0; });
}

// Counts the atom's own list only; a bond listed just by the partner does not show.
int TCTab::GetNBonds(int atom) const {
    return kMaxBonds - static_cast<int>(std::ranges::count(At(atom).ConnTo, 0));
}

int TCTab::MaxNBonds(int& atom) const {
    int most = 0;
    for (const int candidate : AtomNumbers(*this)) {
        // On a tie the atom visited first stays. If there are no bonds, the result is 0 and `atom`
        // is left untouched.
        if (GetNBonds(candidate) <= most) continue;
        most = GetNBonds(candidate);
        atom = candidate;
    }
    return most;
}

std::uint8_t TCTab::CheckConnect(int a, int b) const {
    const CTElem& entries = At(a);
    // The bond count serves as the end of the list, which holds only without gaps. Only the list
    // of `a` is read, so a bond entered just at `b` gives 0.
    for (int slot = GetNBonds(a) - 1; slot >= 0; --slot) {
        if (entries.ConnTo[slot] == b) return entries.TypConn[slot];
    }
    return 0;
}

bool TCTab::MakeConnection(int a, int b, std::uint8_t type) {
    if (!Has(a) || !Has(b)) return false;
    if (type == 0) {
        // Both removals must run, so the first result is stored rather than joined in one
        // short-circuiting expression.
        const bool removedAtA = RemoveBond(Slot(a), b);
        return RemoveBond(Slot(b), a) || removedAtA;
    }
    // Both lists are tested before either is written, so a full one cannot leave half a bond. An
    // existing bond passes even in a full list and merely gets the new type.
    if (a == b || SlotFor(At(a), b) == kMaxBonds || SlotFor(At(b), a) == kMaxBonds) return false;
    EnterConn(a, b, type);
    EnterConn(b, a, type);
    return true;
}

void TCTab::EnterConn(int a, int b, int type) {
    // The limit is kMaxAtoms rather than NAtoms(), so a bond may name an atom that is added later.
    if (a < 1 || a > kMaxAtoms || b < 1 || b > kMaxAtoms) return;
    StoreBond(Slot(a), SlotFor(Slot(a), b), b, type);
}

void TCTab::MakeSymmetricConnections() {
    for (const int atom : AtomNumbers(*this)) {
        // If two atoms list each other with different types, the one visited first overwrites the
        // other's. A partner whose list is full stays without the bond.
        for (const auto [partner, type] : Bonds(*this, atom)) EnterConn(partner, atom, type);
    }
}

}  // namespace orv
