#include <orv/controls/meter.h>
#include <orv/controls/meter/dial.h>
#include <orv/controls/numio.h>

#include <gmock/gmock.h>

#include <support/gui/forms.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

#include <climits>
#include <cmath>
#include <limits>
#include <tuple>

namespace orv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class Meter : public testing::Test {
protected:
    Meter() {
        gauge_.OnOverFlow = [this](TObject&) { events_ += "over "; };
        gauge_.OnUnderFlow = [this](TObject&) { events_ += "under "; };
        gauge_.OnNormalRange = [this](TObject&) { events_ += "normal "; };
    }

    // The events since the last call, then the low and the high lamp as they are drawn.
    std::string Report() {
        const auto lamp = [this](int x) { return gauge_.Canvas().Pixels(x, 20) == clRed ? '*' : '-'; };
        return std::exchange(events_, "") + lamp(22) + lamp(273);
    }

    int Count(TColor color) { return test::CountPixels(test::PictureOf(gauge_), color); }

    TMeter gauge_;
    std::string events_;
};

TEST_F(Meter, EachNewValueOrThresholdReportsItsRange) {
    const struct {
        void (TMeter::*set)(double);
        double value;
        const char* report;
    } steps[] = {{&TMeter::SetValue, 1, "over -*"},      {&TMeter::SetValue, 0.5, "normal --"},
                 {&TMeter::SetValue, 0.5, "--"},         {&TMeter::SetValue, 5, "over -*"},
                 {&TMeter::SetValue, 5, "over -*"},      {&TMeter::SetValue, kNaN, "-*"},
                 {&TMeter::SetValue, -1, "under *-"},    {&TMeter::SetValue2, 1, "--"},
                 {&TMeter::SetValue, 0.5, "normal --"},  {&TMeter::SetHighThreshold, 0.5, "over -*"},
                 {&TMeter::SetHighThreshold, 0.6, "--"}, {&TMeter::SetLowThreshold, 0.8, "under *-"},
                 {&TMeter::SetValue, 0.8, "over -*"},    {&TMeter::SetMinValue, 3, "-*"}};
    for (const auto& [set, value, report] : steps) {
        (gauge_.*set)(value);
        EXPECT_EQ(Report(), report) << value;
    }
    gauge_.NeedleLayoutSec().SetVisible(true);
    gauge_.SetValueSec(3.5);
    EXPECT_EQ(Report(), "over -*");
}

TEST_F(Meter, ShowsTheAlarmAlthoughItsHandlerRaises) {
    test::Show(gauge_);
    gauge_.OnOverFlow = [](TObject&) { throw Exception("alarm"); };
    EXPECT_THROW(gauge_.SetValue(1), Exception);
    EXPECT_GT(Count(clRed), 0);
}

TEST_F(Meter, FollowsAnInputField) {
    gauge_.SetMeterMaxValue(100);
    gauge_.SetThresholdHigh(80);
    gauge_.SetThresholdLow(10);
    Report();
    TNumIO field;
    field.SetRangeHigh(100);
    field.OnChange = [&](TObject&) { gauge_.SetValue(field.Value()); };
    test::Type(field, "95");
    EXPECT_EQ(Report(), "under over -*");
    test::PressKey(field, Qt::Key_Home);
    test::PressKey(field, Qt::Key_Delete);
    test::Type(field, "4");
    EXPECT_EQ(Report(), "under normal --");
}

TEST_F(Meter, KeepsRangeThresholdsAndValueInOrder) {
    const auto numbers = [this] {
        return std::vector{gauge_.MeterMinValue(), gauge_.ThresholdLow(), gauge_.ThresholdHigh(),
                           gauge_.MeterMaxValue(), gauge_.Value(),        gauge_.ValueSec()};
    };
    gauge_.SetMeterMinValue(3);
    EXPECT_THAT(numbers(), testing::ElementsAre(3, 3, 3, 4, 3, 0));
    gauge_.SetThresholdLow(9);
    EXPECT_THAT(numbers(), testing::ElementsAre(3, 4, 4, 4, 3, 0));
    gauge_.SetMeterMaxValue(-2);
    gauge_.SetThresholdHigh(-2.5);
    for (const auto set : {&TMeter::SetMinValue, &TMeter::SetMaxValue, &TMeter::SetLowThreshold,
                           &TMeter::SetHighThreshold, &TMeter::SetValue2}) {
        (gauge_.*set)(kNaN);
    }
    EXPECT_THAT(numbers(), testing::ElementsAre(-3, -2.5, -2.5, -2, -2, 0));
}

