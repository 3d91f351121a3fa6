/*
 * Acts out mouse gestures on a polar chart and checks what they change, what they report and what
 * they leave alone. Expected values follow from a pole at (120, 80) and an outer radius of 80
 * pixels for the value 1, with angles growing clockwise because screen rows grow downwards.
 * Results are read right after each gesture. MouseBox differs: it blocks until the box ends, so
 * its user has to act from a timer.
 */
#include <orv/charts/polchart.h>

#include <gtest/gtest.h>

#include <QTimer>

#include <numbers>

#include "support/gui/input.h"
#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace polchart;
using namespace test;

class PolarMouse : public testing::Test {
protected:
    PolarMouse() {
        window.resize(400, 300);
        Show(window);
    }

    void DragThrough(QPoint from, QPoint to) {
        MoveMouse(*chart, from);
        Press(*chart, from);
        MoveMouse(*chart, to);
        Release(*chart, to);
    }

    /// Runs `MouseBox` while `user` acts.
    bool Box(std::function<void()> user) {
        // A zero timer fires only once an event loop turns, so the user acts inside the call of
        // MouseBox below. Acting before that call would come too early for the box to see.
        QTimer::singleShot(0, std::move(user));
        return chart->MouseBox(first.rad, first.phi, second.rad, second.phi);
    }

    QWidget window;
    TPolChart* chart = new TPolChart(&window);
    PolarPoint first{-1, -1};
    PolarPoint second{-1, -1};
};

TEST_F(PolarMouse, PanningMovesThePoleAndZoomingTheMagnification) {
    // The drags start at (50, 100). Panning adds 10 and 20 pixels to the pole, while a target in
    // column 300 lies beyond the chart and moves nothing; zooming takes 40 of the 160 pixels up or
    // down as a quarter more or less.
    const struct {
        TpcMouseActMode action;
        QPoint to;
        TPoint pole;
        double magnification;
        int events;
    } cases[] = {{maNone, {60, 110}, {120, 80}, 1, 0},       {maPan, {60, 120}, {130, 100}, 1, 1},
                 {maPanHoriz, {60, 120}, {130, 80}, 1, 1},   {maPanVert, {60, 120}, {120, 100}, 1, 1},
                 {maPan, {300, 120}, {120, 80}, 1, 0},       {maZoomDrag, {90, 60}, {120, 80}, 1.25, 1},
                 {maZoomDrag, {50, 140}, {120, 80}, 0.75, 1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.action);
        int events = 0;
        chart->OnZoomPan = [&](TObject&) { ++events; };
        chart->CentezEzave();
        chart->SetMagFactor(1);
        chart->SetMouseAction(expected.action);
        DragThrough({50, 100}, expected.to);
        TPoint pole;
        chart->R2M(0, 0, pole.X, pole.Y);
        EXPECT_EQ(pole, expected.pole);
        EXPECT_EQ(chart->MagFactor(), expected.magnification);
        EXPECT_EQ(events, expected.events);
    }
}

TEST_F(PolarMouse, ThePointGrabbedStaysUnderThePointerFromThePressToTheRelease) {
    chart->CentezEzave();
    chart->SetMouseAction(maPan);
    TPoint pole;
    chart->R2M(0, 0, pole.X, pole.Y);
    const auto expectPoleMovedBy = [&](int dx) {
        TPoint now;
        chart->R2M(0, 0, now.X, now.Y);
        EXPECT_EQ(now, (TPoint{pole.X + dx, pole.Y}));
    };
    MoveMouse(*chart, {100, 100});
    Press(*chart, {100, 100});
    // The shift is the whole distance from the press, 50 and then 100, and the release counts as a
    // move itself, adding the last 20.
    MoveMouse(*chart, {150, 100});
    expectPoleMovedBy(50);
    MoveMouse(*chart, {200, 100});
    expectPoleMovedBy(100);
    Release(*chart, {220, 100});
    expectPoleMovedBy(120);
}

TEST_F(PolarMouse, TheCrossHairWithTheNearestLineIsDragged) {
    const TpcCrossHair* moved = nullptr;
    chart->OnCrossHairMove = [&](TObject&, TpcCrossHair& crossHair) { moved = &crossHair; };
    chart->SetMouseAction(maDragCrossH);
    DragThrough({10, 10}, {200, 80});
    EXPECT_EQ(moved, &chart->CrossHair1()) << "for want of a better one";

    chart->CrossHair1().SetMode(chOrtho);
    chart->CrossHair2().SetMode(chPolar);
    chart->CrossHair3().SetMode(chOrtho);
    DragThrough({125, 10}, {120, 120});
    EXPECT_EQ(moved, &chart->CrossHair3());
    EXPECT_EQ(chart->GetCHPosRad(3), 0.5);
    EXPECT_EQ(chart->GetCHPosPhi(3), 90);
}

