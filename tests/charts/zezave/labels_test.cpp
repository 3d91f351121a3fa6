// The labels of the axes as the chart shows them: their texts, and where they stand.
#include <orv/runtime/datetime.h>
#include <orv/runtime/scopeguard.h>

#include <QLocale>

#include "chart_fixture.h"
#include "support/gui/picture.h"

namespace orv::zezave {
namespace {

class ChartLabels : public ChartFixture {
protected:
    TBitmap Picture() {
        chart.Paint();
        return test::PictureOf(chart);
    }

    // A text as the chart writes it, on the colour around the plot area.
    TBitmap Written(std::string_view text) const {
        TBitmap sheet(1, 1);
        sheet.Canvas().SetFont(chart.Font());
        sheet.SetSize(sheet.Canvas().TextWidth(text), sheet.Canvas().TextHeight(text));
        sheet.Canvas().Brush().SetColor(chart.WindColor());
        sheet.Canvas().FillRect({0, 0, sheet.Width(), sheet.Height()});
        sheet.Canvas().Brush().SetStyle(bsClear);
        sheet.Canvas().Font().SetColor(chart.Font().Color());
        sheet.Canvas().TextOut(0, 0, text);
        return sheet;
    }

    // Whether `picture` shows `text` with its top left corner at `corner`.
    bool ShowsAt(const TBitmap& picture, TPoint corner, std::string_view text) const {
        const TBitmap expected = Written(text);
        const TRect area{corner.X, corner.Y, corner.X + expected.Width(), corner.Y + expected.Height()};
        return test::CountDifferences(test::Crop(picture, area), expected) == 0;
    }

    // Whether `picture` shows `text` centred under the bottom axis, or over the top one, at `x`.
    bool ShowsBelow(const TBitmap& picture, int x, std::string_view text) const {
        return ShowsAt(picture, {x - Written(text).Width() / 2, chart.Height() - chart.BRim() + 7}, text);
    }
    bool ShowsAbove(const TBitmap& picture, int x, std::string_view text) const {
        const TBitmap written = Written(text);
        return ShowsAt(picture, {x - written.Width() / 2, chart.TRim() - 7 - written.Height()}, text);
    }
};

TEST_F(ChartLabels, ExponentLabelsOfANarrowRangeCarryTheDigitsThatTellThemApart) {
    chart.SetDecPlaceX(-1);
    const struct {
        double low, high;
        std::vector<std::pair<double, std::string_view>> labels;
    } cases[] = {
        {1000010,
         1000020,
         {{1000010, " 1.000010E+06"}, {1000012, " 1.000012E+06"}, {1000016, " 1.000016E+06"}}},
        {-0.0012, -0.0006, {{-0.0012, "-1.20E-03"}, {-0.001, "-1.00E-03"}, {-0.0008, "-8.00E-04"}}},
        {2.5e-9, 2.6e-9, {{2.52e-9, " 2.52E-09"}, {2.54e-9, " 2.54E-09"}}},
    };
    for (const auto& [low, high, labels] : cases) {
        chart.SetRange(low, 0, high, 10);
        const TBitmap picture = Picture();
        for (const auto& [value, text] : labels) {
            EXPECT_TRUE(ShowsBelow(picture, PixelOf(value, 0).X, text)) << text;
        }
    }
}

TEST_F(ChartLabels, DateAxesNameTheMonthsInTheLanguageOfTheProgram) {
    const QLocale before;
    const ScopeGuard restore([&] { QLocale::setDefault(before); });
    chart.SetXLabelType(ftDateTime);
    chart.SetXAxisPos(xapBoth);
    chart.SetTRim(40);  // room for the labels above
    chart.SetMinTickX(4);
    chart.SetRange(EncodeDate(2001, 1, 1), 0, EncodeDate(2001, 6, 1), 10);
    const struct {
        QLocale locale;
        std::string_view march, may;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "M\u00e4rz-2001", "Mai-2001"},
        {QLocale(QLocale::French, QLocale::France), "mars-2001", "mai-2001"},
        {QLocale::c(), "Mar-2001", "May-2001"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Mar-2001", "May-2001"},
    };
    for (const auto& [locale, march, may] : cases) {
        QLocale::setDefault(locale);
        const TBitmap picture = Picture();
        for (const auto& [day, text] :
             {std::pair{EncodeDate(2001, 3, 1), march}, {EncodeDate(2001, 5, 1), may}}) {
            const int x = PixelOf(day, 0).X;
            EXPECT_TRUE(ShowsBelow(picture, x, text)) << text;
            EXPECT_TRUE(ShowsAbove(picture, x, text)) << text;
        }
    }
}

}  // namespace
}  // namespace orv::zezave
