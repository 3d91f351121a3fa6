// What a connection table tells of its structure: formula, rings, groups and substructures.
#include <gmock/gmock.h>

#include <bitset>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "support/molecules.h"

namespace orv {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(Composition, HydrogenFollowsFromValenceAndCharge) {
    // A charge changes how many bonds an atom takes: carbon has four, but three as [C-] or [C+],
    // so [C-] alone gives C H3, while [B-] takes four and gives H4 B. In the isocyanide CN#C,
    // drawn without charges, the last carbon gets no hydrogen, so the formula is the same as that
    // of the charged form.
    const struct {
        const char* structure;
        const char* formula;
    } cases[] = {{"C", "C H4 "},
                 {"C1:C:C:N:C:C:1", "C5 H5 N "},
                 {"CC(=O)[O-]", "C2 H3 O2 "},
                 {"C[N+](C)C", "C3 H10 N "},
                 {"C[C+](C)C", "C4 H9 "},
                 {"[C-]", "C H3 "},
                 {"[B-]", "H4 B "},
                 {"C#N", "C H N "},
                 {"CN#C", "C2 H3 N "},
                 {"C[N+]#[C-]", "C2 H3 N "},
                 {"C[N+](=O)[O-]", "C H3 N O2 "},
                 {"CP(=O)O", "C H5 O2 P "},
                 {"C[P+](C)(C)C", "C4 H12 P "},
                 {"HFeH", "H2 Fe "},
                 {"[Na+].[Cl-]", "Cl Na "},
                 {"ISi(Br)(F)[13C]C", "C C H5 F Br I Si "},
                 {"HOC(H)", "C H4 O "},
                 {"", ""}};
    for (const auto& [structure, expected] : cases) {
        TFormulaRec formula;
        EXPECT_TRUE(Molecule(structure).CalcMolecularFormula(formula));
        EXPECT_EQ(AsString(formula, 0), expected) << structure;
        EXPECT_NEAR(Molecule(structure).CalcChemMolWeight(), ChemMolWgt(formula), 1e-9) << structure;
    }
}

// A hydrogen atom counts once, also where it is bonded to another hydrogen, to nothing, or to two atoms.
TEST(Composition, EveryHydrogenAtomCountsOnce) {
    const struct {
        const char* structure;
        const char* formula;
        double weight;
    } cases[] = {{"HH", "H2 ", 2.016},
                 {"[2H][2H]", "D2 ", 4.028},
                 {"[H][2H]", "H D ", 3.022},
                 {"[H+].[Cl-]", "H Cl ", 36.461},
                 {"[H]", "H ", 1.008},
                 {"HB1(H)HB(H)(H)H1", "H6 B2 ", 27.670},  // diborane, with its two bridging hydrogens
                 {"[2H]O[2H]", "D2 O ", 20.028},
                 {"HOC(H)", "C H4 O ", 32.042}};
    for (const auto& [structure, expected, weight] : cases) {
        TFormulaRec formula;
        EXPECT_TRUE(Molecule(structure).CalcMolecularFormula(formula));
        EXPECT_EQ(AsString(formula, 0), expected) << structure;
        // Deuterium has its own symbol and weight: 1.008 + 2.014 = 3.022 for the mixed pair. The
        // tolerance is half of the last decimal listed.
        EXPECT_NEAR(Molecule(structure).CalcChemMolWeight(), weight, 5e-4) << structure;
    }
}

// Aromatic bonds count as in a Kekulé form, so that the N-H of pyrrole keeps its hydrogen. The formulas
// are those that the reference toolkit gives for the same molecules.
TEST(Composition, AromaticBondsGiveTheHydrogensOfTheirKekuleForm) {
    // In pyrrole five atoms share two double bonds, so one atom is left out. The nitrogen takes
    // that place and keeps its hydrogen, which gives 1 for each of the five atoms.
    const struct {
        const char *aromatic, *kekule, *formula;
        std::vector<int> hydrogens;  // of the first atoms of the aromatic form
    } cases[] = {
        {"N1:C:C:C:C:1", "N1C=CC=C1", "C4 H5 N ", {1, 1, 1, 1, 1}},                  // pyrrole
        {"N1:C:C:C2:C:C:C:C:C:2:1", "N1C=CC2=CC=CC=C21", "C8 H7 N ", {1, 1, 1, 0}},  // indole
        {"N1:C:N:C:C:1", "N1C=NC=C1", "C3 H4 N2 ", {}},                     // imidazole, either tautomer
        {"C1:N:C:C2:N:C:N:C:2:N:1", "C1=NC=C2N=CNC2=N1", "C5 H4 N4 ", {}},  // purine
        {"NC1:N:C:N:C2:N:C:N:C:1:2", "NC1=NC=NC2=C1N=CN2", "C5 H5 N5 ", {2, 0}},  // adenine
        {"CN1:C:N:C2:C:1:C(=O):N(C):C(=O):N:2C", "CN1C=NC2=C1C(=O)N(C)C(=O)N2C", "C8 H10 N4 O2 ", {}},
        {"O=C1:N:C:C:C:C:1", "O=C1NC=CC=C1", "C5 H5 N O ", {0, 0, 1}},  // 2-pyridone
        {"NCCC1:C:N:C:N:1", "NCCC1=CNC=N1", "C5 H9 N3 ", {}},           // histamine
        {"N1:N:N:C:N:1", "N1N=NC=N1", "C H2 N4 ", {}},                  // tetrazole
        {"CN1:C:C:C:C:1", "CN1C=CC=C1", "C5 H7 N ", {3, 0}},
        {"S1:C:C:C:C:1", "S1C=CC=C1", "C4 H4 S ", {0}},
        {"[N+]1:C:C:C:C:C:1", "[N+]1=CC=CC=C1", "C5 H6 N ", {1}},  // pyridinium
        {"[C-]1:C:C:C:C:1", "[C-]1C=CC=C1", "C5 H5 ", {1}},
        {"[C+]1:C:C:C:C:C:C:1", "[C+]1C=CC=CC=C1", "C7 H7 ", {1}},
        {"C1:C:C:C2:C:C:C:C:C:2:C:1", "C1=CC=C2C=CC=CC2=C1", "C10 H8 ", {}},
        {"C1:C:C2:C:C:C:C:C:C:2:C:1", "C1=CC2=CC=CC=CC2=C1", "C10 H8 ", {}},  // azulene
        {"C1:C:C:C:C:1", "C1=CC=CC1", "C5 H6 ", {}}};  // no form pairs all five: one keeps two hydrogens
    for (const auto& [aromatic, kekule, formula, hydrogens] : cases) {
        const TCTab drawn = Molecule(aromatic);
        TFormulaRec read;
        ASSERT_TRUE(drawn.CalcMolecularFormula(read));
        EXPECT_EQ(AsString(read, 0), formula) << aromatic;
        ASSERT_TRUE(Molecule(kekule).CalcMolecularFormula(read));
        EXPECT_EQ(AsString(read, 0), formula) << kekule;
        // Atoms count from 1 and the list from 0. An empty list leaves the check to the formula,
        // as for imidazole, where either nitrogen may carry the hydrogen.
        for (int atom = 1; atom <= std::ssize(hydrogens); ++atom) {
            EXPECT_EQ(drawn.NrHAtoms(atom), hydrogens[atom - 1]) << aromatic << " atom " << atom;
        }
    }
}

std::vector<int> HydrogensOfEachAtom(const TCTab& table) {
    std::vector<int> hydrogens;
    for (int atom = 1; atom <= table.NAtoms(); ++atom) hydrogens.push_back(table.NrHAtoms(atom));
    return hydrogens;
}

// The Kekulé form is kept between calls, so every way of changing a structure must let it be found anew.
// A ring of five leaves one atom without a double bond, and each edit moves that gap elsewhere: after it,
// the counts differ from those before and are those of a fresh copy.
TEST(Composition, HydrogenCountsFollowEveryChangeOfTheStructure) {
    std::stringstream pyrrole;
    Molecule("C1:C:N:C:C:1C").WriteToMDLMolFile(pyrrole, "", "", 0, "");
    // The structure to edit is a ring of atoms 1 to 5 with a methyl group, atom 6, on atom 5.
    const struct {
        const char* edit;
        std::function<void(TCTab&)> apply;
    } edits[] = {
        {"SetAtNum", [](TCTab& t) { t.SetAtNum(3, detail::kNitrogen); }},
        {"SetCharge", [](TCTab& t) { t.SetCharge(3, -1); }},
        {"SetTypConn", [](TCTab& t) { t.SetTypConn(1, 1, kDoubleBond); }},
        {"SetAtomEntries",
         [](TCTab& t) {
             CTElem nitrogen = t.GetAtomEntries(3);
             nitrogen.AtNum = detail::kNitrogen;
             t.SetAtomEntries(3, nitrogen);
         }},
        {"MakeConnection", [](TCTab& t) { t.MakeConnection(1, 2, 0); }},
        {"DeleteAtom", [](TCTab& t) { t.DeleteAtom(5); }},
        {"AddAtom",
         [](TCTab& t) {
             // The nitrogen goes between atoms 4 and 5: it brings its own two bonds, type 0 takes
             // away the direct one, and the last call enters the new bonds at their other ends.
             // The ring now has six atoms and room for three double bonds.
             t.AddAtom({.AtNum = detail::kNitrogen, .ConnTo = {4, 5}, .TypConn = {4, 4}});
             t.MakeConnection(4, 5, 0);
             t.MakeSymmetricConnections();
         }},
        {"EnterConn",
         [](TCTab& t) {
             // EnterConn writes the entry of one atom, so a bond takes two calls.
             t.EnterConn(3, 6, kSingleBond);
             t.EnterConn(6, 3, kSingleBond);
         }},
        {"assignment", [](TCTab& t) { t = Molecule("N1:C:C:C:C:1C"); }},
        {"CopyFrom", [](TCTab& t) { t.CopyFrom(Molecule("C1:N:C:C:C:1C")); }},
        {"ReadFromMDLMolFile", [&](TCTab& t) { t.ReadFromMDLMolFile(pyrrole); }},
    };
    for (const auto& [edit, apply] : edits) {
        TCTab table = Molecule("C1:C:C:C:C:1C");
        // Asking before the edit makes the table work out its Kekulé form, which the edit must
        // then invalidate.
        const std::vector<int> before = HydrogensOfEachAtom(table);
        apply(table);
        const TCTab fresh(table);
        // An edit that left the counts alone could not show whether a stale form was used.
        EXPECT_NE(HydrogensOfEachAtom(fresh), before) << edit;
        EXPECT_EQ(HydrogensOfEachAtom(table), HydrogensOfEachAtom(fresh)) << edit;
        EXPECT_EQ(table.CalcMissingH(), fresh.CalcMissingH()) << edit;
    }
}

TEST(Composition, TooManyElementsLeaveTheFormulaAlone) {
    TCTab alloy;
    // Atomic numbers 57 to 77 are 21 different elements, more than a formula takes. The refusal
    // has to leave the caller's formula as it was.
    for (std::uint8_t z = 57; z < 78; ++z) alloy.AddAtom({.AtNum = z});
    TFormulaRec formula = ReadFormula("H2O");
    EXPECT_FALSE(alloy.CalcMolecularFormula(formula));
    EXPECT_EQ(AsString(formula, 0), "H2 O ");
}

TEST(Composition, RemovingHydrogenKeepsItsCount) {
    // Of six atoms only C and O stay. The four hydrogens they then lack are three on carbon, the
    // deuterium counted among them, and one on oxygen.
    TCTab methanol = Molecule("HC(H)([2H])OH");
    methanol.RemoveHydrogen();
    EXPECT_EQ(methanol.NAtoms(), 2);
    EXPECT_EQ(methanol.CalcMissingH(), 4);
}

// Takes the table by value, so that FindSSSR works on a copy and the caller's table stays as it
// is. Each ring must close: the modulo pairs its last atom with its first. The sizes keep the
// order in which the rings are listed.
std::vector<int> RingSizes(TCTab table) {
    RingListType rings;
    table.FindSSSR(rings);
    std::vector<int> sizes;
    for (const RingType& ring : rings.Members()) {
        for (int i = 0; i < ring.Size; ++i) {
            EXPECT_NE(table.CheckConnect(ring.Atoms[i], ring.Atoms[(i + 1) % ring.Size]), 0);
        }
        sizes.push_back(ring.Size);
    }
    return sizes;
}

TEST(Rings, TheSmallestAreFound) {
    const struct {
        std::string structure;
        std::vector<int> sizes;
    } cases[] = {{"CCC(C)C", {}},
                 {std::string(kNaphthalene), {6, 6}},
                 {std::string(kCubane), {4, 4, 4, 4, 4, 4}},
                 {"C1CC2CCC1C2", {5, 5}},
                 {"C1CC1CCC1CCC12CCCC2", {3, 4, 5}},
                 {"C1CC1.C1CCC1", {3, 4}},
                 {"C1" + std::string(61, 'C') + "C1", {63}}};
    for (const auto& [structure, sizes] : cases)
        EXPECT_EQ(RingSizes(Molecule(structure)), sizes) << structure;
}

// Two rings of n atoms, joined atom by atom: prismane, cubane, pentaprismane.
TCTab Prism(int n) {
    TCTab prism;
    for (int atom = 1; atom <= 2 * n; ++atom) prism.AddAtom({.AtNum = 6});
    for (int i = 1; i <= n; ++i) {
        // i % n + 1 leads from the last atom of a ring back to its first: for n = 3 the bonds are
        // 1-2, 2-3 and 3-1, then 4-5, 5-6 and 6-4.
        prism.MakeConnection(i, i % n + 1, 1);
        prism.MakeConnection(n + i, n + i % n + 1, 1);
        prism.MakeConnection(i, n + i, 1);
    }
    return prism;
}

// The hexagons of a honeycomb that lie `distance` steps from one in the middle: at 2 the twelve rings of
// kekulene, around a hole whose edge is a ring of eighteen atoms.
TCTab HexagonsAround(int distance) {
    TCTab table;
    std::map<std::pair<long, long>, int> atoms;
    const auto atomAt = [&](double x, double y) {
        // Neighbouring hexagons compute a shared corner from different centres and may get
        // slightly different sums. Rounding to thousandths gives both the same key, so the corner
        // becomes one atom.
        const std::pair<long, long> key{std::lround(x * 1000), std::lround(y * 1000)};
        if (!atoms.contains(key)) {
            table.AddAtom({.AtNum = 6});
            atoms[key] = table.NAtoms();
        }
        return atoms[key];
    };
    for (int q = -distance; q <= distance; ++q) {
        for (int r = -distance; r <= distance; ++r) {
            // q and r are axial coordinates, in which the greatest of these three numbers is the
            // count of steps from the middle. Only the outermost circle is kept: 12 hexagons at
            // distance 2.
            if (std::max({std::abs(q), std::abs(r), std::abs(q + r)}) != distance) continue;
            // Hexagons with sides of length 1 have their centres sqrt(3) apart, so that their
            // corners meet.
            const double x = std::sqrt(3.0) * (q + r / 2.0);
            const double y = 1.5 * r;
            std::array<int, 6> corners;
            for (int k = 0; k < 6; ++k) {
                const double angle = std::numbers::pi / 6 + k * std::numbers::pi / 3;
                corners[k] = atomAt(x + std::cos(angle), y + std::sin(angle));
            }
            for (int k = 0; k < 6; ++k) table.MakeConnection(corners[k], corners[(k + 1) % 6], 4);
        }
    }
    return table;
}

std::vector<int> Sorted(std::vector<int> sizes) {
    std::ranges::sort(sizes);
    return sizes;
}

// Every independent cycle is spanned, each by a ring as small as it can be; a cage may keep the further
// faces that make its set symmetric, as cubane does.
TEST(Rings, SpanEveryIndependentCycle) {
    // Prismane has 9 bonds and 6 atoms, so 9 - 6 + 1 = 4 independent cycles: four of its five
    // faces are listed. Cubane has 12 - 8 + 1 = 5, but all six of its equal faces are listed.
    // Pentaprismane has 15 - 10 + 1 = 6, five squares and one pentagon.
    EXPECT_EQ(Sorted(RingSizes(Prism(3))), std::vector({3, 3, 4, 4}));
    EXPECT_EQ(Sorted(RingSizes(Prism(4))), std::vector(6, 4));
    EXPECT_EQ(Sorted(RingSizes(Prism(5))), std::vector({4, 4, 4, 4, 4, 5}));
    const TCTab kekulene = HexagonsAround(2);
    // Twelve hexagons have 72 corners, and each of the 12 shared edges saves two: 48 atoms. There
    // are 72 - 12 = 60 bonds and so 13 independent cycles, the hexagons and the hole.
    ASSERT_EQ(kekulene.NAtoms(), 48);
    std::vector<int> rings(12, 6);
    rings.push_back(18);
    EXPECT_EQ(Sorted(RingSizes(kekulene)), rings);
}

// Sets of bonds as vectors over the field of two elements, kept in echelon form.
class BondBasis {
public:
    bool AddIfIndependent(std::bitset<64> bonds) {
        // One pass is enough, because each row was itself reduced by the earlier ones and so has
        // no bond at their pivots. For two triangles {0,1,2} and {2,3,4} the pivots are 0 and 2.
        // The four-ring {0,1,3,4} becomes {2,3,4} after the first and empty after the second, so
        // it is their sum and is refused.
        for (const auto& [row, pivot] : rows_) {
            if (bonds[pivot]) bonds ^= row;
        }
        if (bonds.none()) return false;
        int pivot = 0;
        while (!bonds[pivot]) ++pivot;
        rows_.push_back({bonds, pivot});
        return true;
    }
    int Rank() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::pair<std::bitset<64>, int>> rows_;
};

// Every simple cycle of a small structure, as its set of bonds, by size.
std::vector<std::bitset<64>> AllCycles(const TCTab& table, const std::map<std::pair<int, int>, int>& ids) {
    // Each cycle is walked in both directions and so met twice; the set lets only the first
    // through. It holds text because a bitset has no ordering.
    std::set<std::string> seen;
    std::vector<std::bitset<64>> cycles;
    std::vector<int> path;
    const auto bondsOf = [&](const std::vector<int>& ring) {
        std::bitset<64> bonds;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int a = ring[i];
            const int b = ring[(i + 1) % ring.size()];
            bonds.set(ids.at({std::min(a, b), std::max(a, b)}));
        }
        return bonds;
    };
    // Searches depth first. Only atoms numbered higher than the start are entered, so each cycle
    // is found from its lowest atom alone. A path needs three atoms before it may close, or going
    // back along a bond would count as a cycle.
    const auto walk = [&](const auto& self, int atom) -> void {
        for (int slot = 1; slot <= table.GetNBonds(atom); ++slot) {
            const int next = table.GetConnTo(atom, slot);
            if (next == path[0] && path.size() > 2) {
                const std::bitset<64> bonds = bondsOf(path);
                if (seen.insert(bonds.to_string()).second) cycles.push_back(bonds);
            } else if (next > path[0] && std::ranges::find(path, next) == path.end()) {
                path.push_back(next);
                self(self, next);
                path.pop_back();
            }
        }
    };
    for (int start = 1; start <= table.NAtoms(); ++start) {
        path = {start};
        walk(walk, start);
    }
    std::ranges::stable_sort(cycles, {}, [](const std::bitset<64>& bonds) { return bonds.count(); });
    return cycles;
}

