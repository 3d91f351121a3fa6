/*
 * Checks the text helpers against tables of calls with their expected results, and by loops where
 * a round trip or a formula supplies the expectation. Most tables go through ExpectTexts, while
 * EveryByte feeds the permutation and code page tests with all 256 byte values. Positions in texts
 * and lists count from 1, and a search that finds nothing gives 0. The scrambling seed is state
 * shared by the whole process, so the test that depends on it sets it first, and the start-up test
 * looks only at values captured before main.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/stringl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace orv {
namespace {

using Texts = std::initializer_list<std::pair<std::string, std::string_view>>;

// The expectations are views, so they must point at text that outlives the list, as the literals
// do. EXPECT_EQ does not stop the loop, so one wrong entry does not hide those after it.
void ExpectTexts(Texts cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Byte i stands at index i, since values above 127 wrap to the char with the same bits. Thus
// substr(160) starts at 0xA0.
std::string EveryByte() {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

TEST(StringSearch, CountsOccurrencesWithoutOverlap) {
    const struct {
        std::string_view subStr, text;
        // A start below 1 searches from the beginning, as -4 does here, and one behind the end
        // finds nothing. The second "aa" in "aaaa" is at 3, because the first match uses up
        // positions 1 and 2.
        int startAt, nth;
        bool ignoreCase;
        int pos;
    } cases[] = {
        {"bc", "abcabc", 1, 2, false, 5}, {"bc", "abcabc", 3, 1, false, 5}, {"BC", "abCabc", -4, 1, true, 2},
        {"BC", "abcabc", 1, 1, false, 0}, {"aa", "aaaa", 1, 2, false, 3},   {"a", "aaaa", 1, 0, false, 0},
        {"", "abc", 1, 1, false, 0},      {"a", "abc", 9, 1, true, 0},      {"a", "aa", 1, 3, true, 0}};
    for (const auto& [subStr, text, startAt, nth, ignoreCase, pos] : cases) {
        EXPECT_EQ(NumberedPos(subStr, text, startAt, nth, ignoreCase), pos) << subStr << " in " << text;
    }
    EXPECT_EQ(PosLast("bc", "abcabc"), 5);
    // The overlapping match at 2 is not counted: the match at 1 takes two characters and leaves
    // only one.
    EXPECT_EQ(PosLast("aa", "aaa"), 1);
    EXPECT_EQ(PosLast("", "aaa"), 0);
    EXPECT_EQ(StringIx("b", {"B", "b", "b"}), 2);
    EXPECT_EQ(StringIx("b", std::vector<std::string>{"a"}), 0);
    // Here false means that case is ignored, so 'A' counts too; in NumberedPos it is true that
    // ignores case.
    EXPECT_EQ(CountCharInString('a', "Aab", false), 2);
    // An empty text does not count as consisting of the character.
    EXPECT_FALSE(TestAllChar("", 'a'));
}

TEST(StringEditing, ReplacesTrimsAndFills) {
    // Inserted text is not searched again, or replacing "-" by "--" would not end. Of a text of
    // blanks only, StripLTBlanks leaves nothing, but the one-sided functions keep one blank.
    // CenterString puts the odd blank on the right: five spare places become two and three.
    // RightString cuts a text that is too long at its end, as "abcdef" in 3 gives "abc".
    ExpectTexts({{ReplaceStringInString("a-b-c", "-", "--", false), "a--b--c"},
                 {ReplaceStringInString("xABxab", "aB", "", true), "xx"},
                 {ReplaceStringInString("abc", "", "x", false), "abc"},
                 {RemoveControlChars("a\tb\xE4\r"), "ab\xE4"},
                 {ReduceStringToAZ09("a b-c9\xE4"), "a_b_c9_"},
                 {StripLTBlanks(" \ta b "), "\ta b"},
                 {StripLTBlanks("   "), ""},
                 {StripLeadingBlanks("   "), " "},
                 {StripTrailingBlanks("   "), " "},
                 {StripLeadingBlanks(" a "), "a "},
                 {StripTrailingBlanks(" a "), " a"},
                 {CenterString("ab", 7), "  ab   "},
                 {LeftString("ab", 3), "ab "},
                 {RightString("ab", 3), " ab"},
                 {RightString("abcdef", 3), "abc"},
                 {AbbrevString("abcdef", 5), "abc.."},
                 {AbbrevString("abcde", 5), "abcde"},
                 {AbbrevString("abc", -1), ".."},
                 {MultiChar('x', 0), "x"},
                 {EnsureTrailingBkSlash(""), ""},
                 {EnsureTrailingBkSlash("a\\"), "a\\"}});
}

TEST(ValueTexts, NumbersChooseTheirFormAndPadding) {
    // A negative width makes strff pad with zeros behind the sign, except for NAN, which gets
    // blanks. A width that is too small is exceeded, but an exponent that does not fit its digits
    // fills the field with stars. FormatData turns to exponent form when the decimals cannot show
    // the value, as with 0.05 and one decimal.
    ExpectTexts({{strff(-12.5, -8, 2), "-0012.50"},
                 {strff(-12.5, -2, 1), "-12.5"},
                 {strff(3.5, -6, 1), "0003.5"},
                 {strff(3.5, -9, -2), "03.50E+00"},
                 {strff(1e4000L, 9, -2), "*********"},
                 {strff(NAN, -5, 1), "  NAN"},
                 {FormatData(0, 8, 3), "   0.000"},
                 {FormatData(-0.1, 8, 1), "    -0.1"},
                 {FormatData(0.05, 4, 1), " 5.000E-02"},
                 {FormatData(9999999.9, 4, 1), " 1.000E+07"},
                 {FormatData(999999999, 4, 0), "999999999"},
                 {FormatData(1, 4, 9), " 1.000E+00"},
                 // Just below a half in the last digit shown, so rounding twice gave ...960.
                 {strff(899.0345470539595, -23, -1), "08.99034547053959E+0002"},
                 {FormatData(899.0345470539595, 15, 9), " 8.99034547053959E+02"}});
}

TEST(ValueTexts, BooleansAndTimesFollowTheirFormat) {
    // 3725.5 seconds are 3600 + 120 + 5.5, hence 01:02:05.50. Negative times count as zero, and
    // hours do not wrap at 24. In format 5 hour 0 is written as 12: 1800 gives 12:30a and 45000
    // gives 12:30p.
    ExpectTexts({{BoolToStr(true, 9), "TRUE"},
                 {BoolToStr(false, -1), "FALSE"},
                 {BoolToStr(true, 5), "FF"},
                 {TimeString(3725.5, 0), "01:02:05.50"},
                 {TimeString(-5, 1), "00:00:00"},
                 {TimeString(3725.5, 2), " 1h02"},
                 {TimeString(3725.5, 3), " 1h02'05\""},
                 {TimeString(3600.0 * 70000, 4), "70000:00"},
                 {TimeString(45000, 5), "12:30p"},
                 {TimeString(1800, 5), "12:30a"},
                 {TimeString(48600, 5), " 1:30p"},
                 {TimeString(1, 6), ""}});
}

// The product 0.29 * 100 is 28.999999999999996, so cutting it directly would print .28. Rounding
// is no way out either, because 59.999 has to stay at 59.99.
TEST(ValueTexts, TimesCutTheHundredthsAsTheValueReadsInDecimal) {
    // 0.29 and 1.15 lie a little below their decimal reading in binary.
    ExpectTexts({{TimeString(0.29, 0), "00:00:00.29"},
                 {TimeString(1.15, 0), "00:00:01.15"},
                 {TimeString(0.2999, 0), "00:00:00.29"},
                 {TimeString(0.07, 0), "00:00:00.07"},
                 {TimeString(4.35, 0), "00:00:04.35"},
                 {TimeString(59.999, 0), "00:00:59.99"},
                 {TimeString(86399.99, 0), "23:59:59.99"},
                 {TimeString(1e-9, 0), "00:00:00.00"},
                 {TimeString(7.0, 0), "00:00:07.00"},
                 {TimeString(1e15 + 0.5, 0), "277777777777:46:40.50"}});
    // One full minute is covered, so the text always begins with "00:00:" and substr(6) leaves
    // seconds and hundredths. For 905 the text is "9.05", and the expectation gains a zero to
    // become "09.05".
    for (int hundredths = 0; hundredths < 6000; ++hundredths) {
        const std::string text = std::to_string(hundredths / 100) + '.' + (hundredths % 100 < 10 ? "0" : "") +
                                 std::to_string(hundredths % 100);
        // The quotient is the double nearest to the decimal text, as reading the text would give.
        EXPECT_EQ(TimeString(hundredths / 100.0, 0).substr(6), (hundredths < 1000 ? "0" : "") + text) << text;
    }
}

TEST(ReadLnString, EndsLinesByMode) {
    // Lines end at LF in mode 0, CR in 1, either in 2, LF CR in 3, CR LF in 4 and nowhere in 5.
    // Control characters that end no line are dropped, so mode 1 joins "a\nb" to "ab". A text that
    // finishes with an end mark yields one more, empty line.
    const std::vector<std::string> linesByMode[] = {
        {"a", "b", "c", ""}, {"ab", "c", ""}, {"a", "b", "", "c", "", ""}, {"abc", ""}, {"ab", "c"}, {"abc"}};
    for (int mode = 0; mode < 6; ++mode) {
        std::vector<std::string> lines;
        int pos = 1;
        // The call moves pos to the next line and sets end, which is tested only after the line is
        // stored, so the last line is kept.
        for (bool end = false; !end;) lines.push_back(ReadLnString("a\nb\r\n\tc\n\r", pos, end, mode));
        EXPECT_EQ(lines, linesByMode[mode]) << mode;
    }
}

TEST(UUEncoding, RoundTripsUpTo95Bytes) {
    // The first character is the length plus 32, so three bytes give '#'. A zero group is written
    // as a backquote, but the decoder takes a blank as well. The length 1 beside "\0" is needed,
    // as a plain literal would end at the null.
    ExpectTexts({{UUEncodeStr("Cat"), "#0V%T"},
                 {UUEncodeStr(""), " "},
                 {UUEncodeStr({"\0", 1}), "!``"},
                 {UUEncodeStr(std::string(96, 'a')), ""},
                 {UUDecodeStr("!  "), {"\0", 1}}});
    for (std::size_t length = 0; length <= 95; ++length) {
        // The window moves with its length so that high bytes occur too. At length 95 it starts at
        // 158 and ends at 253, still inside the 256 bytes.
        const std::string text = EveryByte().substr(length * 5 / 3, length);
        EXPECT_EQ(UUDecodeStr(UUEncodeStr(text)), text);
    }
}

// These run before main, possibly before any initialiser of the library.
const std::string kScrambledAtStartUp = Scramble("Orvelle");
const double kDrawnAtStartUp = LongRand(0);

TEST(StartUp, GivesTheSameTablesInEveryRunEvenToGlobals) {
    // Equal letters give equal bytes: both 'e' become A1 and both 'l' become EC.
    EXPECT_EQ(kScrambledAtStartUp, "\xA7\xA5o\xA1\xEC\xEC\xA1");
    EXPECT_GT(kDrawnAtStartUp, 0);
}

TEST(Scramble, IsAPermutationThatDependsOnTheSeedAlone) {
    InitScramble(1);
    const std::string scrambled = Scramble(EveryByte());
    EXPECT_EQ(scrambled[0], '\0');
    // Getting all 256 values back proves that no two bytes share an image.
    EXPECT_EQ(DeScramble(scrambled), EveryByte());
    InitScramble(2);
    EXPECT_NE(Scramble(EveryByte()), scrambled);
    // Going back to seed 1 must undo all that seed 2 did, or the last comparison fails.
    InitScramble(1);
    EXPECT_EQ(Scramble(EveryByte()), scrambled);
}

TEST(CodePages, UmlautsAreSpelledOutAndConverted) {
    // A capital umlaut becomes "Ae" before a small letter, but "AE" before a capital or at the end
    // of the text. Characters without a counterpart in the target code page turn into '?'.
    ExpectTexts({{ExpandDiphtongs("\xC4rger \xC4RGER \xDC"), "Aerger AERGER UE"},
                 {ExpandDiphtongs("\xE4\xF6\xFC\xDF\xB5"), "aeoeuessu"},
                 {ExpandDiphtongs("Öl, 5 µm, 中"), "Oel, 5 um, 中"},
                 {OEMString("a\xE4\xDF\x80?"), "a\x84\xE1??"},
                 {WinAnsiString("a\x84\xE1\xC4"), "a\xE4\xDF?"}});
    // These are the 96 bytes from A0 to FF, and each must survive the way there and back.
    const std::string latin1 = EveryByte().substr(160);
    EXPECT_EQ(WinAnsiString(OEMString(latin1)), latin1);
}

}  // namespace
}  // namespace orv
