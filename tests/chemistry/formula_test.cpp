/*
 * Checks how formulas are read, printed, compared and weighed, and how formulas are found that fit
 * a mass. Text goes through ReadFormula into a TFormulaRec, which is then printed, compared,
 * weighed or used as the lower or upper limit of a TFormulaSearch. Positions in a text count from
 * 1, and a stop of 0 means that nothing was left unread. A search keeps its place between calls of
 * Next, so a run has to reach its empty result before another starts from the top.
 */
#include <orv/chemistry/cdata.h>
#include <orv/chemistry/formula.h>

#include <gmock/gmock.h>

#include <cmath>

namespace orv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where a number stands decides what it means. At the start of the text, or right against the next
// symbol as in "C 16O2", it is a mass number; with a blank behind it, as in "C 16 O2", it counts
// the carbons. So "2H2O" is heavy water, not two waters. A count of 0 reads as 1, and 256 is
// already too many.
TEST(Formula, IsReadPartByPartAndItsTextReadsBack) {
    const struct {
        const char* text;
        const char* read;
    } cases[] = {{"h2o", "1H2 16O "},
                 {"C,H4", "12C 1H4 "},
                 {"CH4", "12C 1H4 "},
                 {"CO2", "12C 16O2 "},
                 {"Co2", "59Co2 "},
                 {"co2", "59Co2 "},
                 {"C6H5NO2", "12C6 1H5 14N 16O2 "},
                 {"C2H5OH", "12C2 1H5 16O 1H "},
                 {"NaCl", "23Na 35Cl "},
                 {"13CO2", "13C 16O2 "},
                 {"12C1 16O2 ", "12C 16O2 "},
                 {"nacl", ""},
                 {"Na Cl", "23Na 35Cl "},
                 {"C2 Xx H6", "12C2 "},
                 {"D2O", "2D2 16O "},
                 {"2H2O", "2D2 16O "},
                 {"13 C6", "13C6 "},
                 {"13 6C", ""},
                 {"C 16O2", "12C 16O2 "},
                 {"C 16 O2", "12C16 16O2 "},
                 {"C0 (H)4", "12C "},
                 {"Fm Lr2", "257Fm 256Lr2 "},
                 {"H255 C256 O", "1H255 "},
                 {"O C99999999999999", "16O "},
                 {"99999999999999C", ""},
                 {"", ""}};
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(AsString(ReadFormula(text), 1), read) << text;
        EXPECT_EQ(AsString(ReadFormula(read), 1), read) << text;
    }
    std::string many;
    // Repeated symbols stay separate entries, so 25 carbons overrun the entry limit and the
    // surplus is dropped.
    for (int i = 0; i < 25; ++i) many += "C ";
    EXPECT_EQ(ReadFormula(many).NumAtoms, kMaxFormulaEntries);
}

// A program that shows what a person types can tell where the text stops being a formula.
TEST(Formula, ItsPartsTellWhereATextStopsBeingOne) {
    const struct {
        const char* text;
        int parts;
        const char* rest;
    } cases[] = {{"Na Cl", 2, ""}, {"NaCl", 2, ""}, {"C2 Xx H6", 1, " Xx H6"}, {"C6H12O6, ", 3, ", "}};
    for (const auto& [text, parts, rest] : cases) {
        int pos = 1;
        int begun = pos;
        int read = 0;
        for (int atomicNumber, massNumber, count;
             ScanNextFormPart(text, pos, atomicNumber, massNumber, count);) {
            // Kept apart from pos, which a failing scan may have moved. For "C2 Xx H6" it stays at
            // 3, so the rest begins with the blank.
            begun = pos;
            ++read;
        }
        EXPECT_EQ(read, parts) << text;
        EXPECT_EQ(std::string_view(text).substr(begun - 1), rest) << text;
    }
}

// A capital letter begins a new symbol, so that a formula reads as a chemist writes it.
TEST(Formula, TextInTheUsualNotationWeighsWhatAChemistMeans) {
    const struct {
        const char* text;
        double weight;
    } cases[] = {{"CO2", 44.01}, {"CH4", 16.04}, {"C6H5NO2", 123.11}, {"C2H5OH", 46.07}, {"NaCl", 58.44}};
    // The tolerance is half of the last decimal given: CO2 comes to 12.01115 + 2 * 15.9994 =
    // 44.00995 and passes as 44.01.
    for (const auto& [text, weight] : cases)
        EXPECT_NEAR(ChemMolWgt(ReadFormula(text)), weight, 0.005) << text;
}

