// Ring perception, and the attributes of atoms that follow from it.
#include <orv/chemistry/cstruct/bonds.h>

#include <vector>

namespace orv {
namespace {

using namespace detail;

// Finds the shortest rings through an atom.
//
// A breadth-first search measures how far each atom is from the start, and through which of the start's
// neighbours (its "branch") it is reached; the first place where two branches meet gives the ring size.
// Every ring of that size leads straight away from the start along one branch and straight back along
// another, so the walk that lists them takes no other steps.
class RingFinder {
public:
    explicit RingFinder(const TCTab& table) {
        bonds_.reserve(table.NAtoms() + 1);
        for (int atom = 0; atom <= table.NAtoms(); ++atom) bonds_.emplace_back(table, atom);
    }

    void Find(int start, RingListType& rings) {
        rings.Count = 0;
        if (bonds_[start].size() < 2) return;
        path_ = {};
        path_.Size = static_cast<std::uint8_t>(MeasureRingSize(start));
        if (path_.Size > 0) WalkRingPath(start, 0, rings);
    }

private:
    static constexpr std::uint8_t kUnreached = 0xFF;

    // 0 if the atom is in no ring.
    int MeasureRingSize(int start) {
        distance_.fill(kUnreached);
        distance_[start] = 0;
        PerAtom<int> queue;
        queue[0] = start;
        int size = 0;
        for (int head = 0, tail = 1; head < tail; ++head) {
            const int atom = queue[head];
            if (size > 0 && 2 * distance_[atom] >= size) break;
            for (const auto [partner, type] : bonds_[atom]) {
                if (distance_[partner] == kUnreached) {
                    distance_[partner] = static_cast<std::uint8_t>(distance_[atom] + 1);
                    branch_[partner] = atom == start ? static_cast<std::uint8_t>(partner) : branch_[atom];
                    queue[tail++] = partner;
                } else if (atom != start && partner != start && branch_[partner] != branch_[atom]) {
                    const int closed = distance_[atom] + distance_[partner] + 1;
                    if (size == 0 || closed < size) size = closed;
                }
            }
        }
        return size;
    }

    void WalkRingPath(int atom, int step, RingListType& rings) {
        path_.Atoms[step] = static_cast<std::uint8_t>(atom);
        const int next = step + 1;
        const int stepsLeft = path_.Size - next;
        for (const auto [partner, type] : bonds_[atom]) {
            if (rings.Count == kMaxRings) return;
            if (distance_[partner] != std::min(next, stepsLeft)) continue;
            if (stepsLeft == 0) {
                rings.AddIfNew(path_);
            } else if (next <= stepsLeft || branch_[partner] != path_.Atoms[1]) {
                WalkRingPath(partner, next, rings);
            }
        }
    }

    std::vector<Bonds> bonds_;
    PerAtom<std::uint8_t> distance_{};
    PerAtom<std::uint8_t> branch_{};
    RingType path_;
};

std::uint8_t RingAttributes(int size) {
    return kRingAtom | (size == 5 ? kInFiveRing : size == 6 ? kInSixRing : kInOtherRing);
}

}  // namespace

bool RingInRingList(const RingType& ring, const RingListType& list) {
    return std::ranges::any_of(list.Members(), [&](const RingType& listed) {
        return std::ranges::all_of(ring.Members(),
                                   [&](int atom) { return std::ranges::count(listed.Members(), atom) > 0; });
    });
}

bool RingListType::AddIfNew(const RingType& ring) {
    if (Count >= kMaxRings || RingInRingList(ring, *this)) return false;
    Rings[Count++] = ring;
    return true;
}

void TCTab::ClearFlags() {
    for (CTElem& atom : Atoms()) atom.AtFlag = 0;
}

int TCTab::RingsInMolecule() const {
    int bondEnds = 0;
    for (const int atom : AtomNumbers(*this)) bondEnds += GetNBonds(atom);
    return bondEnds / 2 - NAtoms() + 1;
}

int TCTab::FindShortestRings(int atom, RingListType& rings) {
    rings.Count = 0;
    if (!Has(atom)) return 0;
    ClearFlags();
    RingFinder(*this).Find(atom, rings);
    return rings.Count;
}

int TCTab::FindSSSR(RingListType& rings) {
    ClearFlags();
    rings.Count = 0;
    RingFinder finder(*this);
    RingListType shortest;
    AtomSet done = 0;
    for (const int start : AtomNumbers(*this)) {
        if (done & Only(start)) continue;
        finder.Find(start, shortest);
        for (const RingType& ring : shortest.Members()) {
            if (!rings.AddIfNew(ring)) continue;
            // A branch atom may still lead to further rings.
            for (const int atom : ring.Members()) done |= GetNBonds(atom) < 3 ? Only(atom) : 0;
        }
    }
    return rings.Count;
}

int TCTab::CalcAttributes() {
    ClearAttributes();
    RingListType rings;
    FindSSSR(rings);
    for (const RingType& ring : rings.Members()) {
        for (const int atom : ring.Members()) {
            std::uint8_t& bits = Slot(atom).Attrib;
            bits |= RingAttributes(ring.Size) | (bits & kRingAtom ? kInSeveralRings : 0);
        }
    }
    for (const int atom : AtomNumbers(*this)) {
        std::uint8_t& bits = Slot(atom).Attrib;
        if (bits == 0) bits = kChainAtom | (GetNBonds(atom) == 1 ? kTerminalAtom : 0);
        if (GetNBonds(atom) > 2) bits |= kBranchAtom;
    }
    return rings.Count;
}

void TCTab::ClearAttributes() {
    for (CTElem& atom : Atoms()) atom.Attrib = 0;
}

int TCTab::FindNextEndAtom(int start) const {
    for (int atom = std::max(start, 1); atom <= NAtoms(); ++atom) {
        if (GetNBonds(atom) == 1) return atom;
    }
    return 0;
}

int TCTab::StripfromChains() {
    while (FindNextEndAtom(1) != 0) {
        for (int end = FindNextEndAtom(1); end != 0; end = FindNextEndAtom(end + 1)) DeleteAtom(end);
    }
    if (NAtoms() == 1) DeleteAtom(1);
    return NAtoms();
}

}  // namespace orv