TEST_F(PolarMouse, TheNearestLabelIsDraggedInItsOwnCoordinates) {
    TpcTextLabel& attached = chart->GetFTextLabel(chart->AddTextLabel(1, 0, clRed, "attached", 0));
    TpcTextLabel& fixed = chart->GetFTextLabel(chart->AddTextLabel(30, 30, clRed, "fixed", 0));
    fixed.SetAttachToData(false);
    std::vector<TpcTextLabel*> moved;
    chart->OnTextLabelMove = [&](TObject&, TpcTextLabel& label) { moved.push_back(&label); };
    chart->SetMouseAction(maDragLabel);
    // The label goes to the pointer itself, not by the distance dragged: (80, 80) is 40 pixels
    // left of the pole, so 0.5 at 180 degrees. A label that is not attached keeps plain pixels in
    // the same two fields.
    DragThrough({125, 80}, {80, 80});
    DragThrough({40, 40}, {50, 60});
    EXPECT_EQ(moved, (std::vector{&attached, &fixed}));
    EXPECT_EQ(std::pair(attached.PosRad(), attached.PosPhi()), std::pair(0.5, 180.0));
    EXPECT_EQ(std::pair(fixed.PosRad(), fixed.PosPhi()), std::pair(50.0, 60.0));
}

TEST_F(PolarMouse, EveryMoveIsReportedButOnlyOneInsideIsRemembered) {
    // The shadow leaves 220 by 140 pixels, so the radius is 70: 35 below the pole reads 0.5, and
    // column 225 lies in the shadow at 105 / 70 = 1.5.
    chart->SetShadowWidth(20);
    std::vector<std::pair<bool, double>> moves;
    chart->OnMouseMoveInChart = [&](TObject&, bool inChart, TShiftState, double rad, double) {
        moves.emplace_back(inChart, rad);
    };
    MoveMouse(*chart, {120, 115});
    MoveMouse(*chart, {225, 80});
    EXPECT_EQ(moves, (std::vector<std::pair<bool, double>>{{true, 0.5}, {false, 1.5}}));
    EXPECT_EQ(chart->GetMousePosRad(), 0.5);
    EXPECT_EQ(chart->GetMousePosPhi(), 90);
}

TEST_F(PolarMouse, TheRayLabelledZeroReadsAsZeroAndNeverAsAFullTurn) {
    // Straight up is 270 on the screen; less an offset of -90 that makes 360, which has to read as
    // 0. In radians, rounding must not tip the result to a full turn.
    const struct {
        bool degrees;
        double offset;
        QPoint at;  // the pole is at (120, 80)
        double phi;
    } cases[] = {
        {true, -90, {120, 20}, 0},  {true, -180, {50, 80}, 0}, {false, -std::numbers::pi / 2, {120, 20}, 0},
        {true, -90, {180, 80}, 90}, {true, 0, {120, 20}, 270}, {true, 0, {180, 80}, 0}};
    for (const auto& [degrees, offset, at, phi] : cases) {
        chart->SetUseDegrees(degrees);
        chart->SetAngleOffset(offset);
        double reported = -1;
        chart->OnMouseMoveInChart = [&](TObject&, bool, TShiftState, double, double angle) {
            reported = angle;
        };
        MoveMouse(*chart, at);
        EXPECT_EQ(reported, phi) << offset;
        EXPECT_EQ(chart->GetMousePosPhi(), phi) << offset;
    }
}

TEST_F(PolarMouse, MouseBoxShowsABandAndReturnsTheCornersAsDrawn) {
    chart->SetMouseAction(maPan);
    const TBitmap before = PictureOf(*chart);
    EXPECT_TRUE(Box([&] {
        Press(*chart, {200, 80});
        MoveMouse(*chart, {150, 100});
        MoveMouse(*chart, {120, 120});
        // An outline of 80 by 40 pixels: two full rows and two columns without their corners. The
        // band of the earlier move has to be gone.
        EXPECT_EQ(CountDifferences(PictureOf(*chart), before), 2 * 80 + 2 * 38);
        chart->Paint();  // Must not upset the band.
        Release(*chart, {120, 120});
    }));
    EXPECT_EQ(std::tuple(first.rad, first.phi, second.rad, second.phi), std::tuple(1.0, 0.0, 0.5, 90.0));
    EXPECT_EQ(CountDifferences(PictureOf(*chart), before), 0);
    EXPECT_EQ(chart->MouseAction(), maPan);
}

TEST_F(PolarMouse, MouseBoxCanBeGivenUp) {
    EXPECT_FALSE(Box([&] { Click(*chart, {50, 50}, Qt::RightButton); }));
    EXPECT_FALSE(Box([&] {
        Press(*chart, {50, 50});
        Click(*chart, {60, 60}, Qt::RightButton);
        Release(*chart, {60, 60});
    }));
    EXPECT_FALSE(Box([&] { chart->MouseBoxAbort(); }));
    // The box is complete, but the chart is deleted before MouseBox returns, so the call has to
    // come back without touching it. This case stays last, as chart dangles afterwards.
    EXPECT_FALSE(Box([&] {
        Drag(*chart, {50, 50}, {60, 60});
        delete chart;
    }));
    EXPECT_EQ(first.rad, -1);
}

}  // namespace
}  // namespace orv
