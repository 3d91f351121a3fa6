// The labels of the axes as the chart shows them: their texts, and where they stand.
#include <orv/runtime/datetime.h>
#include <orv/runtime/scopeguard.h>

#include <QLocale>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "chart_fixture.h"
#include "support/gui/picture.h"

namespace orv::zezave {
namespace {

// Compares parts of the painted chart, pixel by pixel, with texts that `Written` draws in the same
// font and colours. `Ticks` tells where the chart has put its ticks, `LabelCorner` derives where a
// label belongs, and `ExpectLabels` joins the two; other checks work from `PixelOf`. The cases of
// one test share the chart, so each has to set back what an earlier one changed.
class ChartLabels : public ChartFixture {
protected:
    TBitmap Picture() {
        chart.Paint();
        return test::PictureOf(chart);
    }

    // A text as the chart writes it, on the colour around the plot area.
    TBitmap Written(std::string_view text) const {
        // The text can be measured only on a canvas that has the font, so the sheet begins with
        // one pixel and takes its size afterwards.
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

    // Whether `picture` shows `text` with its top left corner at `corner`, whole and with nothing drawn
    // over it.
    bool ShowsAt(const TBitmap& picture, TPoint corner, std::string_view text) const {
        const TBitmap expected = Written(text);
        const TRect area{corner.X, corner.Y, corner.X + expected.Width(), corner.Y + expected.Height()};
        const TBitmap shown = test::Crop(picture, area);
        // A crop of another size cannot hold the whole text, and the loops below need equal sizes.
        if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) return false;
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                if (shown.Canvas().Pixels(x, y) != expected.Canvas().Pixels(x, y)) return false;
            }
        }
        return true;
    }

    // Whether `picture` shows `text` centred under the bottom axis, or over the top one, at `x`.
    bool ShowsBelow(const TBitmap& picture, int x, std::string_view text) const {
        // Asked of `PixelOf` and not worked out from the rims, since wide labels can move the plot
        // area away from where the rims put it.
        const int bottom = PixelOf(chart.RangeLoX(), chart.RangeLoY()).Y;
        return ShowsAt(picture, {x - Written(text).Width() / 2, bottom + 7}, text);
    }
    bool ShowsAbove(const TBitmap& picture, int x, std::string_view text) const {
        const TBitmap written = Written(text);
        const int top = PixelOf(chart.RangeLoX(), chart.RangeHiY()).Y;
        return ShowsAt(picture, {x - written.Width() / 2, top - 7 - written.Height()}, text);
    }

    // How often `picture` shows `text` whole, with nothing drawn over it, anywhere.
    int TimesShown(const TBitmap& picture, std::string_view text) const {
        // Tries each place at which the text would fit whole. The background of `Written` is
        // compared too, so a line through the space around the letters also makes a place fail.
        const TBitmap written = Written(text);
        const auto shown = picture.Bits();
        const auto expected = written.Bits();
        const int width = written.Width();
        int times = 0;
        for (int top = 0; top + written.Height() <= picture.Height(); ++top) {
            for (int left = 0; left + width <= picture.Width(); ++left) {
                bool same = true;
                for (int y = 0; same && y < written.Height(); ++y) {
                    // Rows follow one another without gaps: in a picture 240 wide, top 2, y 1 and
                    // left 5 give index 3 * 240 + 5 = 725.
                    const std::uint32_t* row = &shown[std::size_t(top + y) * picture.Width() + left];
                    same = std::equal(row, row + width, &expected[std::size_t(y) * width]);
                }
                times += same;
            }
        }
        return times;
    }

    // Where the chart has its ticks, side by side, as it tells its handler.
    std::map<std::pair<TScaleType, double>, TPoint> Ticks() {
        std::map<std::pair<TScaleType, double>, TPoint> ticks;
        chart.OnScaleTickDrawn = [&](TObject&, TCanvas&, TScaleType side, double value, int x, int y) {
            // A value can be reported more than once, as with a minor and a major tick at the same
            // place; the last report wins.
            ticks[{side, value}] = {x, y};
        };
        chart.Paint();
        // The lambda refers to the local map, so it must not stay in the chart after the return. A
        // handler that a test had set before is gone as well.
        chart.OnScaleTickDrawn = nullptr;
        return ticks;
    }

