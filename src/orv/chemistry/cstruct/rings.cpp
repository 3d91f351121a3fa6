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

constexpr AtomSet Above(int atom) {
    return ~((Only(atom) << 1) - 1);
}

// The atoms and bonds that lie on rings: what is left when the atoms with fewer than two bonds are taken
// away, again and again. Its bonds are numbered, so that a ring is a vector over the field of two
// elements, and the sum of two rings is the set of the bonds that only one of them has.
class RingCore {
public:
    static constexpr int kWords = (kMaxAtoms * kMaxBonds / 2) / 64 + 1;
    using Vector = std::array<std::uint64_t, kWords>;

    explicit RingCore(const TCTab& table) {
        for (const int atom : AtomNumbers(table)) {
            atoms_ |= Only(atom);
            for (const auto [partner, type] : Bonds(table, atom)) {
                neighbours_[atom] |= Only(partner);
                neighbours_[partner] |= Only(atom);
            }
        }
        for (bool stripped = true; stripped;) {
            stripped = false;
            for (AtomSet left = atoms_; left != 0;) {
                const int atom = TakeFirst(left);
                if (std::popcount(neighbours_[atom] & atoms_) >= 2) continue;
                atoms_ &= ~Only(atom);
                stripped = true;
            }
        }
        int bonds = 0;
        for (int atom = 0; atom <= kMaxAtoms; ++atom) {
            neighbours_[atom] &= atoms_;
            firstBond_[atom] = bonds;
            bonds += std::popcount(neighbours_[atom] & Above(atom));
        }
        // Stripping an atom takes away at most one bond and never a whole ring, so the count is that of
        // the whole structure: bonds - atoms + fragments.
        independent_ = bonds - std::popcount(atoms_) + Fragments();
    }

    AtomSet Atoms() const { return atoms_; }
    AtomSet Neighbours(int atom) const { return neighbours_[atom]; }
    int Independent() const { return independent_; }

    Vector Of(const RingType& ring) const {
        Vector bonds{};
        for (int i = 0; i < ring.Size; ++i) {
            const int id = BondId(ring.Atoms[i], ring.Atoms[(i + 1) % ring.Size]);
            bonds[id / 64] ^= std::uint64_t{1} << (id % 64);
        }
        return bonds;
    }

private:
    int BondId(int a, int b) const {
        if (a > b) std::swap(a, b);
        return firstBond_[a] + std::popcount(neighbours_[a] & Above(a) & (Only(b) - 1));
    }

    int Fragments() const {
        int fragments = 0;
        for (AtomSet left = atoms_; left != 0; ++fragments) {
            AtomSet front = Only(TakeFirst(left));
            while (front != 0) {
                const AtomSet next = neighbours_[TakeFirst(front)] & left;
                left &= ~next;
                front |= next;
            }
        }
        return fragments;
    }

    AtomSet atoms_ = 0;
    PerAtom<AtomSet> neighbours_{};
    PerAtom<int> firstBond_{};
    int independent_ = 0;
};

// Rings taken one by one, each kept only if it is independent of those kept before.
class CycleBasis {
public:
    bool AddIfIndependent(RingCore::Vector ring) {
        for (const auto& [vector, pivot] : rows_) {
            if (ring[pivot / 64] >> (pivot % 64) & 1) {
                for (int word = 0; word < RingCore::kWords; ++word) ring[word] ^= vector[word];
            }
        }
        for (int word = 0; word < RingCore::kWords; ++word) {
            if (ring[word] == 0) continue;
            rows_.push_back({ring, word * 64 + std::countr_zero(ring[word])});
            return true;
        }
        return false;
    }

    int Rank() const { return static_cast<int>(rows_.size()); }

private:
    struct Row {
        RingCore::Vector vector;
        int pivot;
    };
    std::vector<Row> rows_;
};

// The rings that close a bond on the tree of shortest paths from each atom: the two paths to its ends
// and the bond itself, where the paths part at once. A smallest set of rings is among them. They are
// listed by size, each by its root and bond, and only those that are taken are written out.
class ShortestPathRings {
public:
    struct Candidate {
        std::uint8_t size;
        std::uint8_t root;
        std::uint8_t x;
        std::uint8_t y;
    };

