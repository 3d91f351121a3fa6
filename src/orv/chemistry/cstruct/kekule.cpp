// The pairing is a maximum matching, found with Edmonds' blossoms: rings of five make the graph odd, and
// a plain search for alternating paths would miss some.
#include <orv/chemistry/cstruct/kekule.h>

#include <deque>
#include <utility>

namespace orv::detail {
namespace {

// An atom that would rather keep a hydrogen or a charge than a double bond.
bool CanBearTheGap(const TCTab& table, int atom) {
    return table.GetAtNum(atom) != kCarbon || table.GetCharge(atom) != 0;
}

}  // namespace

KekuleForm::KekuleForm(const TCTab& table, int (*spare)(const TCTab&, int)) {
    partner_.fill(kNone);
    AtomSet candidates = 0;
    for (const int atom : AtomNumbers(table)) {
        const Bonds bonds(table, atom);
        if (bonds.CountOfType(kAromaticBond) > 0 && spare(table, atom) > 0) candidates |= Only(atom);
    }
    for (AtomSet left = candidates; left != 0;) {
        const int atom = TakeFirst(left);
        for (const auto [partner, type] : Bonds(table, atom)) {
            if (type == kAromaticBond && (candidates & Only(partner))) Join(atom, partner);
        }
    }
    for (AtomSet left = candidates; left != 0;) {
        if (const int atom = TakeFirst(left); partner_[atom] == kNone) Augment(atom);
    }

    // The matching is as large as it can be. A carbon left without a double bond trades places with an
    // atom that can bear the gap, along a path of alternating bonds, where there is one.
    for (AtomSet left = candidates; left != 0;) {
        const int atom = TakeFirst(left);
        if (partner_[atom] != kNone || CanBearTheGap(table, atom)) continue;
        for (AtomSet bearers = candidates; bearers != 0;) {
            const int bearer = TakeFirst(bearers);
            if (partner_[bearer] != kNone && CanBearTheGap(table, bearer)) Join(kHandOver, bearer);
        }
        if (Augment(atom)) {
            partner_[partner_[kHandOver]] = kNone;
            partner_[kHandOver] = kNone;
        }
        for (AtomSet joined = std::exchange(adjacent_[kHandOver], 0); joined != 0;) {
            adjacent_[TakeFirst(joined)] &= ~Only(kHandOver);
        }
    }
}

AtomSet KekuleForm::DoubledAtoms() const {
    AtomSet doubled = 0;
    for (int atom = 1; atom <= kMaxAtoms; ++atom) doubled |= Doubled(atom) ? Only(atom) : 0;
    return doubled;
}

void KekuleForm::Join(int a, int b) {
    adjacent_[a] |= Only(b);
    adjacent_[b] |= Only(a);
}

bool KekuleForm::Augment(int root) {
    int v = FindPath(root);
    if (v == kNone) return false;
    while (v != kNone) {
        const int previous = parent_[v];
        const int next = partner_[previous];
        partner_[v] = previous;
        partner_[previous] = v;
        v = next;
    }
    return true;
}

// The far end of an augmenting path from `root`, whose steps back are in `parent_`; none if there is none.
int KekuleForm::FindPath(int root) {
    outer_.fill(false);
    parent_.fill(kNone);
    for (int v = 0; v < kVertices; ++v) base_[v] = v;
    std::deque<int> queue{root};
    outer_[root] = true;
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        for (AtomSet next = adjacent_[v]; next != 0;) {
            const int to = TakeFirst(next);
            if (base_[v] == base_[to] || partner_[v] == to) continue;
            if (to == root || (partner_[to] != kNone && parent_[partner_[to]] != kNone)) {
                // An odd cycle: it shrinks into its base, and all its atoms become outer ones.
                const int base = CommonBase(v, to);
                inBlossom_.fill(false);
                MarkBlossom(v, base, to);
                MarkBlossom(to, base, v);
                for (int u = 0; u < kVertices; ++u) {
                    if (!inBlossom_[base_[u]]) continue;
                    base_[u] = base;
                    if (!std::exchange(outer_[u], true)) queue.push_back(u);
                }
            } else if (parent_[to] == kNone) {
                parent_[to] = v;
                if (partner_[to] == kNone) return to;
                outer_[partner_[to]] = true;
                queue.push_back(partner_[to]);
            }
        }
    }
    return kNone;
}

int KekuleForm::CommonBase(int a, int b) const {
    PerAtom<bool> onPath{};
    while (true) {
        a = base_[a];
        onPath[a] = true;
        if (partner_[a] == kNone) break;
        a = parent_[partner_[a]];
    }
    while (true) {
        b = base_[b];
        if (onPath[b]) return b;
        b = parent_[partner_[b]];
    }
}

void KekuleForm::MarkBlossom(int v, int base, int child) {
    while (base_[v] != base) {
        inBlossom_[base_[v]] = true;
        inBlossom_[base_[partner_[v]]] = true;
        parent_[v] = child;
        child = partner_[v];
        v = parent_[partner_[v]];
    }
}

}  // namespace orv::detail