    using Labels = std::vector<std::tuple<TScaleType, double, std::string_view>>;

    // A chart set up in some way, and the labels that it must then show.
    struct LabelCase {
        std::string_view name;
        std::function<void()> setUp;
        Labels labels;
    };

    // Whether the chart shows these labels, each whole beside its tick, as `LabelCorner` places it.
    void ExpectLabels(const Labels& labels, std::string_view name) {
        const auto ticks = Ticks();
        const TBitmap picture = Picture();
        for (const auto& [side, value, text] : labels) {
            // The tick nearest to the value, which a step may have reached with a rounding error.
            const auto nearest = std::ranges::min_element(ticks, {}, [&](const auto& tick) {
                // Ticks of other sides count as infinitely far. If the side has none, the search
                // still returns some tick or the end, which is why the assertion asks for the side
                // again.
                return tick.first.first == side ? std::abs(tick.first.second - value) : INFINITY;
            });
            // The tolerance is relative, so for the value 0 the tick must be exactly 0. A failure
            // leaves this helper at once, while the calling test goes on.
            ASSERT_TRUE(nearest != ticks.end() && nearest->first.first == side &&
                        std::abs(nearest->first.second - value) <= 1e-9 * std::abs(value))
                << name << ": " << text;
            const TBitmap written = Written(text);
            const TPoint corner = LabelCorner(side, nearest->second, {written.Width(), written.Height()});
            // `LabelCorner` does not clamp across the axis, so a negative coordinate means that
            // the plot area has left the label too little room.
            EXPECT_TRUE(corner.X >= 0 && corner.Y >= 0) << name << ": " << text;
            EXPECT_TRUE(ShowsAt(picture, corner, text))
                << name << ": " << text << " at " << corner.X << ", " << corner.Y;
        }
    }

    // Where a label of `size` stands beside a tick at `base`: off the tick and the axis by the gap of its
    // side, and along the axis only as far as the edges of the control ask.
    TPoint LabelCorner(TScaleType side, TPoint base, TPoint size) const {
        // A label must end before the shadow at the right and bottom. It also has to fit into what
        // is left, as `std::clamp` needs its bounds in order.
        const int right = chart.Width() - chart.ShadowWidth() - size.X;
        const int bottom = chart.Height() - chart.ShadowWidth() - size.Y;
        switch (side) {
            // In a chart 240 wide without a shadow, a label 30 wide at a tick at 230 would begin
            // at 215 and end at 245, so it moves to 210.
            case sctXB: return {std::clamp(base.X - size.X / 2, 0, right), base.Y + 7};
            case sctXT: return {std::clamp(base.X - size.X / 2, 0, right), base.Y - 7 - size.Y};
            case sctYL: return {base.X - 8 - size.X, std::clamp(base.Y - size.Y / 2, 0, bottom)};
            default: return {base.X + 8, std::clamp(base.Y - size.Y / 2, 0, bottom)};
        }
    }
};

