/*
 * Checks which X and Y ranges a chart ends up with after setters, zoom history, confinement, equal
 * units, logarithmic axes, resizes and automatic fitting. Tests on the fixture start from a view
 * of 0 to 100 by 0 to 10 in a plot area of pixel columns 50 to 550 and rows 16 to 166. Expected
 * pixels and spans are worked out from those figures, so other rims or sizes would shift them.
 */
#include <orv/charts/zezave.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "chart_fixture.h"
#include "support/gui/forms.h"

namespace orv::zezave {
namespace {

using ChartRanges = ChartFixture;

// A bound set onto its opposite moves that one 1e-10 away, and a single point is spread about
// itself. A pair that is distinct but too close is refused for its axis alone: "too narrow" still
// adds a view because its Y bound 9 is taken.
TEST_F(ChartRanges, SettersKeepTheBoundsUsable) {
    const struct {
        const char* what;
        bool log;
        std::function<void(TZEzave&)> act;
        double low, high;
        int pushes;
    } cases[] = {
        {"plain", false, [](auto& c) { c.SetRangeLoX(-4); }, -4, 5, 1},
        {"mirrored", false, [](auto& c) { c.SetRangeHiX(-4); }, 2, -4, 1},
        {"low meets high", false, [](auto& c) { c.SetRangeLoX(5); }, 5, 5 + 1e-10, 1},
        {"high meets low", false, [](auto& c) { c.SetRangeHiX(2); }, 2 - 1e-10, 2, 1},
        {"NaN", false, [](auto& c) { c.SetRangeLoX(NAN); }, 2, 5, 0},
        {"infinite", false, [](auto& c) { c.SetRange(0, NAN, HUGE_VAL, 1); }, 2, 5, 0},
        {"a point", false, [](auto& c) { c.SetRange(7, 0, 7, 1); }, 7 - 5e-11, 7 + 5e-11, 1},
        {"a far point", false, [](auto& c) { c.SetRange(1e20, 0, 1e20, 1); }, 1e20 - 16384, 1e20 + 16384, 1},
        {"too narrow", false, [](auto& c) { c.SetRange(3, 0, 3 + 1e-11, 9); }, 2, 5, 1},
        {"minimum met", false, [](auto& c) { c.SetMinRangeX(1); }, 2, 5, 0},
        {"minimum widens", false, [](auto& c) { c.SetMinRangeX(5); }, 1, 6, 1},
        {"zero", true, [](auto& c) { c.SetRangeLoX(0); }, 2, 5, 0},
        {"one good bound", true, [](auto& c) { c.SetRange(-1, 0, 50, 1); }, 2, 50, 1},
        {"good bound meets old", true, [](auto& c) { c.SetRange(-1, 0, 2, 1); }, 2, 5, 1},
        {"no room to widen", true, [](auto& c) { c.SetMinRangeX(10); }, 2, 12, 1},
        {"no room to give way", true, [](auto& c) { c.SetMinRangeX(3), c.SetRangeHiX(1); }, 1, 4, 1},
    };
    // A logarithmic axis keeps its bounds above zero. Widening 2 to 5 to a span of 10 about 3.5
    // would start at -1.5, so the low bound stays and the high one goes to 12.
    for (const auto& [what, log, act, low, high, pushes] : cases) {
        TZEzave fresh;
        fresh.SetRange(2, 0, 5, 1);
        fresh.SetLogScaleX(log);
        fresh.ClearZoomHistory();
        act(fresh);
        EXPECT_DOUBLE_EQ(fresh.RangeLoX(), low) << what;
        EXPECT_DOUBLE_EQ(fresh.RangeHiX(), high) << what;
        // Doubles near 1e20 are 16384 apart and EXPECT_DOUBLE_EQ tolerates four such steps, so a
        // range collapsed to a point would pass the two checks above.
        EXPECT_NE(static_cast<double>(fresh.RangeLoX()), static_cast<double>(fresh.RangeHiX())) << what;
        // Entry 0 is the current view and -1 the one before it; the rectangle lists the high Y
        // bound second.
        EXPECT_EQ(fresh.GetZoomStackEntry(-pushes), (TRectDouble{2, 1, 5, 0})) << what;
        EXPECT_EQ(fresh.GetZoomStackEntry(-pushes - 1), TRectDouble{}) << what;
    }
}

TEST_F(ChartRanges, ALogarithmicAxisNeedsPositiveBoundsAndNoDates) {
    // The view starts at Y 0, which has no logarithm, so this is refused. From 0.1 to 10 the value
    // 1 lies midway, at row (16 + 166) / 2 = 91.
    chart.SetLogScaleY(true);
    EXPECT_FALSE(chart.LogScaleY());
    chart.SetRangeLoY(0.1);
    chart.SetLogScaleY(true);
    EXPECT_TRUE(chart.LogScaleY());
    EXPECT_EQ(PixelOf(0, 1), (TPoint{50, 91}));
    chart.SetYLabelType(ftDateTime);
    EXPECT_FALSE(chart.LogScaleY());
    chart.SetLogScaleY(true);
    EXPECT_FALSE(chart.LogScaleY());
}

// The starting view and 17 more make 18, so the two oldest drop out and 2 to 17 remain. Steps
// count from the newest view, not from the one shown, so -1 gives 16 twice.
TEST_F(ChartRanges, HistoryHoldsTheLastSixteenViews) {
    chart.ClearZoomHistory();
    chart.ZoomHistory(-1);
    ExpectView(0, 0, 100, 10);
    for (int i = 1; i <= 17; ++i) chart.SetRange(i, 0, 100, 10);
    for (const auto& [steps, low] : {std::pair{-15, 2}, {-16, 2}, {1, 2}, {-1, 16}, {-1, 16}, {0, 17}}) {
        chart.ZoomHistory(steps);
        EXPECT_EQ(chart.RangeLoX(), low) << steps;
    }
}

// X 90 to 120 overshoots the limit of 100: a panned axis keeps its width and slides to 70 to 100,
// while one that is not panned is cut to 90 to 100.
TEST_F(ChartRanges, ConfinementSlidesAPannedAxisAndCutsAnyOther) {
    chart.ConfineZoomRange(0, 0, 100, 100);
    const struct {
        MouseActMode action;
        double lowX, highX, highY;
    } cases[] = {
        {maPan, 70, 100, 20}, {maPanHoriz, 70, 100, 15}, {maPanVert, 90, 100, 20}, {maZoomDrag, 90, 100, 15}};
    for (const auto& [action, lowX, highX, highY] : cases) {
        chart.SetMouseAction(action);
        chart.ForceRange(90, -5, 120, 15, false, true);
        ExpectView(lowX, 0, highX, highY);
    }
    chart.SetRange(90, -5, 120, 15);
    ExpectView(90, -5, 120, 15);
}

TEST_F(ChartRanges, AnIsometricChartKeepsItsUnitsEqualThroughEveryChange) {
    const std::function<void()> changes[] = {
        [&] { chart.SetIsometric(true); }, [&] { chart.SetRange(0, 0, 10, 99); },
        [&] { chart.SetRangeHiX(40); },    [&] { chart.SetRangeLoY(-3); },
        [&] { chart.SetRangeHiY(100); },   [&] { chart.SetLRim(120); },
        [&] { chart.SetHeight(500); },     [&] { chart.Line(1, 2, 30, 4), chart.AutoRange(10); },
    };
    // The changes build on one another. The + 1 below counts the pixels of both edges, which makes
    // 501 columns at the start.
    for (const auto& change : changes) {
        change();
        const double columns = chart.Width() - chart.LRim() - chart.RRim() + 1;
        const double rows = chart.Height() - chart.TRim() - chart.BRim() + 1;
        EXPECT_NEAR((chart.RangeHiX() - chart.RangeLoX()) / columns,
                    (chart.RangeHiY() - chart.RangeLoY()) / rows, 1e-12)
            << &change - changes;
    }
}

// Where the least Y span is more than equal units allow, the Y range keeps that span, and stays put.
TEST_F(ChartRanges, AnIsometricChartThatTheLeastSpanHoldsBackStaysWhereItIs) {
    // Equal units alone would give Y 100 * 151 / 501, about 30, and about 50 at height 300, so the
    // least span of 60 rules throughout.
    chart.SetMinRangeY(60);
    chart.SetIsometric(true);
    const long double low = chart.RangeLoY();
    const long double high = chart.RangeHiY();
    EXPECT_NEAR(high - low, 60, 1e-9);
    for (const int shadow : {3, 0, 5}) chart.SetShadowWidth(shadow);
    for (const int height : {250, 300}) chart.SetHeight(height);
    const test::Reloaded<TZEzave> form(chart);
    for (const TZEzave* shown : {&chart, &form[0]}) {
        EXPECT_NEAR(shown->RangeLoY(), low, 1e-12);
        EXPECT_NEAR(shown->RangeHiY(), high, 1e-12);
    }
}

// The least span shrinks with the values: 4e-12 is accepted near 1e-12, while a span of 1e-11 at 1
// is refused and leaves the last decade in place.
TEST_F(ChartRanges, DataInSmallUnitsAreShownAsThoseInLargeOnesAre) {
    chart.SetDataColor(clBlue);
    chart.MoveTo(0, 1e-12);
    chart.DrawTo(100, 5e-12);
    chart.AutoRange(0);
    ExpectView(0, 1e-12, 100, 5e-12);
    EXPECT_EQ(ShownAt(50, 3e-12), clBlue) << "the trace shows";

    chart.SetRange(1, 1e-12, 10, 1e-11);
    chart.SetLogScaleY(true);
    EXPECT_TRUE(chart.LogScaleY());
    EXPECT_EQ(chart.RangeLoY(), static_cast<long double>(1e-12));
    EXPECT_EQ(chart.RangeHiY(), static_cast<long double>(1e-11));
    for (const double decade : {1e-99, 1e-50, 1e-20}) {
        chart.SetRange(1, decade, 10, 10 * decade);
        EXPECT_EQ(chart.RangeLoY(), static_cast<long double>(decade)) << "every decade a log axis allows";
    }

    chart.SetLogScaleY(false);
    chart.SetRange(0, 1, 100, 1 + 1e-11);
    EXPECT_EQ(chart.RangeLoY(), static_cast<long double>(1e-20)) << "from one on, the least span is 1e-10";
}

TEST(IsometricChart, KeepsTheMiddleOfTheRangeAskedForInViewAtEverySize) {
    const struct {
        int width, height;
    } sizes[] = {{500, 300}, {800, 200}, {300, 500}, {640, 400}};
    for (const auto& [width, height] : sizes) {
        TZEzave chart;
        chart.SetBounds(0, 0, width, height);
        chart.SetDataColor(clBlue);
        chart.MoveTo(1, 0);
        // Steps of 5 degrees put a vertex at 90, the exact top that is probed below if the chart
        // is high enough to show it.
        for (int degrees = 0; degrees <= 360; degrees += 5) {
            chart.DrawTo(std::cos(degrees * std::numbers::pi / 180), std::sin(degrees * std::numbers::pi / 180));
        }
        chart.SetIsometric(true);
        chart.SetRange(-2, -2, 2, 2);
        EXPECT_NEAR(chart.RangeLoY() + chart.RangeHiY(), 0, 1e-12) << width << " x " << height;
        TPoint centre;
        chart.R2M(0, 0, centre.X, centre.Y);
        EXPECT_GT(centre.Y, chart.TRim());
        EXPECT_LT(centre.Y, height - chart.BRim());
        if (chart.RangeHiY() >= 1) {
            TPoint top;
            chart.R2M(0, 1, top.X, top.Y);
            EXPECT_EQ(chart.Canvas().Pixels(top.X, top.Y), clBlue) << "the top of the circle shows";
        }
        chart.SetBounds(0, 0, height, width);
        EXPECT_NEAR(chart.RangeLoY() + chart.RangeHiY(), 0, 1e-12) << "after a resize";
    }
}

TEST_F(ChartRanges, AnIsometricChartKeepsTheDirectionOfEachAxis) {
    // Whether the point (1, 1) is drawn right of and above the origin.
    const auto directions = [&] {
        const TPoint origin = PixelOf(0, 0);
        const TPoint one = PixelOf(1, 1);
        return std::pair(one.X > origin.X, one.Y < origin.Y);
    };
    const struct {
        double lowX, lowY, highX, highY;
    } ranges[] = {{-2, 2, 2, -2}, {2, -2, -2, 2}, {2, 2, -2, -2}, {-2, -2, 2, 2}};
    for (const auto& [lowX, lowY, highX, highY] : ranges) {
        const std::pair asked(lowX < highX, lowY < highY);
        // Each round goes back to unequal units and the starting size, so that the range asked for
        // is first taken as given.
        chart.SetIsometric(false);
        chart.SetBounds(0, 0, 560, 198);
        chart.SetRange(lowX, lowY, highX, highY);
        chart.SetIsometric(true);
        EXPECT_EQ(directions(), asked) << "made isometric, " << lowX << ", " << lowY;
        chart.SetRange(lowX, lowY, highX, highY);
        EXPECT_EQ(directions(), asked) << "a range set, " << lowX << ", " << lowY;
        chart.SetBounds(0, 0, 300, 500);
        EXPECT_EQ(directions(), asked) << "resized, " << lowX << ", " << lowY;
        chart.SetRangeHiX(3 * highX);
        EXPECT_EQ(directions(), asked) << "a bound of X set, " << lowX << ", " << lowY;
        chart.SetRangeHiY(2 * highY);
        EXPECT_EQ(directions(), asked) << "a bound of Y set, " << lowX << ", " << lowY;
        // The bound just set has to hold; equal units must come from the other bounds.
        EXPECT_NEAR(chart.RangeHiY(), 2 * highY, 1e-12);
    }
}

// At height 350 there are 303 rows to 501 columns, so X 0 to 10 asks for a Y half span of 5 * 303
// / 501 about the middle 0.5.
TEST_F(ChartRanges, AResizeIsNoNewViewForTheHistory) {
    chart.SetIsometric(true);
    chart.SetRange(0, 0, 10, 1);
    const TRectDouble earlier = chart.GetZoomStackEntry(-1);
    for (const int height : {250, 300, 350}) chart.SetHeight(height);
    EXPECT_EQ(chart.GetZoomStackEntry(-1), earlier);
    EXPECT_NEAR(chart.RangeHiY(), 0.5 + 5.0 * (350 - 16 - 32 + 1) / (560 - 50 - 10 + 1), 1e-12);
}

// The handler converts a point itself, so the layout must be renewed before OnResize runs.
TEST_F(ChartRanges, AResizeHandlerFindsTheNewMapping) {
    TPoint corner;
    chart.OnResize = [&](TObject&) { corner = PixelOf(100, 0); };
    chart.SetBounds(0, 0, 310, 132);
    EXPECT_EQ(corner, (TPoint{300, 100}));
}

// The marks have no place on these axes and are passed over. The margin of 50 percent is taken on
// the axis's own scale: X covers two decades and gains one at each end, Y gains 5.
TEST_F(ChartRanges, AutoRangeFitsWhatCanBeShown) {
    chart.SetRange(1, 0, 2, 1);
    chart.SetLogScaleX(true);
    chart.Line(1, 0, 100, 10);
    chart.MarkAt(-5, NAN, 1);
    chart.MarkAt(HUGE_VAL, 5, 1);
    chart.AutoRange(50);
    ExpectView(0.1, -5, 1000, 15);
}

}  // namespace
}  // namespace orv::zezave
