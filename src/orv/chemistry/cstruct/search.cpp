// The search for a substructure, and for the atoms that fit a template.
#include <orv/chemistry/cstruct/bonds.h>

#include <tuple>
#include <vector>

namespace orv {
namespace {

using namespace detail;

// Which atoms of a table are bonded, whichever of the two lists the bond.
class Graph {
public:
    explicit Graph(const TCTab& table) : table_(table) {
        for (const int atom : AtomNumbers(table)) {
            for (const auto [partner, type] : Bonds(table, atom)) {
                neighbours_[atom] |= Only(partner);
                neighbours_[partner] |= Only(atom);
            }
        }
    }

    const TCTab& Table() const { return table_; }
    AtomSet Neighbours(int atom) const { return neighbours_[atom]; }
    int Degree(int atom) const { return std::popcount(neighbours_[atom]); }

    int NeighboursOfElement(int atom, int element) const {
        int count = 0;
        for (AtomSet rest = neighbours_[atom]; rest != 0;) {
            count += table_.GetAtNum(TakeFirst(rest)) == element;
        }
        return count;
    }

    int BondType(int a, int b) const {
        const int type = table_.CheckConnect(a, b);
        return type != 0 ? type : table_.CheckConnect(b, a);
    }

    // All atoms that bonds lead to from `atom`, and itself.
    AtomSet PieceOf(int atom) const {
        AtomSet piece = Only(atom);
        for (AtomSet open = piece; open != 0;) {
            const AtomSet reached = neighbours_[TakeFirst(open)] & ~piece;
            piece |= reached;
            open |= reached;
        }
        return piece;
    }

    int IndependentRings() const {
        int bondEnds = 0;
        int pieces = 0;
        AtomSet seen = 0;
        for (const int atom : AtomNumbers(table_)) {
            bondEnds += Degree(atom);
            if (seen & Only(atom)) continue;
            seen |= PieceOf(atom);
            ++pieces;
        }
        return bondEnds / 2 - table_.NAtoms() + pieces;
    }

private:
    const TCTab& table_;
    PerAtom<AtomSet> neighbours_{};
};

// Pairs the atoms of a query, one by one and with backtracking, with different atoms of a structure.
class Matcher {
public:
    Matcher(const Graph& structure, const Graph& query, bool compareBonds)
        : structure_(structure), query_(query), compareBonds_(compareBonds) {}

    // The atoms of the structure that form an occurrence; none if there is no occurrence.
    AtomSet Find() {
        for (const int queryAtom : AtomNumbers(query_.Table())) {
            for (const int atom : AtomNumbers(structure_.Table())) {
                if (AtomsMatch(queryAtom, atom)) candidates_[queryAtom] |= Only(atom);
            }
            if (candidates_[queryAtom] == 0) return 0;
        }
        PlanOrder();
        return MatchSubStrucLevel(0, 0, 0);
    }

private:
    bool AtomsMatch(int queryAtom, int atom) const {
        const TCTab& query = query_.Table();
        const TCTab& structure = structure_.Table();
        return query.GetAtNum(queryAtom) == structure.GetAtNum(atom) &&
               (query.GetAttrib(queryAtom) & ~structure.GetAttrib(atom)) == 0 &&
               query_.Degree(queryAtom) <= structure_.Degree(atom) && NeighboursSuffice(queryAtom, atom);
    }

    // End atoms are placed last, where one missing hydrogen atom would show only after all the others had
    // been tried in every order.
    bool NeighboursSuffice(int queryAtom, int atom) const {
        for (AtomSet rest = query_.Neighbours(queryAtom); rest != 0;) {
            const int element = query_.Table().GetAtNum(TakeFirst(rest));
            if (structure_.NeighboursOfElement(atom, element) <
                query_.NeighboursOfElement(queryAtom, element))
                return false;
        }
        return true;
    }

