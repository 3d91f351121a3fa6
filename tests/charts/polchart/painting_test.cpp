/*
 * Checks a polar chart by the pixels it paints and by what it tells its handlers. The fixture
 * switches grid and labels off, so that a test turns on one thing and finds it again by its color.
 * The pole lies at (120, 80), and the value 1 at 80 pixels times the magnification. Settings
 * repaint the chart, whereas added items wait for a show or a repaint. PolarLabels builds on this:
 * its handler colors each label before it is drawn, and Shown looks the colors up in the finished
 * picture.
 */
#include <orv/charts/polchart.h>
#include <orv/runtime/arithmetic.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace polchart;
using namespace test;
using testing::ElementsAre;

/// A chart of 240 by 160 pixels with a blue grid, of which nothing is switched on.
class PolarPainting : public testing::Test {
protected:
    PolarPainting() {
        chart.SetGridColor(clBlue);
        chart.SetGridStyleAngular(gsAngNone);
        chart.SetGridStyleRadial(gsRadNone);
        chart.SetLabelModeAngular(almNone);
        chart.SetLabelModeRadial(rlmNone);
        chart.SetDataColor(clRed);
        PictureOf(chart);
    }

    TRect Where(TColor color) { return BoundsOf(PictureOf(chart), color); }
    int Count(TColor color) { return CountPixels(PictureOf(chart), color); }
    TColor At(int x, int y) { return PictureOf(chart).Canvas().Pixels(x, y); }

    TPolChart chart;
};

TEST(PolarGrid, LabelsItsRays) {
    const auto labels = [](int step, TpcAngLabelMode mode) {
        std::string all;
        // In the first mode p stands for pi, and the fraction is reduced: 120 / 180 becomes 2p/3.
        // The two decimals count only for radians, where 120 degrees is 2.09; degrees stay whole.
        for (int degrees = 0; degrees < 360; degrees += step) all += AngleLabel(degrees, mode, 2) + ' ';
        return all;
    };
    EXPECT_EQ(labels(45, almMultiPi), "0 p/4 p/2 3p/4 p 5p/4 3p/2 7p/4 ");
    EXPECT_EQ(labels(120, almMultiPi), "0 2p/3 4p/3 ");
    EXPECT_EQ(labels(120, almRadians), "0.00 2.09 4.19 ");
    EXPECT_EQ(labels(120, almDegrees), "0 120 240 ");
}

TEST_F(PolarPainting, WithoutAGridThereIsOnlyTheFrame) {
    EXPECT_EQ(Count(clBlack), 2 * 240 + 2 * 158);
    EXPECT_EQ(Count(clWhite), 238 * 158);
}

TEST_F(PolarPainting, CirclesAndRaysFollowTheirStyles) {
    chart.SetMagFactor(0.625);  // An outer radius of 50.
    const auto pixelsOf = [&](TpcGridStyleRad style) {
        chart.SetGridStyleRadial(style);
        return Count(clBlue);
    };
    EXPECT_LT(pixelsOf(gsRadOuterDots), pixelsOf(gsRadOuterSolid));
    EXPECT_LT(pixelsOf(gsRadBothDots), pixelsOf(gsRadBothMixed));
    EXPECT_LT(pixelsOf(gsRadBothMixed), pixelsOf(gsRadBothSolid));
    chart.SetGridStyleRadial(gsRadBothSolid);
    EXPECT_EQ(Where(clBlue), (TRect{70, 30, 171, 131}));
    // Five circles over the radius of 50 are 10 pixels apart, in columns 130 to 170; the pole in
    // column 120 has no circle of its own.
    for (int x = 120; x <= 171; ++x) EXPECT_EQ(At(x, 80) == clBlue, x > 120 && x % 10 == 0) << x;

    chart.SetGridStyleRadial(gsRadNone);
    chart.SetGridStyleAngular(gsAngSolid);
    chart.SetAngleBtwRays(360);
    chart.SetAngleOffset(-90);
    EXPECT_EQ(Where(clBlue), (TRect{120, 31, 121, 81}));
}

