/*
 * Draws small structures with a TChemGraph and compares pixels, ink bounds and reported values
 * with numbers worked out by hand. Drawn paints at a scale of 1 on a separate bitmap, so
 * coordinates map directly to pixels, while PictureOf takes the control's own picture, where the
 * structure is scaled and centred unless it is drawn as is. The mouse tests go the other way, from
 * a pixel back to structure coordinates, and rely on the scale and offsets of the current drawing.
 * Further tests pick rings and chains by position and unfold a structure that has no layout.
 */
#include <orv/chemistry/chemgrph.h>
#include <orv/runtime/random.h>

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "support/gui/forms.h"
#include "support/gui/input.h"
#include "support/gui/picture.h"
#include "support/molecules.h"

namespace orv {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Gives each test a fresh graph with black structures on white and no frame, so that the ink in a
// picture comes from the structure alone.
class ChemGraph : public testing::Test {
protected:
    ChemGraph() {
        graph.SetColorBkg(clWhite);
        graph.SetColorStructure(clBlack);
        graph.SetFrameStyle(fsNone);
    }

    // At its own coordinates, on a canvas of the host's, with y = 50 in row 50.
    TBitmap Drawn(const TCTab& structure, TCGDispMode mode, bool clip = false) {
        // The structure replaces the one in the graph and stays there after the call.
        graph.Structure() = structure;
        TBitmap picture(200, 120);
        // The arguments after the mode are the scale, the column of x = 0 and the row of y = 0.
        // Rows count down while y points up, so y lands in row 100 - y.
        graph.DrawMolRaw(mode, 1, 0, kRowOfNought, clip, picture.Canvas());
        return picture;
    }

    // Returns the atoms of the chosen ring, or an empty list when no ring is chosen.
    std::vector<int> Ring(float x, float y) {
        RingType ring;
        graph.FindRingNextToCursor(x, y, ring);
        return {ring.Members().begin(), ring.Members().end()};
    }

    // The call returns how many entries of the list are in use; only these are copied.
    std::vector<int> Chain(float x, float y) {
        AtListType list;
        const int count = graph.FindChainNexttoCursor(x, y, list);
        return {list.Atoms.begin(), list.Atoms.begin() + count};
    }