TEST_F(Meter, FitsEachLayoutBetweenTheRims) {
    const struct {
        TMeterLayout layout;
        double radius;
        int pivotY;
        TPoint start;
    } cases[] = {{mlCirc90, 175, 191, {24, 67}},       {mlCirc120, 150.688, 191, {18, 116}},
                 {mlCirc180, 130, 191, {18, 191}},     {mlCirc270, 102.513, 119, {76, 191}},
                 {mlCirc300, 93.783, 110, {101, 191}}, {mlCirc360, 87.5, 104, {148, 192}}};
    for (const auto& [layout, radius, pivotY, start] : cases) {
        gauge_.SetMeterLayout(layout);
        const meter::Dial dial = meter::Dial::Of(gauge_);
        EXPECT_NEAR(dial.radius, radius, 1e-3) << layout;
        EXPECT_EQ(dial.pivot, (TPoint{148, pivotY})) << layout;
        EXPECT_EQ(dial.At(dial.AngleOf(0), dial.radius), start) << layout;
    }
}

TEST_F(Meter, WritesTheCaptionAThirdOfTheRadiusAboveThePivot) {
    gauge_.FontCaption().SetColor(clFuchsia);
    gauge_.FontCaption().SetSize(20);
    gauge_.SetAnchorCovered(false);  // the cap would hide the foot of the letters
    for (const auto& [layout, centre] :
         {std::pair{mlCirc90, TPoint{148, 191 - 58}}, {mlCirc360, {148, 104 - 29}}}) {
        gauge_.SetMeterLayout(layout);
        const TRect ink = test::BoundsOf(test::PictureOf(gauge_), clFuchsia);
        EXPECT_NEAR((ink.Left + ink.Right) / 2.0, centre.X, 1.5) << layout;
        EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, centre.Y, 2) << layout;
    }
}

TEST(MeterTicks, CoverTheRangeHoweverNarrow) {
    const struct {
        double min, max;
        std::size_t labelled, between;
    } cases[] = {{0, 1, 6, 15}, {0.13, 0.95, 4, 13}, {-1.7e308, 1.7e308, 3, 14}, {5, 5, 1, 0}, {5, 1, 1, 0}};
    for (const auto& [min, max, labelled, between] : cases) {
        const meter::Ticks ticks = meter::TicksOf(min, max, 3);
        EXPECT_EQ(std::pair(ticks.labelled.size(), ticks.between.size()), std::pair(labelled, between))
            << min;
    }
    EXPECT_LT(meter::TicksOf(1e20, std::nextafter(1e20, 2e20), 21).labelled.size(), 60U);
}

TEST_F(Meter, NeedlesPointAtTheirValues) {
    gauge_.SetMeterLayout(mlCirc180);
    gauge_.NeedleLayout().SetColorOutline(clFuchsia);
    gauge_.NeedleLayoutSec().SetColorOutline(clTeal);
    gauge_.SetValue(0.5);
    gauge_.SetValueSec(1);
    EXPECT_EQ(test::BoundsOf(test::PictureOf(gauge_), clFuchsia), (TRect{143, 65, 154, 167}));
    EXPECT_EQ(Count(clTeal), 0);

    gauge_.NeedleLayoutSec().SetVisible(true);
    gauge_.NeedleLayout().SetVisible(false);
    gauge_.NeedleLayout().SetShadowColor(clOlive);
    gauge_.NeedleLayout().SetShadowDx(30);
    const TBitmap picture = test::PictureOf(gauge_);
    EXPECT_EQ(test::BoundsOf(picture, clTeal), (TRect{172, 186, 275, 197}));
    EXPECT_EQ(test::BoundsOf(picture, clOlive), (TRect{113, 65, 124, 192}));
}