// The chart must make room by moving the plot area, without writing the wider space into its rim
// properties. So the labels are looked for beside the ticks as reported, and the rims are compared
// with those of a new chart.
TEST_F(ChartLabels, TheRimsWidenForLabelsThatNeedMoreRoomOnAnySideAndAtAnyAxisPosition) {
    const LabelCase cases[] = {
        {"long numbers on the left",
         [&] { chart.SetRange(0, 123456789, 10, 123456790); },
         {{sctYL, 123456789, "123456789.0"}, {sctYL, 123456789.6, "123456789.6"}}},
        {"exponents on the left",
         [&] {
             // In the exponent form a positive number starts with a space where a minus sign would
             // stand, while zero is written here as 0.0.
             chart.SetDecPlaceY(-1);
             chart.SetRange(0, 0, 10, 3e9);
         },
         {{sctYL, 0, "0.0"}, {sctYL, 1e9, " 1.00E+09"}, {sctYL, 3e9, " 3.00E+09"}}},
        {"long numbers on both sides",
         [&] {
             chart.SetYAxisPos(yapBoth);
             chart.SetRange(0, -123456789, 10, -123456788);
         },
         {{sctYL, -123456788.4, "-123456788.4"}, {sctYR, -123456788.4, "-123456788.4"}}},
        {"the top axis of a new chart",
         [&] {
             chart.SetBounds(0, 0, 240, 160);
             chart.SetXAxisPos(xapTop);
         },
         {{sctXT, 0, "0.0"}, {sctXT, 4, "4.0"}, {sctYL, 10, "10.0"}}},
        {"both X axes with a caption and a narrow bottom rim",
         [&] {
             chart.SetXAxisPos(xapBoth);
             // A rim of 4 pixels is less than the 7 between the axis and its labels, so they fit
             // only if the plot area gives way.
             chart.SetBRim(4);
             chart.SetIdAbscissa("time / s");
         },
         {{sctXT, 4, "4.0"}, {sctXB, 4, "4.0"}, {sctXB, 10, "10.0"}}},
        {"long numbers on the right with a shadow",
         [&] {
             chart.SetYAxisPos(yapRight);
             chart.SetShadowWidth(6);
             chart.SetRange(0, 0, 1e7, 1e7);
             chart.SetDecPlaceX(0);
             chart.SetDecPlaceY(0);
         },
         {{sctYR, 1e7, "10000000"}, {sctXB, 1e7, "10000000"}}},
    };
    for (const auto& [name, setUp, labels] : cases) {
        TZEzave fresh;
        chart.SetBounds(0, 0, 640, 400);
        chart.SetXAxisPos(xapBottom);
        chart.SetYAxisPos(yapLeft);
        chart.SetShadowWidth(fresh.ShadowWidth());
        chart.SetBRim(fresh.BRim());
        chart.SetDecPlaceX(fresh.DecPlaceX());
        chart.SetDecPlaceY(fresh.DecPlaceY());
        chart.SetIdAbscissa("");
        chart.SetShortTicksX(false);
        chart.SetRange(0, 0, 10, 10);
        // Comes after the defaults, which would otherwise undo it.
        setUp();
        ExpectLabels(labels, name);
        EXPECT_EQ((std::array{chart.LRim(), chart.TRim(), chart.RRim()}),
                  (std::array{fresh.LRim(), fresh.TRim(), fresh.RRim()}))
            << name << ": the rims keep their values";
    }
}

// With two decimals, 1000010, 1000014 and 1000018 would all read 1.00E+06; six are the fewest that
// show the difference. Where two suffice, as from -1.20E-03 to -8.00E-04, the label gets no more.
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
    // Holds the default locale, and is declared before the guard so that it still exists when the
    // guard sets it back.
    const QLocale before;
    const ScopeGuard restore([&] { QLocale::setDefault(before); });
    // The chart is set up once, before the loop, so the names of the months have to come from the
    // locale that is the default at each painting.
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
             // At 160 high with a bottom rim of 32 the axis lies at row 128, and the label starts
             // 7 below it.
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
        // A Y label wider than the rim moves the plot area, not itself.
        {[&] { chart.SetLRim(6); }, "10.0",
         [&] {
             return TPoint{0, 16 - height("10.0") / 2};
         }},
        {[&] { chart.SetBRim(16); }, "40.0",
         [&] {
             // The label keeps its column under the tick at 40 and ends at the lowest row, so the
             // axis has to move up.
             return TPoint{PixelOf(40, 0).X - width("40.0") / 2, 198 - height("40.0")};
         }},
        {[&] { chart.SetTRim(4); }, "10.0",
         [&] {
             // The tick of 10 is at row 4, nearer to the top than half the height of the label,
             // which moves down to row 0.
             return TPoint{50 - 8 - width("10.0"), 0};
         }},
        {[&] { chart.SetBRim(3); }, "0.0",
         [&] {
             return TPoint{50 - 8 - width("0.0"), PixelOf(0, 0).Y - height("0.0") / 2};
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
        // The last X label is 10.0 in the narrow chart and 100.0 in the others. The range is set
        // after `setUp`, because the choice depends on the width.
        chart.SetRange(0, 0, chart.Width() > 300 ? 100 : 10, 10);
        EXPECT_TRUE(ShowsAt(Picture(), corner(), text)) << text << " at " << corner().X << ", " << corner().Y;
    }
}

