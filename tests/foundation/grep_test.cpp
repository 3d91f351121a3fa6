/*
 * Runs a pattern matcher against tables of patterns, subjects and expected ranges, then against
 * std::regex on random patterns, and checks its error codes and its printed token list. Positions
 * count from 1 and ranges include their last character, so an empty match at p is written {p, p -
 * 1}. The matching tests go through Match, which turns one search into a comparable pair. Pattern,
 * case flag, search start and error mode live in the TGrep object, so a test either builds a new
 * one per row or counts on a new pattern replacing the last.
 */
#include <orv/foundation/stringl.h>
#include <orv/runtime/random.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "support/tempfolder.h"

namespace orv {
namespace {

using Range = std::pair<int, int>;
// No real match can look like this, since a match starts at 1 or later; even an empty match at the
// front of the subject is {1, 0}.
constexpr Range kNoMatch{0, 0};

// The end is asked for only after a successful search. The start comes back twice, through pos and
// through MatchStart, and the two must agree.
Range Match(TGrep& grep, std::string_view subject) {
    int pos = 0;
    if (!grep.MatchString(subject, pos)) return kNoMatch;
    EXPECT_EQ(pos, grep.MatchStart());
    return {pos, grep.MatchEnd()};
}

// A repetition with more tokens behind it takes as little as it can, while one at the end takes as
// much as it can: a.*b on axbxb stops at the first b with {1, 3}, but x[0-9]+ on ax12b takes both
// digits with {2, 4}. The code \#2a stands for * and still acts as a repetition, so a\#2a on aaab
// gives {1, 3}.
TEST(TGrep, FindsTheFirstMatch) {
    const struct {
        std::string_view pattern, subject;
        Range range;
        // Rows that leave this out search from 1. A start below 1 acts like 1, as the row with -5
        // shows.
        int searchStart = 1;
    } cases[] = {{"ab*", "ax", {1, 1}},
                 {"ab?", "a", {1, 1}},
                 {"a.", "a", kNoMatch},
                 {"a.c", "abc", {1, 3}},
                 {"^abc", "abcd", {1, 3}},
                 {"^abc", "xabc", kNoMatch},
                 {"^abc", "aabc", kNoMatch, 2},
                 {"^", "ab", {1, 0}},
                 {"^", "", {1, 0}},
                 {"(ab)?c", "abc", {1, 3}},
                 {"a[bc]?", "ab", {1, 2}},
                 {"a[b]*$", "abb", {1, 3}},
                 {"a.*$", "ab", {1, 2}},
                 {"[0-9]*$", "a", kNoMatch},
                 {"[0-9]*$", "ab", kNoMatch},
                 {"[0-9]*$", "ab", {3, 2}, 3},
                 {"b?$", "ab", {2, 2}},
                 {"x[0-9]+", "ax12b", {2, 4}},
                 {"(ab)*(cd)", "ababcd", {1, 6}},
                 {"a.*b", "axbxb", {1, 3}},
                 {"[^a-c]", "abcd", {4, 4}},
                 {"[a-c-e]+", "xdeaf", {2, 4}},
                 {"[c-a]+", "xabcd", {2, 4}},
                 {"[+-]+1", "a+-1", {2, 4}},
                 {"[^]", "\xFF", {1, 1}},
                 {"[\\#80-\\#ff]", "a\xE4", {2, 2}},
                 {"a\\#2a", "aaab", {1, 3}},
                 {"a\\\\#2a", "a\\#2a", {1, 5}},
                 {"a\\*", "aa*", {2, 3}},
                 {"(.*\\))", "ab.*)", {3, 5}},
                 {"a()*b", "axb ab", {5, 6}},
                 {"x*", "abc", {2, 1}, 2},
                 {"a", "aba", {3, 3}, 2},
                 {"a", "aba", {1, 1}, -5},
                 {"a", "aba", kNoMatch, 2147483647},
                 {".*", "abc", {1, 3}, 2},
                 {".*", "abc", kNoMatch, 4},
                 {"", "abc", kNoMatch}};
    for (const auto& [pattern, subject, range, searchStart] : cases) {
        TGrep grep;
        grep.SetRegExp(pattern);
        grep.SetSearchStart(searchStart);
        EXPECT_EQ(Match(grep, subject), range) << pattern << " on " << subject;
    }
}

// The pattern is set once and only the flag changes, so the flag must take effect on a pattern
// already compiled, and switching it off must bring back the letters as first written.
TEST(TGrep, IgnoresCaseWhicheverIsSetFirst) {
    TGrep grep;
    grep.SetRegExp("A[B]c");
    EXPECT_EQ(Match(grep, "xAbCx"), kNoMatch);
    grep.SetIgnoreCase(true);
    EXPECT_EQ(Match(grep, "xAbCx"), Range(2, 4));
    grep.SetIgnoreCase(false);
    EXPECT_EQ(Match(grep, "abc ABc"), Range(5, 7));
}

// Codes are hexadecimal, 41 for A and 61 for a. Here the flag is set before the pattern, the
// reverse of the test above. A negated set must exclude both cases: [^\#41] on aAb first matches
// the b.
TEST(TGrep, IgnoresTheCaseOfALetterGivenByItsCode) {
    const struct {
        std::string_view pattern, subject;
        bool ignoreCase;
        Range range;
    } cases[] = {{"\\#41", "xA", true, {2, 2}},      {"\\#41", "xa", true, {2, 2}},
                 {"\\#61", "xA", true, {2, 2}},      {"\\#61", "xa", true, {2, 2}},
                 {"x\\#41+", "xAaAb", true, {1, 4}}, {"[\\#41-\\#43]+", "xbCa", true, {2, 4}},
                 {"(\\#41b)", "xAB", true, {2, 3}},  {"[^\\#41]", "aAb", true, {3, 3}},
                 {"\\#41", "aA", false, {2, 2}},     {"\\#61", "Aa", false, {2, 2}}};
    for (const auto& [pattern, subject, ignoreCase, range] : cases) {
        TGrep grep;
        grep.SetIgnoreCase(ignoreCase);
        grep.SetRegExp(pattern);
        EXPECT_EQ(Match(grep, subject), range) << pattern << " on " << subject;
    }
}

// The set is the range between the ends as given, and case is ignored only afterwards. Z-a holds
// Z, a and the characters between them, so it matches _ and ` at {4, 5}; folding the ends to one
// case first would turn it into the whole alphabet and match bB instead.
TEST(TGrep, IgnoresCaseInARangeDrawnBetweenTheEndsAsWritten) {
    const std::pair<std::string_view, Range> cases[] = {
        {"[A-_]+", {2, 4}}, {"[^A-_]+", {1, 1}}, {"[A-z]+", {2, 5}}, {"[Z-a]+", {4, 5}}, {"[A-C]+", {2, 3}}};
    for (const auto& [pattern, range] : cases) {
        TGrep grep;
        grep.SetIgnoreCase(true);
        grep.SetRegExp(pattern);
        EXPECT_EQ(Match(grep, "@bB_`"), range) << pattern;
    }
}

// The standard matcher with lazy repetitions is the reference, also for each token's share.
TEST(TGrep, AgreesWithPlainBacktrackingOnRandomPatterns) {
    // Each item is a single token to TGrep, so token k can be compared with group k of the
    // reference.
    const std::string items[] = {"(a)", "(b)", "(ab)", "(aab)", ".", "[ab]", "[^a]"};
    const std::string repetitions[] = {"", "*", "+", "?"};
    UniformGenerator generator(7);
    TGrep grep;
    for (int round = 0; round < 300; ++round) {
        std::string pattern;
        std::string reference;
        const int tokens = 2 + generator.Next(4);
        for (int k = 1; k <= tokens; ++k) {
            const std::string& item = items[generator.Next(7)];
            const std::string& repetition = repetitions[generator.Next(4)];
            pattern += item + repetition;
            // Inner parentheses become non-capturing so that only the outer ones are numbered. A
            // first token (ab)* turns into ((?:ab)*?), lazy because others follow; the last token
            // stays greedy.
            reference += "(" + ReplaceStringInString(item, "(", "(?:", false) + repetition;
            reference += k < tokens && !repetition.empty() ? "?)" : ")";
        }
        grep.SetRegExp(pattern);
        const std::regex expression(reference);
        for (int trial = 0; trial < 10; ++trial) {
            std::string subject(generator.Next(12), ' ');
            for (char& c : subject) c = "aaabbc"[generator.Next(6)];
            SCOPED_TRACE(pattern + " on " + subject);
            std::smatch found;
            const bool matches = std::regex_search(subject, found, expression);
            // std::regex counts from 0, hence the + 1. A match of length 0 at the front becomes
            // {1, 0}, which stays distinct from kNoMatch.
            const int start = matches ? static_cast<int>(found.position()) + 1 : 0;
            ASSERT_EQ(Match(grep, subject), matches ? Range(start, start + found.length() - 1) : kNoMatch);
            for (int k = 1; matches && k <= tokens; ++k) ASSERT_EQ(grep.TokenText(subject, k), found.str(k));
        }
    }
}

// No time is measured: a matcher that tried each way of sharing out the letters would not finish
// in any reasonable time. Only the end is compared where a match exists, because the start depends
// on the item; twenty a? cover at most 20 letters and cannot reach back to position 1.
TEST(TGrep, GivesUpQuicklyOnPatternsThatInviteEndlessBacktracking) {
    for (const char* item : {"a*", "a?", "(aa)+"}) {
        std::string pattern;
        for (int i = 0; i < 20; ++i) pattern += item;
        TGrep grep;
        grep.SetRegExp(pattern + "b");
        EXPECT_EQ(Match(grep, std::string(10000, 'a')), kNoMatch);
        EXPECT_EQ(Match(grep, std::string(10000, 'a') + 'b').second, 10001);
    }
}

// Code 0 means accepted, which includes an unclosed [ or (. The long rows sit on both sides of the
// limits: 64 tokens pass and 65 fail, and 63 dots with ab* also fail, because b* needs a token
// apart from a.
TEST(TGrep, NamesTheFirstFaultOfAPattern) {
    const std::pair<std::string, int> cases[] = {{"abc[de", 0},
                                                 {"(abc", 0},
                                                 {"[ab]*-c", 0},
                                                 {"a\\", 0},
                                                 {"*a", 1},
                                                 {"$", 1},
                                                 {"a^b", 2},
                                                 {"(a^)", 2},
                                                 {"ab$cd", 3},
                                                 {"[]", 4},
                                                 {"[a^b]", 5},
                                                 {"a]", 6},
                                                 {"[-a]", 7},
                                                 {"[^-a]", 7},
                                                 {"[ab]-c", 7},
                                                 {"a)b", 8},
                                                 {"a**", 9},
                                                 {"^+", 9},
                                                 {std::string(64, '.'), 0},
                                                 {std::string(65, '.'), 10},
                                                 {std::string(63, '.') + "ab*", 10},
                                                 {std::string(255, 'a'), 0},
                                                 {std::string(256, 'a'), 10},
                                                 {'(' + std::string(256, 'a'), 10}};
    TGrep grep;
    EXPECT_THAT([&] { grep.SetRegExp("*"); },
                testing::ThrowsMessage<EORVTGrepError>(testing::StrEq(
                    "STRINGL: error in regular expression - reg.exp. must not start with $, *, ?, or +")));
    EXPECT_THROW(grep.SetRegExp(std::string(65, '.')), EORVTGrepError);
    // From here a fault is reported through ErrorCode alone. The object is reused, so the rows
    // expecting 0 after a faulty pattern also show that the code is reset.
    grep.SetRaiseOnError(false);
    for (const auto& [pattern, code] : cases) {
        grep.SetRegExp(pattern);
        EXPECT_EQ(grep.ErrorCode(), code) << pattern;
    }
}

TEST(TGrep, PrintsItsTokens) {
    TGrep grep;
    // The z after $ is a fault, yet this call does not throw, so the tokens before it can still be
    // listed, followed by the message. The set [ca] prints in sorted order as ac.
    grep.CompileRegExp("^abc*.[ca]+.?[x]$z");
    EXPECT_EQ(grep.GetRegExpToken(99).Kind, taEol);
    const test::TempFolder folder;
    grep.PrintRegExp(folder.Path("tokens.txt"));
    EXPECT_EQ(
        folder.Read("tokens.txt"),
        "    taBol: \r\n taNormal: ab\r\n  taMult0: (string) c\r\ntaAnyByte: \r\n  taMult1: (set) ac\r\n"
        "   taOpti: (anychar) \r\n    taSet: x\r\n    taEol: \r\nno character allowed after end of line\r\n");
    EXPECT_THROW(grep.PrintRegExp(test::kFullDisk), EInOutError);
}

}  // namespace
}  // namespace orv