    explicit ShortestPathRings(const RingCore& core) {
        for (AtomSet roots = core.Atoms(); roots != 0;) Grow(core, TakeFirst(roots));
        std::ranges::stable_sort(candidates_, {}, &Candidate::size);
    }

    const std::vector<Candidate>& Candidates() const { return candidates_; }

    RingType Ring(const Candidate& candidate) const {
        const auto& parent = parent_[candidate.root];
        const auto& depth = depth_[candidate.root];
        RingType ring;
        ring.Size = candidate.size;
        ring.Atoms[0] = candidate.root;
        for (int atom = candidate.x; atom != candidate.root; atom = parent[atom]) {
            ring.Atoms[depth[atom]] = static_cast<std::uint8_t>(atom);
        }
        int place = depth[candidate.x] + 1;
        for (int atom = candidate.y; atom != candidate.root; atom = parent[atom]) {
            ring.Atoms[place++] = static_cast<std::uint8_t>(atom);
        }
        return ring;
    }

private:
    void Grow(const RingCore& core, int root) {
        auto& parent = parent_[root];
        auto& depth = depth_[root];
        PerAtom<std::uint8_t> branch;
        PerAtom<std::uint8_t> queue;
        AtomSet reached = Only(root);
        parent[root] = 0;
        branch[root] = 0;
        depth[root] = 0;
        queue[0] = static_cast<std::uint8_t>(root);
        int tail = 1;
        for (int head = 0; head < tail; ++head) {
            const int atom = queue[head];
            for (AtomSet next = core.Neighbours(atom) & ~reached; next != 0;) {
                const int partner = TakeFirst(next);
                reached |= Only(partner);
                parent[partner] = static_cast<std::uint8_t>(atom);
                branch[partner] = static_cast<std::uint8_t>(atom == root ? partner : branch[atom]);
                depth[partner] = static_cast<std::uint8_t>(depth[atom] + 1);
                queue[tail++] = static_cast<std::uint8_t>(partner);
            }
        }
        constexpr int kLargest = std::tuple_size_v<decltype(RingType::Atoms)>;
        for (int i = 0; i < tail; ++i) {
            const int x = queue[i];
            for (AtomSet ends = core.Neighbours(x) & Above(x); ends != 0;) {
                const int y = TakeFirst(ends);
                const int size = depth[x] + depth[y] + 1;
                const bool treeBond = parent[y] == x || parent[x] == y;
                if (treeBond || branch[x] == branch[y] || size > kLargest) continue;
                candidates_.push_back({static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(root),
                                       static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
            }
        }
    }

    PerAtom<PerAtom<std::uint8_t>> parent_;
    PerAtom<PerAtom<std::uint8_t>> depth_;
    std::vector<Candidate> candidates_;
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

// The shortest rings through the atoms come first, as they always have. Each of them is as small as a
// ring can be that holds its atoms, but together they may leave cycles out: the squares of prismane, whose
// atoms each lie in a triangle. The rings that close a bond on a tree of shortest paths then fill the
// gaps, taken by size, each only where it is independent of all rings before it of a smaller size or
// its own.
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

    const RingCore core(*this);
    if (core.Independent() == 0) return rings.Count;
    std::vector<RingType> found(rings.Members().begin(), rings.Members().end());
    std::ranges::stable_sort(found, {}, &RingType::Size);
    CycleBasis basis;
    auto next = found.begin();
    const ShortestPathRings closing(core);
    for (const ShortestPathRings::Candidate& candidate : closing.Candidates()) {
        for (; next != found.end() && next->Size <= candidate.size; ++next)
            basis.AddIfIndependent(core.Of(*next));
        if (basis.Rank() == core.Independent() || rings.Count == kMaxRings) break;
        const RingType ring = closing.Ring(candidate);
        if (basis.AddIfIndependent(core.Of(ring))) rings.Rings[rings.Count++] = ring;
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