TEST_F(ChartLabels, TheLeastBoundOfALogarithmicAxisHasItsTickAndLabelAtTheEndOfTheAxis) {
    chart.SetBounds(0, 0, 640, 400);
    // The range is set while the axes are linear, so that both ends are already positive when they
    // turn logarithmic.
    chart.SetRange(1e-100, 1e-100, 1e-90, 1e-90);
    chart.SetLogScaleX(true);
    chart.SetLogScaleY(true);
    const auto ticks = Ticks();
    const TPoint corner = PixelOf(chart.RangeLoX(), chart.RangeLoY());
    const TPoint farCorner = PixelOf(chart.RangeHiX(), chart.RangeHiY());
    // `at` throws if no tick was reported under exactly this value, so a start that rounding has
    // shifted to a neighbouring double fails too.
    EXPECT_EQ(ticks.at({sctXB, 1e-100}), (TPoint{corner.X, ticks.at({sctXB, 1e-90}).Y}));
    EXPECT_EQ(ticks.at({sctYL, 1e-100}), (TPoint{ticks.at({sctYL, 1e-90}).X, corner.Y}));
    EXPECT_EQ(corner, (TPoint{ticks.at({sctYL, 1e-90}).X, ticks.at({sctXB, 1e-90}).Y}));
    EXPECT_LT(corner.X, farCorner.X);
    EXPECT_GT(corner.Y, farCorner.Y);
    ExpectLabels({{sctXB, 1e-100, " 1.00E-100"}, {sctYL, 1e-100, " 1.00E-100"}}, "the least bound");
}

TEST_F(ChartLabels, NeighbouringLabelsThatWouldTouchLeaveOutEverySecondWhileEveryTickStays) {
    std::vector<double> heard;
    chart.OnScaleTickDrawn = [&](TObject&, TCanvas&, TScaleType side, double value, int, int) {
        if (side == sctXB) heard.push_back(value);
    };
    chart.SetBounds(0, 0, 240, 160);
    chart.SetRange(0, 0, 123.46, 10);
    // Setting the bounds or the range may already have painted; only the ticks of the one paint
    // below are to count.
    heard.clear();
    chart.Paint();
    EXPECT_EQ(std::ranges::count(heard, 100.0), 2) << "the minor and the major tick at 100";
    const TBitmap picture = Picture();
    // The 180 columns of the plot area hold 123.46 units, so ticks 20 apart stand about 29 pixels
    // apart, too near for their labels side by side. With every second one left out the distance
    // is about 58.
    for (const auto& [value, text] : {std::pair{0, "0.0"}, {40, "40.0"}, {80, "80.0"}, {120, "120.0"}}) {
        EXPECT_TRUE(ShowsBelow(picture, PixelOf(value, 0).X, text)) << text;
    }
    for (const double value : {20.0, 60.0, 100.0}) {
        const int x = PixelOf(value, 0).X;
        // The strip is 7 wide around the tick and begins at row 135, where labels start; it must
        // hold nothing but background.
        EXPECT_EQ(
            test::InkBounds(test::Crop(picture, {x - 3, 135, x + 4, 148}), picture.Canvas().Pixels(0, 0)),
            TRect{})
            << value << " has no label";
        // This is row 134, the last one above the labels.
        EXPECT_EQ(test::Crop(picture, {x, 129, x + 1, 135}).Canvas().Pixels(0, 5), clBlack) << "but its tick";
    }

    // Up a short Y axis, labels need their height.
    chart.SetMinTickY(10);
    // With 72 rows for 10 units, ticks 2 apart stand about 14 rows apart. The labels 0.0, 2.0 and
    // 4.0 follow each other here, so none was left out on account of its width.
    chart.SetBounds(0, 0, 240, 120);
    const TBitmap column = Picture();
    for (const auto& [value, text] : {std::pair{0, "0.0"}, {2, "2.0"}, {4, "4.0"}, {10, "10.0"}}) {
        const TBitmap written = Written(text);
        EXPECT_TRUE(
            ShowsAt(column, {50 - 8 - written.Width(), PixelOf(0, value).Y - written.Height() / 2}, text))
            << text;
    }
}

