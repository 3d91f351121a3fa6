#include <orv/runtime/arithmetic.h>
#include <orv/runtime/color.h>
#include <orv/runtime/format.h>
#include <orv/runtime/random.h>

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace orv {
namespace {

TEST(Round, TakesHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0},         {1.5, 2},
                                            {2.5, 2},         {-2.5, -2},
                                            {-3.5, -4},       {2.5000001, 3},
                                            {NAN, 0},         {2147483647.5, INT_MAX},
                                            {1e300, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [x, rounded] : cases) EXPECT_EQ(Round(x), rounded) << x;
    EXPECT_EQ(Round<std::int64_t>(1e15 + 0.75), 1'000'000'000'000'001);
    EXPECT_EQ(Round<std::int64_t>(0x1p63), INT64_MAX);
}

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
    EXPECT_THROW(CheckedDouble(1e400L), EOverflow);
}

TEST(Format, WritesRealsInThreeForms) {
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

TEST(Format, PadsIntegersBehindTheSign) {
    EXPECT_EQ(FormatInteger(-7, 3), "-007");
    EXPECT_EQ(FormatInteger(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatHex(0xBEEF, 6), "00BEEF");
}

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
    for (int i = 0; i < 60'000; ++i) ++counts.at(Random(6));
    for (const int count : counts) EXPECT_NEAR(count, 10'000, 400);
    SetRandSeed(5);
    EXPECT_EQ(Random(), first);
}

}  // namespace
}  // namespace orv