// The sizes of a least basis, and whether each ring is a sum of no rings smaller than itself.
TEST(Rings, AreALeastBasisAndNoRingIsASumOfSmallerOnes) {
    constexpr int kAtoms = 12;
    constexpr int kMostBonds = 4;
    // The seed is constant and the numbers are reduced by modulo, not by a distribution whose
    // results vary between libraries, so a failing sample can be repeated by its number.
    std::mt19937 random(11);
    for (int sample = 0; sample < 200; ++sample) {
        TCTab table;
        for (int atom = 1; atom <= kAtoms; ++atom) {
            table.AddAtom({.AtNum = 6});
            if (atom > 1 && random() % 8 != 0)
                table.MakeConnection(atom, 1 + static_cast<int>(random() % (atom - 1)), 1);
        }
        for (int extra = 0; extra < 2 + sample % 7; ++extra) {
            const int a = 1 + static_cast<int>(random() % kAtoms);
            const int b = 1 + static_cast<int>(random() % kAtoms);
            if (a != b && table.GetNBonds(a) < kMostBonds && table.GetNBonds(b) < kMostBonds)
                table.MakeConnection(a, b, 1);
        }
        std::map<std::pair<int, int>, int> ids;
        for (int atom = 1; atom <= kAtoms; ++atom) {
            for (int slot = 1; slot <= table.GetNBonds(atom); ++slot) {
                const int partner = table.GetConnTo(atom, slot);
                // Each bond is met from both its atoms. The second emplace finds the key and does
                // nothing, so the bonds are numbered from 0 without gaps. There are at most 11 + 8
                // = 19, well within the 64 bits.
                ids.emplace(std::pair(std::min(atom, partner), std::max(atom, partner)), ids.size());
            }
        }
        std::vector<int> least;
        BondBasis everything;
        const std::vector<std::bitset<64>> cycles = AllCycles(table, ids);
        // Taking the cycles by growing size and keeping those independent of the ones already kept
        // gives a basis of least total size.
        for (const std::bitset<64>& cycle : cycles) {
            if (everything.AddIfIndependent(cycle)) least.push_back(static_cast<int>(cycle.count()));
        }

        RingListType rings;
        table.FindSSSR(rings);
        std::vector<std::pair<int, std::bitset<64>>> found;
        for (const RingType& ring : rings.Members()) {
            std::bitset<64> bonds;
            for (int i = 0; i < ring.Size; ++i) {
                const int a = ring.Atoms[i];
                const int b = ring.Atoms[(i + 1) % ring.Size];
                ASSERT_TRUE(ids.contains({std::min(a, b), std::max(a, b)})) << "sample " << sample;
                bonds.set(ids.at({std::min(a, b), std::max(a, b)}));
            }
            // A ring that passed a bond twice would set fewer bits than it has atoms.
            ASSERT_EQ(bonds.count(), ring.Size) << "sample " << sample;
            found.emplace_back(ring.Size, bonds);
        }
        std::ranges::stable_sort(found, {}, &std::pair<int, std::bitset<64>>::first);
        std::vector<int> basis;
        BondBasis spanned;
        for (const auto& [size, bonds] : found) {
            if (spanned.AddIfIndependent(bonds)) basis.push_back(size);
            // Holds the strictly smaller cycles only, so a ring may be a sum of others of its own
            // size, like the sixth face of cubane, but not of smaller ones.
            BondBasis smaller;
            for (const std::bitset<64>& cycle : cycles) {
                if (static_cast<int>(cycle.count()) < size) smaller.AddIfIndependent(cycle);
            }
            EXPECT_TRUE(smaller.AddIfIndependent(bonds)) << "sample " << sample << ", a ring of " << size;
        }
        EXPECT_EQ(basis, least) << "sample " << sample;
    }
}