    static constexpr double kRowOfNought = 100;
    TChemGraph graph;
};

// A heteroatom, a charged atom and an atom without bonds name the hydrogens that the structure gives them,
// less those drawn as atoms of their own; a bonded carbon without a charge names none, as in a skeletal
// formula. Heavy hydrogen is D or T.
TEST_F(ChemGraph, LabelsShowHydrogenAndCharge) {
    // The label is that of atom 1. A charged nitrogen makes four bonds, so with two carbons
    // attached it shows NH2+. A nitrogen with two aromatic bonds shows no hydrogen in the ring of
    // six but one in the ring of five. In N([H])C one of two hydrogens is an atom of its own,
    // which leaves NH.
    const std::pair<const char*, const char*> cases[] = {{"NC", "NH2"},
                                                         {"N", "NH3"},
                                                         {"OC", "OH"},
                                                         {"O=C", "O"},
                                                         {"[N+]", "NH4+"},
                                                         {"[N+](C)C", "NH2+"},
                                                         {"[N-]C", "NH-"},
                                                         {"[N+](C)(C)(C)C", "N+"},
                                                         {"N1:C:C:C:C:C:1", "N"},
                                                         {"N1:C:C:C:C:1", "NH"},
                                                         {"N(:C)(:C):C", "N"},
                                                         {"[N+]1:C:C:C:C:C:1", "NH+"},
                                                         {"[N-](:C):C", "N-"},
                                                         {"[O+]=C", "OH+"},
                                                         {"[O+](C)(C)C", "O+"},
                                                         {"[S-]C", "S-"},
                                                         {"[C-]", "CH3-"},
                                                         {"[C-]C", "CH2-"},
                                                         {"CC", "C"},
                                                         {"[Fe++]", "Fe2+"},
                                                         {"ClC", "Cl"},
                                                         {"O", "OH2"},
                                                         {"S", "SH2"},
                                                         {"Cl", "ClH"},
                                                         {"C", "CH4"},
                                                         {"[O-]", "OH-"},
                                                         {"[O+]", "OH3+"},
                                                         {"P(=O)(OC)OC", "PH"},
                                                         {"B(C)C", "BH"},
                                                         {"O([H])[H]", "O"},
                                                         {"N([H])C", "NH"},
                                                         {"[H]", "H"},
                                                         {"[2H]", "D"},
                                                         {"[3H]C", "T"},
                                                         {"[2H+]", "D+"},
                                                         {"[H][H]", "H"}};
    for (const auto& [structure, expected] : cases) {
        graph.Structure() = Molecule(structure);
        std::string label;
        // The return value is the number of characters in the label, such as 4 for NH4+.
        EXPECT_EQ(graph.ConstructElemSymb(1, label), std::ssize(std::string_view(expected))) << structure;
        EXPECT_EQ(label, expected) << structure;
    }
}

// What the drawing shows is that label, in the canvas's font, on the atom.
TEST_F(ChemGraph, DrawsTheLabelWithItsHydrogens) {
    for (const auto& [structure, label] : {std::pair("O", "OH2"), {"[O-]", "OH-"}, {"[2H]", "D"}}) {
        const TBitmap picture = Drawn(Molecule(structure, {{100, 50}}), dmSkeleton);
        TBitmap expected(200, 120);
        TCanvas& canvas = expected.Canvas();
        canvas.Brush().SetStyle(bsClear);
        // The whole label is centred on the atom, not its element symbol alone, and the digit of
        // OH2 is ordinary text at full height.
        canvas.TextOut(100 - canvas.TextWidth(label) / 2, 50 - canvas.TextHeight() / 2, label);
        // Two blank pictures would also be equal, so the drawing must first be shown to hold ink.
        EXPECT_FALSE(InkBounds(picture).IsEmpty()) << structure;
        EXPECT_EQ(CountDifferences(picture, expected), 0) << structure;
    }
}

// The methoxy radical, the methylaminyl radical and methylnitrene, the hydroxyl radical, a singlet imidogen,
// a phosphinyl radical and an aminium radical cation, in the states that a molfile gives them.
TEST_F(ChemGraph, ARadicalShowsNoHydrogenForItsUnpairedElectrons) {
    // State 2 is a doublet and costs one hydrogen, while 1 and 3, singlet and triplet, cost two.
    // The NH2 of NC becomes NH in state 2 and N in state 3, and a lone N in state 1 goes from
    // three hydrogens to one. State 0 is no radical and leaves OH as it is.
    const struct {
        const char* structure;
        std::uint8_t radical;
        const char* label;
    } cases[] = {{"OC", 2, "O"}, {"NC", 2, "NH"}, {"NC", 3, "N"},       {"O", 2, "OH"},
                 {"N", 1, "NH"}, {"PC", 2, "PH"}, {"[N+]C", 2, "NH2+"}, {"OC", 0, "OH"}};
    for (const auto& [structure, radical, expected] : cases) {
        graph.Structure() = Molecule(structure);
        graph.Structure().SetRadical(1, radical);
        std::string label;
        graph.ConstructElemSymb(1, label);
        // Without the cast the stream would print the state as a character.
        EXPECT_EQ(label, expected) << structure << " radical " << int(radical);
    }
}

TEST_F(ChemGraph, DrawsEachTypeOfBond) {
    const auto rows = [&](const char* structure) {
        // Skeleton mode leaves these uncharged, bonded atoms without labels, so all black pixels
        // belong to the bond.
        const TBitmap picture = Drawn(Molecule(structure, {{20, 50}, {120, 50}}), dmSkeleton);
        std::vector<int> inked;
        for (int y = 0; y < picture.Height(); ++y) {
            // Column 20 is where the bond starts, so the rows inked there tell how many parallel
            // lines it has and how far apart they lie.
            if (picture.Canvas().Pixels(20, y) == clBlack) inked.push_back(y);
        }
        return std::pair(inked, CountPixels(picture, clBlack));
    };
    // A line from 20 to 120 omits its last pixel and inks columns 20 to 119, which makes 100
    // pixels. The double bond has two such lines, two rows either side of the axis, and the triple
    // bond three, three rows apart.
    EXPECT_EQ(rows("CO"), std::pair(std::vector{50}, 100));
    EXPECT_EQ(rows("C=O"), std::pair(std::vector{48, 52}, 200));
    EXPECT_EQ(rows("C#N"), std::pair(std::vector{47, 50, 53}, 300));
    // Fewer than 90 pixels is less than one solid line, so the aromatic bond must have gaps.
    EXPECT_THAT(rows("C:C").second, testing::AllOf(testing::Gt(50), testing::Lt(90)));
}

TEST_F(ChemGraph, TheModeDecidesWhichAtomsAreLabelled) {
    // Skeleton mode labels atoms that are charged or have no bonds, the hetero mode adds the
    // heteroatoms, and the last two modes label carbon as well.
    const struct {
        const char* structure;
        TCGDispMode mode;
        bool left, right;
    } cases[] = {{"CO", dmSkeleton, false, false},     {"C[O-]", dmSkeleton, false, true},
                 {"C.O", dmSkeleton, true, true},      {"CO", dmHeteroOnly, false, true},
                 {"[C+]C", dmHeteroOnly, true, false}, {"CO", dmAllAtoms, true, true},
                 {"C[O-]", dmNumbers, true, true}};
    for (const auto& [structure, mode, left, right] : cases) {
        const TBitmap picture = Drawn(Molecule(structure, {{50, 50}, {150, 50}}), mode);
        // The atoms lie at columns 50 and 150, one in each half. The bond between them is one
        // pixel high, so anything higher is a label.
        EXPECT_EQ(InkBounds(Crop(picture, {0, 0, 100, 120})).Height() > 1, left) << structure << mode;
        EXPECT_EQ(InkBounds(Crop(picture, {100, 0, 200, 120})).Height() > 1, right) << structure << mode;
    }
}

TEST_F(ChemGraph, BondsStopAtTheBoxesOfTheLabels) {
    const struct {
        // The first label reaches 10 pixels sideways and 5 up and down from its atom, the second 5
        // both ways. From 0, 0 to 100, 20 the line leaves the first box at x = 10, where y is 2,
        // and enters the second at x = 95, where y is 19. The steep line leaves through the top or
        // bottom instead, and halves round up: 97.5 becomes 98. A line without length is
        // unchanged, and where the boxes take up all of it both ends meet in one point.
        std::array<int, 4> line, shortened;
    } cases[] = {{{0, 0, 100, 0}, {10, 0, 95, 0}},   {{0, 100, 0, 0}, {0, 95, 0, 5}},
                 {{0, 0, 100, 20}, {10, 2, 95, 19}}, {{100, 200, 0, 0}, {98, 195, 3, 5}},
                 {{7, 7, 7, 7}, {7, 7, 7, 7}},       {{0, 0, 10, 5}, {10, 5, 10, 5}}};
    // The pair is copied because the call changes the four coordinates in place.
    for (auto [line, shortened] : cases) {
        TChemGraph::ShortenLineAtLabel(line[0], line[1], line[2], line[3], 10, 5, 5, 5);
        EXPECT_EQ(line, shortened);
    }
    graph.Structure() = Molecule("CO", {{20, 50}, {120, 50}});
    TBitmap picture(200, 120);
    // The gaps follow from the size of the label text, so the font is fixed before the bond is
    // drawn.
    picture.Canvas().Font().SetSize(10);
    // The single bond is drawn by the call for atom 1 and not by the one for atom 2.
    graph.DrawConnections(2, true, dmAllAtoms, 1, 0, kRowOfNought, false, picture.Canvas());
    EXPECT_TRUE(InkBounds(picture).IsEmpty());
    graph.DrawConnections(1, true, dmAllAtoms, 1, 0, kRowOfNought, false, picture.Canvas());
    // The gap is 6 pixels at the carbon at column 20 and 12 at the oxygen at 120. Ink one row high
    // shows that the labels themselves are not drawn here.
    EXPECT_EQ(InkBounds(picture), (TRect{26, 50, 108, 51}));
}

TEST_F(ChemGraph, ClippingPullsBondsInAndDropsLabelsNearTheEdge) {
    graph.SetClipBoundary(diRight, 150);
    // One row of ink means that neither label is drawn, yet the bond still starts 10 pixels clear
    // of the atom at 30. At the right it ends at column 145, inside the boundary at 150, although
    // its atom lies at 190.
    EXPECT_EQ(InkBounds(Drawn(Molecule("OO", {{30, 50}, {190, 50}}), dmAllAtoms, true)),
              (TRect{40, 50, 146, 51}));
}

TEST_F(ChemGraph, AnAtomHasItsOwnColourAndStyleAndTheCanvasKeepsItsTools) {
    graph.Structure() = Molecule("O", {{50, 50}});
    // Only the bits of known styles are kept, so 9 reads back as bold alone.
    graph.SetVisAttrib(1, 9);
    EXPECT_EQ(graph.VisAttrib(1), vaBold);
    // A new value replaces the old one, so bold is gone afterwards.
    graph.SetVisAttrib(1, vaInverse | vaItalic);
    graph.SetAtColor(1, clRed);
    EXPECT_EQ(graph.VisAttrib(1), vaInverse | vaItalic);
    // Atom 2 does not exist, and asking for its colour or style yields 0.
    EXPECT_EQ(graph.AtColor(2) + graph.VisAttrib(2), 0u);

    const TBitmap picture = Drawn(TCTab(graph.Structure()), dmSkeleton);
    // The inverse style fills the box of the label with the atom's colour, so the ink bounds and
    // the red bounds are the same.
    EXPECT_TRUE(BoundsOf(picture, clRed).Contains({50, 50}));
    EXPECT_EQ(BoundsOf(picture, clRed), InkBounds(picture));
    // Drawing changes the brush and font for the label and must put both back, since the canvas
    // belongs to the host.
    EXPECT_EQ(picture.Canvas().Brush(), TBrush());
    EXPECT_EQ(picture.Canvas().Font(), TFont());
    graph.SetAtColor(1, clHighlight);
    // A system colour is stored as the RGB value it stands for when it is set.
    EXPECT_EQ(graph.AtColor(1), ColorToRGB(clHighlight));
}

TEST_F(ChemGraph, FitsTheStructureIntoTheControl) {
    graph.Structure() = Molecule("CCC", {{-30000, -100}, {-29996, -100}, {-29996, -98}});
    // The bonds measure 4 and 2, on average 3, and a scale of 10 draws that at 30 pixels, the
    // length that the lone bond of ethane also gets in a later test.
    EXPECT_EQ(graph.DrawScale(), 10);
    // Zero lifts the limit on the bond length, so the structure grows until it fills the width: 4
    // units span 284 pixels, a scale of 71.
    graph.SetMaxBondLeng(0);
    EXPECT_EQ(InkBounds(PictureOf(graph)), (TRect{8, 30, 293, 172}));
    graph.SetDrawAsIs(true);
    // Drawn as is, coordinates near -30000 fall outside the control.
    EXPECT_TRUE(InkBounds(PictureOf(graph)).IsEmpty());
    // The box is fitted even while the control draws as is: 4 by 2 units become 40 by 20 pixels,
    // centred in the height of the box.
    graph.ShowMoleculeInABox(dmSkeleton, 10, 10, 50, 90, 0);
    EXPECT_EQ(InkBounds(PictureOf(graph)), (TRect{10, 41, 51, 61}));

    graph.SetDrawAsIs(false);
    // A lone atom has no extent to derive a scale from, yet it must appear in the middle.
    graph.Structure() = Molecule("N", {{-5000, 90000}});
    EXPECT_TRUE(InkBounds(PictureOf(graph)).Contains({150, 100}));
}

// A zigzag chain with bonds of 1.5, along x from the left or along y from the top.
TCTab Zigzag(std::string_view structure, bool upright) {
    TCTab chain = Molecule(structure);
    for (int atom = 1; atom <= chain.NAtoms(); ++atom) {
        // Steps of 1.3 along and 0.75 across give a bond of about 1.5, the root of 1.69 + 0.5625.
        const float along = 1.3f * static_cast<float>(atom);
        const float across = atom % 2 == 0 ? 0.75f : 0;
        chain.SetCoords(atom, 1, upright ? across : along);
        // Since y points up, a falling y puts atom 1 of an upright chain at the top.
        chain.SetCoords(atom, 2, upright ? -along : across);
    }
    return chain;
}

bool Inside(const TRect& inner, const TRect& outer) {
    // Right and Bottom lie one past the last pixel in both rectangles, so touching edges still
    // count as inside.
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// The amine of a long chain at the right, an ammonium at the left of a wide control, a hydroxy group at the
// top, bold labels, numbers and a lone ion: each label keeps inside the frame, and in a box inside it.
TEST_F(ChemGraph, EveryLabelShowsWholeInsideTheControl) {
    const struct {
        const char* structure;
        bool upright;
        int width, height, maxBondLeng;
        TCGDispMode mode;
        std::uint8_t look = 0;
    } cases[] = {{"CCCCCCCCCCCN", false, 300, 200, 30, dmHeteroOnly},
                 {"CCCCCCCCCCCN", false, 120, 80, 0, dmAllAtoms},
                 {"[N+]CCCCCCCCCC", false, 600, 450, 0, dmSkeleton},
                 {"OCCCCCC", true, 300, 200, 30, dmAllAtoms},
                 {"OCCCCCC", true, 200, 300, 0, dmAllAtoms, vaBold},
                 {"CCCCCCCCCCCC", false, 300, 200, 0, dmNumbers},
                 {"[O-]C(=O)CCCC[N+]", true, 150, 200, 0, dmHeteroOnly, vaBold | vaInverse},
                 {"[Na+]", false, 40, 30, 0, dmSkeleton}};
    graph.SetFrameStyle(fsRaised);
    for (const auto& [structure, upright, width, height, maxBondLeng, mode, look] : cases) {
        // Painting is held while structure, size, limit and mode change, and resumes once they all
        // fit together.
        graph.SetSuppressPaint(true);
        graph.Structure() = Zigzag(structure, upright);
        for (int atom = 1; atom <= graph.Structure().NAtoms(); ++atom) {
            // A colour given to the atoms lets BoundsOf tell their labels from the black bonds and
            // the frame.
            graph.SetAtColor(atom, clRed);
            graph.SetVisAttrib(atom, look);
        }
        graph.SetBounds(0, 0, width, height);
        graph.SetMaxBondLeng(maxBondLeng);
        graph.SetDisplayMode(mode);
        graph.SetSuppressPaint(false);
        const TRect labels = BoundsOf(PictureOf(graph), clRed);
        EXPECT_FALSE(labels.IsEmpty()) << structure << ' ' << width;
        // The raised frame takes two pixels on each side, which no label may touch.
        EXPECT_TRUE(Inside(labels, {2, 2, width - 2, height - 2}))
            << structure << ' ' << width << " x " << height << ": " << testing::PrintToString(labels);

        // Holding the paint keeps the control from redrawing in blue, so the blue found afterwards
        // comes from the drawing in the box alone.
        graph.SetSuppressPaint(true);
        for (int atom = 1; atom <= graph.Structure().NAtoms(); ++atom) graph.SetAtColor(atom, clBlue);
        const TRect box{width / 4, height / 4, width - width / 4, height - height / 4};
        graph.ShowMoleculeInABox(mode, box.Left, box.Top, box.Right, box.Bottom, maxBondLeng);
        EXPECT_TRUE(Inside(BoundsOf(PictureOf(graph), clBlue), box))
            << structure << " in a box of " << testing::PrintToString(box);
    }
}

TEST_F(ChemGraph, ShowsWhatIsReadUnlessPaintingIsHeld) {
    std::stringstream file;
    Molecule("CC", {{0, 0}, {1000, 0}}).WriteToMDLMolFile(file, "", "", 0, "");
    const TBitmap empty = PictureOf(graph);
    // A graph without atoms is not blank; it shows something across its middle.
    EXPECT_TRUE(InkBounds(empty).Contains({150, 100}));
    graph.Structure().ReadFromMDLMolFile(file);
    const TBitmap ethane = PictureOf(graph);
    // The bond of 1000 units is scaled down to 30 pixels around the centre, columns 135 to 164.
    EXPECT_EQ(InkBounds(ethane), (TRect{135, 100, 165, 101}));

    graph.SetSuppressPaint(true);
    graph.Structure().Clear();
    // While painting is held the picture keeps ethane, although the structure is already empty.
    EXPECT_EQ(CountDifferences(PictureOf(graph), ethane), 0);
    // Releasing the hold is enough to bring the picture up to date, without a call to Paint.
    graph.SetSuppressPaint(false);
    EXPECT_EQ(CountDifferences(PictureOf(graph), empty), 0);
}

// Propane as a molfile gives it, with y pointing up: the middle atom lies above the two others.
constexpr std::string_view kPropaneFile =
    "propane\n  XY  Sketch  0512241030 2D\n\n"
    "  3  2  0  0  0  0  0  0  0  0999 V2000\n"
    "   -1.2990    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000    0.7500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2990    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0\n  2  3  1  0\nM  END\n";

// The columns of a picture's row that are not white.
std::vector<int> InkedColumns(const TBitmap& picture, int row) {
    std::vector<int> columns;
    for (int x = 0; x < picture.Width(); ++x) {
        if (picture.Canvas().Pixels(x, row) != clWhite) columns.push_back(x);
    }
    return columns;
}

// The row of the topmost ink in a column.
int TopInk(const TBitmap& picture, int column) {
    // The strip starts at row 0, so its rows are those of the whole picture.
    return InkBounds(Crop(picture, {column, 0, column + 1, picture.Height()})).Top;
}

TEST_F(ChemGraph, ShowsTheStructureTheWayUpItsFileGivesIt) {
    std::istringstream file{std::string(kPropaneFile)};
    ASSERT_TRUE(graph.Structure().ReadFromMDLMolFile(file));
    // The middle atom lies at the top, the ends one pixel apart at the bottom, since lines omit their ends.
    const auto expectApexOnTop = [](const TBitmap& picture, int middle) {
        const TRect ink = InkBounds(picture);
        // An assertion that fails here leaves only the lambda, and the test goes on with its next
        // check.
        ASSERT_FALSE(ink.IsEmpty());
        // The ink of the top row must lie within two pixels of the middle, which an upside-down
        // drawing with its two ends on top would not meet.
        EXPECT_THAT(InkedColumns(picture, ink.Top),
                    testing::Each(testing::AllOf(testing::Gt(middle - 3), testing::Lt(middle + 3))));
        const int height = picture.Height();
        for (const TRect side : {TRect{0, 0, middle - 20, height}, TRect{middle + 20, 0, 300, height}}) {
            EXPECT_GE(InkBounds(Crop(picture, side)).Bottom, ink.Bottom - 1);
        }
    };
    expectApexOnTop(PictureOf(graph), 150);
    graph.SetMaxBondLeng(0);
    expectApexOnTop(PictureOf(graph), 150);

    // At its own coordinates the drawing stands on the lower left corner, as on graph paper.
    graph.Structure() = Molecule("CCC", {{50, 20}, {100, 60}, {150, 20}});
    graph.SetDrawAsIs(true);
    const TBitmap asIs = PictureOf(graph);
    expectApexOnTop(asIs, 100);
    // In a control 200 pixels high, y = 0 is the last row, 199. The apex at 60 lands in row 139
    // and the ends at 20 in row 179, and Bottom is one more.
    EXPECT_EQ(InkBounds(asIs), (TRect{50, 199 - 60, 150, 199 - 20 + 1}));
    TBitmap host(200, 100);
    // With y = 0 in row 90 the apex at 60 lands in row 30 and the ends in row 70.
    graph.DrawMolRaw(dmSkeleton, 1, 0, 90, false, host.Canvas());
    EXPECT_EQ(InkBounds(host), (TRect{50, 30, 150, 71}));
}

// A host that moves atoms with the mouse puts each where the pointer is, and what it writes is the way up
// that the user saw.
TEST_F(ChemGraph, TheMouseMovesTheAtomUnderThePointerAndTheFileKeepsItsPlace) {
    std::istringstream file{std::string(kPropaneFile)};
    ASSERT_TRUE(graph.Structure().ReadFromMDLMolFile(file));
    int under = 0;
    graph.OnMoveOverStruct = [&](TObject&, int atom, double, TShiftState shift, double x, double y) {
        // With no button down the handler only notes the atom. During a drag it keeps that atom,
        // whichever one is nearer by then, and writes the pointer's coordinates into it.
        if (!shift.Contains(ssLeft)) {
            under = atom;
            return;
        }
        graph.Structure().SetCoords(under, 1, static_cast<float>(x));
        graph.Structure().SetCoords(under, 2, static_cast<float>(y));
    };
    const TBitmap before = PictureOf(graph);
    const TRect ink = InkBounds(before);
    const QPoint middle(150, TopInk(before, 150));
    const QPoint leftEnd(ink.Left, TopInk(before, ink.Left));
    MoveMouse(graph, middle);
    EXPECT_EQ(under, 2);
    MoveMouse(graph, leftEnd);
    EXPECT_EQ(under, 1);
    // The target lies 40 pixels above the apex, so atom 1 ends up as the highest.
    Drag(graph, leftEnd, {150, ink.Top - 40});

    std::stringstream written;
    graph.Structure().WriteToMDLMolFile(written, "", "", 0, "");
    TCTab read;
    ASSERT_TRUE(read.ReadFromMDLMolFile(written));
    // After writing and reading back, the order from top to bottom must be atom 1, the old apex
    // and the untouched right end.
    EXPECT_GT(read.GetCoords(1, 2), read.GetCoords(2, 2));
    EXPECT_GT(read.GetCoords(2, 2), read.GetCoords(3, 2));
}

TEST_F(ChemGraph, ReportsTheMouseInStructureCoordinatesAtAnySize) {
    std::vector<double> report;
    graph.OnMoveOverStruct = [&](TObject&, int atom, double dist, TShiftState shift, double x, double y) {
        report = {static_cast<double>(atom), dist, x, y, static_cast<double>(shift.Contains(ssShift))};
    };
    MoveMouse(graph, {10, 10});
    // Without atoms the handler is still called, with atom 0.
    EXPECT_EQ(report.at(0), 0);
    graph.Structure() = Molecule("CC", {{0, 0}, {1.5, 0}});
    MoveMouse(graph, {225, 180}, Qt::ShiftModifier);
    // The bond of 1.5 is drawn at 30 pixels, a scale of 20, with its middle x = 0.75 at column
    // 150. Column 225 is then 0.75 + 75 / 20 = 4.5 and row 180 is -80 / 20 = -4. Atom 2 at 1.5, 0
    // is 3 and 4 units away, hence 5.
    EXPECT_THAT(report, ElementsAre(2, 5, 4.5, -4, 1));

    graph.SetBounds(0, 0, 16, 16);
    graph.Paint();
    MoveMouse(graph, {3, 3});
    // A control this small leaves hardly any room for a scale, but no reported value may be
    // infinite or NaN.
    EXPECT_THAT(report, testing::Each(testing::Truly([](double value) { return std::isfinite(value); })));
}

// The drawing shows x and y alone, so the depth of a three-dimensional structure has no say in which atom
// lies under the pointer.
TEST_F(ChemGraph, ThePointerFindsTheAtomUnderItInAThreeDimensionalStructure) {
    std::istringstream file{
        "isopropanol\n  XY  Model   0512241030 3D\n\n"
        "  4  3  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    1.5200    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    2.0300    1.3500    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "    2.0300   -0.7200   -1.2500 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "  1  2  1  0\n  2  3  1  0\n  2  4  1  0\nM  END\n"};
    ASSERT_TRUE(graph.Structure().ReadFromMDLMolFile(file));
    graph.SetDisplayMode(dmHeteroOnly);
    // Painting sets the scale and offsets that the loop reads.
    graph.Paint();
    std::vector<double> report;
    graph.OnMoveOverStruct = [&](TObject&, int atom, double dist, TShiftState, double x, double y) {
        report = {static_cast<double>(atom), dist, x, y};
    };
    const TCTab& structure = graph.Structure();
    for (int atom = 1; atom <= structure.NAtoms(); ++atom) {
        const double x = structure.GetCoords(atom, 1);
        const double y = structure.GetCoords(atom, 2);
        // This is the drawing's own mapping, rounded to a pixel; y is subtracted because rows
        // count down.
        const QPoint pixel(static_cast<int>(std::lround(graph.DrawOffsetX() + x * graph.DrawScale())),
                           static_cast<int>(std::lround(graph.DrawOffsetY() - y * graph.DrawScale())));
        MoveMouse(graph, pixel);
        ASSERT_EQ(report.size(), 4u);
        EXPECT_EQ(report[0], atom);
        EXPECT_NEAR(report[1], std::hypot(report[2] - x, report[3] - y), 1e-9) << atom;
        // Rounding moves the pointer by at most half a pixel each way, about 0.71 in all, so the
        // distance stays below one pixel. Atom 4 would miss this if its depth of 1.25 counted.
        EXPECT_LT(report[1], 1 / graph.DrawScale()) << atom;
    }
}

TEST_F(ChemGraph, SurvivesAnySizeAndCoordinates) {
    graph.SetDisplayMode(dmAllAtoms);
    graph.SetFrameStyle(fsRaised);
    // Besides zero, infinity and NaN these are a denormal number and one near the limit of float,
    // where far minus -far overflows. Nothing is compared; the calls only have to return.
    for (const float far : {0.0f, 1e-40f, 3e38f, INFINITY, NAN}) {
        for (const int size : {0, 1, 17, 200}) {
            graph.SetBounds(0, 0, size, size);
            graph.SetDrawAsIs(size == 17);
            graph.Structure() = Molecule("C1=C:N#1", {{-far, far}, {far, 1}, {0, -far}});
            Ring(0, far);
            Chain(far, 0);
        }
        graph.OptimizeMolShape(far == 0 ? -5 : std::numeric_limits<int>::max());
    }
}

TEST_F(ChemGraph, PicksTheRingThatLiesNearest) {
    EXPECT_THAT(Ring(0, 0), ElementsAre());
    // Two squares share the bond between atoms 3 and 6, with centres at 5, 5 and 15, 5, and atom 7
    // hangs below atom 6.
    graph.Structure() =
        Molecule("C1CC2CCC12C", {{0, 0}, {0, 10}, {10, 10}, {20, 10}, {20, 0}, {10, 0}, {10, -10}});
    EXPECT_THAT(Ring(9, 9), UnorderedElementsAre(1, 2, 3, 6));
    EXPECT_THAT(Ring(11, 9), UnorderedElementsAre(3, 4, 5, 6));
    // A point far outside still picks the ring that is nearer.
    EXPECT_THAT(Ring(30, 30), UnorderedElementsAre(3, 4, 5, 6));
    // The nearest atom here is 7, which is in no ring, so none is picked although two are close
    // by.
    EXPECT_THAT(Ring(10, -9), ElementsAre());
}

TEST_F(ChemGraph, PicksAChainUpToItsEndsFromLeftToRight) {
    EXPECT_THAT(Chain(0, 0), ElementsAre());
    graph.Structure() =
        Molecule("CCCC(C)C.O", {{40, 0}, {30, 0}, {20, 0}, {10, 0}, {0, 9}, {0, -9}, {99, 99}});
    // Atom 4 is the branching point and belongs to each arm. The list runs by rising x, not by
    // atom number.
    EXPECT_THAT(Chain(12, 0), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(Chain(0, 8), ElementsAre(5, 4));
    // An atom without bonds is a chain of its own.
    EXPECT_THAT(Chain(90, 90), ElementsAre(7));
    graph.Structure() = Molecule(kBenzene);
    // A plain ring has no end to stop at, so the whole of it is returned, in no fixed order.
    EXPECT_THAT(Chain(0, 0), UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    graph.Structure() = Molecule(kCubane);
    // Each atom of cubane has three neighbours, so there is no unbranched stretch to pick.
    EXPECT_THAT(Chain(0, 0), ElementsAre());
}

TEST_F(ChemGraph, OptimisingUnfoldsAStructure) {
    // An empty structure must pass through without harm.
    graph.OptimizeMolShape(100);
    graph.Structure() = Molecule("CC(C)CO");
    graph.SetAtColor(5, clRed);
    // A fixed seed makes the random steps of the optimiser repeat from run to run.
    SetRandSeed(1);
    for (int i = 0; i < 5; ++i) graph.OptimizeMolShape(100);
    const auto distance = [&, &structure = graph.Structure()](int a, int b) {
        return std::hypot(structure.GetCoords(a, 1) - structure.GetCoords(b, 1),
                          structure.GetCoords(a, 2) - structure.GetCoords(b, 2));
    };
    for (const int atom : {1, 3, 4}) EXPECT_NEAR(distance(2, atom), 100, 10);
    // Atoms 2 and 5 are two bonds apart. With bonds of 100 and an angle of 120 degrees that is 100
    // times the root of 3, about 173.
    EXPECT_NEAR(distance(2, 5), 173, 15);
    EXPECT_EQ(graph.AtColor(5), clRed);
}

TEST_F(ChemGraph, SurvivesAForm) {
    ExpectPropertiesSurviveAForm<TChemGraph>();
}

}  // namespace
}  // namespace orv
