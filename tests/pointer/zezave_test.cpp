// The gestures of the Cartesian chart, made with the pointer of an X server.
#include <orv/charts/zezave.h>

#include <gmock/gmock.h>

#include <QTest>

#include "charts/zezave/chart_fixture.h"
#include "display.h"

namespace orv::zezave {
namespace {

// Shows the fixture's chart in a real window and counts its zoom and pan callbacks. The expected
// numbers below fit 5 pixels a unit in x from pixel 50, and 15 a unit in y upwards from pixel 166.
class ChartPointer : public ChartFixture {
protected:
    void SetUp() override {
        if (!test::HasRealPointer()) GTEST_SKIP() << "needs Xvfb and xdotool";
        chart.move(100, 100);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        chart.OnZoomPan = [this](TObject&) { ++zooms; };
        // From outside the chart, so that the first move of a gesture enters it.
        pointer.MoveTo({-20, -20});
    }

    test::RealPointer pointer{chart};
    int zooms = 0;
};

// Pixels 100 and 300 are x 10 and 50; pixels 136 and 46 are y 2 and 8. The stack entry holds the
// view from before the zoom.
TEST_F(ChartPointer, AZoomWindowShowsWhatItEnclosed) {
    chart.SetMouseAction(maZoomWind);
    pointer.Drag({100, 136}, {300, 46});
    ExpectView(10, 2, 50, 8);
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(chart.GetZoomStackEntry(-1), (TRectDouble{0, 10, 100, 0}));
}

// 140 pixels right is 28 units and 30 down is 2. Both moves with the button down fire the
// callback, yet one step back in the history undoes the whole drag.
TEST_F(ChartPointer, PanningMovesTheViewWithThePointer) {
    chart.SetMouseAction(maPan);
    pointer.MoveTo({200, 50});
    pointer.Press();
    pointer.MoveTo({270, 65});
    pointer.MoveTo({340, 80});
    pointer.Release();
    ExpectView(-28, 2, 72, 12);
    EXPECT_EQ(zooms, 2);
    chart.ZoomHistory(-1);
    ExpectView(0, 0, 100, 10);
}

TEST_F(ChartPointer, CrossHairsAndLabelsFollowTheDrag) {
    chart.CrossHairSetup(1, clRed, chVert, psSolid, 1);
    chart.CrossHairSetPos(1, 30, 0);
    int hairMoves = 0;
    chart.OnCrossHairMove = [&](TObject&, TCrossHair&) { ++hairMoves; };
    chart.SetMouseAction(maDragCrossH);
    pointer.Drag({200, 100}, {400, 60});
    EXPECT_DOUBLE_EQ(chart.GetCHPosX(1), 70);
    EXPECT_GT(hairMoves, 0);
    EXPECT_EQ(Shown({400, 30}), clRed);

    TTextLabel& label = chart.GetFTextLabel(chart.AddTextLabel(80, 5, clBlue, "peak", 0));
    int labelMoves = 0;
    chart.OnTextLabelMove = [&](TObject&, TTextLabel&) { ++labelMoves; };
    chart.SetMouseAction(maDragLabel);
    // The drag has to start on the label: pixel (450, 91) is its position (80, 5).
    pointer.Drag({450, 91}, {150, 46});
    EXPECT_DOUBLE_EQ(label.PosX(), 20);
    EXPECT_DOUBLE_EQ(label.PosY(), 8);
    EXPECT_GT(labelMoves, 0);
}

}  // namespace
}  // namespace orv::zezave