// Only the number of appearances is checked, as the layouts may put the texts in different places.
// A count of 0 means that a text was cut or drawn over, and one too high that it was written
// twice.
TEST_F(ChartLabels, TheTitleAndEveryCaptionShowWholeAtEveryLayoutAndAxisPosition) {
    chart.SetXUnits("time / s");
    chart.SetYUnits("voltage / mV");
    // At the size of a new chart, the title and the captions of the Y axis have no room side by side.
    const struct {
        int width, height;
        std::string_view title;
    } sizes[] = {
        {400, 240, "Step response"}, {240, 160, "Membrane potential"}, {200, 140, "Membrane potential"}};
    for (const auto& [width, height, title] : sizes) {
        chart.SetBounds(0, 0, width, height);
        chart.SetTitStr(title);
        for (const bool classic : {true, false}) {
            for (const TXaxPos x : {xapBottom, xapTop, xapBoth}) {
                for (const TYaxPos y : {yapLeft, yapRight, yapBoth}) {
                    for (const int top : {16, 40}) {
                        SCOPED_TRACE(testing::Message() << width << " x " << height << ", classic " << classic
                                                        << ", X " << x << ", Y " << y << ", TRim " << top);
                        chart.SetLayout(classic);
                        chart.SetXAxisPos(x);
                        chart.SetYAxisPos(y);
                        chart.SetTRim(top);
                        const TBitmap picture = Picture();
                        EXPECT_EQ(TimesShown(picture, title), 1);
                        EXPECT_EQ(TimesShown(picture, "time / s"), x == xapBoth ? 2 : 1);
                        EXPECT_EQ(TimesShown(picture, "voltage / mV"), y == yapBoth ? 2 : 1);
                    }
                }
            }
        }
    }
}

TEST_F(ChartLabels, EveryFiniteValueHasALabelWithAsManyExponentDigitsAsItNeeds) {
    // From 1e100 on the exponent takes three digits, while 4e99 still has two. Values this large
    // change to the exponent form even where one decimal is set.
    const LabelCase cases[] = {
        {"one decimal",
         [&] { chart.SetRange(0, 0, 10, 3e100); },
         {{sctYL, 1e100, " 1.00E+100"}, {sctYL, 3e100, " 3.00E+100"}}},
        {"exponent form",
         [&] {
             chart.SetDecPlaceY(-1);
             chart.SetRange(0, 0, 10, 3e200);
         },
         {{sctYL, 2e200, " 2.00E+200"}}},
        {"automatic decimals",
         [&] {
             chart.SetDecPlaceX(-2);
             chart.SetRange(-4e150, 0, 0, 10);
         },
         {{sctXB, -4e150, "-4.00E+150"}, {sctXB, -2e150, "-2.00E+150"}}},
        {"below a hundred digits", [&] { chart.SetRange(0, 0, 5e99, 10); }, {{sctXB, 4e99, " 4.00E+99"}}},
        {"a logarithmic axis",
         [&] {
             chart.SetRange(0, 1e100, 10, 1e103);
             chart.SetLogScaleY(true);
         },
         {{sctYL, 1e101, " 1.00E+101"}, {sctYL, 1e102, " 1.00E+102"}}},
    };
    for (const auto& [name, setUp, labels] : cases) {
        // Comes before `setUp`, since the ranges of other cases begin at 0 or below, where a
        // logarithmic axis has no place.
        chart.SetLogScaleY(false);
        chart.SetDecPlaceX(1);
        chart.SetDecPlaceY(1);
        chart.SetShortTicksX(false);
        chart.SetBounds(0, 0, 640, 400);
        setUp();
        ExpectLabels(labels, name);
    }
}