TEST(Rings, ThoseOfAnAtomBeginWithItAndFollowItsSlots) {
    TCTab table = Molecule(kNaphthalene);
    // A flag set before the search is gone after it, so callers cannot keep marks in the atom
    // flags across FindShortestRings.
    table.SetAtFlag(2, 5);
    RingListType rings;
    ASSERT_EQ(table.FindShortestRings(4, rings), 2);
    EXPECT_THAT(std::vector(rings.Rings[0].Members().begin(), rings.Rings[0].Members().end()),
                ElementsAre(4, 3, 2, 1, 10, 9));
    EXPECT_EQ(table.GetAtFlag(2), 0);
    EXPECT_EQ(table.FindShortestRings(1, rings), 1);
    EXPECT_EQ(table.FindShortestRings(11, rings), 0);
    EXPECT_EQ(table.RingsInMolecule(), 2);
}

TEST(Rings, DenseStructuresAreNoTrap) {
    TCTab grid = Molecule("C");  // a methyl group, from which no walk ever returns
    // The methyl is atom 1, so grid cell i is atom i + 2. It is bonded to its left neighbour, atom
    // i + 1, unless it begins a row of eight, and to the one above it, atom i - 6. Cell 0 is
    // bonded to the methyl instead. Seven rows of eight make 6 * 7 = 42 squares.
    for (int i = 0; i < 56; ++i) {
        grid.AddAtom({.AtNum = 6});
        if (i % 8 != 0 || i == 0) grid.MakeConnection(i + 2, i + 1, 1);
        if (i >= 8) grid.MakeConnection(i + 2, i - 6, 1);
    }
    EXPECT_EQ(RingSizes(grid), std::vector(42, 4));

    TCTab necklace = Molecule("C");  // each link can be passed in three ways
    // Hubs 1, 5, 9 and so on up to 61 are joined by 15 links of three parallel atoms. The oxygen,
    // atom 62, closes the necklace, and through it run 3^15 = 14348907 rings of the same size, 32
    // atoms. The search has to end with a full list of kMaxRings.
    for (int hub = 1; hub < 60; hub += 4) {
        for (int i = 0; i < 4; ++i) necklace.AddAtom({.AtNum = 6});
        for (int i = 1; i < 4; ++i) necklace.MakeConnection(hub, hub + i, 1);
        for (int i = 1; i < 4; ++i) necklace.MakeConnection(hub + 4, hub + i, 1);
    }
    necklace.AddAtom({.AtNum = 8, .ConnTo = {1, 61}, .TypConn = {1, 1}});
    necklace.MakeSymmetricConnections();
    RingListType rings;
    EXPECT_EQ(necklace.FindShortestRings(62, rings), kMaxRings);
}