TEST_F(PolarPainting, AHandlerSeesEveryLabelAndMayDropIt) {
    chart.SetMagFactor(0.625);
    chart.SetAngleBtwRays(90);
    chart.SetAngleOffset(-90);
    chart.SetLabelModeAngular(almDegrees);
    chart.SetLabelModeRadial(rlmVertRight);
    std::vector<std::string> texts;
    std::vector<TPoint> anchors;
    chart.OnBeforeDrawScaleLabel = [&](TObject&, TCanvas*&, TpcScaleKind scale, std::string& text, int x,
                                       int y) {
        // Taking the text out both records the label and drops it, so only the scale line is left
        // as ink for the last check.
        texts.push_back((scale == sckPhi ? "<" : "") + std::exchange(text, {}));
        anchors.push_back({x, y});
    };
    chart.Paint();
    EXPECT_THAT(texts, ElementsAre("<0", "<90", "<180", "<270", "0.80", "0.60", "0.40", "0.20", "0.00",
                                   "0.20", "0.40", "0.60", "0.80", "1.00", "1.00"));
    EXPECT_EQ(anchors[0], (TPoint{120, 27}));
    EXPECT_EQ(anchors[1], (TPoint{176, 80}));
    EXPECT_EQ(anchors.back(), (TPoint{186, 130}));
    // Cropping the frame away shifts the result by one: the scale line fills columns 180 to 183
    // and rows 30 to 130 of the chart, the height of the outer circle.
    EXPECT_EQ(InkBounds(Crop(PictureOf(chart), {1, 1, 239, 159})), (TRect{179, 29, 183, 130}))
        << "the scale line";
}

TEST_F(PolarPainting, TheOuterValueMovesInsideTheCircleWhereTheAnglesAreLabelled) {
    chart.SetMagFactor(0.5);  // An outer radius of 40.
    chart.OnBeforeDrawScaleLabel = [](TObject&, TCanvas*&, TpcScaleKind, std::string& text, int, int) {
        if (text != "1.00") text.clear();
    };
    chart.SetLabelModeRadial(rlmVertCenter);
    chart.Canvas().SetFont(chart.Font());
    const int h = chart.Canvas().TextHeight("1.00");
    const auto ink = [&] { return InkBounds(Crop(PictureOf(chart), {1, 1, 239, 159})); };
    const TRect centred = ink();
    chart.SetLabelModeAngular(almDegrees);
    const TRect inside = ink();
    // With h = 14, say, the centred label starts in row 40 - 7 = 33 and the inner one in row 41,
    // just below the circle, so it moves down 8. At the bottom it goes from 120 - 7 = 113 to 119 -
    // 14 = 105, up 8.
    EXPECT_EQ(inside.Top - centred.Top, 41 - Round(40 - h / 2.0)) << "the top just inside the circle";
    EXPECT_EQ(inside.Bottom - centred.Bottom, (119 - h) - Round(120 - h / 2.0)) << "and so the bottom";
    EXPECT_EQ(std::pair(inside.Left, inside.Right), std::pair(centred.Left, centred.Right));
}

// Gives every label a background colour of its own, so that the picture shows where each one went.
class PolarLabels : public PolarPainting {
protected:
    struct Label {
        std::string text;
        TColor background;
        TPoint size;
    };

    PolarLabels() {
        chart.OnBeforeDrawScaleLabel = [this](TObject&, TCanvas*& canvas, TpcScaleKind, std::string& text,
                                              int, int) {
            const int n = static_cast<int>(labels.size());
            // The color is made from the label's number in this picture, so it differs for up to
            // 251 labels. The size is measured on the canvas that is about to draw the text.
            labels.push_back(
                {text, PackRGB(n, 120, 250 - n), {canvas->TextWidth(text), canvas->TextHeight(text)}});
            canvas->Brush().SetColor(labels.back().background);
        };
    }

