// What the algorithms on a connection table share: the bonds of an atom, and sets of atoms.
#pragma once

#include <orv/chemistry/cstruct.h>

#include <algorithm>
#include <bit>
#include <ranges>

namespace orv::detail {

/// The numbers 1..NAtoms.
inline auto AtomNumbers(const TCTab& table) {
    return std::views::iota(1, table.NAtoms() + 1);
}

struct Bond {
    int partner;
    int type;
};

/// The bonds of an atom in the order of its slots. A host can store any number in a slot, so those
/// that name no other atom of the table are left out.
class Bonds {
public:
    Bonds(const TCTab& table, int atom) {
        const CTElem entries = table.GetAtomEntries(atom);
        for (int slot = 0; slot < kMaxBonds && entries.ConnTo[slot] != 0; ++slot) {
            const int partner = entries.ConnTo[slot];
            if (partner <= table.NAtoms() && partner != atom) {
                bonds_[size_++] = {partner, entries.TypConn[slot]};
            }
        }
    }

    int size() const { return size_; }
    const Bond* begin() const { return bonds_.data(); }
    const Bond* end() const { return begin() + size_; }
    const Bond& operator[](int index) const { return bonds_[index]; }

    int CountOfType(int type) const { return static_cast<int>(std::ranges::count(*this, type, &Bond::type)); }

private:
    std::array<Bond, kMaxBonds> bonds_;
    int size_ = 0;
};

/// The valences that a radical state takes up, so that they bind no hydrogen. A singlet is a carbene or a
/// nitrene whose two electrons pair up; a state that molfiles do not know takes up none.
constexpr int RadicalValences(int radical) {
    constexpr std::array kValences{0, 2, 1, 2};
    return radical >= 0 && radical < std::ssize(kValences) ? kValences[radical] : 0;
}

/// Bit n stands for atom n.
using AtomSet = std::uint64_t;

constexpr AtomSet Only(int atom) {
    return AtomSet{1} << atom;
}

/// Removes the lowest atom from a set that is not empty, and returns it.
constexpr int TakeFirst(AtomSet& atoms) {
    const int first = std::countr_zero(atoms);
    atoms &= atoms - 1;
    return first;
}

/// A value for each atom, indexed by its number.
template <class Value>
using PerAtom = std::array<Value, kMaxAtoms + 1>;

}  // namespace orv::detail