// The rings of least size through `start`, in the order in which a walk along the bond slots meets them,
// found by following every path; a ring that is met again from its other end is listed once.
std::vector<std::vector<int>> ShortestRingsOfEveryPath(const TCTab& table, int start) {
    std::vector<std::vector<int>> rings;
    std::vector<int> path{start};
    const auto walk = [&](const auto& self, int atom) -> void {
        for (int slot = 1; slot <= table.GetNBonds(atom); ++slot) {
            const int next = table.GetConnTo(atom, slot);
            if (next == start && path.size() > 2) {
                // A longer ring is passed over, and a shorter one discards those collected so far.
                if (!rings.empty() && path.size() > rings[0].size()) continue;
                if (!rings.empty() && path.size() < rings[0].size()) rings.clear();
                // Comparing the atoms is enough. Two different rings on the same atoms would have
                // a chord, which cuts off a shorter ring through the start, so among rings of
                // least size this cannot happen.
                const auto sameAtoms = [&](const std::vector<int>& ring) {
                    return std::ranges::is_permutation(ring, path);
                };
                if (std::ranges::none_of(rings, sameAtoms)) rings.push_back(path);
            } else if (std::ranges::find(path, next) == path.end()) {
                path.push_back(next);
                self(self, next);
                path.pop_back();
            }
        }
    };
    walk(walk, start);
    return rings;
}