    // The most constrained atoms go first, so that a wrong start fails early: those bonded to many placed
    // ones, then those with further bonds, then those with few candidates. Lone atoms thus come last.
    void PlanOrder() {
        std::vector<int> waiting;
        for (const int atom : AtomNumbers(query_.Table())) waiting.push_back(atom);
        for (AtomSet placed = 0; !waiting.empty();) {
            const auto next = std::ranges::max_element(waiting, {}, [&](int atom) {
                return std::tuple(std::popcount(query_.Neighbours(atom) & placed),
                                  std::min(query_.Degree(atom), 2), -std::popcount(candidates_[atom]));
            });
            placed |= Only(*next);
            order_.push_back(*next);
            waiting.erase(next);
        }
    }

    bool BondTypesMatch(int queryAtom, int atom, AtomSet queryPartners) const {
        while (compareBonds_ && queryPartners != 0) {
            const int partner = TakeFirst(queryPartners);
            if (query_.BondType(partner, queryAtom) != structure_.BondType(image_[partner], atom)) {
                return false;
            }
        }
        return true;
    }

    // `placed` are the query atoms of the levels above, and `used` the atoms they are paired with.
    AtomSet MatchSubStrucLevel(std::size_t level, AtomSet placed, AtomSet used) {
        if (level == order_.size()) return used;
        const int queryAtom = order_[level];
        const AtomSet partners = query_.Neighbours(queryAtom) & placed;
        AtomSet choices = candidates_[queryAtom] & ~used;
        for (AtomSet rest = partners; rest != 0;) choices &= structure_.Neighbours(image_[TakeFirst(rest)]);

        while (choices != 0) {
            const int atom = TakeFirst(choices);
            if (!BondTypesMatch(queryAtom, atom, partners)) continue;
            image_[queryAtom] = atom;
            const AtomSet found = MatchSubStrucLevel(level + 1, placed | Only(queryAtom), used | Only(atom));
            if (found != 0) return found;
        }
        return 0;
    }

    const Graph& structure_;
    const Graph& query_;
    bool compareBonds_;
    PerAtom<AtomSet> candidates_{};
    PerAtom<int> image_{};
    std::vector<int> order_;
};

// A positive `wanted` demands its value, a negative one forbids it, and 0 accepts all.
bool Fits(int wanted, int value) {
    return wanted > 0 ? value == wanted : wanted == 0 || -value != wanted;
}

}  // namespace

bool TCTab::SumForContained(const TCTab& sub) const {
    std::array<int, 256> spare{};
    for (const CTElem& atom : Atoms()) ++spare[atom.AtNum];
    for (const CTElem& atom : sub.Atoms()) {
        if (--spare[atom.AtNum] < 0) return false;
    }
    return true;
}

bool TCTab::SearchSubStruc(const TCTab& sub, AtomMap& map, bool compareBonds) const {
    map = {};
    if (!SumForContained(sub)) return false;
    const Graph structure(*this);
    const Graph query(sub);
    if (structure.IndependentRings() < query.IndependentRings()) return false;

    const AtomSet found = Matcher(structure, query, compareBonds).Find();
    for (AtomSet rest = found; rest != 0;) map[TakeFirst(rest) - 1] = 1;
    return found != 0;
}

void TCTab::MatchAtomTemplate(int element, int nBonds, std::span<const std::uint8_t> bondTypes,
                              AtListType& list) const {
    list = {};
    for (const int atom : AtomNumbers(*this)) {
        const Bonds bonds(*this, atom);
        const bool hasTypes = std::ranges::all_of(bondTypes, [&](int type) {
            return type == 0 || bonds.CountOfType(type) >= std::ranges::count(bondTypes, type);
        });
        if (hasTypes && Fits(element, GetAtNum(atom)) && Fits(nBonds, GetNBonds(atom))) {
            list.Atoms[list.Count++] = atom;
        }
    }
}

}  // namespace orv