// The stop is the first character of the part that could not be read, past any blanks: 4, the X,
// in "C2 Xx H6". A trailing comma or blank is not a stop.
TEST(Formula, ReadingSaysWhereItStops) {
    std::string full;
    // An entry takes two characters here, so twenty of them fill positions 1 to 40 and the one too
    // many begins at 41.
    for (int i = 0; i < 21; ++i) full += "C ";
    const struct {
        std::string text;
        int stop;
    } cases[] = {{"C2 Xx H6", 4}, {"CH4Zz", 4}, {"H255 C256 O", 6}, {full, 41},  {"CO2", 0}, {"C6H12O6, ", 0},
                 {"h2o", 0},      {"", 0},      {"12C1 16O2 ", 0},  {"13 6C", 1}};
    for (const auto& [text, stop] : cases) {
        // No valid stop is -1, so a reader that leaves the argument untouched fails.
        int at = -1;
        const TFormulaRec formula = ReadFormula(text, at);
        EXPECT_EQ(at, stop) << text;
        EXPECT_EQ(AsString(formula, 1), AsString(ReadFormula(text), 1)) << text;
    }
}

// Groups in brackets and the parts of a hydrate stand for more atoms than they show, and a reader that
// passed over their marks would weigh something else: Ca(OH)2 as CaOH2, CuSO4·5H2O with 45 oxygens.
TEST(Formula, StopsAtABracketOrTheDotOfAHydrate) {
    // Hyphens and a closing plus sign are passed over, since they change no count of atoms.
    const struct {
        const char* text;
        const char* read;
        int stop;
    } cases[] = {{"Ca(OH)2", "40Ca ", 3},
                 {"CuSO4·5H2O", "63Cu 32S 16O4 ", 6},
                 {"CuSO4*5H2O", "63Cu 32S 16O4 ", 6},
                 {"(CH3)3COH", "", 1},
                 {"K4[Fe(CN)6]", "39K4 ", 3},
                 {"C2 {H}6", "12C2 ", 4},
                 {"CH3-CH2-OH", "12C 1H3 12C 1H2 16O 1H ", 0},
                 {"NH4+", "14N 1H4 ", 0}};
    for (const auto& [text, read, stop] : cases) {
        int at = -1;
        EXPECT_EQ(AsString(ReadFormula(text, at), 1), read) << text;
        EXPECT_EQ(at, stop) << text;
    }
}

TEST(Formula, IsComparedByIsotopeInAnyOrder) {
    const struct {
        const char* a;
        const char* b;
        // 0 is equal, 1 means that the first formula has more, 2 that the second has, -1 that the
        // isotopes differ, and -2 that one side is empty.
        int result;
    } cases[] = {{"13C 12C5 H6", "H6 12C5 13C", 0},
                 {"C H4 C", "C2H4", 0},
                 {"13C 12C5 H6", "C6H6", -1},
                 {"C6H12O6", "C6H6", 1},
                 {"C6H6", "C6H12O6", 2},
                 {"D2O", "H2O", -1},
                 {"", "H2O", -2},
                 {"H2O", "", -2}};
    for (const auto& [a, b, result] : cases) {
        EXPECT_EQ(CompareFormulas(ReadFormula(a), ReadFormula(b)), result) << a << " against " << b;
    }
}

// The masses of 2H (2.01410178 u) and 13C (13.00335484 u) are those of the atomic mass evaluation.
TEST(Formula, AnotherIsotopeWeighsWhatItsMassNumberSays) {
    EXPECT_DOUBLE_EQ(ChemMolWgt(ReadFormula("D2O")), 2 * 2.01410178 + 15.9994);
    EXPECT_DOUBLE_EQ(ChemMolWgt(ReadFormula("1H2 16O")), ChemMolWgt(ReadFormula("H2O")));
    // The common isotope weighs the average of its element even when named, so 12C counts 12.01115
    // and not 12; only 13C brings its own mass.
    EXPECT_DOUBLE_EQ(ChemMolWgt(ReadFormula("12C 13C H4 O2")),
                     12.01115 + 13.00335484 + 4 * 1.00797 + 2 * 15.9994);
    EXPECT_EQ(NominalMolWgt(ReadFormula("D2O")), 20);
}

// Runs the search until Next comes back empty, which also leaves it ready to start again.
std::vector<std::string> Hits(TFormulaSearch& search, bool nominal, bool check) {
    std::vector<std::string> hits;
    while (const auto hit = search.Next(nominal, check)) hits.push_back(AsString(*hit, 0));
    return hits;
}

