/*
 * Compares axes painted by AxisPainter, pixel by pixel, with the same picture drawn by hand. A
 * Sheet supplies the bitmap, the painter and the drawing helpers; a test usually paints one sheet,
 * draws a second and expects no differences. Where a picture cannot tell enough, a tick listener
 * observes the pen during painting, and the TickRecord shows which ticks were noted. Expected
 * positions derive from kArea and from text sizes measured on the canvas, so they do not depend on
 * a particular font.
 */
#include <orv/charts/zezave/axes/axispainter.h>
#include <orv/gui/bitmap.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/gui/locale.h"
#include "support/gui/picture.h"

namespace orv::zezave {
namespace {

// The plot area is 200 by 140 pixels, so the ranges used below put their ticks on whole pixels: 0
// to 2 gives 100 pixels per unit across.
constexpr PlotGeometry kArea{
    .width = 400, .height = 300, .left = 100, .top = 80, .right = 300, .bottom = 220};

// A white sheet to paint axes on, or to draw by hand what they should look like.
struct Sheet {
    // A clear brush keeps text from filling its background, which could wipe out ticks or
    // neighbouring labels.
    Sheet() { canvas.Brush().SetStyle(bsClear); }

    // One range serves both directions of the map, so a test can paint X and Y axes with the same
    // painter. The painter draws on this sheet's canvas, so the sheet must outlive it.
    AxisPainter Painter(const AxisRange& range, TickListener onTick = {}, const PlotGeometry& area = kArea) {
        return {canvas, PlotMap(area, range, range), std::move(onTick)};
    }
    void Line(int x, int y, int dx, int dy) {
        canvas.MoveTo(x, y);
        canvas.LineTo(x + dx, y + dy);
    }
    int Width(std::string_view text) const { return canvas.TextWidth(text); }
    void Centred(int x, int y, std::string_view text) { canvas.TextOut(x - Width(text) / 2, y, text); }
    void EndingAt(int x, int y, std::string_view text) { canvas.TextOut(x - Width(text), y, text); }
    int Differences(const Sheet& other) const { return test::CountDifferences(bitmap, other.bitmap); }

