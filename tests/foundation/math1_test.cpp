/*
 * Checks number scanning and formatting, axis scaling, elementary functions, integer helpers,
 * sorting and random generators, mostly by running tables of inputs with exact expected results.
 * Scanners take a position that counts from 1 and leave it on the first character not used. The
 * random tests share one global sequence, so they call SetRandSeed before draws whose values
 * matter, and the number and order of draws after that call decide the results. Moments and
 * AreNear serve the tests that judge a distribution by its mean and variance.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/univconst.h>
#include <orv/numerics/statis.h>
#include <orv/runtime/random.h>
#include <orv/runtime/scopeguard.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

// As a host would write it: the library's names have to live beside those of <cmath>.
using namespace orv;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kLowestInt = std::numeric_limits<int>::min();

// A text read to its end leaves the position at its length + 1. A second decimal mark or an
// unfinished exponent makes the value 0, as 1.2.3 and 1E show, while a foreign character merely
// ends the number. Values too large are held at 1.7e308 with their sign instead of becoming
// infinite.
TEST(ScanFPNum, StopsAtTheFirstCharacterItCannotTake) {
    const struct {
        std::string_view text;
        double value;
        int end;
        // Mode 0 takes no decimal mark, 1 the point, 2 the comma and 3 either one. In mode 2 the
        // point of "1,5." is therefore a foreign character and the 1.5 before it stands.
        int decPMode = 1;
        bool allowExp = true;
    } cases[] = {{"  -12.5e3x", -12500, 10},
                 {"1,5", 1, 2},
                 {"1,5", 1.5, 4, 3},
                 {"1,5.", 1.5, 4, 2},
                 {"1.5", 1, 2, 0},
                 {"1.2.3", 0, 4},
                 {"5.", 5, 3},
                 {".5", 0.5, 3},
                 {".", 0, 2},
                 {"5.E+2", 500, 6},
                 {"1E", 0, 3},
                 {"1E", 1, 2, 1, false},
                 {"1E-x", 0, 4},
                 {"1E5.5", 1e5, 4},
                 {"", 0, 1},
                 {"   ", 0, 4},
                 {"- 1", 0, 2},
                 {"\t1", 0, 1},
                 {"1-2", 1, 2},
                 {"00.00120", 0.0012, 9},
                 {"0.30000000000000004", 0.1 + 0.2, 20},
                 {"9E999", 1.7e308, 6},
                 {"-1.8E308", -1.7e308, 9},
                 {"1E-5000", 0, 8},
                 {"5E-324", 5e-324, 7},
                 {"1E99999999999999999999", 1.7e308, 23},
                 {"0E999", 0, 6}};
    for (const auto& [text, value, end, decPMode, allowExp] : cases) {
        int pos = 1;
        EXPECT_EQ(ScanFPNum(text, allowExp, decPMode, pos), value) << text;
        EXPECT_EQ(pos, end) << text;
    }
}

// Every finite double, as 17 digits or as its shortest text, and past the range only the texts beyond it.
TEST(ScanFPNum, ReadsEveryFiniteDoubleBackAsItself) {
    // The largest double lies above 1.7e308, the value given back on overflow. The numbers between
    // the two must still be read as themselves, which is why several of them head the list.
    constexpr double kLargest = std::numeric_limits<double>::max();
    std::vector<double> values = {kLargest,
                                  std::nextafter(kLargest, 0.0),
                                  std::nextafter(1.7e308, kInfinity),
                                  1.79e308,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  1.2572796164037896,
                                  0.1};
    UniformGenerator random(27);
    while (values.size() < 5000) {
        // Two draws of 32 bits fill one 64-bit pattern, so the values spread over all exponents
        // instead of crowding near 1. Patterns that mean infinity or NaN are dropped below.
        const auto bits = static_cast<std::uint64_t>(random.Next() * 0x1p32) << 32 |
                          static_cast<std::uint64_t>(random.Next() * 0x1p32);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const double value : values) {
        char digits[40];
        char shortest[40];
        // Precision 16 puts 16 digits after the first, 17 in all, which is enough to identify any
        // double. to_chars writes no terminating null, so each view is bounded by the returned
        // pointer.
        const std::string_view texts[] = {
            {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::scientific, 16).ptr},
            {shortest, std::to_chars(shortest, std::end(shortest), value).ptr}};
        for (const std::string_view text : texts) {
            int pos = 1;
            ASSERT_EQ(ScanFPNum(text, true, 3, pos), value) << text;
            ASSERT_EQ(pos, std::ssize(text) + 1) << text;
        }
    }
    // The last row, ending in 8, is nearer to the largest double than to the next step beyond it
    // and so rounds down to it; the first, ending in 9, is past the halfway point and counts as
    // overflow.
    const std::pair<std::string_view, double> beyond[] = {{"1.7976931348623159E308", 1.7e308},
                                                          {"1.79769313486232E+0308", 1.7e308},
                                                          {"-18E307", -1.7e308},
                                                          {"1.7976931348623158e308", kLargest}};
    for (const auto& [text, value] : beyond) {
        int pos = 1;
        EXPECT_EQ(ScanFPNum(text, true, 1, pos), value) << text;
    }
}

// Digits are taken as long as they fit the base: 1aF is 256 + 160 + 15 = 431, and octal 178 stops
// at the 8 with 15. Too many digits leave the low 32 bits, so 4294967297, which is 2^32 + 1, gives
// 1. Only the decimal scanner accepts a sign.
TEST(IntegerScanners, TakeTheDigitsOfTheirBase) {
    const struct {
        int (*scan)(std::string_view, int&);
        std::string_view text;
        int value;
        int end;
    } cases[] = {{ScanHex, "  1aF,", 431, 6},
                 {ScanHex, "   ", 0, 3},
                 {ScanHex, "-1", 0, 1},
                 {ScanHex, "1FFFFFFFF", -1, 10},
                 {ScanOctal, "178", 15, 3},
                 {ScanBin, "1012", 5, 4},
                 {ScanDecimal, "-", 0, 2},
                 {ScanDecimal, " +42 1", 42, 5},
                 {ScanDecimal, "", 0, 1},
                 {ScanDecimal, "-2147483648", kLowestInt, 12},
                 {ScanDecimal, "4294967297a", 1, 11}};
    for (const auto& [scan, text, value, end] : cases) {
        int pos = 1;
        EXPECT_EQ(scan(text, pos), value) << text;
        EXPECT_EQ(pos, end) << text;
    }
}

// Leading blanks and a $ for hexadecimal are allowed, but a trailing blank, a tab or a value one
// above the int range gives the default.
TEST(StrToIntDefault, TakesOnlyAWholeInteger) {
    EXPECT_EQ(StrToIntDefault("  -12", 7), -12);
    EXPECT_EQ(StrToIntDefault("$fF", 7), 255);
    for (const char* text : {"", "   ", "1.5", "12 ", "12x", "\t12", " \n12", "2147483648"})
        EXPECT_EQ(StrToIntDefault(text, 7), 7) << text;
}

// Hex, Bin, Octal and Decimal treat the width as a number of digits, padding with zeros or
// dropping the high ones: Decimal(-1234, 2) keeps the sign and 34. For StrReal it is a minimum
// that a longer number exceeds. strf has room for two exponent digits, so 1.5e120 becomes stars.
// MakeEFormat keeps the mantissa from 0.1 to below 1, also after rounding: 0.0999 to two digits
// carries over to 0.10E+00.
TEST(NumberFormatters, FillTheirFields) {
    const std::pair<std::string, std::string_view> cases[] = {{Hex(255, 0), "F"},
                                                              {Hex(-1, 12), "FFFFFFFF"},
                                                              {Bin(5, 8), "00000101"},
                                                              {Octal(8, 3), "010"},
                                                              {Octal(-1, 11), "77777777"},
                                                              {Decimal(7, 3), "007"},
                                                              {Decimal(-1234, 2), "-34"},
                                                              {Decimal(kLowestInt, 10), "-2147483648"},
                                                              {StrReal(-2.25, 6, 1), "  -2.3"},
                                                              {StrReal(1234.5, 1, 0), "1235"},
                                                              {StrReal(-0.001, 1, 2), "0.00"},
                                                              {StrReal(1234.5, 14, -1), " 1.23450E+0003"},
                                                              {StrReal(-0.00125, 14, -7), "-1.25000E-0003"},
                                                              {StrReal(9.96, 10, -1), " 1.0E+0001"},
                                                              {StrReal(1250, 3, -1), " 1.25E+0003"},
                                                              {strf(1234.5, 12, -2), " 1.23450E+03"},
                                                              {strf(0, 12, -2), " 0.00000E+00"},
                                                              {strf(1.5e120, 12, -2), "************"},
                                                              {strf(-kInfinity, 6, -2), "  -INF"},
                                                              {MakeEFormat(1234.56, 10, 4), " 0.1235E+04"},
                                                              {MakeEFormat(0, 12, 3), "   0.000E+00"},
                                                              {MakeEFormat(-0.00042, 8, 2), "-0.42E-03"},
                                                              {MakeEFormat(0.0999, 0, 0), " 0.10E+00"},
                                                              {MakeEFormat(1e120, 8, 2), " 0.10E+121"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// The last digits of these values lie just below a half; rounded twice, they came out one unit high.
TEST(NumberFormatters, RoundOnceFromTheBinaryValue) {
    constexpr double kJustBelow17 = 112.58002984152021;
    // Sixteen digits show a final 5, but the binary value is slightly less. Rounding to 16 digits
    // and then to 15 would give 899.034547053960, whereas one rounding gives 899.034547053959. The
    // 2.5 below is an exact half and does go up.
    constexpr double kJustBelow15 = 899.0345470539595;
    const std::pair<std::string, std::string_view> cases[] = {
        {StrReal(kJustBelow17, 25, -1), " 1.1258002984152021E+0002"},
        {strf(kJustBelow17, 23, -2), " 1.1258002984152021E+02"},
        {strf(-kJustBelow15, 10, 12), "-899.034547053959"},
        {MakeEFormat(kJustBelow15, 20, 15), " 0.899034547053959E+03"},
        {StrReal(2.5, 1, 0), "3"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// The step is the largest 1, 2 or 5 times a power of ten that does not exceed the span divided by
// nTicks: 10 / 4 = 2.5 gives 2, and 0.85 / 5 = 0.17 gives 0.1. The start is the first multiple of
// it from low towards high, so -7 down to -17 begins at -8. A low end just past a multiple still
// counts as on it: 2.0005 starts at 2, but 2.002 starts at 3. An empty or infinite span gives step
// 0 and one subdivision.
TEST(CalcScalePars, ChoosesTheLargestRoundStepAndItsFirstMultiple) {
    const struct {
        int nTicks;
        double low, high, start, step;
        int nSub;
    } cases[] = {{5, 0.15, 1, 0.2, 0.1, 5},
                 {4, 0, 10, 0, 2, 4},
                 {4, 10, 0, 10, -2, 4},
                 {5, 3, 3, 3, 0, 1},
                 {5, 0, 1, 0, 0.2, 4},
                 {5, 0, 3, 0, 0.5, 5},
                 {5, 0.1, 0.6, 0.1, 0.1, 5},
                 {5, 0.25, 1, 0.3, 0.1, 5},
                 {5, 2.0005, 12, 2, 1, 5},
                 {5, 2.002, 12, 3, 1, 5},
                 {4, -7, -17, -8, -2, 4},
                 {4, -1.7e308, 1.7e308, -1.5e308, 5e307, 5},
                 {8, 1e17, 1e17 + 16, 1e17, 2, 4},
                 {5, 1, kInfinity, 1, 0, 1}};
    for (const auto& expected : cases) {
        double start = 0;
        double step = 0;
        std::uint16_t nSub = 0;
        CalcScalePars(expected.nTicks, expected.low, expected.high, start, step, nSub);
        EXPECT_EQ(std::tuple(start, step, int{nSub}),
                  std::tuple(expected.start, expected.step, expected.nSub))
            << expected.low << ".." << expected.high;
    }
}

TEST(ElementaryFunctions, RaiseOutsideTheirDomainAndSaturateInside) {
    EXPECT_EQ(lg(1000), 3);
    EXPECT_EQ(ld(8), 3);
    EXPECT_DOUBLE_EQ(tg(0.3) * cot(0.3), 1);
    EXPECT_THAT([] { lg(0); }, ThrowsMessage<EMathError>(StrEq("logarithm: invalid argument")));
    EXPECT_THAT([] { cot(0); }, ThrowsMessage<EMathError>(StrEq("cotangens overflow")));
    EXPECT_EQ(tgh(1e6), 1);
    EXPECT_EQ(tgh(-1e6), -1);
    // The qualified calls reach the library's functions, which raise on overflow. The unqualified
    // call with a double further down reaches the one of <cmath>, as its infinite result shows.
    EXPECT_THROW(orv::sinh(-800), EOverflow);
    EXPECT_THROW(orv::cosh(800), EOverflow);
    EXPECT_EQ(sinh(800.0), kInfinity);
    EXPECT_EQ(IntPos(-2.5), -2);
    EXPECT_EQ(IntNeg(-2.5), -3);
    // The bounds may come in either order and belong to the range themselves.
    EXPECT_TRUE(WithinBounds(10, 10, 0));
}

TEST(NamedConstants, AreRightToTheLastDigitsOfExtendedPrecision) {
    // Doubles near 2.5 lie about 4.4e-16 apart, so a bound of 1e-18 asks for more digits than a
    // constant rounded to double would normally have.
    EXPECT_LT(std::abs(uc_sqrt2pi - std::sqrt(uc_2pi)), 1e-18L);
    EXPECT_LT(std::abs(uc_sqrtpi - std::sqrt(uc_pi)), 1e-18L);
    EXPECT_LT(std::abs(uc_lg2 - uc_ln2 / uc_ln10), 1e-18L);
    EXPECT_LT(std::exp(MaxExpArg), MaxDouble);
}

// The sign is ignored for primes, so -7 counts as one. 46337 is the largest prime whose square
// fits an int, which puts the only proper factor of that square at the far end of the divisors to
// be considered.
TEST(IntegerHelpers, HoldAtTheEndsOfTheirRanges) {
    for (const int n : {2, -7, 2147483647}) EXPECT_TRUE(IsPrime(n)) << n;
    for (const int n : {0, 1, -1, 9, 46337 * 46337, kLowestInt}) EXPECT_FALSE(IsPrime(n)) << n;
    EXPECT_EQ(BitReversal(3), 192);
    // The Gray code is the number combined by exclusive or with itself shifted right by one:
    // 0x8007 and 0x4003 give 0xC004.
    EXPECT_EQ(GrayCode(0x8007), 0xC004);
    EXPECT_THAT(
        (std::vector<int>{DecodeBit(7), DecodeBit(8), DecodeLong(31), DecodeLong(32), DecodeLong(-1)}),
        ElementsAre(128, 0, kLowestInt, 0, 0));
    // EncodeLong gives the index of the lowest set bit, 2 for 12, which is binary 1100. Zero has
    // none and gives 31, the same answer as the top bit, so a result of 31 does not tell the two
    // apart.
    EXPECT_THAT((std::vector{EncodeLong(12), EncodeLong(0)}), ElementsAre(2, 31));

    // The signs stay where they were, so 12 / -18 becomes 2 / -3. In the last row the common
    // divisor is 2^31, which no int can hold, and the fraction must still shrink to -1 / -1.
    const std::array<int, 4> fractions[] = {{12, -18, 2, -3}, {0, 5, 0, 5}, {kLowestInt, kLowestInt, -1, -1}};
    for (auto [numerator, denominator, top, bottom] : fractions) {
        CancelFraction(numerator, denominator);
        EXPECT_EQ(std::pair(numerator, denominator), std::pair(top, bottom));
    }
}

// The third argument is the gap before the first shrink: 13 / 1.3 = 10, then 7.69 is cut to 7, and
// so on down to 1. The comparison notes the gap once per pass, at i = 1, and by returning false it
// prevents swaps, so the first pass with gap 1 is the last.
TEST(CombSort, ShrinksItsGapByAFactorOf1Point3) {
    std::vector<int> gaps;
    const auto noteGap = [&](int i, int j) {
        if (i == 1) gaps.push_back(j - i);
        return false;
    };
    CombSort(1, 13, 13, noteGap, [](int, int) {});
    EXPECT_THAT(gaps, ElementsAre(10, 7, 5, 3, 2, 1));
}

// A NaN compares false with everything, so where it ends up depends on which pairs are compared
// and in what order. The two forms agree only if they go through the same comparisons.
TEST(CombSort, BothFormsSortAlikeEvenAroundNaNsAndSignedZeros) {
    UniformGenerator generator(1);
    for (const bool ascending : {true, false}) {
        std::vector<double> plain(300);
        for (double& x : plain) x = (generator.Next(2) ? 1.0 : -1.0) * generator.Next(9);
        plain[17] = plain[200] = std::nan("");
        std::vector<double> byIndex = plain;
        SortArray(plain, ascending);
        CombSort(
            0, 299, 300,
            [&](int i, int j) { return ascending ? byIndex[i] > byIndex[j] : byIndex[i] < byIndex[j]; },
            [&](int i, int j) { ExChange(&byIndex[i], &byIndex[j], sizeof(double)); });
        // Bytes are compared because == would call 0 and -0 equal and a NaN unequal to itself. A
        // draw of 0 with a negative sign puts -0 into the data.
        EXPECT_EQ(std::memcmp(plain.data(), byIndex.data(), plain.size() * sizeof(double)), 0);
    }
}

TEST(SortArray, SortsByTheElementTypeAndReportsEachPass) {
    std::vector<int> heard;
    // The count starts at 10, so the first pass reports 11. Only the lnum call gets anything done:
    // one element needs no sorting and strg leaves the integers as they are. Its two passes are
    // one that swaps and one that finds nothing left to swap.
    const ScopedValue count(ProcStat, 10);
    const ScopedValue feedBack(MathFeedBackProc, [&](int pass) { heard.push_back(pass); });
    int integers[] = {0, -1};
    SortArray(integers, 1, inum, true);
    SortArray(integers, 2, strg, true);
    SortArray(integers, 2, lnum, true);
    EXPECT_THAT(integers, ElementsAre(-1, 0));
    EXPECT_THAT(heard, ElementsAre(11, 12));

    float singles[] = {-3, 1, -2};
    SortArray(singles, 3, snum, false);
    EXPECT_THAT(singles, ElementsAre(1, -2, -3));

    heard.clear();
    // Equal values cause no swap, so the final gap of 1 needs just one pass.
    std::vector<int> equal(1000, 7);
    SortArray(equal.data(), 1000, inum, false);
    // The 21 gaps 769, 591, ..., 2 and a single pass with gap 1.
    EXPECT_EQ(heard.size(), 22u);

    std::vector<double> many(5000);
    for (double& x : many) x = Random();
    std::vector<double> expected = many;
    std::ranges::sort(expected);
    SortArray(many.data(), 5000, dnum, true);
    EXPECT_EQ(many, expected);
}

// The result is the position counted from 1, or 0 when the value is not taken. The length stays
// fixed, so inserting 4 into 1, 3, 5, 7 pushes out the 7. Without allowEqual a value already
// present is refused.
TEST(SortIntoArray, KeepsTheBestValues) {
    const struct {
        std::vector<double> before;
        double value;
        bool ascending, allowEqual;
        int pos;
        std::vector<double> after;
    } cases[] = {{{1, 3, 5, 7}, 4, true, false, 3, {1, 3, 4, 5}},
                 {{1, 3, 5, 7}, 9, true, true, 0, {1, 3, 5, 7}},
                 {{1, 3, 5, 7}, 3, true, false, 0, {1, 3, 5, 7}},
                 {{1, 3, 5, 7}, 7, true, true, 4, {1, 3, 5, 7}},
                 {{9, 5, 1}, 6, false, true, 2, {9, 6, 5}}};
    // Each row is copied because the call changes the array in place and the table is const.
    for (auto [values, value, ascending, allowEqual, pos, after] : cases) {
        EXPECT_EQ(SortIntoArray(values.data(), values.size(), rnum, &value, ascending, allowEqual), pos);
        EXPECT_EQ(values, after);
    }

    int values[] = {1, 2, 3};
    // The value to insert lies inside the array being shifted. At position 1 the 2 must be read
    // before the elements move; otherwise the slot would already hold the 1 and the result would
    // be 1, 1, 2. Positions 0 and 4 lie outside and change nothing.
    for (const int pos : {0, 1, 4}) InsertIntoArray(values, 3, inum, &values[1], pos);
    EXPECT_THAT(values, ElementsAre(2, 1, 2));
}

/// The mean and the variance of many draws.
template <class Draw>
std::pair<double, double> Moments(Draw draw) {
    constexpr int kDraws = 40000;
    // The fixed seed makes the moments the same in each run, so a result within its tolerance
    // stays there.
    SetRandSeed(1);
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double x = draw();
        sum += x;
        squares += x * x;
    }
    return {sum / kDraws, squares / kDraws - sum * sum / kDraws / kDraws};
}

auto AreNear(double mean, double variance) {
    return testing::Pair(testing::DoubleNear(mean, 0.02), testing::DoubleNear(variance, 0.03));
}

// The expected values follow from the formulas: p(1 - p) = 0.21 for a chance of 0.3, and for
// Weibull with shape and scale 2 a mean of sqrt(pi) and a variance of 4 - pi.
TEST(RandomNumbers, FollowTheirDistributions) {
    EXPECT_THAT(Moments(GRandom), AreNear(0, 1));
    EXPECT_THAT(Moments([] { return BRandom(0.3); }), AreNear(0.3, 0.21));

    TRandGen generator;
    generator.SetUpperLimit(10);
    const auto draw = [&] { return generator.GetRandNum(); };
    generator.NormalDistri(4, 0.5);
    EXPECT_THAT(Moments(draw), AreNear(4, 0.25));
    generator.WeibullDistri(2, 2);
    generator.Normalize();
    EXPECT_THAT(Moments(draw), AreNear(uc_sqrtpi, 4 - uc_pi));
}

TEST(RandomNumbers, HandOutTheSecondNormalOfAPairNextAndDrawNoCertainty) {
    // Leave no normal value waiting from before.
    SetRandSeed(5);
    GRandom();
    // If a normal value was waiting, the call above handed it out without using a uniform, and
    // Random gives the first number of seed 5. Any other number means a new pair was drawn, whose
    // second half is used up here.
    if (Random() != UniformGenerator(5).Next()) GRandom();

    SetRandSeed(5);
    // A chance of 1 or more is certain and must use no random number; otherwise the pair drawn
    // below would not start at the first number of the seed.
    EXPECT_TRUE(BRandom(1));
    EXPECT_TRUE(BRandom(2.5));
    UniformGenerator reference(5);
    double x = 0;
    double y = 0;
    double square = 0;
    // This repeats the polar method by hand: points outside the unit circle are thrown away, so
    // the count of uniforms used varies. The closing check on Random confirms that both sides used
    // the same count.
    do {
        x = 2 * reference.Next() - 1;
        y = 2 * reference.Next() - 1;
        square = x * x + y * y;
    } while (square >= 1);
    const double factor = std::sqrt(-2 * std::log(square) / square);
    EXPECT_EQ(GRandom(), y * factor);
    EXPECT_EQ(GRandom(), x * factor);
    EXPECT_EQ(Random(), reference.Next());
}

// A normal value kept back from the last pair belongs to the old sequence, and a reseed forgets it.
TEST(RandomNumbers, EqualSeedsGiveEqualSequencesOfEveryGenerator) {
    TRandGen normal;
    normal.SetUpperLimit(10);
    normal.NormalDistri(5, 2);
    const auto draws = [&] {
        SetRandSeed(7);
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            // A braced list is evaluated from left to right, so the five generators draw in a
            // fixed order. In a plain function call that order would be open.
            values.insert(values.end(),
                          {GRandom(), Random(), 1.0 * Random(1000), 1.0 * BRandom(0.5), normal.GetRandNum()});
        }
        return values;
    };
    const std::vector<double> first = draws();
    EXPECT_EQ(draws(), first);
    SetRandSeed(7);
    // Three is odd, so a fourth value is waiting when the seed is set again. If it survived, the
    // second sequence would begin with it.
    const double normals[] = {GRandom(), GRandom(), GRandom()};
    SetRandSeed(7);
    EXPECT_THAT((std::vector{GRandom(), GRandom(), GRandom()}),
                ElementsAre(normals[0], normals[1], normals[2]));

    // LongRand keeps to its own seed.
    const double seeded = LongRand(3);
    const double next = LongRand(0);
    EXPECT_EQ(LongRand(3), seeded);
    SetRandSeed(7);
    EXPECT_EQ(LongRand(0), next);
}

// Chi-square of 400,000 draws over the bins of the table and over ten bins of the range.
TEST(TRandGen, DrawsAUniformTableUniformlyOverItsWholeRange) {
    constexpr int kDraws = 400000;
    for (const int bins : {10, 500}) {
        TRandGen generator;
        generator.SetUpperLimit(10);
        generator.SetResolution(bins);
        // The normal shape is set first so that UniformDistri has to replace a filled table.
        generator.NormalDistri(5, 1);
        generator.UniformDistri();
        SetRandSeed(2027);
        std::vector<int> counts(bins);
        std::vector<int> tenths(10);
        for (int i = 0; i < kDraws; ++i) {
            const double x = generator.GetRandNum();
            ASSERT_TRUE(x >= 0 && x < 10) << x;
            // Bins count from 1, hence the - 1. The range check above has to come first, since a
            // value outside gives an index that does not fit the vector.
            ++counts[generator.IndexOfLambda(x) - 1];
            ++tenths[static_cast<int>(x)];
        }
        for (const std::vector<int>* histogram : {&counts, &tenths}) {
            const double expected = static_cast<double>(kDraws) / histogram->size();
            double chiSquare = 0;
            for (const int count : *histogram)
                chiSquare += (count - expected) * (count - expected) / expected;
            const int freedom = static_cast<int>(histogram->size()) - 1;
            // This is the probability of a chi-square at least this large from a uniform source.
            // With 500 bins, 800 draws are expected in each and 499 degrees of freedom remain.
            EXPECT_GT(1 - chi2DistriIntegral(chiSquare, freedom), 0.001) << bins << ' ' << histogram->back();
        }
    }
}

// Drawn before uniform tables were mended; other shapes, whose last bin falls to 0, draw the same.
TEST(TRandGen, DrawsOtherShapesAsItAlwaysHas) {
    TRandGen generator;
    generator.SetUpperLimit(10);
    generator.SetResolution(50);
    // The seed is set only once, so each expected number depends on all draws before it. Adding,
    // removing or moving a draw changes the numbers that follow.
    SetRandSeed(11);
    generator.NormalDistri(9, 1.5);
    for (const double drawn :
         {9.4327646098117732, 9.1942254094508087, 7.1576368662615311, 8.1518435995859928})
        EXPECT_EQ(generator.GetRandNum(), drawn);
    generator.WeibullDistri(2, 6);
    generator.Normalize();
    for (const double drawn :
         {6.4404885573106547, 1.8540764840146431, 0.88883247178865399, 3.7719085962718895})
        EXPECT_EQ(generator.GetRandNum(), drawn);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) sum += generator.GetRandNum();
    EXPECT_EQ(sum, 48953.316545049121);
    generator.NormalDistri(9, 1.5);
    sum = 0;
    for (int i = 0; i < 10000; ++i) sum += generator.GetRandNum();
    EXPECT_EQ(sum, 83019.785341681563);
}

TEST(LongRand, RestartsFromASeedAndContinuesFromZero) {
    // The seed 5 gives the states 5, 1285 and 327685.
    const double first = 5935.0 / 1001003 + 272232.0 / 990923 + 292955.0 / 1400423;
    EXPECT_DOUBLE_EQ(LongRand(5), first);
    const double second = LongRand(0);
    EXPECT_NE(second, first);
    EXPECT_DOUBLE_EQ(LongRand(5), first);
    EXPECT_EQ(LongRand(0), second);
    EXPECT_TRUE(WithinBounds(LongRand(kLowestInt), 0, 1));
}

// The resolution of 5 is raised to 10, which makes the bins exactly 1 wide, and the edges below
// rely on that. Bins 0 and 11 stand for values below and above the range. Probabilities are held
// between 0 and 1, and setting one outside the table has no effect.
TEST(TRandGen, MapsValuesToBins) {
    TRandGen generator;
    generator.SetUpperLimit(10);
    generator.SetResolution(5);
    ASSERT_EQ(generator.Resolution(), 10);
    for (const auto& [bin, edge] : {std::pair{0, 0}, {1, 0}, {10, 9}, {11, 10}})
        EXPECT_EQ(generator.Lambda(bin), edge);
    for (const auto& [x, bin] : {std::pair{-0.1, 0}, {0, 1}, {9.99, 10}, {10, 11}}) {
        EXPECT_EQ(generator.IndexOfLambda(x), bin);
    }
    generator.SetProbability(3, -2);
    generator.SetProbability(4, 1.7);
    generator.SetProbability(11, 1);
    for (const auto& [bin, p] : {std::pair{3, 0}, {4, 1}, {11, 0}}) EXPECT_EQ(generator.Probability(bin), p);
}

TEST(TRandGen, StartsUniformAndNormalizesToZeroAndOne) {
    TRandGen generator;
    EXPECT_EQ(std::tuple(generator.Resolution(), generator.Probability(500), generator.Probability(501)),
              std::tuple(500, 1.0, 0.0));
    generator.SetLowerLimit(-2);
    generator.SetUpperLimit(3);
    double lowest = 3;
    double highest = -2;
    for (int i = 0; i < 1000; ++i) {
        const double x = generator.GetRandNum();
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_GE(lowest, -2);
    EXPECT_LT(highest, 3);

    generator.SetResolution(9999);
    ASSERT_EQ(generator.Resolution(), 4000);
    for (int bin = 1; bin <= 4000; ++bin) generator.SetProbability(bin, 0.5);
    generator.SetProbability(1, 0.25);
    generator.SetProbability(4000, 0.75);
    // Normalizing stretches the table linearly from its lowest to its highest entry: 0.25 goes to
    // 0, 0.75 to 1, and 0.5 to (0.5 - 0.25) / 0.5 = 0.5. The loop above first replaces the initial
    // ones, which would otherwise be the maximum.
    generator.Normalize();
    EXPECT_THAT(
        (std::vector{generator.Probability(1), generator.Probability(2), generator.Probability(4000)}),
        ElementsAre(0, 0.5, 1));
}

// A table without any probability raises an error instead of searching forever. With 500 bins over
// 0 to 500, bin 8 covers 7 to 8, and as the only filled bin it must be found even at 1e-200, which
// a plain comparison with a uniform number would practically never accept.
TEST(TRandGen, NeverLoopsOnAnEmptyOrFaintTable) {
    TRandGen generator;
    generator.SetUpperLimit(500);
    generator.WeibullDistri(2, 0);
    EXPECT_THROW(generator.GetRandNum(), EORVMath1Error);
    generator.SetProbability(8, 1e-200);
    EXPECT_NEAR(generator.GetRandNum(), 7, 1);
}

}  // namespace
