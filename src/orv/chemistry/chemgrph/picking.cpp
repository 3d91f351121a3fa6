/*
 * Finds the atom, ring or chain next to a point given in the structure's own coordinates, not in
 * pixels. All three searches rank the atoms by their squared distances in the plane. The ring
 * search then compares the rings around the nearest atoms, while the chain search walks both ways
 * from the nearest atom that is no branch.
 */
#include <orv/chemistry/chemgrph/picking.h>
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/foundation/univconst.h>

#include <cmath>
#include <utility>
#include <vector>

namespace orv::chemgrph {
namespace {

using namespace detail;

// The squared distance of each atom from a point in the plane, with its number.
std::vector<std::pair<double, int>> Distances(const TCTab& structure, double x, double y) {
    std::vector<std::pair<double, int>> distances;
    for (const int atom : AtomNumbers(structure)) {
        const double dx = structure.GetCoords(atom, 1) - x;
        const double dy = structure.GetCoords(atom, 2) - y;
        // A coordinate that is not a number would upset the ordering in the searches, so such an
        // atom is left out.
        if (const double square = dx * dx + dy * dy; std::isfinite(square)) {
            distances.emplace_back(square, atom);
        }
    }
    return distances;
}

// Extends a chain from its last atom over `next`, up to an end or a branch, or until it has come round.
void WalkChain(const TCTab& structure, std::vector<int>& chain, int next) {
    while (chain.size() < kMaxAtoms) {
        const Bonds bonds(structure, next);
        // Stops a walk that has come round a ring. A branch atom skips this test, so where both
        // walks end at the same branch it stands at both ends of the chain.
        if (bonds.size() == 2 && std::ranges::count(chain, next) > 0) return;
        const int previous = chain.back();
        chain.push_back(next);
        if (bonds.size() != 2) return;
        next = bonds[bonds[0].partner == previous ? 1 : 0].partner;
    }
}

}  // namespace

std::pair<int, double> ClosestInPlane(const TCTab& structure, double x, double y) {
    const auto distances = Distances(structure, x, y);
    if (distances.empty()) return {0, MaxDouble};
    // Pairs compare by distance first and then by number, so the lower atom wins a tie.
    const auto [square, atom] = std::ranges::min(distances);
    return {atom, std::sqrt(square)};
}

RingType RingNextTo(TCTab& structure, double x, double y) {
    constexpr int kAtomsAround = 6;
    auto nearest = Distances(structure, x, y);
    // Here the higher number comes first among equally distant atoms: of 3 and 5, atom 5 leads.
    std::ranges::sort(nearest, {}, [](const auto& entry) { return std::pair(entry.first, -entry.second); });

    RingListType rings;
    if (nearest.empty() || structure.FindShortestRings(nearest[0].second, rings) == 0) return {};
    if (rings.Count == 1) return rings.Rings[0];

    // The nearest atom is shared by several rings, so those of its neighbourhood compete as well,
    // each held once.
    RingListType around;
    for (const auto& [square, atom] : nearest | std::views::take(kAtomsAround)) {
        structure.FindShortestRings(atom, rings);
        for (const RingType& ring : rings.Members()) around.AddIfNew(ring);
    }
    // The least sum of row and column distances over a ring's atoms wins. It is not divided by
    // their number, so at 2 per atom a ring of five (10) beats one of six (12).
    return std::ranges::min(around.Members(), {}, [&](const RingType& ring) {
        double sum = 0;
        for (const int atom : ring.Members()) {
            sum += std::abs(structure.GetCoords(atom, 1) - x) + std::abs(structure.GetCoords(atom, 2) - y);
        }
        return sum;
    });
}

AtListType ChainNextTo(const TCTab& structure, double x, double y) {
    auto links = Distances(structure, x, y);
    std::erase_if(links, [&](const auto& entry) { return structure.GetNBonds(entry.second) > 2; });
    if (links.empty()) return {};

    const int start = std::ranges::min(links).second;
    const Bonds bonds(structure, start);
    std::vector<int> chain{start};
    if (bonds.size() > 0) WalkChain(structure, chain, bonds[0].partner);
    // Puts the start atom last again, where the second walk must continue. In a closed ring the
    // first walk has already taken all the atoms, and the second adds none.
    std::ranges::reverse(chain);
    if (bonds.size() > 1) WalkChain(structure, chain, bonds[1].partner);
    // The chain is handed back with its left end first.
    if (structure.GetCoords(chain.back(), 1) < structure.GetCoords(chain.front(), 1)) {
        std::ranges::reverse(chain);
    }

    AtListType list;
    for (const int atom : chain) list.Atoms[list.Count++] = atom;
    return list;
}

}  // namespace orv::chemgrph