    // The order of these members matters: canvas refers into bitmap, and line is measured on
    // canvas.
    TBitmap bitmap{kArea.width, kArea.height};
    TCanvas& canvas = bitmap.Canvas();
    const int line = canvas.TextHeight("0");
    TickRecord record;
};

TEST(AxisPainter, XAxesPointOutwardWithLabelsAndCaptionBeyondTheTicks) {
    const AxisSettings axis{.range = {0, 2}, .minTicks = 2, .caption = "time"};
    Sheet actual;
    actual.Painter(axis.range).PaintXAxes(xapBoth, axis, actual.record);

    Sheet expected;
    const int h = expected.line;
    for (int x = 100; x <= 300; x += 20) {
        // Ticks come every 0.2, or 20 pixels. Those at 0, 1 and 2 carry labels and are 7 long, the
        // others 4.
        const int length = x % 100 == 0 ? 7 : 4;
        expected.Line(x, 220, 0, length);
        expected.Line(x, 80, 0, -length);
    }
    // Labels start where the long ticks end, at 220 + 7 below and 80 - 7 above, where the text's
    // own height comes off as well.
    for (const auto& [x, text] : {std::pair{100, "0.0"}, {200, "1.0"}, {300, "2.0"}}) {
        expected.Centred(x, 227, text);
        expected.Centred(x, 73 - h, text);
    }
    expected.canvas.TextOut((400 - expected.Width("time")) / 2, 227 + h, "time");
    expected.canvas.TextOut((400 - expected.Width("time")) / 2, 73 - 2 * h, "time");
    EXPECT_EQ(actual.Differences(expected), 0);
    // Both axes were painted, yet each of the 11 tick values is recorded once.
    EXPECT_EQ(actual.record.Count(), 11);
}

TEST(AxisPainter, DatesStandAboveTheTimesOfAYAxis) {
    // The label contains a month name, so the language has to be fixed for the expected Jan.
    const test::QtLocale english;
    const AxisSettings axis{.range = {2, 3},
                            .minTicks = 2,
                            .labelType = ftDateTime,
                            .dateTime = {.yearLength = ylNone, .dateForTime = dtOnePezEzave}};
    Sheet actual;
    actual.Painter(axis.range).PaintYAxes(yapBoth, axis, {}, actual.record);

    Sheet expected;
    const int half = expected.line / 2;
    // Day 2 is 1 January 1900, and its 24 hours span 140 pixels, which puts noon at 150. Labels
    // keep 2 pixels from the ticks of length 6.
    for (const auto& [y, text] : {std::pair{220, "00:00"}, {150, "12:00"}, {80, "00:00"}}) {
        expected.Line(100, y, -6, 0);
        expected.Line(300, y, 6, 0);
        expected.EndingAt(92, y - half, text);
        expected.canvas.TextOut(308, y - half, text);
    }
    // The date stands one line above the time of the first tick only, although the top tick
    // already belongs to the next day.
    expected.EndingAt(92, 220 - 3 * half, "01-Jan");
    expected.canvas.TextOut(308, 220 - 3 * half, "01-Jan");
    EXPECT_EQ(actual.Differences(expected), 0);
}

TEST(AxisPainter, ALabelAtTheRightEdgeMovesInsideTheShadow) {
    PlotGeometry area = kArea;
    area.right = 390;
    area.shadowWidth = 8;
    // The third text goes to the tick at 390. Centred there, it would run past 392, where the
    // shadow of 8 pixels begins on a sheet 400 wide.
    const AxisSettings axis{.range = {0, 2}, .minTicks = 2, .labelType = ftUserText, .userTexts = "||widest"};
    Sheet sheet;
    int textEnd = 0;
    // Writing a label leaves the pen at the end of its text. Each tick overwrites textEnd, so the
    // value of the last one remains.
    const auto onTick = [&](TCanvas& canvas, TScaleType, double, int, int) { textEnd = canvas.PenPos().X; };
    sheet.Painter(axis.range, onTick, area).PaintXAxes(xapBottom, axis, sheet.record);
    EXPECT_EQ(textEnd, 392);
}

TEST(AxisPainter, TheCaptionOfAYAxisKeepsClearOfTheXAxis) {
    const Sheet measure;
    const int w = measure.Width("mV");
    const int h = measure.line;
    const struct {
        CaptionLayout layout;
        int leftX;
        int rightX;
        int y;
    } cases[] = {
        {{xapBottom, true}, 100, 300 - w, 80 - h},
        {{xapBottom, false}, 96 - w, 304, 80 - h - h / 2},
        {{xapTop, true}, 100, 300 - w, 223},
        {{xapTop, false}, 96 - w, 304, 220 + h / 2},
        {{xapBoth, true}, 96 - w, 304, 219 + h + h / 2},
    };
    for (const auto& [layout, leftX, rightX, y] : cases) {
        Sheet actual;
        actual.Painter({}).PaintYAxes(yapBoth, {.labelType = ftNoFigs, .caption = "mV"}, layout,
                                      actual.record);
        Sheet expected;
        // Ticks come from the painter itself, without a caption, so only the place of the caption
        // is under test.
        expected.Painter({}).PaintYAxes(yapBoth, {.labelType = ftNoFigs}, layout, expected.record);
        expected.canvas.TextOut(leftX, y, "mV");
        expected.canvas.TextOut(rightX, y, "mV");
        EXPECT_EQ(actual.Differences(expected), 0) << layout.xAxisPos << ' ' << layout.classic;
    }
}

TEST(AxisPainter, AnImpossibleDateRangeIsExplainedOutsideThePlotArea) {
    // The range runs backwards, which a date scale cannot show. The listener fails the test if any
    // tick is reported, and the record must stay empty too.
    const AxisSettings axis{.range = {10, 5}, .labelType = ftDateTime};
    Sheet actual;
    const AxisPainter painter = actual.Painter(axis.range, [](auto&&...) { ADD_FAILURE(); });
    painter.PaintXAxes(xapBoth, axis, actual.record);
    painter.PaintYAxes(yapBoth, axis, {}, actual.record);

    Sheet expected;
    const int h = expected.line;
    expected.Centred(200, 227, "invalid DateTime scale");
    expected.Centred(200, 73 - h, "invalid DateTime scale");
    // Beside the area the message is broken into three lines around 150, the middle between 80 and
    // 220.
    for (const auto& [y, text] : {std::pair{150 - h, "invalid"}, {150, "DateTime"}, {150 + h, "scale"}}) {
        expected.EndingAt(98, y, text);
        expected.canvas.TextOut(302, y, text);
    }
    EXPECT_EQ(actual.Differences(expected), 0);
    EXPECT_EQ(actual.record.Count(), 0);
}

TEST(AxisPainter, TheHostHearsOfATickAtItsBaseBeforeOrAfterItsLabel) {
    const struct {
        AxisSettings axis;
        std::array<bool, 4> labelFirst;  // bottom, top, left, right
    } cases[] = {
        {{.range = {1, 10}}, {true, true, false, false}},
        {{.range = {1, 10, true}}, {false, true, false, false}},
        {{.range = {1, 10}, .labelType = ftTime}, {true, true, true, true}},
        {{.range = {2, 10}, .minTicks = 5, .labelType = ftDateTime}, {true, true, true, true}},
    };
    for (const auto& [axis, labelFirst] : cases) {
        Sheet sheet;
        std::vector<std::array<int, 3>> heard;
        std::array<bool, 4> written{};
        const auto onTick = [&](TCanvas& canvas, TScaleType side, double value, int x, int y) {
            // Only the tick at the end of the range is followed. A side keeps listening until a
            // label has been seen, because the same tick may be reported more than once.
            if (value == 10 && !written[side]) {
                // Writing a label takes the pen away from the tick's line.
                written[side] = canvas.PenPos().X != x && canvas.PenPos().Y != y;
                heard.push_back({side, x, y});
            }
        };
        const AxisPainter painter = sheet.Painter(axis.range, onTick);
        painter.PaintXAxes(xapBoth, axis, sheet.record);
        painter.PaintYAxes(yapBoth, axis, {}, sheet.record);

        // Repeated reports of one tick are adjacent, so unique reduces them to a single base per
        // side.
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        const decltype(heard) bases{{sctXB, 300, 220}, {sctXT, 300, 80}, {sctYL, 100, 80}, {sctYR, 300, 80}};
        EXPECT_EQ(heard, bases);
        EXPECT_EQ(written, labelFirst) << axis.labelType;
    }
}

TEST(AxisPainter, AFurtherScaleIsPlacedByTheChartsMap) {
    Sheet actual;
    // The map spans 0 to 14 over 140 pixels, 10 per unit, so 2, 3 and 4 land at 220 - 20, 220 - 30
    // and 220 - 40. The scale's own range selects the ticks but does not stretch them over the
    // area. No record is needed here, hence the null pointer.
    actual.Painter({0, 14}).PaintYAxis(
        {.left = false, .column = 350, .captionX = 340, .captionY = 10},
        {.range = {2, 4}, .minTicks = 2, .labelType = ftNoFigs, .caption = "K"}, nullptr);

    Sheet expected;
    for (const int y : {200, 190, 180}) {
        expected.Line(350, y, 6, 0);
    }
    expected.canvas.TextOut(340, 10, "K");
    EXPECT_EQ(actual.Differences(expected), 0);
}

TEST(AxisPainter, RecordsEveryTickOnceAndNoneWithoutAScale) {
    // ftNoScales suppresses the caption as well as the ticks, so the sheet must stay blank.
    AxisSettings axis{.range = {0, 100}, .minTicks = 10, .labelType = ftNoScales, .caption = "x"};
    Sheet sheet;
    sheet.Painter(axis.range).PaintXAxes(xapBoth, axis, sheet.record);
    sheet.Painter(axis.range).PaintYAxes(yapBoth, axis, {}, sheet.record);
    EXPECT_EQ(sheet.Differences(Sheet()), 0);
    EXPECT_EQ(sheet.record.Count(), 0);

    axis.labelType = ftNum;
    sheet.Painter(axis.range).PaintXAxes(xapBoth, axis, sheet.record);
    // Steps of 2 from 0 to 100 make 51 ticks, noted once although the axis is painted at bottom
    // and top.
    EXPECT_EQ(sheet.record.Count(), 51);
    // Ticks are numbered from 1, so number 50 is 49 * 2 = 98. With true the count runs from the
    // far end, and a number past the last tick yields 0.
    EXPECT_EQ(sheet.record.At(50), 98);
    EXPECT_EQ(sheet.record.At(51), 100);
    EXPECT_EQ(sheet.record.At(2, true), 98);
    EXPECT_EQ(sheet.record.At(52), 0);
}

}  // namespace
}  // namespace orv::zezave