    /// Paints the chart, and gives the place of each label that is shown.
    std::map<std::string, std::vector<TRect>> Shown() {
        // Setters paint too and run the handler, so the list holds labels of earlier pictures
        // until it is cleared; numbers and colors then start from 0 again.
        labels.clear();
        chart.Paint();
        const TBitmap picture = PictureOf(chart);
        std::map<std::string, std::vector<TRect>> shown;
        for (const auto& [text, background, size] : labels) {
            const TRect box = BoundsOf(picture, background);
            // A label that was announced but not drawn leaves no pixel of its color and is
            // skipped. One that is cut at an edge, or covered there, has a box smaller than its
            // measured size and fails the next check.
            if (box.IsEmpty()) continue;
            EXPECT_EQ(TPoint(box.Width(), box.Height()), size) << text << " is cut or covered";
            shown[text].push_back(box);
        }
        return shown;
    }

    std::vector<Label> labels;
};

TEST_F(PolarLabels, LieWhollyInsideTheControlAndLeaveOutTheOuterOfTwoThatWouldMeet) {
    const struct {
        TpcRadLabelMode radius;
        TpcAngLabelMode angle;
        double magnification, rangeHigh;
        TPoint size;
        bool centred;
        std::vector<std::string> present;
    } cases[] = {
        {rlmVertCenter, almDegrees, 1, 1, {240, 160}, false, {"0", "60", "120", "180", "240", "300", "0.80"}},
        {rlmVertLeft, almDegrees, 1, 1, {240, 160}, false, {"60", "120", "240", "300", "0.20", "0.80"}},
        {rlmVertRight, almDegrees, 1, 1, {240, 160}, false, {"60", "120", "240", "300", "0.20", "0.80"}},
        {rlmVertCenter, almNone, 1, 1, {240, 160}, false, {"0.00", "0.80"}},
        {rlmVertLeft, almDegrees, 1, 1, {240, 160}, true, {"60", "90", "120", "240", "270", "300", "0.80"}},
        {rlmVertCenter, almDegrees, 0.8, 2.5, {240, 160}, false, {"0.50", "2.00", "90", "270"}},
        {rlmVertRight, almMultiPi, 1, 1, {160, 240}, true, {"p/3", "2p/3", "4p/3", "5p/3"}},
        {rlmVertLeft, almRadians, 0.9, 1, {400, 400}, true, {"1.00", "0.00", "3.1", "4.7"}},
        {rlmVertCenter, almDegrees, 1, 1, {50, 30}, false, {"0.00"}},
    };
    for (const auto& [radius, angle, magnification, rangeHigh, size, centred, present] : cases) {
        SCOPED_TRACE(testing::Message() << radius << ' ' << angle << ' ' << size.X << " x " << size.Y);
        // The chart keeps its settings from one case to the next, so each case sets all of them.
        // CentezEzave comes last, since the room it has to find depends on the labels.
        chart.SetBounds(0, 0, size.X, size.Y);
        chart.SetCenterX(size.X / 2);
        chart.SetCenterY(size.Y / 2);
        chart.SetMagFactor(magnification);
        chart.SetRangeHigh(rangeHigh);
        chart.SetLabelModeRadial(radius);
        chart.SetLabelModeAngular(angle);
        if (centred) chart.CentezEzave();

        const auto shown = Shown();
        std::vector<TRect> boxes;
        for (const auto& [text, places] : shown) boxes.insert(boxes.end(), places.begin(), places.end());
        for (const TRect& box : boxes) {
            EXPECT_TRUE(box.Left >= 1 && box.Top >= 1 && box.Right <= size.X - 1 && box.Bottom <= size.Y - 1)
                << testing::PrintToString(box);
            for (const TRect& other : boxes) {
                const bool apart = box.Right <= other.Left || other.Right <= box.Left ||
                                   box.Bottom <= other.Top || other.Bottom <= box.Top;
                EXPECT_TRUE(&box == &other || apart)
                    << testing::PrintToString(box) << " and " << testing::PrintToString(other);
            }
        }
        for (const std::string& text : present) EXPECT_TRUE(shown.contains(text)) << text;
    }
}