TEST(Rings, AreThoseThatEveryPathWouldGive) {
    constexpr int kAtoms = 13;
    constexpr int kMostBonds = 4;
    std::mt19937 random(7);
    for (int sample = 0; sample < 150; ++sample) {
        TCTab table;
        for (int atom = 1; atom <= kAtoms; ++atom) {
            table.AddAtom({.AtNum = 6});
            // Each atom is bonded to an earlier one, so the structure is in one piece; the extra
            // bonds then make the rings.
            if (atom > 1) table.MakeConnection(atom, 1 + static_cast<int>(random() % (atom - 1)), 1);
        }
        for (int extra = 0; extra < 2 + sample % 6; ++extra) {
            const int a = 1 + static_cast<int>(random() % kAtoms);
            const int b = 1 + static_cast<int>(random() % kAtoms);
            if (a != b && table.GetNBonds(a) < kMostBonds && table.GetNBonds(b) < kMostBonds)
                table.MakeConnection(a, b, 1);
        }
        for (int start = 1; start <= kAtoms; ++start) {
            RingListType rings;
            table.FindShortestRings(start, rings);
            std::vector<std::vector<int>> found;
            for (const RingType& ring : rings.Members())
                found.emplace_back(ring.Members().begin(), ring.Members().end());
            ASSERT_EQ(found, ShortestRingsOfEveryPath(table, start))
                << "sample " << sample << ", atom " << start;
        }
    }
}

