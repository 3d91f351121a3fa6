// A Kekulé form of the aromatic bonds of a structure: which atoms take a double bond in it.
//
// Aromatic bonds are paired off into double bonds, as many as the atoms allow. In a ring of five, such as
// that of pyrrole, one atom is left over; it is a heteroatom or an ion where one can be, since that is
// the atom that keeps the hydrogen or the charge in place of the double bond (the N-H of pyrrole, indole
// or a purine).
#pragma once

#include <orv/chemistry/cstruct/bonds.h>

namespace orv::detail {

class KekuleForm {
public:
    /// The form of the aromatic bonds between the atoms that have a valence left for a double bond.
    /// `spare` gives that valence of an atom, counting each of its bonds as a single one.
    KekuleForm(const TCTab& table, int (*spare)(const TCTab&, int));

    /// Whether an atom takes one of the double bonds.
    bool Doubled(int atom) const { return partner_[atom] > 0; }

    /// All the atoms that take one.
    AtomSet DoubledAtoms() const;

private:
    // Vertex 0 stands for no atom: it takes the double bond that an exchange hands over.
    static constexpr int kHandOver = 0;
    static constexpr int kNone = -1;
    static constexpr int kVertices = kMaxAtoms + 1;

    void Join(int a, int b);
    bool Augment(int root);
    int FindPath(int root);
    int CommonBase(int a, int b) const;
    void MarkBlossom(int v, int base, int child);

    PerAtom<AtomSet> adjacent_{};
    PerAtom<int> partner_;
    PerAtom<int> parent_;
    PerAtom<int> base_;
    PerAtom<bool> outer_;
    PerAtom<bool> inBlossom_;
};

}  // namespace orv::detail