TEST(FormulaSearch, CountsDownEndsOnceAndStartsAgain) {
    TFormulaSearch search(18.0106, 0.05, {}, ReadFormula("C10 H20 O5"));
    // The first element counts down slowest, so CH6 precedes H18 and H2O. By exact mass H18 is
    // about 0.13 off and drops out, while CH6 at 18.047 stays within 0.05; the plausibility check
    // rejects both for their surplus hydrogen.
    EXPECT_THAT(Hits(search, true, false), ElementsAre("C H6  ", " H18  ", " H2 O "));
    EXPECT_THAT(Hits(search, true, true), ElementsAre(" H2 O "));
    EXPECT_THAT(Hits(search, false, false), ElementsAre("C H6  ", " H2 O "));

    // A nominal search takes 16.5 as 16, since CH5 with 17 is within the limits and is not
    // reported.
    search = TFormulaSearch(16.5, 0, ReadFormula("C H4"), ReadFormula("C2 H6"));  // the last candidate fits
    EXPECT_THAT(Hits(search, true, false), ElementsAre("C H4 "));
    EXPECT_THAT(Hits(search, true, false), ElementsAre("C H4 "));

    search = {};
    EXPECT_THAT(Hits(search, true, false), IsEmpty());
    // Six elements with 0 to 255 atoms give 256^6 candidates, about 2.8e14, so the search must
    // give up on a mass that is not a number without trying them.
    search = TFormulaSearch(NAN, 1, {}, ReadFormula("C255 H255 N255 O255 S255 P255"));
    EXPECT_THAT(Hits(search, false, false), IsEmpty());
}

// Exact masses: D2O 20.02312 u, H2 18O 20.01481 u, HD 17O 20.02106 u, 13C6H12O6 186.08352 u.
TEST(FormulaSearch, TheExactMassIsThatOfTheIsotopesNamed) {
    TFormulaSearch water(20.0231, 0.001, {}, ReadFormula("1H2 2H2 16O 17O 18O"));
    // An isotope with no atoms leaves only its blank, so the spaces show which of the five was
    // used.
    EXPECT_THAT(Hits(water, false, false), ElementsAre(" D2 O   "));
    TFormulaSearch glucose(186.0835, 0.001, {}, ReadFormula("12C6 13C6 H12 O6"));
    EXPECT_THAT(Hits(glucose, false, true), ElementsAre(" C6 H12 O6 "));
    TFormulaSearch labelled(186.0835, 0.001, {}, ReadFormula("13C6 H12 O6"));
    ASSERT_THAT(Hits(labelled, false, true), ElementsAre("C6 H12 O6 "));
    // The short text prints 13C as plain C, so the long one has to show that the isotope is kept.
    // The assertion above used up the search, and this call gets the first hit anew.
    EXPECT_EQ(AsString(*labelled.Next(false, true), 1), "13C6 1H12 16O6 ");
}

TEST(FormulaSearch, PlausibilitySumsOverIsotopes) {
    // Two carbons carry up to six hydrogens, but either isotope alone only four. In the other
    // formula H4 alone would pass, and D makes it five on one carbon.
    const TFormulaRec ethane = ReadFormula("12C 13C H6");
    const TFormulaRec overfull = ReadFormula("C H4 D");
    EXPECT_TRUE(TFormulaSearch(31, 0, ethane, ethane).Next(true, true));
    EXPECT_FALSE(TFormulaSearch(18, 0, overfull, overfull).Next(true, true));
}

TEST(FormulaSearch, PassesOverNoHit) {
    constexpr double kTolerance = 0.3;
    for (int mass = 0; mass < 230; mass += 7) {
        std::size_t nominal = 0;
        std::size_t exact = 0;
        // These loops must cover the same ranges as the limits given to the search below, C H2 to
        // C8 H20 O6, or the counts cannot agree.
        for (int c = 1; c <= 8; ++c) {
            for (int h = 2; h <= 20; ++h) {
                for (int o = 0; o <= 6; ++o) {
                    nominal += 12 * c + h + 16 * o == mass;
                    const double weight = c * ExactAtWeight(6) + h * ExactAtWeight(1) + o * ExactAtWeight(8);
                    exact += std::abs(weight - mass) < kTolerance;
                }
            }
        }
        TFormulaSearch search(mass, kTolerance, ReadFormula("C H2"), ReadFormula("C8 H20 O6"));
        EXPECT_EQ(Hits(search, true, false).size(), nominal) << mass;
        EXPECT_EQ(Hits(search, false, false).size(), exact) << mass;
    }
}

}  // namespace
}  // namespace orv