TEST(Rings, GiveTheAtomsTheirAttributes) {
    TCTab table = Molecule("CC(C)CC1CCC2CCCC2C1.C1CC1");
    EXPECT_EQ(table.CalcAttributes(), 3);
    // Atom 1 ends the chain, 2 branches and 4 lies within it. Atom 5 is where the chain meets the
    // six-ring, 6 belongs to the six-ring alone, 8 to both fused rings, 9 to the five-ring alone
    // and 14 to the separate three-ring.
    const std::map<int, int> expected{{1, 0x41}, {2, 0x11}, {4, 0x01}, {5, 0x38},
                                      {6, 0x28}, {8, 0xBC}, {9, 0x24}, {14, 0x22}};
    for (const auto& [atom, bits] : expected) EXPECT_EQ(table.GetAttrib(atom), bits) << atom;
}

TEST(Rings, AreWhatStrippingLeaves) {
    // Chains that link rings stay: OC1CC1CCC1CC1 has nine atoms and loses only its oxygen.
    const struct {
        const char* structure;
        int left;
    } cases[] = {{"CC(C)CC1CCCCC1", 6}, {"CCCCCC", 0}, {"OC1CC1CCC1CC1", 8}, {"CCC.CC", 2}};
    for (const auto& [structure, left] : cases)
        EXPECT_EQ(Molecule(structure).StripfromChains(), left) << structure;
}

TEST(FragmentCodes, PackAnAtomWithItsSortedNeighbours) {
    // The text begins with the atom itself and then gives bond type and element of each neighbour:
    // C1O1C is a carbon with a single bond to oxygen and one to carbon.
    const struct {
        const char* structure;
        int atom;
        int code;
        const char* text;
        int shell;
    } cases[] = {{"CCO", 2, 13651, "C1O1C", 0},
                 {"CCO", 1, 211, "C1C", 1},
                 {"C1:C:C:C:C:C:1", 1, 12483, "C4C4C", 2},
                 {"C", 1, 3, "C", 0},
                 {"*=O", 1, 367, "RR2O", 0},
                 {"CONa", 2, -1, "ERROR", 0},
                 {"P(F)(F)(F)(F)OC", 1, -2, "ERROR", 1}};
    for (const auto& [structure, atom, code, text, expectedShell] : cases) {
        // No case expects -1 here, so the call has to write the shell even where it returns an
        // error code: -1 for the sodium neighbour, -2 for five neighbours.
        int shell = -1;
        EXPECT_EQ(Molecule(structure).FragmentCode(atom, shell), code) << structure;
        EXPECT_EQ(FragmentStr(code), text);
        EXPECT_EQ(shell, expectedShell) << structure;
    }
}

