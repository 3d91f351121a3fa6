/*
 * Checks the ticks that GenerateTicks derives from the settings of an axis, without drawing a
 * chart. The tests reduce a result to one of two forms: Labels joins the texts and dates of the
 * major ticks into one string, and Recorded lists the values of the ticks flagged for the grid.
 * Tables of settings and expected strings go through ExpectOnEverySide, which wants the same
 * labels on all four sides. The grid table names a side for each case, because X and Y axes record
 * different ticks. The remaining tests feed date ranges that cannot be shown and bounds at the
 * limits of floating point.
 */
#include <orv/charts/zezave/axes/ticks.h>
#include <orv/runtime/datetime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/gui/locale.h"

namespace orv::zezave {
namespace {

using Values = std::vector<double>;

// The labels of the major ticks, joined by "|", each with its date in brackets.
std::string Labels(const AxisSettings& axis, TScaleType side = sctXB) {
    std::string text;
    for (const Tick& tick : GenerateTicks(axis, side).ticks) {
        if (tick.mark == TickMark::Major) {
            text += '|' + tick.label + (tick.date.empty() ? "" : '[' + tick.date + ']');
        }
    }
    // Drops the separator in front of the first label; without major ticks the text is empty and
    // this changes nothing. Ticks with an empty label still count: four of them give "||||", which
    // leaves "|||".
    return text.erase(0, 1);
}

// Keeps the order in which the ticks were generated, so a falling range gives falling values, and
// takes major and minor ticks alike.
Values Recorded(const AxisSettings& axis, TScaleType side) {
    Values values;
    for (const Tick& tick : GenerateTicks(axis, side).ticks) {
        if (tick.recorded) {
            values.push_back(tick.value);
        }
    }
    return values;
}

double Day(int year, int month, int day, double hours = 0) {
    // Dates are day numbers, so hours become a fraction of a day: 6 hours add 0.25.
    return EncodeDate(year, month, day) + hours / 24;
}

// The default format writes month names and years of four digits, as in "Apr-2001".
AxisSettings DateAxis(double low, double high, int minTicks, DateTimeFormat format = {}) {
    return {.range = {low, high}, .minTicks = minTicks, .labelType = ftDateTime, .dateTime = format};
}

struct LabelCase {
    AxisSettings axis;
    std::string_view labels;
};

// The side may decide which ticks are recorded, but not how the major ones are labelled, so one
// expected string serves all four sides.
void ExpectOnEverySide(std::initializer_list<LabelCase> cases) {
    for (const auto& [axis, labels] : cases) {
        for (const TScaleType side : {sctXB, sctXT, sctYL, sctYR}) {
            EXPECT_EQ(Labels(axis, side), labels) << "side " << side;
        }
    }
}

// Range ends are labelled if they are round or miss a round value by very little: 2.0004 still
// gives "2.0", while -0.33 gives nothing before "-0.20". The "&" of an inscription stands for the
// number. User texts run out at the last one, which is then repeated, and a range of no width has
// a single tick.
TEST(AxisTicks, LinearAxesAreLabelledAtRoundValues) {
    ExpectOnEverySide({
        {{.range = {0, 10}, .minTicks = 4}, "0.0|2.0|4.0|6.0|8.0|10.0"},
        {{.range = {1, -1}, .minTicks = 4}, "1.0|0.5|0.0|-0.5|-1.0"},
        {{.range = {-0.33, 0.29}, .decPlaces = -2}, "-0.20|0.00|0.20"},
        {{.range = {2.0004, 3.9996}, .minTicks = 2}, "2.0|2.5|3.0|3.5|4.0"},
        {{.range = {-1e6, 1e6}, .minTicks = 2, .decPlaces = -2}, "-1.00E+06|0.0| 1.00E+06"},
        {{.range = {-1e6, 1e6}, .minTicks = 2, .decPlaces = 0}, "-1000000|0|1000000"},
        {{.range = {0, 2}, .minTicks = 2, .inscription = "& V"}, "0.0 V|1.0 V|2.0 V"},
        {{.range = {0, 3}, .labelType = ftNoFigs, .inscription = "& V"}, "|||"},
        {{.range = {0, 3}, .labelType = ftUserText, .inscription = "$", .userTexts = "a|b|c"}, "a|b|c|c"},
        {{.range = {5, 5}}, "5.0"},
    });
}

// The step sets the number of decimals: at 1.00001 a step of 0.000002 needs six, and at 1e15 a
// step of 50 needs fourteen. Numbers without a minus sign start with a blank. With decPlaces 0 as
// well, 1e15 is too long for the plain form, unlike 1000000 above.
TEST(AxisTicks, LabelsInTheExponentFormTakeThePlacesThatTellNeighboursApart) {
    ExpectOnEverySide({
        {{.range = {1.00001, 1.00002}, .decPlaces = -2},
         " 1.000010E+00| 1.000012E+00| 1.000014E+00| 1.000016E+00| 1.000018E+00| 1.000020E+00"},
        {{.range = {1e15, 1e15 + 100}, .minTicks = 2, .decPlaces = 0},
         " 1.00000000000000E+15| 1.00000000000005E+15| 1.00000000000010E+15"},
        {{.range = {-3e-6, 3e-6}, .minTicks = 2, .decPlaces = -2}, "-2.00E-06| 0.00E+00| 2.00E-06"},
    });
}

// The third member of a range asks for the logarithmic scale. Its ticks rise even if the range
// falls, so 1000 to 1 is listed from 1. With decPlaces -3 the label is the exponent, and the ticks
// at two and five stay blank. A range that starts at 0, or one such as 1 to 5, is labelled in even
// steps like a linear axis.
TEST(AxisTicks, LogarithmicAxesAreLabelledAtDecadesAndGivenRoomAtTwoAndFive) {
    ExpectOnEverySide({
        {{.range = {1, 1000, true}, .decPlaces = 0}, "1|10|100|1000"},
        {{.range = {1000, 1, true}, .minTicks = 5, .decPlaces = 0}, "1|2|5|10|20|50|100|200|500|1000"},
        {{.range = {0.01, 100, true}, .decPlaces = -2}, "0.01|0.1|1|10|100"},
        {{.range = {0.1, 1, true}}, "0.1|0.2|0.5|1.0"},
        {{.range = {0.1, 10, true}, .decPlaces = -3, .inscription = "e"}, "e-1|||e0|||e1"},
        {{.range = {1, 10, true}, .labelType = ftUserText, .userTexts = "a|b|c|d"}, "a|b|c|d"},
        {{.range = {1, 5, true}}, "1.0|2.0|3.0|4.0|5.0"},
        {{.range = {0, 3, true}}, "0.0|1.0|2.0|3.0"},
    });
}

// Values are seconds, and hours run on past a day: 1.8e9 / 3600 gives 500000 hours. Beyond the
// longest clock step the labels turn into plain numbers, as 200000 seconds do while 172000 still
// fit steps of 12 hours.
TEST(AxisTicks, TimeAxesShowClockTimesWhereAStepFits) {
    const auto seconds = [](double low, double high, int minTicks) {
        return AxisSettings{.range = {low, high}, .minTicks = minTicks, .labelType = ftTime};
    };
    ExpectOnEverySide({
        {seconds(0, 60, 3), " 00:00:00| 00:00:20| 00:00:40| 00:01:00"},
        {seconds(60, -60, 2), " 00:01:00| 00:00:00|-00:01:00"},
        {seconds(0.1, 0.3, 2), " 00:00:00.100| 00:00:00.200| 00:00:00.300"},
        {seconds(1.8e9, 1.8e9 + 1, 2), " 500000:00:00.000| 500000:00:00.500| 500000:00:01.000"},
        {seconds(0, 172000, 2), " 00:00:00| 12:00:00| 24:00:00| 36:00:00"},
        {seconds(0, 200000, 2), "0.0|100000.0|200000.0"},
    });
    // Half a millisecond is finer than the three decimals of a clock label, so this axis falls
    // back to numbers and uses decPlaces.
    AxisSettings tooFine = seconds(0, 0.001, 2);
    tooFine.decPlaces = 4;
    EXPECT_EQ(Labels(tooFine), "0.0000|0.0005|0.0010");
}

TEST(AxisTicks, DateAxesFollowTheCalendar) {
    // Named so that it lives to the end of the test, since the expected labels hold English month
    // names.
    const test::QtLocale english;
    const DateTimeFormat numeric{.dateSeparator = '/', .yearLength = ylYY, .monthName = false};
    // Steps start at calendar boundaries, not at the low end: 10 February leads to quarters from
    // April, and 20 December 2001 leads to Mondays from the 24th. Steps of months carry on over
    // the new year, as in January 2002, September 2002 and May 2003, eight months apart.
    ExpectOnEverySide({
        {DateAxis(Day(2000, 1, 1), Day(2010, 1, 1), 3), "2000|2002|2004|2006|2008|2010"},
        {DateAxis(Day(2000, 1, 2), Day(2007, 1, 1), 3, numeric), "02|04|06"},
        {DateAxis(Day(1, 1, 1), Day(160, 1, 1), 3), "50|100|150"},
        {DateAxis(Day(2001, 2, 10), Day(2002, 2, 10), 3), "Apr-2001|Jul-2001|Oct-2001|Jan-2002"},
        {DateAxis(Day(2001, 10, 5), Day(2003, 6, 1), 2, numeric), "01/02|09/02|05/03"},
        {DateAxis(Day(2001, 11, 1), Day(2002, 2, 1), 3, numeric), "11/01|12/01|01/02|02/02"},
        {DateAxis(Day(2001, 12, 20), Day(2002, 1, 10), 3, numeric), "24/12/01|31/12/01|07/01/02"},
        {DateAxis(Day(2001, 3, 5, 6), Day(2001, 3, 8, 12), 3), "06-Mar-2001|07-Mar-2001|08-Mar-2001"},
    });
}

TEST(AxisTicks, DateAxesFollowTheClock) {
    const test::QtLocale english;
    const double day = Day(2001, 3, 5);
    // Both times are in hours, counted from midnight of 5 March 2001: 14.5 and 0.003 mean 14:30
    // and a span of 10.8 seconds, which has room for steps of 5 seconds. Leaving out the year
    // shortens the dates to "05-Mar".
    const auto times = [&](double fromHour, double hours, TimeFormatType style, DateForTimeType dates) {
        return DateAxis(day + fromHour / 24, day + (fromHour + hours) / 24, 2,
                        {.timeFormat = style, .yearLength = ylNone, .dateForTime = dates});
    };
    // Day numbers below zero still run forward from midnight: -1.25 is 0.75 of a day after day -2,
    // hence 18:00 on 28 December 1899.
    ExpectOnEverySide({
        {times(11, 26, tfHHMMSS, dtOnePerDay), "12:00[05-Mar]|00:00[06-Mar]|12:00"},
        {times(11, 26, tfHHhMM, dtOnePezEzave), "12h[05-Mar]|0h|12h"},
        {times(11, 26, tfAMPM, dtAllTicks), "12pm[05-Mar]|12am[06-Mar]|12pm[06-Mar]"},
        {times(13, 1, tfHHMMSS, dtNone), "13:00|13:30|14:00"},
        {times(14, 1, tfHHhMM, dtNone), "14h00|14h30|15h00"},
        {times(13, 1, tfAMPM, dtNone), "1:00pm|1:30pm|2:00pm"},
        {times(14.5, 0.003, tfHHMMSS, dtNone), "14:30:00|14:30:05|14:30:10"},
        {times(14.5, 0.003, tfHHhMM, dtNone), "14h30:00|14h30:05|14h30:10"},
        {times(14.5, 0.003, tfAMPM, dtNone), "2:30.00pm|2:30.05pm|2:30.10pm"},
        {DateAxis(-1.25, -0.5, 3), "18:00[28-Dec-1899]|00:00[29-Dec-1899]|06:00|12:00"},
    });
}

// An axis may reach past 31 December 9999, but its ticks may not. In steps of 50 years the tick
// due in the year 10000 is labelled 9999 instead; with the finer steps the ticks simply end in
// time.
TEST(AxisTicks, DateAxesStopAtTheEndOfTheCalendar) {
    const test::QtLocale english;
    const double last = Day(9999, 12, 31);
    ExpectOnEverySide({
        {DateAxis(Day(9890, 1, 1), 3000000, 3), "9900|9950|9999"},
        {DateAxis(last - 70, last + 70, 3), "Nov-9999|Dec-9999"},
        {DateAxis(last - 1, last + 4, 3), "30-Dec-9999|31-Dec-9999"},
        {DateAxis(last, last + 2, 3), "00:00[31-Dec-9999]|12:00"},
    });
}

// Pins both sides of the limits: day 3000000 is accepted as a high end above and 3000001 is
// refused here, as is a low end one day after 31 December 9999. The last range spans 0.00001 days,
// which is 0.864 seconds.
TEST(AxisTicks, ImpossibleDateRangesAreReportedAndHaveNoTicks) {
    const struct {
        double low;
        double high;
        AxisProblem problem;
    } cases[] = {
        {10, 5, AxisProblem::InvalidDates},           {-693594, 0, AxisProblem::InvalidDates},
        {0, 3000001, AxisProblem::InvalidDates},      {2958466, 3000000, AxisProblem::InvalidDates},
        {0, std::nan(""), AxisProblem::InvalidDates}, {1, 1.00001, AxisProblem::BelowOneSecond},
    };
    for (const auto& [low, high, problem] : cases) {
        const AxisTicks scale = GenerateTicks(DateAxis(low, high, 3), sctYL);
        EXPECT_EQ(scale.problem, problem) << low << ' ' << high;
        EXPECT_TRUE(scale.ticks.empty());
    }
}

TEST(AxisTicks, TheGridGetsEveryDrawnPositionOnce) {
    const struct {
        AxisSettings axis;
        TScaleType side;
        // Compared exactly, so a tick must be the very double that the literal gives; adding up or
        // multiplying steps may miss it, as 3 * 0.1 is not 0.3.
        Values recorded;
    } cases[] = {
        {{.range = {0.1, 0.6}, .minTicks = 2}, sctXB, {.1, .15, .2, .25, .3, .35, .4, .45, .5, .55, .6}},
        {{.range = {0.1, 0.6}, .minTicks = 2, .shortTicks = false}, sctXT, {.2, .4, .6}},
        {{.range = {0.1, 0.6}, .minTicks = 2}, sctYL, {.2, .4, .6}},
        {{.range = {43, 2}, .minTicks = 2, .labelType = ftTime}, sctXB, {40, 35, 30, 25, 20, 15, 10, 5}},
        {{.range = {43, 2}, .minTicks = 2, .labelType = ftTime}, sctYR, {40, 20}},
        {{.range = {3, 30, true}}, sctYL, {3, 4, 5, 6, 7, 8, 9, 10, 20, 30}},
        {{.range = {3, 30, true}, .shortTicks = false}, sctXB, {5, 10, 20}},
    };
    // Minor ticks are recorded on X axes and on a logarithmic Y axis, but not on a linear or time
    // Y axis. Without short ticks the major ones remain.
    for (const auto& [axis, side, recorded] : cases) {
        EXPECT_EQ(Recorded(axis, side), recorded);
    }
}

TEST(AxisTicks, AnyRangeGivesALimitedNumberOfFiniteTicks) {
    constexpr long double kMax = std::numeric_limits<double>::max();
    constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
    // Long doubles, because the bounds of a range are held in that type. Where it has 64 bits of
    // precision, 1e20 + 8 is the next value after 1e20, while 1e20 + 16384 is the next double, so
    // ticks between such ends can collapse into one value.
    const long double bounds[] = {0,
                                  1e-320L,
                                  1e-4000L,
                                  1e-100L,
                                  1,
                                  1 + 0x1p-63L,
                                  -693593,
                                  2958465,
                                  3000000,
                                  1e20L,
                                  -1e20L,
                                  1e20L + 8,
                                  1e20L + 16384,
                                  kMax,
                                  -kMax,
                                  1e4000L,
                                  kInfinity,
                                  -kInfinity,
                                  std::nanl("")};
    // An empty list passes both checks, which suits ranges that cannot be shown, such as those
    // with a NaN.
    const auto check = [](const AxisSettings& axis) {
        const std::vector<Tick> ticks = GenerateTicks(axis, sctXB).ticks;
        EXPECT_LT(ticks.size(), 700u) << axis.range.low << ' ' << axis.range.high;
        EXPECT_TRUE(std::ranges::all_of(ticks, [](const Tick& tick) { return std::isfinite(tick.value); }));
    };
    for (const long double low : bounds) {
        for (const long double high : bounds) {
            for (const FigType type : {ftNum, ftTime, ftDateTime}) {
                // The two calls take minTicks to its extremes, so the number of ticks has to be
                // limited by something other than the request.
                check({.range = {low, high, false}, .minTicks = 0, .labelType = type});
                check({.range = {low, high, true}, .minTicks = 1 << 30, .decPlaces = -2, .labelType = type});
            }
        }
    }
    // Guards against meeting the limits above by giving no ticks at all: a range between two
    // neighbouring doubles still has some.
    EXPECT_FALSE(Recorded({.range = {1e20L, 1e20L + 16384}}, sctYL).empty());
}

}  // namespace
}  // namespace orv::zezave
