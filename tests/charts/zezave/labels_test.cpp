// The labels of the axes as the chart shows them: their texts, and where they stand.
#include <orv/runtime/datetime.h>
#include <orv/runtime/scopeguard.h>

#include <QLocale>

#include <functional>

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

    // Whether `picture` shows `text` with its top left corner at `corner`. Where a label has moved onto
    // the ticks, only the pixels that `scale`, the same chart without labels, leaves empty are compared.
    bool ShowsAt(const TBitmap& picture, TPoint corner, std::string_view text,
                 const TBitmap* scale = nullptr) const {
        const TBitmap expected = Written(text);
        const TRect area{corner.X, corner.Y, corner.X + expected.Width(), corner.Y + expected.Height()};
        const TBitmap shown = test::Crop(picture, area);
        if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) return false;
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                const bool free = !scale || scale->Canvas().Pixels(area.Left + x, area.Top + y) ==
                                                scale->Canvas().Pixels(0, 0);
                if (free && shown.Canvas().Pixels(x, y) != expected.Canvas().Pixels(x, y)) return false;
            }
        }
        return true;
    }

    // The chart as it is, but without labels.
    TBitmap Scale() {
        const FigType x = chart.XLabelType();
        const FigType y = chart.YLabelType();
        chart.SetXLabelType(ftNoFigs);
        chart.SetYLabelType(ftNoFigs);
        const TBitmap scale = Picture();
        chart.SetXLabelType(x);
        chart.SetYLabelType(y);
        return scale;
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
         {{1000010, " 1.000010E+06"}, {1000014, " 1.000014E+06"}, {1000018, " 1.000018E+06"}}},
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

TEST_F(ChartLabels, ALabelThatTheEdgeWouldCutMovesInwardJustEnoughToShowWhole) {
    const auto width = [&](std::string_view text) { return Written(text).Width(); };
    const auto height = [&](std::string_view text) { return Written(text).Height(); };
    const struct {
        std::function<void()> setUp;
        std::string_view text;
        std::function<TPoint()> corner;
    } cases[] = {
        // As a chart is dropped on a form: its last label ends at the right edge.
        {[&] { chart.SetBounds(0, 0, 240, 160); }, "10.0",
         [&] {
             return TPoint{240 - width("10.0"), 135};
         }},
        // The labels over the plot area stand at the top edge.
        {[&] { chart.SetXAxisPos(xapTop); }, "0.0",
         [&] {
             return TPoint{50 - width("0.0") / 2, 0};
         }},
        {[&] { chart.SetXAxisPos(xapTop); }, "100.0",
         [&] {
             return TPoint{560 - width("100.0"), 0};
         }},
        {[&] { chart.SetLRim(6); }, "0.0",
         [&] {
             return TPoint{0, 198 - 32 + 7};
         }},
        {[&] { chart.SetBRim(16); }, "40.0",
         [&] {
             return TPoint{PixelOf(40, 0).X - width("40.0") / 2, 198 - height("40.0")};
         }},
        {[&] { chart.SetTRim(4); }, "10.0",
         [&] {
             return TPoint{50 - 8 - width("10.0"), 0};
         }},
        {[&] { chart.SetBRim(3); }, "0.0",
         [&] {
             return TPoint{50 - 8 - width("0.0"), 198 - height("0.0")};
         }},
        {[&] {
             chart.SetYAxisPos(yapRight);
             chart.SetRRim(25);
         },
         "10.0",
         [&] {
             return TPoint{560 - width("10.0"), 16 - height("10.0") / 2};
         }},
    };
    for (const auto& [setUp, text, corner] : cases) {
        chart.SetBounds(0, 0, 560, 198);
        chart.SetXAxisPos(xapBottom);
        chart.SetYAxisPos(yapLeft);
        chart.SetLRim(50);
        chart.SetTRim(16);
        chart.SetRRim(10);
        chart.SetBRim(32);
        setUp();
        chart.SetRange(0, 0, chart.Width() > 300 ? 100 : 10, 10);
        const TBitmap scale = Scale();
        EXPECT_TRUE(ShowsAt(Picture(), corner(), text, &scale))
            << text << " at " << corner().X << ", " << corner().Y;
    }
}

TEST_F(ChartLabels, NeighbouringLabelsThatWouldTouchLeaveOutEverySecondWhileEveryTickStays) {
    std::vector<double> heard;
    chart.OnScaleTickDrawn = [&](TObject&, TCanvas&, TScaleType side, double value, int, int) {
        if (side == sctXB) heard.push_back(value);
    };
    chart.SetBounds(0, 0, 240, 160);
    chart.SetRange(0, 0, 123.46, 10);
    heard.clear();
    chart.Paint();
    EXPECT_EQ(std::ranges::count(heard, 100.0), 2) << "the minor and the major tick at 100";
    const TBitmap picture = Picture();
    for (const auto& [value, text] : {std::pair{0, "0.0"}, {40, "40.0"}, {80, "80.0"}, {120, "120.0"}}) {
        EXPECT_TRUE(ShowsBelow(picture, PixelOf(value, 0).X, text)) << text;
    }
    for (const double value : {20.0, 60.0, 100.0}) {
        const int x = PixelOf(value, 0).X;
        EXPECT_EQ(
            test::InkBounds(test::Crop(picture, {x - 3, 135, x + 4, 148}), picture.Canvas().Pixels(0, 0)),
            TRect{})
            << value << " has no label";
        EXPECT_EQ(test::Crop(picture, {x, 129, x + 1, 135}).Canvas().Pixels(0, 5), clBlack) << "but its tick";
    }

    // Up a short Y axis, labels need their height.
    chart.SetMinTickY(10);
    chart.SetBounds(0, 0, 240, 120);
    const TBitmap column = Picture();
    for (const auto& [value, text] : {std::pair{0, "0.0"}, {2, "2.0"}, {4, "4.0"}, {10, "10.0"}}) {
        const TBitmap written = Written(text);
        EXPECT_TRUE(
            ShowsAt(column, {50 - 8 - written.Width(), PixelOf(0, value).Y - written.Height() / 2}, text))
            << text;
    }
}

}  // namespace
}  // namespace orv::zezave