TEST(FragmentCounts, FindTheseGroupsAndNoOthers) {
    const struct {
        const char* structure;
        std::map<FrgType, int> groups;
    } cases[] = {
        {"CC(=O)O", {{COOH, 1}, {AnyCO, 1}, {AnyOH, 1}}},
        {"CC(=O)OC", {{COO, 1}, {AnyCO, 1}, {OCH3, 1}}},
        {"CC(=O)N(C)C", {{CONR2, 1}, {AnyCO, 1}}},
        {"NC(=O)N", {{NCON, 1}, {AnyCO, 1}}},
        {"NCNCN(C)C", {{NH2, 1}, {NHR, 1}, {NR2, 1}}},
        {"O=N(=O)C[N+](=O)[O-]", {{NO2, 2}, {AnyOH, 1}}},
        {"C[N+++](=O)O.CN(=O)O", {{NO2, 1}, {AnyOH, 2}}},
        {"ClC1:C(Br):C(O):C(F):C:C:1.Cl", {{AroCl, 1}, {AroBr, 1}, {XCnt, 3}, {AnyOH, 1}, {PhOH, 1}}},
        {"O=CCC(=O)I.O=C=O", {{CHO, 1}, {COX, 1}, {AnyCO, 3}}},
        {"N#CS(=O)CS(=O)(=O)CN=O", {{CN, 1}, {AnySO, 1}, {NO, 1}}},
        {"CNN.NNN", {{NNH2, 3}}}};
    for (const auto& [structure, groups] : cases) {
        std::map<FrgType, int> found;
        // Runs over the kinds from XCnt to NNH2. Kinds without a hit are left out of the map, so a
        // group counted by mistake fails the comparison as much as a missed one.
        for (int kind = XCnt; kind <= NNH2; ++kind) {
            if (const int count = Molecule(structure).FragmentCount(FrgType(kind)))
                found[FrgType(kind)] = count;
        }
        EXPECT_EQ(found, groups) << structure;
    }
    const TCTab table = Molecule("N#CC#CC(=O)C=CC1:C:C:C:C:C:1.OO");
    std::vector<int> bonds;
    // The structure has five single bonds, four of them between carbons, two double and two triple
    // bonds with one of each between carbons, six aromatic bonds, and two atoms with three
    // neighbours.
    for (int kind = NSglBnd; kind <= NBranch; ++kind) bonds.push_back(table.FragmentCount(FrgType(kind)));
    EXPECT_THAT(bonds, ElementsAre(5, 4, 2, 1, 2, 1, 6, 2));
}

TEST(Substructures, NeedAnAtomAndABondForEachOfTheirs) {
    // Each query atom needs an atom of its own. In OC(C)N one carbon bears both O and N, so the
    // pieces CO and CN cannot both be placed; in OCCN they can. An empty query counts as not
    // found.
    const struct {
        std::string_view structure, query;
        bool compareBonds;
        std::string_view map;
    } cases[] = {{"CCO", "CO", true, "011"},
                 {"CCO", "C=O", true, ""},
                 {"CCO", "C=O", false, "011"},
                 {"CC1=CC=CC=C1", kBenzene, true, "0111111"},
                 {"C1=CC=CCC1", kBenzene, true, ""},
                 {"C1CC=1", "C1CC1", true, ""},
                 {kNaphthalene, "C1CCCC1", false, ""},
                 {kCubane, kCubane, true, "11111111"},
                 {"CC1CCCCN1", "CCCNCCC", true, ""},
                 {"C1CC1.O.O", "C1CC1", true, "111"},
                 {"OCCN", "CO.CN", true, "1111"},
                 {"OC(C)N", "CO.CN", true, ""},
                 {"Fe(C)(C)(C)(C)(C)(C)(C)(C)(C)O", "OFe(C)(C)(C)(C)(C)(C)(C)(C)C", true, "11111111111"},
                 {"CC", "CCC", false, ""},
                 {"CC", "", false, ""}};
    for (const auto& [structure, query, compareBonds, marks] : cases) {
        AtomMap expected{};
        std::ranges::transform(marks, expected.begin(), [](char mark) { return mark - '0'; });
        AtomMap map;
        // The map starts full of ones, so that the search has to clear it, also where it finds
        // nothing.
        map.fill(1);
        EXPECT_EQ(Molecule(structure).SearchSubStruc(Molecule(query), map, compareBonds), !marks.empty());
        EXPECT_EQ(map, expected) << query << " in " << structure;
    }
}

// Whether some one-to-one pairing of the query's atoms takes each of its bonds to a bond of the structure,
// trying every pairing.
bool OccursByEveryPairing(const TCTab& structure, const TCTab& query, bool compareBonds) {
    std::vector<int> image;
    // image[k - 1] is the atom on which query atom k is placed. Bonds are checked back to the
    // earlier query atoms only, so each is checked once, when its second atom is placed. A wanted
    // type of 0 means that the query has no bond there, so extra bonds in the structure are
    // allowed.
    const auto extend = [&](const auto& self) -> bool {
        const int queryAtom = static_cast<int>(image.size()) + 1;
        if (queryAtom > query.NAtoms()) return true;
        for (int atom = 1; atom <= structure.NAtoms(); ++atom) {
            if (std::ranges::count(image, atom) > 0 || structure.GetAtNum(atom) != query.GetAtNum(queryAtom))
                continue;
            bool bondsHold = true;
            for (int earlier = 1; earlier < queryAtom; ++earlier) {
                const int wanted = query.CheckConnect(queryAtom, earlier);
                const int found = structure.CheckConnect(atom, image[earlier - 1]);
                bondsHold = bondsHold && (wanted == 0 || (found != 0 && (!compareBonds || found == wanted)));
            }
            image.push_back(atom);
            if (bondsHold && self(self)) return true;
            image.pop_back();
        }
        return false;
    };
    return query.NAtoms() > 0 && extend(extend);
}