TEST_F(Meter, BandsShareTheScaleByTheThresholds) {
    gauge_.SetMeterLayout(mlCirc360);
    gauge_.SetScaleBkVisible(true);
    gauge_.SetScaleBkWidth(150);
    gauge_.SetColorSclBkHigh(clFuchsia);
    const int disc = Count(gauge_.ColorSclBkNorm());
    EXPECT_GT(disc, 20000);
    EXPECT_EQ(Count(clLime) + Count(clFuchsia), 0);

    gauge_.SetThresholdLow(0.25);
    gauge_.SetThresholdHigh(0.9999);  // thinner than a pixel
    EXPECT_NEAR(Count(clLime), disc / 4, disc / 50);
    EXPECT_LT(Count(clFuchsia), disc / 50);
    EXPECT_EQ(gauge_.Canvas().Pixels(118, 134), clLime);
}

TEST_F(Meter, SurvivesAnySizeAndLength) {
    gauge_.SetScaleBkVisible(true);
    for (const int length : {INT_MAX, INT_MIN, 0}) {
        for (const auto set : {&TMeter::SetSizeAnchor, &TMeter::SetSRim, &TMeter::SetBRim, &TMeter::SetTRim})
            (gauge_.*set)(length);
        gauge_.NeedleLayout().SetThickness(length);
        gauge_.NeedleLayout().SetHeadSize(length);
        gauge_.NeedleLayout().SetShadowDx(length);
    }
    for (const int size : {0, 1, 16}) {
        gauge_.SetBounds(0, 0, size, size);
        gauge_.Paint();
    }
    EXPECT_EQ(Count(clNavy), 0);
}

TEST_F(Meter, AFormLimitsOnlyTheValueAndMayHoldAnEmptyRange) {
    gauge_.BeginLoading();
    gauge_.SetValue(9);
    gauge_.SetThresholdHigh(50);
    gauge_.SetMeterMinValue(5);
    gauge_.SetMeterMaxValue(5);
    gauge_.SetScaleBkVisible(true);
    gauge_.EndLoading();
    EXPECT_EQ(gauge_.Value(), 5);
    EXPECT_EQ(gauge_.ThresholdHigh(), 50);
    EXPECT_EQ(Report(), "--");
    EXPECT_GT(Count(clNavy), 0);
}

TEST(MeterStart, StartsAsADialOfNinetyDegreesFromZeroToOne) {
    TMeter gauge;
    EXPECT_EQ(std::tuple(gauge.Width(), gauge.Height(), gauge.MeterLayout(), gauge.MeterNrTicks(),
                         gauge.MeterDecPlaces(), gauge.Caption(), gauge.FrameStyle(), gauge.ColorScheme()),
              std::tuple(297, 209, mlCirc90, 3, 1, std::string("V"), fsRaised, csBWG));
    EXPECT_EQ(std::tuple(gauge.RimTop(), gauge.RimSide(), gauge.RimBottom(), gauge.AnchorSize(),
                         gauge.ScaleBkWidth(), gauge.ScaleBkVisible()),
              std::tuple(8, 10, 10, 24, 0.0, false));
    EXPECT_TRUE(gauge.AnchorCovered() && gauge.MeterShortTicks() && gauge.MeterScaleLine() &&
                gauge.LimWatchLowOn() && gauge.LimWatchHighOn());
    EXPECT_THAT((std::vector{gauge.ColorBakG(), gauge.ColorCover(), gauge.ColorScale(), gauge.ColorSclBkLow(),
                             gauge.ColorSclBkNorm(), gauge.ColorSclBkHigh(), gauge.LimWatchActColor(),
                             gauge.LimWatchPsvColor()}),
                testing::ElementsAre(0xFFFFFF, 0x8000000F, 0x800000, 0x00FF00, 0x0080FF, 0x0000FF, 0x0000FF,
                                     0x808080));
    for (const TNeedleLayout* needle : {&gauge.NeedleLayout(), &gauge.NeedleLayoutSec()}) {
        EXPECT_EQ(std::tuple(needle->HeadSize(), needle->HeadAngle(), needle->HeadMidLeng(),
                             needle->Thickness(), needle->ShadowDx(), needle->ShadowDy()),
                  std::tuple(20, 30, 20, 0, 0, 0));
        EXPECT_EQ(std::tuple(needle->ColorBody(), needle->ColorOutline(), needle->ShadowColor()),
                  std::tuple(0xC0C0C0U, 0x000000U, 0x808080U));
    }
    EXPECT_TRUE(gauge.NeedleLayout().Visible());
    EXPECT_FALSE(gauge.NeedleLayoutSec().Visible());
}

