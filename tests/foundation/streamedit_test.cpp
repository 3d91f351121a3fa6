/*
 * Runs small editing programs through ExtractFromStream and pattern replacements through
 * SearchAndReplace, and compares the bytes that come out. Extract takes a program as one string,
 * has Program split it into lines, and also checks where both streams are left. Many cases sit in
 * tables of input, program and expected output, so a new rule often takes just one more row.
 * Positions count from 0, and copyrel stops before the last byte of the input, so a test input
 * often ends in a byte that does not show up. Marks outlive a run, so a program that depends on
 * one should set it first.
 */
#include <orv/foundation/streams.h>
#include <orv/foundation/stringl.h>

#include <gtest/gtest.h>

#include <sstream>

#include "support/tempfolder.h"

namespace orv {
namespace {

// The lines of `program` are separated by '|'.
TStringList Program(const std::string& program) {
    TStringList lines;
    std::istringstream text(program);
    // Two bars in a row give an empty line, which the program has to pass over; a bar at the very
    // end adds none.
    for (std::string line; std::getline(text, line, '|');) lines.Add(line);
    return lines;
}

std::string Extract(const std::string& input, const std::string& program) {
    TMemoryStream in(input);
    TStringStream out;
    ExtractFromStream(in, out, Program(program));
    // The output comes back rewound, whatever was written to it.
    EXPECT_EQ(out.Position(), 0);
    EXPECT_LE(in.Position(), in.Size());
    return out.DataString();
}

TEST(ExtractFromStream, RunsEachCommand) {
    // In the first row find leaves the position behind the semicolon, at 12, and incpos -2 puts it
    // on the h at 10. copyabs 0 1 copies bytes 6 to 10, both marks included, and stays on the last
    // of them, so copyrel 2 gives the h again and then the semicolon.
    const struct {
        // Codes in insert are decoded repeatedly: $2441 becomes $41, and that becomes A. incpos
        // keeps to the bytes of the input: 1000 leads to 9, one back is 8, and -50 leads to 0.
        std::string input, program, output;
    } cases[] = {
        {"Name: Smith;.", "find name:|incpos 1|setmark 0|find ;|incpos -2|setmark 1|copyabs 0 1|copyrel 2",
         "Smithh;"},
        {"", "  INSERT a $0D$0A  |insert|insert  b|insert $2441|insertbyte 66|insertbyte 256", "a \r\n bAB"},
        {"", "# insert a|unknown||endif|setmark 10|moveto -1|copyabs 0 10|loop 10 0|endpos|copyrel 5", ""},
        {"0123456789", "copyrel 100", "012345678"},
        {"0123456789", "incpos 1000|incpos -1|copyrel 1|incpos -50|copyrel 1|copyrel -1", "80"},
        {"0123456789", "endpos|setmark 2|copyabs 2 2|resetpos|copyrel 1|setmark 3|copyabs 2 3", "90"},
        {std::string(3000, 'a'), "makeupper|copyrel 2500", std::string(2500, 'A')},
        {"a,B`{a,B@[a,B.", "makeupper|copyrel 5|makelower|convertbyte 44 46|copyrel 5|noconversion|copyrel 3",
         "A,B`{a.b@[a,B"},
        {"", "insert abcd|dellast 1|dellast -5|insert e", "abce"},
        {"", "insert abcd|dellast 9|insert e", "e"},
        // Searches
        {"aaBc.", "find Ab|copyrel 1", "c"},
        {"abc", "find x|iffound|insert yes|endif|ifnotfound|insert no|endif|copyrel 1", "noa"},
        {"abc", "find|iffound|ifnotfound|insert 1|endif|insert 2|ENDIF|insert 3|iffound|insert 4", "3"},
        {"abcde", "findwithin 2 bc|copyrel 1|findwithin 2  BC|copyrel 1", "ad"},
        // Loops
        {"0123456789", "insert <|label 1|copyrel 1|loop 1 3", "<012"},
        {"0123", "copyrel 1|insert ,|loop 4 0", "0,1,2,"},
        {"0123456789", "label 0|label 1|copyrel 1|loop 1 2|insert ,|loop 0 2", "01,2,"},
    };
    // findwithin needs the whole text inside its window: from 0 two bytes are "ab", so "bc" is
    // found only from 1 on. A failed condition skips to its own endif, past nested ones, or to the
    // end of the program. An outer loop does not restart the count of an inner one, hence "01,"
    // and then "2,".
    for (const auto& [input, program, output] : cases) EXPECT_EQ(Extract(input, program), output) << program;
}

// Such a pass would be repeated alike for ever: what the next one reads is what this one found.
TEST(ExtractFromStream, EndsALoopWithoutLimitAfterAPassThatLeavesAllItReadsAsItWas) {
    // A change counts only if the repeated part reads it. convertbyte alters the entry of the
    // comma while the pass copies an "a", so one pass is enough; makeupper alters the entry just
    // used, so a second pass follows and gives "A".
    const struct {
        std::string input, program, output;
    } cases[] = {
        {"x=1;x=22;x=333;  tail",
         "label 0|find x=|iffound|setmark 0|find ;|incpos -2|setmark 1|copyabs 0 1|insert ,|endif|"
         "ifnotfound|insert end|endif|loop 0 0",
         "1,22,333,end"},
        {"abc", "find x|insert ?|loop 7 0", "?"},
        {"abcdef", "label 0|setmark 0|copyrel 2|moveto 0|loop 0 0", "ab"},
        {"abc", "label 0|label 1|insert .|loop 1 0|copyrel 1|loop 0 0", ".a.b"},
        // The found flag: the pass after a hit stays where it is, but the next one moves on.
        {"ab x cx. dxx e x f x.",
         "label 1|ifnotfound|incpos 1|endif|findwithin 1 x|iffound|insert X|endif|loop 1 0", "XXXXXX"},
        // A mark.
        {"abcd",
         "resetpos|setmark 0|incpos 1|setmark 1|resetpos|label 0|copyabs 0 1|incpos 1|setmark 1|"
         "moveto 0|insert ,|loop 0 0",
         "ab,abc,abcd,"},
        // The conversion table, entry by entry.
        {"abc", "label 0|copyrel 1|incpos -1|makeupper|loop 0 0", "aA"},
        {"a,b", "label 0|convertbyte 44 46|copyrel 1|incpos -1|loop 0 0", "a"},
        // The counter of a loop with a limit, up to that limit.
        {"abc", "label 0|label 1|insert a|loop 1 3|insert ,|loop 0 0", "aaa,a,"},
        // The size of the output, which "dellast" reads, until it takes no more.
        {"abc", "insert 1234|label 0|dellast 1|insert ,|dellast 2|loop 0 0", ""},
        {"abc", "label 0|insert ab|dellast 1|loop 0 0", "a"},
        // A loop with a limit repeats as often as it says, whether it moves or not.
        {"abc", "label 1|insert a|loop 1 3", "aaa"},
    };
    // With dellast the output shrinks from 4 bytes to 2 and then to 0; the pass after that changes
    // nothing and ends the loop. If the rule broke, a case could hang here instead of failing.
    for (const auto& [input, program, output] : cases) EXPECT_EQ(Extract(input, program), output) << program;
}

TEST(SearchAndReplace, IgnoresTheCaseOfALetterGivenByItsCode) {
    TMemoryStream text("Ab ab aB");
    // The pattern spells A and b by their hexadecimal codes, 41 and 62.
    EXPECT_TRUE(SearchAndReplace(text, text, "\\#41\\#62", "x", true));
    EXPECT_EQ(text.Memory(), "x x x");
}

TEST(ExtractFromStream, MarksOutliveARunAndStayInsideAShorterInput) {
    // Leaves mark 5 at 2 and mark 6 at 9, which lies behind the end of the five bytes used below.
    Extract("0123456789", "incpos 2|setmark 5|endpos|setmark 6");
    // The end is cut to the last byte, 4, and that byte is copied too, unlike with copyrel.
    EXPECT_EQ(Extract("abcde", "copyabs 5 6"), "cde");
    EXPECT_EQ(Extract("abcde", "copyabs 6 6|moveto 6"), "");
    // moveto stops at the size, 5, not on the last byte, so two back is 3, the d.
    EXPECT_EQ(Extract("abcde", "moveto 6|incpos -2|copyrel 1"), "d");
}

TEST(ExtractFromStream, AppendsToWhatTheOutputHolds) {
    TMemoryStream in;
    TMemoryStream out("old");
    ExtractFromStream(in, out, Program("insert new"));
    EXPECT_EQ(out.Memory(), "oldnew");
}

TEST(ExtractFromStream, LoadsAsMuchOfAConversionTableAsTheFileGives) {
    const test::TempFolder folder;
    // Each line serves 16 byte values, so 43 belongs to byte 16. Of 142 only the low byte, 42,
    // counts. Byte 2, left out of a line that exists, becomes 0, while x, whose line is absent,
    // stays as it is.
    folder.Write("Short.TAB", "41 142\r\n43\r\n");
    folder.Write("long.tab", std::string(20, '\n'));
    const std::string input("\0\1\2\x10x.", 6);
    const auto convert = [&](const char* name) {
        return Extract(input, "loadconvtab " + folder.Path(name) + "|copyrel 5");
    };
    EXPECT_EQ(convert("Short.TAB"), std::string("AB\0Cx", 5));
    EXPECT_EQ(convert("long.tab"), std::string(5, '\0'));
    // The table of the run before is gone: unlike marks, conversions start afresh with each run.
    EXPECT_EQ(convert("missing"), input.substr(0, 5));
}

TEST(SearchAndReplace, BuildsEachReplacementFromTheTemplate) {
    // A number after @ names a piece of the pattern: in the second row @1 is the letter, @2 the
    // equals sign and @3 the digits. Modifiers work from right to left, so @b@i@1 turns 10 into 11
    // and then 22. Counting keeps the width, so 99 becomes 00, and text that is no number passes
    // unchanged.
    const struct {
        std::string source, pattern, templ, result;
    } cases[] = {
        {"abcb", "b", "X", "aXcX"},
        {"k=12;", "[a-z]=[0-9]+", "@3@@@1@0@9@", "12@k;"},
        {"a-B", "^.+", "@U@2 @l@2 @u@z@2 @u@l@2 @2 @u2", "A-B a-b A_B A-B a-B 2"},
        {"007 099 99 abc -5 2147483647", "[^ ]+", "@i@1", "008 100 00 abc -4 2147483647"},
        {"10 25", "[0-9]+", "@d@1/@b@1/@b@i@1", "09/20/22 24/50/52"},
        {"whole", ".*", "[@1]", "[whole]"},
        {"abbc", "b*", "-", "-a--c-"},
        {"aa", "^a", "X", "Xa"},
        {"ab", "^", "<@1>", "<>ab"},
        {"5\r\n,\t5,5 , 5", "[^,]+", "@i@1", "5\r\n,\t5,5 ,06"},
        {"ab", "b", "@name@1", "ab"},
    };
    for (const auto& [source, pattern, templ, result] : cases) {
        TMemoryStream src(source);
        TMemoryStream dst("what was there before, at some length");
        EXPECT_TRUE(SearchAndReplace(src, dst, pattern, templ, false)) << pattern;
        EXPECT_EQ(dst.Memory(), result) << pattern;

        // Source and target may be the same stream, with the same result.
        SearchAndReplace(src, src, pattern, templ, false);
        EXPECT_EQ(src.Memory(), result) << pattern;
    }
}

TEST(SearchAndReplace, ReplacesOnlyWhereTheConditionHolds) {
    // Modes 0 and 1 compare the whole token with "Yes", equal or not; modes 2 and 3 also react to
    // "Yess", which merely holds it; mode 4 replaces whatever matches.
    const struct {
        bool ignoreCase;
        int mode;
        std::string_view result;
    } cases[] = {{true, 0, "* * Yess no"}, {false, 0, "YES * Yess no"}, {true, 1, "YES Yes * *"},
                 {true, 2, "* * * no"},    {false, 3, "* Yes Yess *"},  {false, 4, "* * * *"}};
    for (const auto& [ignoreCase, mode, result] : cases) {
        TMemoryStream text("YES Yes Yess no");
        EXPECT_TRUE(SearchAndReplace(text, text, "[^ ]+", "*", ignoreCase, 1, mode, "Yes"));
        EXPECT_EQ(text.Memory(), result) << mode;
    }
}

TEST(SearchAndReplace, HandsTheConvertedTokenToTheCallback) {
    TMemoryStream text("1a");
    // The callback gets "A", already converted by @u, and the code "Tag", and makes it "ATag". The
    // second @2 adds the plain "a"; @rest has no token behind it and adds nothing.
    SearchAndReplace(text, text, "1[a-z]", "@Tag@u@2@2@rest", false, 0, 0, "",
                     [](std::string_view code, std::string& value) { value += code; });
    EXPECT_EQ(text.Memory(), "ATaga");

    // The callback overwrites the very stream being edited, yet the result still comes from the
    // text as it was at the call.
    SearchAndReplace(text, text, "a", "@grow@1", false, 0, 0, "",
                     [&](std::string_view, std::string&) { text = TMemoryStream(std::string(999, 'x')); });
    EXPECT_EQ(text.Memory(), "ATaga");
}

TEST(SearchAndReplace, WithoutAMatchCopiesAndWithoutAPatternDoesNothing) {
    TMemoryStream src("a");
    TMemoryStream dst("old");
    EXPECT_FALSE(SearchAndReplace(src, dst, "", "X", false));
    // A malformed pattern has to be refused before the target is touched, as the check for "old"
    // shows.
    EXPECT_THROW(SearchAndReplace(src, dst, "*a", "X", false), EORVTGrepError);
    EXPECT_EQ(dst.Memory(), "old");
    EXPECT_FALSE(SearchAndReplace(src, dst, "A", "X", false));
    EXPECT_EQ(dst.Memory(), "a");
}

}  // namespace
}  // namespace orv
