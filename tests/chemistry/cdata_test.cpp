/*
 * Checks the element tables, the packing of chemical names and the CAS numbers against fixed
 * answers. Element lookups answer a number outside the table with zero or an empty string. Name
 * fragments shrink to single bytes from 128 up and expand again, and CAS text becomes one integer
 * that is formatted back into groups.
 */
#include <orv/chemistry/cdata.h>

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

TEST(Elements, AreConsistentAndEachHasACellOfItsOwn) {
    std::set<std::pair<int, int>> cells;
    for (int z = 1; z <= kMaxAtomicNumber; ++z) {
        EXPECT_EQ(AtomicNumber(CElemSymb(z)), z);
        EXPECT_NEAR(ExactAtWeight(z), IntAtWeight(z), 0.11) << z;
        int column = -1, row = -1;
        PerSysCoord(z, column, row);
        EXPECT_TRUE(column >= 0 && column < 18 && cells.emplace(column, row).second) << z;
    }
    // Element 57 stays in row 5, 58 drops to row 7 and 72 is back in row 5 beside 57. The number
    // 200 lies outside the table and gets 0, 0 in place of the preset -1.
    const struct {
        int z, column, row;
    } places[] = {{2, 17, 0}, {6, 13, 1}, {57, 2, 5}, {58, 4, 7}, {72, 3, 5}, {103, 17, 8}, {200, 0, 0}};
    for (const auto& place : places) {
        int column = -1, row = -1;
        PerSysCoord(place.z, column, row);
        EXPECT_EQ(std::pair(column, row), std::pair(place.column, place.row)) << place.z;
    }
}

TEST(Elements, AnswerWithNothingOutsideTheTable) {
    for (const int z : {-1, 0, 104}) {
        EXPECT_EQ(CElemSymb(z) + CElemName(z), "");
        EXPECT_EQ(IntAtWeight(z) + ExactAtWeight(z) + ChemAtWeight(z) + VDWRadius(z) + NumOuterElectrons(z),
                  0);
    }
    for (const char* symbol : {"CL", "cl", " Cl", ""}) EXPECT_EQ(AtomicNumber(symbol), 0);
    EXPECT_EQ(VDWRadius(6), 1.8);
    // A zero radius can also belong to an element inside the table.
    EXPECT_EQ(VDWRadius(54), 0);
}

TEST(ChemNames, TakeTheLongestFragmentFirstAndComeBackInLowerCase) {
    EXPECT_EQ(CompressChemName("Methanol"), "\xE7\xFC\xFD");
    EXPECT_EQ(CompressChemName("dimethylmethyl-x"), "\xFE\x8B\x8B-x");
    EXPECT_EQ(DeCompressChemName(CompressChemName("4-Hydroxy-3-methoxybenzaldehyde")),
              "4-hydroxy-3-methoxybenzaldehyde");
    // Expanding a code and packing the result must give the same byte, so no two codes may share a
    // fragment.
    for (int code = 128; code < 256; ++code) {
        const std::string coded(1, static_cast<char>(code));
        EXPECT_EQ(CompressChemName(DeCompressChemName(coded)), coded);
    }
}

TEST(CASNumbers, AreCheckedAndWrittenInThreeGroups) {
    // Tells whether the number was written: 7732-18-6 is stored although its check digit fails,
    // while a misplaced hyphen, a letter or a value too large for int stores nothing.
    constexpr int kUntouched = -1;
    const struct {
        const char* text;
        bool valid;
        int number;
    } cases[] = {{" 7732-18-5 ", true, 7732185},   {"50-00-0", true, 50000},
                 {"7732-18-6", false, 7732186},    {"773218-5", false, kUntouched},
                 {"7732-185", false, kUntouched},  {"-12-3", false, 123},
                 {"77a2-18-5", false, kUntouched}, {"7-32-18-5", false, kUntouched},
                 {"", false, kUntouched},          {"99999999-99-9", false, kUntouched}};
    for (const auto& [text, valid, expected] : cases) {
        int number = kUntouched;
        EXPECT_EQ(ConvertStrToCASNr(text, number), valid) << text;
        EXPECT_EQ(number, expected) << text;
    }
    // The check digit is a sum weighted from the right, modulo 10: 7732-18 gives 8+2+6+12+35+42 =
    // 105, hence 5.
    const struct {
        int number;
        const char* text;
        bool valid;
    } numbers[] = {{7732185, "7732-18-5", true}, {50000, "50-00-0", true}, {58, "0-05-8", false},
                   {0, "0-00-0", true},          {5, "0-00-5", false},     {7732186, "7732-18-6", false}};
    for (const auto& [number, text, valid] : numbers) {
        EXPECT_EQ(FormatCASNr(number), text);
        EXPECT_EQ(CheckCASNr(number), valid) << number;
    }
}

}  // namespace
}  // namespace orv
