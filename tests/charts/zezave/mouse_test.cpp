/*
 * Sends mouse events to a chart and checks the view, the zoom history, the events and the cursor
 * that result. The expected numbers follow from the plot area of the fixture, which spans 50 to
 * 550 across and 16 to 166 down: over the range 0..100 by 0..10, a unit is 5 pixels wide and 15
 * high. The chart and the count of reported view changes live through a whole test, so cases set
 * back what they rely on.
 */
#include <orv/gui/screen.h>

#include <gmock/gmock.h>

#include <QTimer>

#include <cmath>
#include <limits>

#include "chart_fixture.h"
#include "support/gui/input.h"

namespace orv::zezave {
namespace {

using test::MoveMouse;
using test::Press;
using test::Release;

class ChartMouse : public ChartFixture {
protected:
    ChartMouse() {
        chart.OnZoomPan = [this](TObject&) { ++zooms; };
    }

    // The stop halfway makes two moves with the button down, so an action that follows the pointer
    // has to add up its steps correctly.
    void Pull(QPoint from, QPoint to) {
        MoveMouse(chart, from);
        Press(chart, from);
        MoveMouse(chart, (from + to) / 2);
        MoveMouse(chart, to);
        Release(chart, to);
    }

    int zooms = 0;
};

TEST_F(ChartMouse, DraggingMovesOrScalesTheView) {
    const struct {
        MouseActMode action;
        double lowX, lowY, highX, highY;
    } cases[] = {{maPan, -28, 2.2, 72, 12.2},
                 {maPanHoriz, -28, 0, 72, 10},
                 {maPanVert, 0, 2.2, 100, 12.2},
                 {maZoomDrag, 12.5, -5.0 / 6, 87.5, 10 + 5.0 / 6}};
    for (const auto& [action, lowX, lowY, highX, highY] : cases) {
        SCOPED_TRACE(action);
        chart.SetRange(0, 0, 100, 10);
        chart.SetMouseAction(action);
        zooms = 0;
        // 140 pixels right are 28 units, and 33 down are 2.2. Drag zooming measures against the
        // whole control of 560 by 198: 140 / 560 takes a quarter off the X range, and 33 / 198
        // adds a sixth to the Y range, each about its middle.
        Pull({200, 50}, {340, 83});
        ExpectView(lowX, lowY, highX, highY);
        // One report for each of the two moves; the release at the place of the last move adds
        // none.
        EXPECT_EQ(zooms, 2);
        chart.ZoomHistory(-1);
        ExpectView(0, 0, 100, 10);
    }
}

TEST_F(ChartMouse, ThePointGrabbedStaysUnderThePointerFromThePressToTheRelease) {
    chart.SetMouseAction(maPan);
    MoveMouse(chart, {300, 100});
    Press(chart, {300, 100});
    MoveMouse(chart, {350, 100});
    ExpectView(-10, 0, 90, 10);
    MoveMouse(chart, {400, 100});
    ExpectView(-20, 0, 80, 10);
    // The release lies 50 pixels beyond the last move and still counts, as another 10 units.
    Release(chart, {450, 100});
    ExpectView(-30, 0, 70, 10);
}

TEST_F(ChartMouse, AGestureThatChangesNoRangeAddsNothingToTheHistory) {
    chart.SetMouseAction(maPan);
    Pull({300, 100}, {400, 100});
    ExpectView(-20, 0, 80, 10);
    test::Click(chart, {200, 50});
    test::Click(chart, {250, 60});
    Pull({300, 100}, {300, 100});
    // One step back undoes the pan, so the clicks and the pull without a distance left no entries.
    chart.ZoomHistory(-1);
    ExpectView(0, 0, 100, 10);
}

TEST_F(ChartMouse, PanningALogarithmicAxisKeepsThePointUnderThePointer) {
    chart.SetRange(1, 1, 1e5, 1e3);
    chart.SetLogScaleX(true);
    chart.SetLogScaleY(true);
    chart.SetMouseAction(maPan);
    // 200 of 500 columns are 2 of the 5 decades, and 50 of 150 rows are 1 of the 3.
    Pull({150, 66}, {350, 116});
    ExpectView(0.01, 10, 1e3, 1e4);

    chart.ConfineZoomRange(0.001, 1, 1e9, 1e4);
    // X would start at 0.0001 and stops at 0.001 with its five decades kept; Y already ends at 1e4
    // and stays.
    Pull({150, 66}, {350, 116});
    ExpectView(0.001, 10, 100, 1e4);
}

TEST_F(ChartMouse, PanningALogarithmicAxisStopsAtItsLeastValueWithTheRatioOfItsEnds) {
    chart.SetMinRangeX(1e-99);
    chart.SetMinRangeY(1e-99);
    chart.SetRange(1e-97, 1e-98, 1e-91, 1e-95);
    chart.SetLogScaleX(true);
    chart.SetLogScaleY(true);
    chart.SetMouseAction(maPan);
    // 440 columns are 5.28 decades, which would take X from 1e-97 below 1e-100. The lower end
    // stops there, and the upper one keeps its ratio to it.
    Pull({100, 160}, {540, 20});
    ExpectView(1e-100, 1e-100, 1e-94, 1e-97);
    EXPECT_NEAR(chart.RangeHiX() / chart.RangeLoX(), 1e6, 1e-6);
    EXPECT_NEAR(chart.RangeHiY() / chart.RangeLoY(), 1e3, 1e-9);

    chart.SetRange(1e300, 1e300, 1e306, 1e303);
    Pull({540, 20}, {100, 160});
    EXPECT_NEAR(chart.RangeHiX() / chart.RangeLoX(), 1e6, 1e-6) << "and at the largest double";
    EXPECT_NEAR(chart.RangeHiY() / chart.RangeLoY(), 1e3, 1e-9);
    EXPECT_DOUBLE_EQ(chart.RangeHiX(), std::numeric_limits<double>::max());
}

TEST_F(ChartMouse, DragZoomingALogarithmicAxisKeepsItsMiddleAndStopsAtItsLeastValue) {
    chart.SetRange(1, 1, 1e6, 1e4);
    chart.SetLogScaleX(true);
    chart.SetLogScaleY(true);
    chart.SetMouseAction(maZoomDrag);
    Pull({200, 100}, {340, 100});
    EXPECT_NEAR(std::log10(chart.RangeLoX() * chart.RangeHiX()), 6, 1e-12) << "the middle of the axis stays";
    EXPECT_NEAR(std::log10(chart.RangeHiX() / chart.RangeLoX()), 6 * 0.75, 1e-12);

    chart.SetMinRangeX(1e-99);
    chart.SetRange(1e-99, 1, 1e-90, 1e4);
    // Half of the 9 decades, 4.5, grows by the factor 1 + 440 / 560 to about 8.04. The lower
    // exponent would reach -102.5 and stops at -100, while the upper end moves the full way.
    Pull({500, 100}, {60, 100});
    EXPECT_EQ(chart.RangeLoX(), 1e-100);
    EXPECT_NEAR(std::log10(chart.RangeHiX()), -94.5 + 4.5 * (1 + 440.0 / 560), 1e-9) << "each by itself";
}

TEST_F(ChartMouse, PanningStopsAtTheConfinementAndOutsideThePlotArea) {
    chart.SetMouseAction(maPan);
    chart.ConfineZoomRange(-5, 0, 200, 10);
    Pull({200, 50}, {300, 80});
    ExpectView(-5, 0, 95, 10);
    // The halfway point at 70 moves the view by 60 pixels, or 12 units. The end at 10 is left of
    // the plot area and moves it no further.
    Pull({130, 50}, {10, 50});
    ExpectView(7, 0, 107, 10);
}

TEST_F(ChartMouse, AZoomWindowMirrorsAnAxisOnlyWhereTheActionAllowsIt) {
    const struct {
        MouseActMode action;
        QPoint from, to;
        double lowX, lowY, highX, highY;
    } cases[] = {
        {maZoomWind, {100, 136}, {300, 46}, 10, 2, 50, 8},
        {maZoomWind, {100, 46}, {300, 136}, 10, 8, 50, 2},
        {maZoomWind, {300, 46}, {100, 136}, 50, 8, 10, 2},
        {maZoomWindPos, {300, 46}, {100, 136}, 10, 2, 50, 8},
        {maZoomWindPos, {300, 46}, {5, 190}, 0, 0, 50, 8},
    };
    for (const auto& [action, from, to, lowX, lowY, highX, highY] : cases) {
        chart.SetRange(0, 0, 100, 10);
        chart.SetMouseAction(action);
        // A window that ends outside the plot area, at {5, 190}, is cut at the edges, which gives
        // 0 and 0.
        test::Drag(chart, from, to);
        ExpectView(lowX, lowY, highX, highY);
        EXPECT_EQ(chart.GetZoomStackEntry(-1), (TRectDouble{0, 10, 100, 0}));
    }
    EXPECT_EQ(zooms, std::size(cases));
}

TEST_F(ChartMouse, AZoomWindowThatComesToNothingLeavesNoTrace) {
    chart.SetMouseAction(maZoomWind);
    test::Show(chart);
    const QImage before = Screenshot();

    // This window has no height, the next starts outside the plot area, and the third is given up
    // by a right click before its release.
    test::Drag(chart, {100, 50}, {300, 50});
    test::Drag(chart, {20, 50}, {300, 100});
    Press(chart, {100, 50});
    MoveMouse(chart, {300, 100});
    EXPECT_EQ(Shown({200, 50}), clBlack) << "the band inverts the white plot area";
    test::Click(chart, {300, 100}, Qt::RightButton);
    Release(chart, {300, 100});

    EXPECT_EQ(Screenshot(), before);
    EXPECT_EQ(zooms, 0);
    ExpectView(0, 0, 100, 10);
}

TEST_F(ChartMouse, AnIsometricZoomWindowIsSquare) {
    chart.SetIsometric(true);
    chart.SetMouseAction(maZoomWindPos);
    const long double unitsPerRow = (chart.RangeHiY() - chart.RangeLoY()) / 150;
    const double bottom = chart.RangeLoY();
    // The drag covers 30 columns by 10 rows; the longer side decides, so the window grows to 30
    // rows.
    test::Drag(chart, {100, 166}, {130, 156});
    ExpectView(10, bottom, 16, bottom + 30 * unitsPerRow);
}

TEST_F(ChartMouse, TheNearestCrossHairOrLabelFollowsTheDrag) {
    chart.CrossHairSetup(1, clRed, chHoriz, psSolid, 1);
    chart.CrossHairSetPos(1, 29, 4);
    chart.CrossHairSetup(2, clBlue, chVert, psSolid, 1);
    chart.CrossHairSetPos(2, 30, 0);
    const TCrossHair* movedHair = nullptr;
    chart.OnCrossHairMove = [&](TObject&, TCrossHair& hair) { movedHair = &hair; };
    chart.SetMouseAction(maDragCrossH);
    // The press is at the X position 29 of hair 1, but that hair is a horizontal line, 56 rows
    // away; hair 2 at column 200 is nearer. It goes to the pointer, to 70, and not by the 41 units
    // of the drag.
    Pull({195, 50}, {400, 106});
    EXPECT_EQ(movedHair, &chart.CrossHair2());
    EXPECT_DOUBLE_EQ(chart.GetCHPosX(2), 70);
    EXPECT_EQ(chart.GetCHPosX(1), 29);
    EXPECT_EQ(Shown({400, 30}), clBlue);

    chart.AddTextLabel(10, 5, clRed, "far", 0);
    TTextLabel& near = chart.GetFTextLabel(chart.AddTextLabel(80, 5, clRed, "near", 0));
    const TTextLabel* movedLabel = nullptr;
    chart.OnTextLabelMove = [&](TObject&, TTextLabel& label) { movedLabel = &label; };
    chart.SetMouseAction(maDragLabel);
    // The labels stand at {100, 91} and {450, 91}, so the press is nearer to the second.
    Pull({400, 106}, {150, 46});
    EXPECT_EQ(movedLabel, &near);
    EXPECT_DOUBLE_EQ(near.PosX(), 20);
    EXPECT_DOUBLE_EQ(near.PosY(), 8);
}

TEST_F(ChartMouse, TheCursorShowsTheActionInsideThePlotAreaOnly) {
    const std::pair<MouseActMode, TCursor> cursors[] = {{maNone, crCross},        {maPanVert, 1},
                                                        {maZoomWind, 2},          {maZoomDrag, 3},
                                                        {maDragLabel, crDefault}, {maZoomWindPos, 4}};
    for (const auto& [action, cursor] : cursors) {
        chart.SetMouseAction(action);
        MoveMouse(chart, {49, 100});
        EXPECT_EQ(Screen.Cursor(), crDefault);
        MoveMouse(chart, {50, 100});
        EXPECT_EQ(Screen.Cursor(), cursor) << action;
    }
    chart.SetMouseCursorFixed(true);
    MoveMouse(chart, {60, 100});
    EXPECT_EQ(Screen.Cursor(), crDefault);

    auto doomed = std::make_unique<TZEzave>();
    MoveMouse(*doomed, {100, 100});
    EXPECT_EQ(Screen.Cursor(), crCross);
    // The cursor belongs to the screen and outlasts the chart, which has to give it back when it
    // is destroyed.
    doomed.reset();
    EXPECT_EQ(Screen.Cursor(), crDefault);
}

TEST_F(ChartMouse, EveryMoveIsReportedButOnlyThoseInsideAreRemembered) {
    std::vector<std::pair<bool, double>> moves;
    test::Show(chart);
    chart.OnMouseMoveInChart = [&](TObject&, bool inChart, TShiftState, double x, double) {
        moves.emplace_back(inChart, x);
    };
    MoveMouse(chart, {550, 91});
    // Column 550 still counts as inside; 555 is reported as 101 but not remembered.
    MoveMouse(chart, {555, 16});
    EXPECT_EQ(moves, (decltype(moves){{true, 100}, {false, 101}}));
    EXPECT_DOUBLE_EQ(chart.GetMousePosX(), 100);
    EXPECT_DOUBLE_EQ(chart.GetMousePosY(), 5);
}

TEST_F(ChartMouse, MouseBoxGivesOrderedCornersWhileTheMouseActionRests) {
    test::Show(chart);
    for (const MouseActMode action : {maNone, maPan, maZoomWind}) {
        chart.SetMouseAction(action);
        // `MouseBox` returns only after the gesture, so the drag is queued beforehand and runs
        // from the event loop inside the call, while the locals it refers to still live.
        QTimer::singleShot(0, [&] { test::Drag(chart, {300, 46}, {100, 136}); });
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(chart.MouseBox(x1, y1, x2, y2));
        EXPECT_THAT((std::array{x1, y1, x2, y2}), testing::Pointwise(testing::DoubleEq(), {10, 2, 50, 8}));
        ExpectView(0, 0, 100, 10);
    }
}

TEST_F(ChartMouse, MouseBoxFailsWhenItIsGivenUpOrTheChartGoes) {
    auto doomed = std::make_unique<TZEzave>();
    test::Show(*doomed);
    // The destruction comes last, because the other endings need the chart, and it happens while
    // `MouseBox` is still running.
    const std::function<void()> endings[] = {[&] {
                                                 test::Click(*doomed, {100, 50}, Qt::RightButton);
                                             },
                                             [&] { doomed->MouseBoxAbort(); }, [&] { doomed.reset(); }};
    for (const auto& ending : endings) {
        QTimer::singleShot(0, ending);
        double untouched = 7;
        EXPECT_FALSE(doomed->MouseBox(untouched, untouched, untouched, untouched));
        EXPECT_EQ(untouched, 7);
    }
}

}  // namespace
}  // namespace orv::zezave