TEST_F(PolarLabels, CentezEzaveKeepsTheGridAndAllItsLabelsInsideAChartHigherThanWide) {
    constexpr TPoint kArea{400, 500};
    constexpr int kClearance = 2;  // of every label from the frame
    const struct {
        TpcRadLabelMode radius;
        TpcAngLabelMode angle;
        double magnification, offset;
        int shadow;
        std::vector<std::string> beside;  // the labels of the rays to the left and to the right
    } cases[] = {
        {rlmVertLeft, almDegrees, 0.78, -90, 0, {"270", "90"}},
        {rlmVertRight, almMultiPi, 0.8, 0, 6, {"p", "0"}},
    };
    for (const auto& [radius, angle, magnification, offset, shadow, beside] : cases) {
        SCOPED_TRACE(testing::Message() << radius << ' ' << angle);
        chart.SetBounds(0, 0, kArea.X + shadow, kArea.Y + shadow);
        chart.SetShadowWidth(shadow);
        chart.SetMagFactor(magnification);
        chart.SetAngleOffset(offset);
        chart.SetGridStyleRadial(gsRadOuterSolid);
        chart.SetLabelModeRadial(radius);
        chart.SetLabelModeAngular(angle);
        chart.CentezEzave();

        const auto shown = Shown();
        for (const std::string& text : beside) EXPECT_TRUE(shown.contains(text)) << text;
        for (const auto& [text, places] : shown) {
            for (const TRect& box : places) {
                EXPECT_TRUE(box.Left >= 1 + kClearance && box.Right <= kArea.X - 1 - kClearance)
                    << text << " at " << testing::PrintToString(box);
            }
        }
        // The width is the shorter side and sets the radius: 400 * 0.78 / 2 = 156 and 400 * 0.8 /
        // 2 = 160. A blue pixel there means that no label covers the circle beside the pole.
        const int outer = Round(kArea.X * magnification / 2);
        const TPoint pole{chart.CenterX(), chart.CenterY()};
        EXPECT_EQ(At(pole.X - outer, pole.Y), clBlue) << "the outer circle shows at the left";
        EXPECT_EQ(At(pole.X + outer, pole.Y), clBlue) << "and at the right";
    }
}

TEST_F(PolarLabels, TheLabelOfTheOuterCircleGivesWayToTheOneBelowIt) {
    // A radius of 64 pixels puts the circles of 2.00 and 2.50 only 12.8 apart, while the angle
    // labels push the outer value inside; on 320 pixels the gap doubles to 25.6. A value stands
    // both above and below the pole, hence two of each.
    chart.SetMagFactor(0.8);
    chart.SetRangeHigh(2.5);
    chart.SetLabelModeAngular(almDegrees);
    chart.SetLabelModeRadial(rlmVertCenter);
    const auto shown = Shown();
    EXPECT_EQ(shown.at("2.00").size(), 2u);
    EXPECT_FALSE(shown.contains("2.50"));

    chart.SetBounds(0, 0, 320, 320);
    chart.SetCenterX(160);
    chart.SetCenterY(160);
    const auto roomy = Shown();
    EXPECT_TRUE(roomy.contains("2.50") && roomy.at("2.50").size() == 2) << "where there is room for it";
}

