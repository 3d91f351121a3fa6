/*
 * Checks the functions that turn axis values into label text: numbers with fixed or automatic
 * decimals, the host's own texts, durations, and dates in several orders. Most tests are tables of
 * a call and its expected text, run through ExpectTexts. The last one covers TDTLabel, the
 * settings object for date labels, and its change notification.
 */
#include <orv/charts/common/labelformat.h>
#include <orv/charts/zezave/axes/dtlabel.h>
#include <orv/charts/zezave/axes/labeltext.h>
#include <orv/runtime/datetime.h>

#include <gtest/gtest.h>

namespace orv::zezave {
namespace {

struct TextCase {
    std::string actual;
    std::string_view expected;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong rows.
void ExpectTexts(std::initializer_list<TextCase> cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

// The arguments are value, width and decimals. In exponent form the mantissa fills the width: 12
// less sign, digit, point and E+03 leaves five decimals. At least two remain, even if the text
// outgrows its width.
TEST(AxisLabels, MinusOneDecimalsSelectTheShortExponent) {
    ExpectTexts({
        {RCSpecStrf(2.5, 1, 2), "2.50"},
        {RCSpecStrf(2.5, 6, 1), "   2.5"},
        {RCSpecStrf(1234.5, 12, -1), " 1.23450E+03"},
        {RCSpecStrf(1234.5, 14, -2), " 1.23450E+0003"},
        {RCSpecStrf(1e150, 12, -1), " 1.00000E+150"},
        {RCSpecStrf(-1e-300, 1, -1), "-1.00E-300"},
        {RCSpecStrf(5e99, 1, -1), " 5.00E+99"},
    });
}

// Labels get at most 14 characters. Decimals are dropped to fit, but where the integer part is too
// long, or cutting would leave only zeros as for 1e-20, the exponent form takes over.
TEST(AxisLabels, LongNumbersAreCutButKeepTheirMagnitude) {
    ExpectTexts({
        {NumberLabel(1234.5, 12), "1234.500000000"},
        {NumberLabel(1e13, 1), "10000000000000"},
        {NumberLabel(0, 15), "0.000000000000"},
        {NumberLabel(2e14, 1), " 2.00E+14"},
        {NumberLabel(-2e13, 0), "-2.00E+13"},
        {NumberLabel(1e-20, 21), " 1.00E-20"},
    });
}

// Linear decimals follow the span: 1 gives 2, 10 gives 1 and 100 gives 0, also with the ends
// reversed. Very large or small spans give -1, which RCSpecStrf takes as the short exponent.
TEST(AxisLabels, AutomaticDecimalsSuitTheRange) {
    const struct {
        int asked;
        double low;
        double high;
        int linear;
        int logarithmic;
    } cases[] = {
        {4, 1, 2, 4, 4},       {-2, 1, 2, 2, 0},         {-3, 1, 2, 2, -3},    {-2, 0.5, 10.5, 1, 1},
        {-2, 100, 0.01, 0, 3}, {-2, 0.001, 0.011, 4, 4}, {-2, 1, 1e7, -1, -1}, {-2, 5, 5.00001, -1, -1},
    };
    for (const auto& [asked, low, high, linear, logarithmic] : cases) {
        EXPECT_EQ(AutoDecPlaces(asked, low, high), linear) << low << ' ' << high;
        EXPECT_EQ(AutoDecPlacesLog(asked, low, high), logarithmic) << low << ' ' << high;
    }
}

// Pieces count from 1, and a number past the end yields the last piece. Only the first & is
// replaced by the number; a text without one goes in front.
TEST(AxisLabels, TheHostsTextsAreSplitAndWrappedAroundNumbers) {
    ExpectTexts({
        {ExtractUserText("Jan|Feb|Mar", 2), "Feb"},
        {ExtractUserText("Jan|Feb|Mar", 5), "Mar"},
        {ExtractUserText("Jan|Feb|Mar", 0), ""},
        {ExtractUserText("a||c", 2), ""},
        {ExtractUserText("a|b|", 3), ""},
        {ExtractUserText("", 1), ""},
        {AddScaleInscription("2.5", "(&) &"), "(2.5) &"},
        {AddScaleInscription("2.5", "$"), "$2.5"},
        {AddScaleInscription("", "& V"), ""},
    });
}

// Values are rounded to milliseconds first and only then cut to seconds, so 3725.7 shows 05 but
// 59.9999999 becomes a full minute. Hours do not wrap at 24.
TEST(AxisLabels, RoundedMillisecondsCarryIntoSecondsMinutesAndHours) {
    ExpectTexts({
        {SecondsToTimeStr(false, 3725.7), " 01:02:05"},
        {SecondsToTimeStr(true, -0.5), "-00:00:00.500"},
        {SecondsToTimeStr(true, 1.005), " 00:00:01.005"},
        {SecondsToTimeStr(true, 3599.9996), " 01:00:00.000"},
        {SecondsToTimeStr(false, 59.9999999), " 00:01:00"},
        {SecondsToTimeStr(false, 360000), " 100:00:00"},
    });
}

// Day 0 is 30 December 1899, and -1.25 means 1.25 days earlier, 28 December 18:00. Delphi's
// convention would read the fraction forwards and give 29 December 06:00.
TEST(AxisLabels, TimeRunsEvenlyBeforeTheZeroDate) {
    const auto text = [](double days) { return RCFormatDateTime("dd mm yyyy hh nn", days); };
    ExpectTexts({
        {text(-1.25), "28 12 1899 18 00"},
        {text(-0.25), "29 12 1899 18 00"},
        {text(-2), "28 12 1899 00 00"},
        {text(-2 - 1e-9), "28 12 1899 00 00"},
        {text(-1e-9), "30 12 1899 00 00"},
    });
}

TEST(AxisLabels, DatesFollowTheOrderAndTakeAnySeparator) {
    // The separators d and " have a meaning in format strings and must still appear literally.
    // Without a year, its separator stays on the side where the year would stand, except beside a
    // time.
    const struct {
        DateOrderType order;
        YearLengthType year;
        char separator;
        std::string_view month;
        std::string_view day;
        std::string_view besideTime;
    } cases[] = {
        {doDDMMYY, ylYYYY, '.', "03.2001", "05.03.2001", "05.03.2001"},
        {doMMDDYY, ylYY, 'd', "03d01", "03d05d01", "03d05d01"},
        {doYYMMDD, ylYY, '"', "01\"03", "01\"03\"05", "01\"03\"05"},
        {doDDMMYY, ylNone, '-', "03-", "05-03-", "05-03"},
        {doMMDDYY, ylNone, '-', "03-", "03-05-", "03-05"},
        {doYYMMDD, ylNone, '-', "-03", "-03-05", "03-05"},
    };
    const double date = EncodeDate(2001, 3, 5);
    for (const auto& [order, year, separator, month, day, besideTime] : cases) {
        const DateTimeFormat format{
            .dateSeparator = separator, .yearLength = year, .monthName = false, .dateOrder = order};
        EXPECT_EQ(MonthLabel(format, date), month);
        EXPECT_EQ(DayLabel(format, date), day);
        EXPECT_EQ(DTLabelDateStr(format, date), besideTime);
    }
}

TEST(TDTLabel, ReportsChangesAndIsCopiedWithoutItsHandler) {
    TDTLabel label;
    int changes = 0;
    label.OnChange = [&](auto&&) { ++changes; };
    // Setting the value a label already has is not reported, so the count stays at 0.
    label.SetDateSeparator('-');
    EXPECT_EQ(changes, 0);
    label.SetDateOrder(doDDMMYY);
    label.SetMonthName(false);
    label.SetTimeSeparator('.');
    EXPECT_EQ(changes, 3);

    // Both the copy constructor and the assignment must leave the handler behind, or the change to
    // copy would raise the count to 4.
    TDTLabel copy = label;
    copy = label;
    copy.SetYearLength(ylNone);
    EXPECT_FALSE(copy.MonthName());
    EXPECT_EQ(copy.TimeSeparator(), '.');
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace orv::zezave