TEST_F(ChartLabels, NeighbouringTicksTakeTheFewestPlacesThatTellThemApart) {
    // In the first case the ticks are 0.002 apart, so one or two places would repeat a label and
    // three are needed. The labels of an axis share the number of places, hence 0.010 for 0.01.
    const LabelCase cases[] = {
        {"one decimal",
         [&] { chart.SetRange(0, 0, 10, 0.01); },
         {{sctYL, 0, "0.000"}, {sctYL, 0.002, "0.002"}, {sctYL, 0.004, "0.004"}, {sctYL, 0.01, "0.010"}}},
        {"far below one",
         [&] { chart.SetRange(0, -1e-9, 10, 1e-9); },
         {{sctYL, -1e-9, "-0.0000000010"}, {sctYL, 0, "0.0000000000"}, {sctYL, 5e-10, "0.0000000005"}}},
        {"too far below one for fixed places",
         [&] {
             // 5e-13 would need thirteen fixed places, so the axis changes to the exponent form,
             // for 0 as well.
             chart.SetMinRangeY(1e-20);
             chart.SetRange(0, -1e-12, 10, 1e-12);
         },
         {{sctYL, -1e-12, "-1.00E-12"}, {sctYL, 0, " 0.00E+00"}, {sctYL, 5e-13, " 5.00E-13"}}},
        {"beyond the most decimals",
         [&] { chart.SetRange(0, 0, 10, 5e-25); },
         {{sctYL, 0, " 0.00E+00"}, {sctYL, 1e-25, " 1.00E-25"}, {sctYL, 5e-25, " 5.00E-25"}}},
        {"more digits than a label holds",
         [&] { chart.SetRange(5e9, 0, 5e9 + 1e-3, 10); },
         {{sctXB, 5e9, " 5.0000000000000E+09"}, {sctXB, 5e9 + 4e-4, " 5.0000000000004E+09"}}},
        {"no decimals",
         [&] {
             chart.SetDecPlaceX(0);
             chart.SetRange(-1, 0, 1, 10);
         },
         {{sctXB, -1, "-1.0"}, {sctXB, -0.5, "-0.5"}, {sctXB, 0.5, "0.5"}}},
        {"decades",
         [&] {
             chart.SetRange(0, 0.001, 10, 1);
             chart.SetLogScaleY(true);
         },
         {{sctYL, 0.001, "0.001"}, {sctYL, 0.01, "0.010"}, {sctYL, 0.1, "0.100"}, {sctYL, 1, "1.000"}}},
        {"the exponent form far from zero",
         [&] {
             // The range is 1e10 wide, and 1.00000000004e20 differs from its start by 4e9, which
             // shows first in the eleventh decimal.
             chart.SetDecPlaceY(-1);
             chart.SetRange(0, 1e20, 10, 1.0000000001e20);
         },
         {{sctYL, 1e20, " 1.00000000000E+20"}, {sctYL, 1.00000000004e20, " 1.00000000004E+20"}}},
    };
    for (const auto& [name, setUp, labels] : cases) {
        chart.SetLogScaleY(false);
        chart.SetDecPlaceX(1);
        chart.SetDecPlaceY(1);
        chart.SetShortTicksX(false);
        chart.SetBounds(0, 0, 640, 400);
        setUp();
        ExpectLabels(labels, name);
        // The chart takes more places for its labels only, and the property keeps what was last
        // set: 1 from the reset, or -1 from `setUp`.
        EXPECT_EQ(chart.DecPlaceY(), std::string_view(name) == "the exponent form far from zero" ? -1 : 1)
            << "the setting stays";
    }
}

}  // namespace
}  // namespace orv::zezave