TEST_F(PolarLabels, EveryValueHasALabelAndNeighboursNeverShareOne) {
    chart.SetBounds(0, 0, 400, 400);
    chart.SetCenterX(200);
    chart.SetCenterY(200);
    chart.SetLabelModeRadial(rlmVertCenter);
    // Digits are added where neighbours would read alike: rays 15 degrees apart are 0.26 radians,
    // which without decimals would give 0, 0, 1, 1. Steps of 0.002 need three decimals in place of
    // one. Values too large or too small for plain digits turn to exponents, here at 1e200 and
    // 5e-25 but not at 1e14.
    const struct {
        TpcAngLabelMode angles;
        int angleDecimals, rayStep, radiusDecimals;
        double rangeHigh;
        std::vector<std::string> first;  // of the rays from 0 degrees, and of the circles from the pole out
    } cases[] = {
        {almRadians, 0, 15, 2, 1, {"0.0", "0.3", "0.5", "0.8", "1.0", "1.3", "1.6"}},
        {almRadians, 2, 30, 2, 1, {"0.00", "0.52", "1.05", "1.57"}},
        {almDegrees,
         0,
         30,
         -1,
         1e200,
         {" 0.00E+00", " 2.00E+199", " 4.00E+199", " 6.00E+199", " 8.00E+199", " 1.00E+200"}},
        {almDegrees, 0, 30, 1, 0.01, {"0.000", "0.002", "0.004", "0.006", "0.008", "0.010"}},
        {almDegrees,
         0,
         30,
         2,
         1e200,
         {"0.00", " 2.00E+199", " 4.00E+199", " 6.00E+199", " 8.00E+199", " 1.00E+200"}},
        {almDegrees, 0, 30, 2, 1e14, {"0.00", "20000000000000.00", "40000000000000.00"}},
        {almDegrees, 0, 30, 1, 5, {"0.0", "1.0", "2.0", "3.0", "4.0", "5.0"}},
        {almDegrees, 0, 30, 1, 5e-25, {" 0.00E+00", " 1.00E-25", " 2.00E-25", " 3.00E-25", " 4.00E-25"}},
    };
    for (const auto& [angles, angleDecimals, rayStep, radiusDecimals, rangeHigh, first] : cases) {
        chart.SetLabelModeAngular(angles);
        chart.SetDecPlcPhi(angleDecimals);
        chart.SetAngleRays(rayStep);
        chart.SetDecPlcRad(radiusDecimals);
        chart.SetRangeHigh(rangeHigh);
        std::vector<std::string> rays;
        std::map<int, std::string> circles;  // by the row of the circle, from the pole up
        chart.OnBeforeDrawScaleLabel = [&](TObject&, TCanvas*&, TpcScaleKind kind, std::string& text, int,
                                           int y) {
            if (kind == sckPhi) rays.push_back(text);
            // Keys are negated rows, so the map runs from the bottom up. With the pole in row 200,
            // a label in row 160 has the key -160 and is kept, while one in row 240 has -240 and
            // is dropped below.
            if (kind == sckRad) circles[-y] = text;
        };
        chart.Paint();
        // The handler holds references to locals of this round, and the setters of the next one
        // paint, so it must go before the round ends.
        chart.OnBeforeDrawScaleLabel = nullptr;
        std::vector<std::string> rings;
        for (const auto& [row, text] : circles) {
            if (row >= -200) rings.push_back(text);
        }
        const std::vector<std::string>& shown = angles == almRadians ? rays : rings;
        ASSERT_GE(shown.size(), first.size());
        EXPECT_EQ(std::vector(shown.begin(), shown.begin() + std::ssize(first)), first);
        EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << testing::PrintToString(shown);
        EXPECT_EQ(std::pair(chart.DecPlaceRad(), chart.DecPlacePhi()),
                  std::pair(radiusDecimals, angleDecimals))
            << "the settings stay";
    }
}

TEST_F(PolarPainting, AHandlerMayRedirectTheRestOfTheDrawing) {
    TBitmap elsewhere(240, 160);
    chart.OnBeforeDrawScaleLabel = [&](TObject&, TCanvas*& canvas, auto&&...) {
        canvas = &elsewhere.Canvas();
    };
    chart.MarkAt(0.5, 0, 9);
    chart.SetLabelModeAngular(almDegrees);
    EXPECT_EQ(Count(clRed), 0);
    EXPECT_EQ(CountPixels(elsewhere, clRed), 49);
}