TCTab RandomMolecule(std::mt19937& random, int atoms, int extraBonds) {
    constexpr std::array<std::uint8_t, 3> kElements{6, 6, 7};
    TCTab table;
    const auto type = [&] { return static_cast<std::uint8_t>(1 + random() % 2); };
    for (int atom = 1; atom <= atoms; ++atom) {
        table.AddAtom({.AtNum = kElements[random() % kElements.size()]});
        if (atom > 1 && random() % 8 != 0)
            table.MakeConnection(atom, 1 + static_cast<int>(random() % (atom - 1)), type());
    }
    for (int extra = 0; extra < extraBonds; ++extra) {
        const int a = 1 + static_cast<int>(random() % atoms);
        const int b = 1 + static_cast<int>(random() % atoms);
        if (a != b && table.CheckConnect(a, b) == 0) table.MakeConnection(a, b, type());
    }
    return table;
}

TEST(Substructures, AreFoundWhereSomePairingOfAllTheirAtomsAndBondsExists) {
    std::mt19937 random(11);
    int found = 0;
    for (int sample = 0; sample < 3000; ++sample) {
        const TCTab structure = RandomMolecule(random, 7 + sample % 3, sample % 4);
        const TCTab query = RandomMolecule(random, 2 + sample % 4, sample % 3);
        const bool compareBonds = sample % 2 == 0;
        AtomMap map;
        const bool occurs = OccursByEveryPairing(structure, query, compareBonds);
        ASSERT_EQ(structure.SearchSubStruc(query, map, compareBonds), occurs) << "sample " << sample;
        // A hit marks as many atoms as the query has, and a failed search leaves no mark.
        ASSERT_EQ(std::ranges::count(map, 1), occurs ? query.NAtoms() : 0) << "sample " << sample;
        found += occurs;
    }
    // Both answers are common, so that neither side goes untested.
    EXPECT_GT(found, 500);
    EXPECT_LT(found, 2500);
}

TEST(Substructures, ExplicitHydrogenIsNoTrap) {
    // Each methyl group can take its three hydrogens in 3! = 6 orders. Three butyl groups have
    // nine methyls and so 6^9 = 10077696 ways that all lead to the same failure at the fourth
    // group. A search that tried them one by one would take far too long.
    const std::string methyl = "C(H)(H)H";
    const std::string quaternary = "C(" + methyl + ")(" + methyl + ")";
    const std::string butyl = quaternary + methyl;
    const auto withFourth = [&](const std::string& group) {
        return Molecule("Si(" + butyl + ")(" + butyl + ")(" + butyl + ")" + group);
    };
    const TCTab amyl = withFourth(quaternary + "C(H)(H)" + methyl);
    AtomMap map;
    // The fourth group of this structure has a CH2 where the query wants a third methyl. The next
    // query asks for only two hydrogens there, which the CH2 has.
    EXPECT_FALSE(amyl.SearchSubStruc(withFourth(butyl), map, true));
    EXPECT_TRUE(amyl.SearchSubStruc(withFourth(quaternary + "C(H)H"), map, true));
}

TEST(Substructures, DemandTheAttributesOfTheQuery) {
    TCTab table = Molecule("C1CC1C");
    table.CalcAttributes();
    TCTab query = Molecule("C");
    query.SetAttrib(1, kChainAtom);
    AtomMap map;
    EXPECT_TRUE(table.SearchSubStruc(query, map, false));
    EXPECT_EQ(map, (AtomMap{0, 0, 0, 1}));
    // Atoms 1 to 3 are in a ring, but one of three atoms: both attributes of the query have to be
    // there, not just one of them.
    query.SetAttrib(1, kRingAtom | kInSixRing);
    EXPECT_FALSE(table.SearchSubStruc(query, map, false));
}

TEST(AtomTemplates, SelectByElementBondCountAndBondTypes) {
    // Zero stands for any element, bond count or bond type, and a minus sign for anything but the
    // number: -6 finds the two oxygens, and 6 with -1 finds the carbon that has three bonds and
    // not the two that have one. Types 2, 0, 1 need a double and a single bond on the same atom,
    // which atom 2 has; no atom has two double bonds.
    const struct {
        int element, bonds;
        std::vector<std::uint8_t> types;
        std::vector<int> atoms;
    } cases[] = {{8, 1, {0, 0}, {3}},    {-6, 0, {}, {3, 4}},    {6, -1, {}, {2}},
                 {0, 0, {1, 1}, {2, 4}}, {0, 0, {2, 0, 1}, {2}}, {0, 0, {2, 2}, {}}};
    for (const auto& [element, bonds, types, atoms] : cases) {
        AtListType list;
        Molecule("CC(=O)OC").MatchAtomTemplate(element, bonds, types, list);
        EXPECT_EQ(std::vector(list.Members().begin(), list.Members().end()), atoms);
    }
}

}  // namespace
}  // namespace orv
