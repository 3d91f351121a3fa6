// Editing a connection table, joining fragments, and its geometry.
#include <orv/numerics/matrix.h>

#include <gmock/gmock.h>

#include <sstream>

#include "support/molecules.h"

namespace orv {
namespace {

using test::Molecule;
using testing::ElementsAre;

// Iron is atom 1 and its ten carbons are atoms 2 to 11, which fills its ten places for bonds.
constexpr std::string_view kFullIron = "Fe(C)(C)(C)(C)(C)(C)(C)(C)(C)C";

TEST(CTab, SettersFireOnlyWhenTheyStoreAndEditingIsSilent) {
    TCTab table = Molecule("CO");
    int changes = 0;
    table.OnChange = [&](TObject&) { ++changes; };
    // The refused calls name an element, an atom, an axis and a place for a bond that are out of
    // range. The atom added afterwards is deleted again, so the table must equal a fresh one.
    table.SetAtNum(1, 104);
    table.SetAtNum(3, 7);
    table.SetCoords(1, 4, 1);
    table.SetConnTo(1, 11, 1);
    table.SetCoordsPresent(true);
    table.AddAtom({});
    table.MakeConnection(1, 3, 1);
    table.DeleteAtom(3);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(table.CompareWith(Molecule("CO")), 0);
    EXPECT_EQ(table.GetAtomEntries(99), CTElem());

    table.SetCASNr("67-56-1");
    // The last digit of a CAS number is a check digit: 6*1 + 5*2 + 7*3 + 6*4 = 61 asks for 1, so 2
    // is refused and the old number stays.
    table.SetCASNr("67-56-2");
    EXPECT_EQ(table.CASNr(), "67-56-1");
    table.SetCoords(2, 3, 1);
    EXPECT_TRUE(table.CoordsPresent());
    table.SetCoordsPresent(false);
    EXPECT_FALSE(table.CoordsPresent());
    TCTab(table).Clear();
    // The four are the valid CAS number, the coordinate, the cleared flag and the Clear of the
    // temporary copy, which takes the handler along.
    EXPECT_EQ(changes, 4);
    table.Clear();
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(table.CompareWith({}), 0);
}

TEST(CTab, AFullAtomRefusesABondAtBothEnds) {
    TCTab table = Molecule(std::string(kFullIron) + ".O");
    const TCTab before(table);
    // The oxygen is atom 12. A refusal must come before either end is written, whichever atom is
    // named first.
    EXPECT_FALSE(table.MakeConnection(12, 1, 1));
    EXPECT_FALSE(table.MakeConnection(1, 12, 1));
    EXPECT_FALSE(table.MakeConnection(12, 12, 1));
    EXPECT_EQ(table.CompareWith(before), 0);
    EXPECT_TRUE(table.ContainsUnconnectedAtom());

    // Changing the type of an existing bond needs no free place, so it works on the full atom.
    // Type 0 removes a bond, and the partners behind it move up to close the gap.
    EXPECT_TRUE(table.MakeConnection(11, 1, 2));
    EXPECT_TRUE(table.MakeConnection(1, 4, 0));
    EXPECT_FALSE(table.MakeConnection(1, 4, 0));
    EXPECT_THAT(table.GetAtomEntries(1).ConnTo, ElementsAre(2, 3, 5, 6, 7, 8, 9, 10, 11, 0));
    EXPECT_EQ(table.CheckConnect(1, 11), 2);
    int busiest = 0;
    EXPECT_EQ(table.MaxNBonds(busiest), 9);
    EXPECT_EQ(busiest, 1);
}

TEST(CTab, AddedAtomsListTheirBondsOnceUntilCompleted) {
    TCTab table;
    // CheckConnect reads the list of its first atom, so atom 3 knows nothing of atom 2 until the
    // lists are completed. Where the two ends disagree, the lower atom wins here: atom 1 gives
    // type 2 and atom 2 gives type 1, and the result is 2.
    table.AddAtom({.AtNum = 6, .ConnTo = {0, 2}, .TypConn = {0, 2}});
    table.AddAtom({.AtNum = 6, .ConnTo = {1, 3}, .TypConn = {1, 3}});
    table.AddAtom({.AtNum = 7});
    EXPECT_EQ(table.CheckConnect(3, 2), 0);
    table.MakeSymmetricConnections();
    EXPECT_EQ(table.CheckConnect(3, 2), 3);
    EXPECT_EQ(table.CheckConnect(2, 1), 2);
    while (table.AddAtom({})) continue;
    EXPECT_EQ(table.NAtoms(), kMaxAtoms);
}

// A host may give the fields of an atom in their order, without their names.
TEST(CTab, AnAtomTakesItsFieldsInTheirOrder) {
    // The values are matched by position, so moving a field in CTElem would put them in the wrong
    // places.
    const CTElem atom{6, 13, 1, 0, -1, {2, 3}, {1, 2}, {100, 200, 0}, 0x00FF00};
    TCTab table;
    table.AddAtom(atom);
    table.AddAtom({.AtNum = 8});
    table.AddAtom({.AtNum = 7});
    table.MakeSymmetricConnections();
    EXPECT_THAT(table.GetAtomEntries(1).ConnTo, ElementsAre(2, 3, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(table.CheckConnect(3, 1), 2);
    EXPECT_EQ(table.GetCoords(1, 2), 200);
    EXPECT_EQ(table.GetRadical(1), 0);
    EXPECT_EQ(atom.ColAttrib, 0x00FF00u);
}

TEST(CTab, DeletingBridgesTheNeighboursAndMovesTheLastAtomButNotItsColour) {
    TCTab chain = Molecule("C=NO");
    CTElem coloured = chain.GetAtomEntries(2);
    coloured.ColAttrib = 0xFF;
    chain.SetAtomEntries(2, coloured);
    chain.DeleteAtom(2);
    EXPECT_EQ(chain.GetAtNum(2), 8);
    // The oxygen has moved from 3 to 2. Each end takes the type of the deleted atom's bond to the
    // other side: carbon gets the 1 of N-O, oxygen the 2 of C=N.
    EXPECT_EQ(chain.CheckConnect(1, 2), 1);
    EXPECT_EQ(chain.CheckConnect(2, 1), 2);
    chain.CopyFrom(Molecule("SS"));
    // The colour belongs to the place in the table, so it outlasts both the deletion and the
    // copying of another structure.
    EXPECT_EQ(chain.GetAtomEntries(2).ColAttrib, 0xFFu);

    TCTab ring = Molecule("N1CC1");
    // The neighbours are already bonded, so bridging must not list that bond twice.
    ring.DeleteAtom(1);
    EXPECT_EQ(ring.CompareWith(Molecule("CC")), 0);
}

TEST(CTab, ComparisonNamesTheFieldsThatDiffer) {
    TCTab a = Molecule("CO");
    TCTab b(a);
    a.SetMolName("Methanol");
    b.SetMolName("METHANOL");
    EXPECT_EQ(a.CompareWith(b), 0);
    b.SetCharge(2, -1);
    b.SetCoords(1, 2, 0.5);
    b.SetCoordUnit(cuPixel);
    // Each kind of difference sets its own bits and they add up, while the case of the names does
    // not count.
    EXPECT_EQ(a.CompareWith(b), 0x0504);
    b.SetRadical(1, 3);
    EXPECT_EQ(a.CompareWith(b), cdRadical | 0x0504);
    EXPECT_EQ(Molecule("CO").CompareWith(Molecule("C")), 0x3031);
}

TEST(CTab, NothingFollowsAPartnerOutsideTheTable) {
    TCTab table = Molecule("C1CC1O");
    // Partners 200 and 9 lie beyond the four atoms, and atom 2 is made its own partner. None may
    // count as a bond: the six missing hydrogens are those of intact cyclopropanol, 2 + 2 + 1 + 1.
    table.SetConnTo(4, 2, 200);
    table.SetConnTo(1, 3, 9);
    table.SetConnTo(2, 3, 2);
    AtomMap map;
    int shell = 0;
    EXPECT_EQ(table.CalcAttributes(), 1);
    EXPECT_EQ(table.CalcMissingH(), 6);
    EXPECT_TRUE(table.SearchSubStruc(table, map, true));
    EXPECT_EQ(FragmentStr(table.FragmentCode(4, shell)), "O1C");
    table.MakeSymmetricConnections();
    // The table is its own argument here, so it grows while it is being read.
    table.JoinFragment(table);
    table.LinkFragment(table);
    std::stringstream file;
    table.WriteToMDLCTabFile(file);
    EXPECT_TRUE(TCTab().ReadFromMDLCTabFile(file));
    table.StripfromChains();
}

// The label marks the atom at which a fragment with an equal label is attached.
TCTab Labelled(std::string_view text, int atom, std::uint8_t label) {
    TCTab table = Molecule(text);
    table.SetAtFlag(atom, label);
    return table;
}

TEST(Fragments, JoiningMergesLabelledAtomsAndLeavesNoHalfBond) {
    TCTab table = Labelled("CCC", 3, 5);
    TCTab fragment = Labelled("[N+](=O)S", 1, 5);
    fragment.SetAtFlag(3, 9);  // has no counterpart
    table.JoinFragment(fragment);
    // The nitrogen takes the place of atom 3 and brings its oxygen. The sulfur is left out
    // together with its bond, because nothing carries label 9 in the table.
    EXPECT_EQ(table.CompareWith(Labelled("CC[N+]=O", 3, 5)), 0);

    TCTab iron = Labelled(kFullIron, 1, 5);
    iron.JoinFragment(Labelled("FeO", 1, 5));
    // The iron has no place left, so the oxygen comes in as atom 12 but must not list a bond that
    // the iron lacks.
    EXPECT_EQ(iron.GetNBonds(12), 0);

    TCTab nearlyFull = Labelled(std::string(62, 'C'), 62, 5);
    nearlyFull.JoinFragment(Labelled("CON", 1, 5));
    // There is room for one more atom: the oxygen gets in, the nitrogen does not, and the oxygen
    // keeps only its bond to carbon.
    EXPECT_EQ(nearlyFull.GetAtNum(63), 8);
    EXPECT_EQ(nearlyFull.GetNBonds(63), 1);
}

TEST(Fragments, LinkingBondsLabelledAtomsIfAllFit) {
    const TCTab fragment = Labelled("O=N", 2, 7);
    TCTab table = Labelled("CCC", 2, 7);
    table.LinkFragment(fragment);
    // Linking keeps both labelled atoms and joins them by a new single bond. The fragment's atoms
    // 1 and 2 become 4 and 5.
    EXPECT_THAT(table.GetAtomEntries(5).ConnTo, ElementsAre(4, 2, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(table.CheckConnect(2, 5), 1);
    EXPECT_EQ(table.CheckConnect(4, 5), 2);

    table = Molecule(std::string(62, 'C'));
    table.LinkFragment(fragment);
    // Unlike joining, linking adds nothing if the whole fragment does not fit.
    EXPECT_EQ(table.NAtoms(), 62);
}

TEST(Geometry, ExtentsHoldForAnyCoordinates) {
    std::array<double, 7> v{};
    const auto extents = [&](const TCTab& table) {
        v[6] = table.CalcMolExtents(v[0], v[1], v[2], v[3], v[4], v[5]);
        return v;
    };
    // The values are the lowest x and y, the highest x and y, the centre and the bond length, here
    // 5 from sides 3 and 4. Without bonds the length is 0, and a lone atom gets a fixed frame.
    EXPECT_THAT(extents(Molecule("CC", {{20000, -9}, {20003, -5}})),
                ElementsAre(20000, -9, 20003, -5, 20001.5, -7, 5));
    EXPECT_THAT(extents(Molecule("C.C", {{100, 50}, {300, 150}})),
                ElementsAre(100, 50, 300, 150, 200, 100, 0));
    EXPECT_THAT(extents(Molecule("C")), ElementsAre(1, 1, 10000, 7000, 5000, 3500, 0));
}

TEST(Geometry, TiesGoToTheLastAtomInABoxAndTheFirstAtADistance) {
    const TCTab table = Molecule("CCC", {{-3, 4}, {3, 4}, {50, 0}});
    // The box is given by its centre and half its size, edges included, so x from -3 to 3 holds
    // both atoms. The next call moves it to z 0.5 to 1.5, where there are none.
    EXPECT_EQ(table.FindAtomInBox(0, 4, 0, 3, 0, 0), 2);
    EXPECT_EQ(table.FindAtomInBox(0, 4, 1, 3, 0, 0.5), -1);
    int atom = 0;
    double dist = 0;
    table.FindClosestAtom(0, 0, 0, atom, dist);
    EXPECT_EQ(std::pair(atom, dist), std::pair(1, 5.0));
    TCTab().FindClosestAtom(0, 0, 0, atom, dist);
    EXPECT_EQ(std::pair(atom, dist), std::pair(0, 1.7e308));
}

TEST(Geometry, PrincipalAxesLayTheStructureAlongX) {
    TCTab table = Molecule("CCC", {{-40, 30}, {260, 430}, {560, 830}});
    table.SetCoords(2, 3, 77);
    table.RotateWithPCA();
    for (int atom = 1; atom <= 3; ++atom) {
        // The atoms lie 500 apart on a line that passes the origin at a distance of 50. Both
        // numbers survive because the structure is turned about the origin and not centred, and
        // the z of 77 has no part in it. The sign of an axis is arbitrary, hence the absolute
        // values.
        EXPECT_EQ(std::abs(table.GetCoords(atom, 1)), 500 * (atom - 1));
        EXPECT_EQ(std::abs(table.GetCoords(atom, 2)) + std::abs(table.GetCoords(atom, 3)), 50);
    }
    TCTab bent = Molecule("CCC", {{0, -500}, {100, 0}, {0, 500}});
    bent.RotateWithPCA();
    EXPECT_EQ(std::abs(bent.GetCoords(1, 1)), 500);
    EXPECT_EQ(std::abs(bent.GetCoords(2, 2)), 100);
    TCTab methane = Molecule("C", {{3, 4}});
    // One atom has no direction to align, so it stays where it is; an empty table throws instead.
    methane.RotateWithPCA();
    EXPECT_EQ(methane.GetCoords(1, 1), 3);
    EXPECT_EQ(methane.GetCoords(1, 2), 4);
    EXPECT_THROW(TCTab().RotateWithPCA(), EORVMatrixError);
}

}  // namespace
}  // namespace orv