TEST_F(PolarPainting, AHandlerMayChangeSettingsWithoutStartingThePictureAnew) {
    int paints = 0;
    chart.OnBeforeDrawScaleLabel = [&](TObject&, auto&&...) { chart.SetChartColor(clYellow); };
    chart.OnDataRendered = [&](auto&&...) {
        // Setters and shows called from a handler must not start a picture within the picture: one
        // each for the label mode, ShowGrafNewOnly and CopyToBitmap makes 3.
        ++paints;
        chart.SetGridColor(clLime);
        chart.ShowGraf();
        chart.ShowGrafNewOnly();
    };
    chart.SetLabelModeAngular(almDegrees);
    EXPECT_EQ(paints, 1);
    chart.MarkAt(0.5, 0, 9);
    chart.ShowGrafNewOnly();
    TBitmap copy;
    chart.CopyToBitmap(copy, false);
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(copy.Canvas().Pixels(5, 5), clYellow) << "the next picture shows the changes";
}

TEST_F(PolarPainting, APoleCircleHasTheRadiusOfItsValue) {
    chart.SetFillColor(clLime);
    chart.SetAngleOffset(33);
    // 0.5 is 40 pixels around the pole; a negative value shrinks to the pole's single pixel; 1e9
    // shows no outline, yet its fill covers the whole ground, as the count after the loop checks.
    const struct {
        double rad;
        TRect outline;
    } cases[] = {{0.5, {80, 40, 161, 121}}, {-1, {120, 80, 121, 81}}, {1e9, {}}};
    for (const auto& [rad, outline] : cases) {
        chart.ClearGraf();
        chart.PoleCircle(rad);
        chart.ShowGraf();
        EXPECT_EQ(Where(clRed), outline) << rad;
    }
    EXPECT_EQ(Count(clLime), 238 * 158);
}

TEST_F(PolarPainting, NewItemsAreAddedToThePictureAndHiddenClassesLeftOut) {
    chart.MarkAt(0.5, 0, 9);
    EXPECT_EQ(Count(clRed), 0);
    chart.ShowGrafNewOnly();
    // Recoloring changes the item but not yet the picture, so the first mark stays red as long as
    // it is not drawn again. The mark at 90 degrees is removed before it is shown; drawn, it would
    // reach down to row 123.
    chart.NewColorOfClassItems(clLime, kAnyClass);
    chart.SetClassDefault(1);
    chart.MarkAt(0.5, 90, 9);
    chart.MarkAt(0.5, 180, 9);
    chart.RemoveItem(chart.GetFirstItemLL()->Next);
    chart.ShowGrafNewOnly();
    EXPECT_EQ(Where(clRed), (TRect{77, 77, 164, 84})) << "the first mark was not drawn again";

    // Even with automatic redrawing off, a class that is hidden has to vanish from the next
    // picture taken. What is left is the first mark, now in the lime set earlier.
    chart.SetAutoRedraw(false);
    chart.SetClassVisib(1, false);
    EXPECT_EQ(Count(clRed), 0);
    EXPECT_EQ(Count(clLime), 49);
}

TEST_F(PolarPainting, ATraceDrawnPointByPointGoesOnWhereTheLastShowEnded) {
    chart.GetFTextLabel(chart.AddTextLabel(0.5, 45, clBlue, "live", 0)).SetTransparent(true);
    chart.ShowGraf();
    chart.MoveTo(0.2, 0);
    chart.ShowGrafNewOnly();
    for (int phi = 10; phi <= 350; phi += 10) {
        // Each show adds only the new segment, which has to start at the end of an item shown
        // before. A segment lost on the way would differ from the full repaint below.
        chart.DrawTo(0.2 + phi / 500.0, phi);
        chart.ShowGrafNewOnly();
    }
    const TBitmap live = PictureOf(chart);
    chart.Paint();
    EXPECT_EQ(CountDifferences(live, PictureOf(chart)), 0);
}

