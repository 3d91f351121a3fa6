/*
 * Checks the number helpers: rounding, checked arithmetic, writing and parsing of integers and
 * reals, colour names and the random generator. Most tests run a table of inputs with the results
 * expected. The test of seventeen digits compares the formatter with DigitsOnPaper, a second and
 * simpler way to the same digits, and feeds the text back to the parser.
 */
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/color.h>
#include <orv/runtime/format.h>
#include <orv/runtime/random.h>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>

namespace orv {
namespace {

// A half goes to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. NaN gives 0, and whatever
// lies outside the integer type stops at its limit.
TEST(Round, TakesHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0},         {1.5, 2},
                                            {2.5, 2},         {-2.5, -2},
                                            {-3.5, -4},       {2.5000001, 3},
                                            {NAN, 0},         {2147483647.5, INT_MAX},
                                            {1e300, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [x, rounded] : cases) EXPECT_EQ(Round(x), rounded) << x;
    EXPECT_EQ(Round<std::int64_t>(1e15 + 0.75), 1'000'000'000'000'001);
    // 2 to the 63rd is one more than INT64_MAX and is what that limit becomes as a double, so a
    // value equal to the converted limit must saturate too.
    EXPECT_EQ(Round<std::int64_t>(0x1p63), INT64_MAX);
}

// 121 / 2 is 60.5 and gives 61, away from zero. INT_MAX * 9 / 9 shows that the product needs more
// than 32 bits; only a quotient that does not fit, or a zero divisor, fails. A true quotient of -1
// looks the same as a failure.
TEST(MulDiv, RoundsHalvesOutwardsAndReportsFailureAsMinusOne) {
    const std::array<int, 4> cases[] = {{1, 121, 2, 61}, {-1, 121, 2, -61},   {1, 10, -3, -3},
                                        {5, 5, 0, -1},   {INT_MAX, 2, 1, -1}, {INT_MAX, 9, 9, INT_MAX}};
    for (const auto& [a, b, c, result] : cases)
        EXPECT_EQ(MulDiv(a, b, c), result) << a << ' ' << b << ' ' << c;
}

TEST(CheckedArithmetic, NamesTheFault) {
    EXPECT_THROW(CheckedDivide(1, 0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(0, 0), EInvalidOp);
    EXPECT_THROW(CheckedSqrt(-1), EInvalidOp);
    // The value fits an extended long double but is beyond the largest double.
    EXPECT_THROW(CheckedDouble(1e400L), EOverflow);
}

TEST(Format, WritesRealsInThreeForms) {
    // digits counts decimals in the fixed form and significant digits in the other two, where 0
    // still gives one digit. Halves go away from zero, and a fixed result that rounds to zero
    // loses its sign. 999.9996 carries into a fourth digit before the point, more than the three
    // allowed, so the general form turns to 1E3.
    const struct {
        long double value;
        int digits;
        std::string_view fixed, exponent, general;
    } cases[] = {
        {0, 2, "0.00", "0.0E+000", "0"},
        {2.5, 0, "3", "3E+000", "3"},
        {-0.125, 2, "-0.13", "-1.3E-001", "-0.13"},
        {-0.004, 2, "0.00", "-4.0E-003", "-0.004"},
        {0.006, 2, "0.01", "6.0E-003", "0.006"},
        {999.9996, 3, "1000.000", "1.00E+003", "1E3"},
        {0.00001, 3, "0.000", "1.00E-005", "0.00001"},
        {0.0000015, 3, "0.000", "1.50E-006", "1.5E-6"},
        {1e20, 1, "100000000000000000000.0", "1E+020", "1E20"},
        {1e-4000L, 1, "0.0", "1E-4000", "1E-4000"},
        {-INFINITY, 2, "-INF", "-INF", "-INF"},
    };
    for (const auto& [value, digits, fixed, exponent, general] : cases) {
        EXPECT_EQ(FormatFixed(value, digits), fixed);
        EXPECT_EQ(FormatExponent(value, digits), exponent);
        EXPECT_EQ(FormatGeneral(value, digits), general);
    }
}

TEST(FloatToStr, KeepsFifteenDigitsAndSwitchesToAnExponentOutsideThem) {
    // The rounding comes before the choice of form: 999999999999999.9 rounds to 1E15, which has
    // sixteen digits and therefore gets an exponent.
    const std::pair<double, std::string_view> cases[] = {{0.1 + 0.2, "0.3"},
                                                         {-48.2, "-48.2"},
                                                         {1.0 / 3, "0.333333333333333"},
                                                         {123456789012345, "123456789012345"},
                                                         {999999999999999.9, "1E15"},
                                                         {1e15, "1E15"},
                                                         {0.00001, "0.00001"},
                                                         {-2.5e-7, "-2.5E-7"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text) << text;
}

// Each of these came out one unit wrong in its last digit when the digits were first rounded to 18.
TEST(Format, RoundsOnceFromTheBinaryValue) {
    const std::pair<std::string, std::string_view> cases[] = {
        {FormatExponent(112.58002984152021, 17), "1.1258002984152021E+002"},
        {FloatToStr(899.0345470539595), "899.034547053959"},
        {FormatGeneral(0.30000000000000004, 17), "0.30000000000000004"},
        // A decimal half that is a little less in binary.
        {FormatFixed(112.58005, 4), "112.5800"},
        {FormatFixed(0.1, 30), "0.100000000000000005551115123126"},
        {FormatGeneral(1.0L / 3, 20), "0.33333333333333333334"},
        // A true half still goes away from zero.
        {FormatFixed(982.53125, 4), "982.5313"},
        {FormatGeneral(-1316436775194682.25, 17), "-1316436775194682.3"},
        {FormatExponent(4.9406564584124654e-324, 17), "4.9406564584124654E-324"},
        {FloatToStr(1.7976931348623157e308), "1.79769313486232E308"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// The exact decimal digits of a double, of which there are at most 767, rounded on paper to `count`.
std::string DigitsOnPaper(double value, int count) {
    // 771 digits, the point and the exponent fit in 800 characters, and with 770 decimals to_chars
    // has nothing left to round.
    std::array<char, 800> text{};
    std::to_chars(text.data(), text.data() + text.size(), std::abs(value), std::chars_format::scientific,
                  770);
    // Takes one digit more than asked for, skipping the point at index 1. That extra digit is
    // text[count + 1]; since the digits are exact, it alone decides the rounding and is then
    // dropped.
    std::string digits = std::string(1, text[0]) + std::string(text.data() + 2, count);
    const bool up = text[count + 1] >= '5';
    digits.pop_back();
    if (up) {
        // Carries by raising the last digit that is not 9 and clearing those behind it: 1299
        // becomes 1300. With nines only, 999 becomes 100, and the change of exponent is not
        // reported.
        const std::size_t last = digits.find_last_not_of('9');
        digits = last == std::string::npos ? "1" + std::string(count - 1, '0')
                                           : digits.substr(0, last) + char(digits[last] + 1) +
                                                 std::string(digits.size() - last - 1, '0');
    }
    return digits;
}

TEST(Format, SeventeenDigitsAreThoseOnPaperAndReadBack) {
    SetRandSeed(17);
    for (int i = 0; i < 20'000; ++i) {
        std::uint64_t bits = 0;
        // Four draws of 16 bits fill the 64 bits of a double, so the values spread over all
        // exponents instead of crowding in one range.
        for (int part = 0; part < 4; ++part) bits = bits << 16 | static_cast<std::uint64_t>(Random(1 << 16));
        const double value = std::bit_cast<double>(bits);
        if (!std::isfinite(value) || value == 0) continue;
        const std::string text = FormatExponent(value, 17);
        ASSERT_EQ(ParseReal(text), value) << text;
        // The comparison is 1 for a negative value and so skips the minus sign; 18 characters are
        // 17 digits and the point, which the next step takes out.
        std::string digits = text.substr(value < 0, 18);
        digits.erase(1, 1);
        ASSERT_EQ(digits, DigitsOnPaper(value, 17)) << text;
    }
}

// The width counts digits without the sign. INT64_MIN has no positive counterpart in its type, so
// it cannot simply be negated.
TEST(Format, PadsIntegersBehindTheSign) {
    EXPECT_EQ(FormatInteger(-7, 3), "-007");
    EXPECT_EQ(FormatInteger(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatHex(0xBEEF, 6), "00BEEF");
}

// Blanks around a number are allowed. Hexadecimal digits may fill all 32 bits, so $FFFFFFFF is -1,
// while decimal 2147483648 is out of range.
TEST(Parse, TakesOnlyAWholeNumber) {
    const std::pair<std::string_view, std::optional<int>> integers[] = {
        {" +12 ", 12},     {"-2147483648", INT_MIN},
        {"$FFFFFFFF", -1}, {"2147483648", {}},
        {"12x", {}},       {"--1", {}},
        {"", {}}};
    for (const auto& [text, value] : integers) EXPECT_EQ(ParseInt(text), value) << text;

    const std::pair<std::string_view, std::optional<double>> reals[] = {
        {" -1.5E+3", -1500}, {"+.5", 0.5}, {"1e-400", 0}, {"1e400", {}},
        {"3,5", {}},         {"nan", {}},  {"1e", {}}};
    for (const auto& [text, value] : reals) EXPECT_EQ(ParseReal(text), value) << text;
}

TEST(Parse, ReadsAValueTooSmallForADoubleAsZeroOfItsSign) {
    // The smallest double is about 4.94e-324. 2.4e-324 is less than half of it and becomes zero,
    // and 3e-324 is more than half and becomes that smallest value. The exponent of twenty digits
    // would overflow a 64-bit counter.
    const std::pair<std::string_view, double> tiny[] = {{"1E-4932", 0},
                                                        {"-1E-4932", -0.0},
                                                        {"4.9E-5000", 0},
                                                        {"-0.00001e-99999999999999999999", -0.0},
                                                        {"2.4e-324", 0},
                                                        {"-3e-324", -0x1p-1074},
                                                        {"1.7976931348623157E308", 1.7976931348623157e308}};
    for (const auto& [text, value] : tiny) {
        const std::optional<double> read = ParseReal(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, value) << text;
        // The comparison above takes 0 and -0 as equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*read), std::signbit(value)) << text;
    }
    for (const std::string_view text : {"1.8E308", "1E99999999999999999999", "1E-4932x", "E-4932"}) {
        EXPECT_EQ(ParseReal(text), std::nullopt) << text;
    }
}

// clNavy is 0x800000, so blue sits in the high byte. A colour without a name is written as a
// dollar sign and eight hexadecimal digits.
TEST(Color, HasANameOrEightDigits) {
    const std::pair<TColor, std::string_view> cases[] = {
        {0x800000, "clNavy"}, {clScrollBar, "clScrollBar"}, {clBtnFace, "clBtnFace"}, {clInfoBk, "clInfoBk"},
        {clNone, "clNone"},   {0xC0DCC0, "$00C0DCC0"},      {0x80000019, "$80000019"}};
    for (const auto& [color, name] : cases) EXPECT_EQ(ColorToString(color), name);
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clDefault), clBlack);
}

TEST(Random, RepeatsAfterASeedAndFillsItsRangeEvenly) {
    SetRandSeed(5);
    const double first = Random();
    std::array<int, 6> counts{};
    // at throws if a draw falls outside 0 to 5. Each count should be near 10000 with a standard
    // deviation of about 91, so 400 leaves more than four of them.
    for (int i = 0; i < 60'000; ++i) ++counts.at(Random(6));
    for (const int count : counts) EXPECT_NEAR(count, 10'000, 400);
    SetRandSeed(5);
    EXPECT_EQ(Random(), first);
}

}  // namespace
}  // namespace orv