TEST_F(Meter, LimitsTicksDecimalsHeadAngleAndBandWidth) {
    gauge_.SetMeterNrTicks(50);
    gauge_.SetMeterDecPlaces(-1);
    gauge_.NeedleLayout().SetHeadAngle(200);
    gauge_.SetScaleBkWidth(150);
    EXPECT_EQ(std::tuple(gauge_.MeterNrTicks(), gauge_.MeterDecPlaces(), gauge_.NeedleLayout().HeadAngle(),
                         gauge_.ScaleBkWidth()),
              std::tuple(21, 0, 180, 100.0));
    gauge_.SetMeterNrTicks(1);
    gauge_.SetMeterDecPlaces(9);
    gauge_.NeedleLayout().SetHeadAngle(-5);
    gauge_.SetScaleBkWidth(-3);
    EXPECT_EQ(std::tuple(gauge_.MeterNrTicks(), gauge_.MeterDecPlaces(), gauge_.NeedleLayout().HeadAngle(),
                         gauge_.ScaleBkWidth()),
              std::tuple(2, 4, 0, 0.0));
}

TEST_F(Meter, FramesTheWholeGauge) {
    const TColor shadow = ColorToRGB(clBtnShadow);
    const struct {
        TFrameStyle style;
        TColor outer, inner, innerRight, outerRight;
        TColorScheme scheme = csBWG;
    } cases[] = {{fsNone, clTeal, clTeal, clTeal, clTeal},
                 {fsSimple, clYellow, clTeal, clTeal, clYellow},
                 {fsLowered, clGray, clTeal, clTeal, clWhite},
                 {fsRaised, clWhite, clTeal, clTeal, clGray},
                 {fsRaised, clWhite, clTeal, clTeal, shadow, csSystem},
                 {fsEmbossed, clWhite, clGray, clWhite, clGray},
                 {fsEngraved, clGray, clWhite, clGray, clWhite}};
    gauge_.SetColorCover(clTeal);
    gauge_.SetColorBakG(clYellow);
    for (const auto& [style, outer, inner, innerRight, outerRight, scheme] : cases) {
        gauge_.SetFrameStyle(style);
        gauge_.SetColorScheme(scheme);
        const auto at = [this](int x) { return gauge_.Canvas().Pixels(x, 100); };
        EXPECT_EQ(std::tuple(at(0), at(1), at(295), at(296)),
                  std::tuple(outer, inner, innerRight, outerRight))
            << style;
    }
}

TEST(MeterForm, ShowsTheLampsThatItsValuesLight) {
    const struct {
        double max, value, valueSec;
        bool secondShown;
        const char* lamps;
    } cases[] = {{250, 137.5, 0, false, "-*"},
                 {250, 0, 0, false, "*-"},
                 {250, 0.5, 0, false, "--"},
                 {250, 0.5, 3, true, "-*"}};
    for (const auto& [max, value, valueSec, secondShown, lamps] : cases) {
        TMeter gauge;
        gauge.SetMeterMaxValue(max);
        gauge.SetThresholdLow(0.2);
        gauge.SetValue(value);
        gauge.NeedleLayoutSec().SetVisible(secondShown);
        gauge.SetValueSec(valueSec);
        const test::Reloaded<TMeter> form(gauge);
        const auto lamp = [&](int x) { return form->Canvas().Pixels(x, 20) == clRed ? '*' : '-'; };
        EXPECT_EQ((std::string{lamp(22), lamp(273)}), lamps) << value;
        EXPECT_EQ(test::CountDifferences(test::PictureOf(form[0]), test::PictureOf(gauge)), 0) << value;
    }

    // A value or threshold that keeps its start value, or that only the range has moved, lights nothing, in
    // code as from a form, also where it equals a threshold.
    for (const double min : {0.0, 3.0}) {
        TMeter gauge;
        gauge.SetMeterMinValue(min);
        const test::Reloaded<TMeter> form(gauge);
        EXPECT_EQ(test::CountPixels(test::PictureOf(form[0]), clRed), 0) << min;
        EXPECT_EQ(test::CountDifferences(test::PictureOf(form[0]), test::PictureOf(gauge)), 0) << min;
    }
}

TEST(MeterForm, PropertiesSurvive) {
    test::ExpectPropertiesSurviveAForm<TMeter>();
}

}  // namespace
}  // namespace orv