TEST_F(PolarPainting, AnInvisibleChartCatchesUpWhenItIsShown) {
    int paints = 0;
    chart.OnDataRendered = [&](auto&&...) { ++paints; };
    chart.SetVisible(false);
    chart.MarkAt(0.5, 0, 9);
    chart.ShowGraf();
    chart.ShowGrafNewOnly();
    EXPECT_EQ(paints, 0);
    chart.SetVisible(true);
    EXPECT_EQ(Count(clRed), 49);
}

TEST_F(PolarPainting, CrossHairsMoveWithoutATrace) {
    chart.CrossHairSetup(1, clRed, chOrtho, psSolid, 1);
    chart.CrossHairSetPos(1, 0.5, 90);
    EXPECT_EQ(Count(clRed), 238 + 158 - 1) << "the frame stays as it is";
    EXPECT_EQ(At(5, 120), clRed);
    // A radius of 2 puts the column 160 pixels left of the pole, at -40 and out of the chart, so
    // only the row stays.
    chart.CrossHairSetPos(1, 2, 180);
    EXPECT_EQ(Where(clRed), (TRect{1, 80, 239, 81}));
    chart.CrossHairSetup(1, clRed, chOrtho, psSolid, 7);
    EXPECT_EQ(Where(clRed), (TRect{1, 77, 239, 84}));

    // The ray reaches the outer circle, also where that has the smaller value.
    chart.CrossHairSetup(1, clRed, chPolar, psSolid, 1);
    chart.CrossHairSetPos(1, 0.5, 0);
    // The circle spans 80 to 160, and the ray goes on to column 199, the last before the outer
    // circle. With the range turned round 0.5 is still halfway, so nothing moves.
    EXPECT_EQ(Where(clRed), (TRect{80, 40, 200, 121}));
    chart.SetRangeLow(1);
    chart.SetRangeHigh(0);
    EXPECT_EQ(Where(clRed), (TRect{80, 40, 200, 121}));
}

TEST_F(PolarPainting, TheFirstLabelLiesOnTopAndOnlyAnAttachedOneFollowsTheData) {
    chart.GetFTextLabel(chart.AddTextLabel(0, 0, clBlack, "label", 0)).SetColorBkg(clLime);
    TpcTextLabel& fixed = chart.GetFTextLabel(chart.AddTextLabel(120, 80, clBlack, "label", 0));
    fixed.SetColorBkg(clYellow);
    fixed.SetAttachToData(false);
    EXPECT_EQ(Count(clYellow), 0);
    // Both labels have the same text in the same place, so the upper hides the lower entirely.
    // Moving the pole takes just the attached one along and uncovers the other where it was.
    const TRect box = Where(clLime);
    chart.SetCenterY(130);
    EXPECT_EQ(Where(clYellow), box);
    EXPECT_EQ(Where(clLime).Bottom, 132);
}

TEST_F(PolarPainting, TheShadowFliesOrFormsABox) {
    chart.SetShadowColor(clRed);
    chart.SetShadowBakColor(clLime);
    chart.SetShadowWidth(10);
    // The chart area is 230 by 150, and (6, 152) lies just below it. A flying shadow starts only
    // at 9 and leaves background there, while the side of the box reaches further left and covers
    // it.
    EXPECT_EQ(Where(clRed), (TRect{9, 9, 240, 160}));
    EXPECT_EQ(At(6, 152), clLime);
    chart.SetShadowStyle(ssBox);
    EXPECT_EQ(At(6, 152), clRed);
    EXPECT_EQ(At(100, 159), clBlack);
    EXPECT_EQ(At(238, 2), clLime);
}

}  // namespace
}  // namespace orv
