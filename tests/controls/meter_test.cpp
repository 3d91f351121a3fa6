/*
 * Exercises a needle gauge through its setters, its dial geometry and its painting. Three kinds of
 * evidence are used: a string of events with the state of two alarm lamps, pixels of the rendered
 * gauge, and the texts recorded when the gauge is painted into a metafile. Colours set to values
 * that the rest of the gauge does not use single out one element, whose bounds or pixel count can
 * then be measured. Tests on the fixture share a gauge across their steps, so the order of the
 * setter calls is part of what they check.
 */
#include <orv/controls/meter.h>
#include <orv/controls/meter/dial.h>
#include <orv/controls/meter/painter.h>
#include <orv/controls/numio.h>
#include <orv/gui/metafile.h>

#include <gmock/gmock.h>

#include <support/gui/forms.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

namespace orv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A text as a metafile records it: the pixels of its left end on the base line, and its advance.
struct DrawnText {
    std::string text;
    TColor color;
    double left, baseline, width;
};

// Walks the records of a metafile. A record starts with its type and its size in bytes, and the
// size leads to the next one, so it must be positive for the loop to end. Text colour is a state
// of its own record type and holds for the texts that follow until it is set again.
std::vector<DrawnText> TextsIn(const std::string& bytes) {
    constexpr std::uint32_t kSetTextColor = 24;
    constexpr std::uint32_t kText = 84;
    constexpr double kUnitsPerPixel = 16;
    // Copies the bytes instead of casting the pointer, so neither alignment nor aliasing matters.
    const auto word = [&](std::size_t at) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    std::vector<DrawnText> texts;
    TColor color = clBlack;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += word(at + 4)) {
        const auto type = static_cast<std::uint32_t>(word(at));
        if (type == kSetTextColor) color = word(at + 8);
        if (type != kText) continue;
        // The record holds the character count at 44 and the offsets of the characters and of
        // their advances at 48 and 72, both counted from the record's start. Characters take two
        // bytes, of which the low one is kept, enough for the plain digits and signs of the
        // labels; advances take four bytes and add up to the width.
        const int count = word(at + 44);
        DrawnText text{"", color, word(at + 36) / kUnitsPerPixel, word(at + 40) / kUnitsPerPixel, 0};
        for (int i = 0; i < count; ++i) {
            text.text += bytes[at + word(at + 48) + 2 * i];
            text.width += word(at + word(at + 72) + 4 * i) / kUnitsPerPixel;
        }
        texts.push_back(text);
    }
    return texts;
}

// The scale's labels as the gauge draws them, in the order drawn.
std::vector<DrawnText> LabelsOf(TMeter& gauge) {
    // The colour is the filter: whatever is written in another colour, such as the caption with
    // its own font, is dropped below. The gauge keeps the fuchsia font after the call.
    gauge.Font().SetColor(clFuchsia);
    TMetafile metafile(gauge.Width(), gauge.Height());
    meter::PaintGauge(metafile.Canvas(), gauge, meter::Dial::Of(gauge), {});
    std::vector<DrawnText> labels = TextsIn(metafile.Bytes());
    std::erase_if(labels, [](const DrawnText& text) { return text.color != clFuchsia; });
    return labels;
}

class Meter : public testing::Test {
protected:
    Meter() {
        gauge_.OnOverFlow = [this](TObject&) { events_ += "over "; };
        gauge_.OnUnderFlow = [this](TObject&) { events_ += "under "; };
        gauge_.OnNormalRange = [this](TObject&) { events_ += "normal "; };
    }

    // The events since the last call, then the low and the high lamp as they are drawn.
    std::string Report() {
        // A lamp counts as lit when the pixel inside it is pure red. The positions fit the
        // starting size of 297 by 209, so tests that resize the gauge cannot use them.
        const auto lamp = [this](int x) { return gauge_.Canvas().Pixels(x, 20) == clRed ? '*' : '-'; };
        return std::exchange(events_, "") + lamp(22) + lamp(273);
    }

    int Count(TColor color) { return test::CountPixels(test::PictureOf(gauge_), color); }

    TMeter gauge_;
    std::string events_;
};

TEST_F(Meter, EachNewValueOrThresholdReportsItsRange) {
    // Starts from 0 to 1 with thresholds at the ends. The value 5 is limited to 1 but reports
    // again when repeated, as 5 differs from the kept 1, while a repeated 0.5 is silent. NaN
    // changes nothing. A value equal to a threshold counts as beyond it, and at 0.8, where the low
    // threshold has pushed the high one up, the high side wins. Raising the high threshold to 0.6
    // puts the lamp out without a normal event.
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
    // The minimum of 3 has moved the range to 3 to 4 and both thresholds to 3. Now that the second
    // needle is visible its value of 3.5 raises the alarm; while it was hidden, setting it
    // reported nothing.
    gauge_.NeedleLayoutSec().SetVisible(true);
    gauge_.SetValueSec(3.5);
    EXPECT_EQ(Report(), "over -*");
}

TEST_F(Meter, ShowsTheAlarmAlthoughItsHandlerRaises) {
    test::Show(gauge_);
    // The exception leaves SetValue in the middle, yet the red lamp has to be in the picture.
    gauge_.OnOverFlow = [](TObject&) { throw Exception("alarm"); };
    EXPECT_THROW(gauge_.SetValue(1), Exception);
    EXPECT_GT(Count(clRed), 0);
}

TEST_F(Meter, FollowsAnInputField) {
    // The range has to grow first, since a threshold of 80 would be limited to the starting
    // maximum of 1.
    gauge_.SetMeterMaxValue(100);
    gauge_.SetThresholdHigh(80);
    gauge_.SetThresholdLow(10);
    // Discards the events that the setters above may have caused.
    Report();
    TNumIO field;
    field.SetRangeHigh(100);
    field.OnChange = [&](TObject&) { gauge_.SetValue(field.Value()); };
    // The field reports after each key: 9 is below the low threshold of 10 and 95 above the high
    // one of 80, hence under and then over.
    test::Type(field, "95");
    EXPECT_EQ(Report(), "under over -*");
    // Deleting the first digit leaves 5, which is under, and typing 4 in front of it gives 45,
    // which is normal.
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
    // A minimum at or above the maximum pushes the maximum to one more, here 4. Thresholds and
    // value are drawn into the new range, but the second value stays at 0, outside it.
    gauge_.SetMeterMinValue(3);
    EXPECT_THAT(numbers(), testing::ElementsAre(3, 3, 3, 4, 3, 0));
    // 9 is limited to the maximum of 4, and the high threshold is pushed up with the low one.
    gauge_.SetThresholdLow(9);
    EXPECT_THAT(numbers(), testing::ElementsAre(3, 4, 4, 4, 3, 0));
    // This pushes the minimum to -3 and pulls both thresholds and the value to -2. The high
    // threshold then takes the low one along to -2.5. The NaN calls after it must leave all six
    // numbers alone.
    gauge_.SetMeterMaxValue(-2);
    gauge_.SetThresholdHigh(-2.5);
    for (const auto set : {&TMeter::SetMinValue, &TMeter::SetMaxValue, &TMeter::SetLowThreshold,
                           &TMeter::SetHighThreshold, &TMeter::SetValue2}) {
        (gauge_.*set)(kNaN);
    }
    EXPECT_THAT(numbers(), testing::ElementsAre(-3, -2.5, -2.5, -2, -2, 0));
}

// Where 1 is lost in rounding, the end that is pushed moves to the nearest value beyond, and it stays finite.
TEST_F(Meter, AnEndThatReachesTheOtherPushesItBeyondAtEveryMagnitude) {
    const double largest = std::numeric_limits<double>::max();
    // At 1e20 neighbouring doubles lie 16384 apart, so 1e20 + 1 is 1e20 again and adding 1 would
    // leave an empty range. At the largest double there is no finite value beyond, yet both ends
    // must stay finite and in order.
    for (const double end : {1e20, -1e20, 1e300, largest, -largest}) {
        gauge_.SetMeterMinValue(0);
        gauge_.SetMeterMaxValue(1);
        gauge_.SetMeterMaxValue(end);
        gauge_.SetMeterMinValue(end);
        EXPECT_LT(gauge_.MeterMinValue(), gauge_.MeterMaxValue()) << end;
        EXPECT_TRUE(std::isfinite(gauge_.MeterMaxValue())) << end;
        // The same in reverse: now the maximum is given last and the minimum has to give way.
        gauge_.SetMeterMinValue(end);
        gauge_.SetMeterMaxValue(end);
        EXPECT_LT(gauge_.MeterMinValue(), gauge_.MeterMaxValue()) << end;
        EXPECT_TRUE(std::isfinite(gauge_.MeterMinValue())) << end;
    }
}

TEST_F(Meter, FitsEachLayoutBetweenTheRims) {
    // The start is the place of value 0 on the scale. For mlCirc90 it lies 135 degrees round from
    // the positive x axis: 148 - 175 * 0.7071 = 24 and 191 - 175 * 0.7071 = 67. For mlCirc360 it
    // is the point straight below the pivot, 104 + 87.5, rounded to 192.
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
    // A third of 175 is 58 and a third of 87.5 is 29. The centre is taken from the inked pixels,
    // so the tolerances allow for the shape of the letter.
    for (const auto& [layout, centre] :
         {std::pair{mlCirc90, TPoint{148, 191 - 58}}, {mlCirc360, {148, 104 - 29}}}) {
        gauge_.SetMeterLayout(layout);
        const TRect ink = test::BoundsOf(test::PictureOf(gauge_), clFuchsia);
        EXPECT_NEAR((ink.Left + ink.Right) / 2.0, centre.X, 1.5) << layout;
        EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, centre.Y, 2) << layout;
    }
}

TEST(MeterTicks, CoverTheRangeHoweverNarrow) {
    // From 0.13 to 0.95 the labelled ticks are 0.2, 0.4, 0.6 and 0.8, with 13 others at the
    // remaining multiples of 0.05. The third range is wider than the largest double, so max - min
    // overflows to infinity. An empty or reversed range still gives one labelled tick.
    const struct {
        double min, max;
        std::size_t labelled, between;
    } cases[] = {{0, 1, 6, 15}, {0.13, 0.95, 4, 13}, {-1.7e308, 1.7e308, 3, 14}, {5, 5, 1, 0}, {5, 1, 1, 0}};
    for (const auto& [min, max, labelled, between] : cases) {
        const meter::Ticks ticks = meter::TicksOf(min, max, 3);
        EXPECT_EQ(std::pair(ticks.labelled.size(), ticks.between.size()), std::pair(labelled, between))
            << min;
    }
    // The two ends are neighbouring doubles, so a step between them is lost when it is added; the
    // list must stay short all the same.
    EXPECT_LT(meter::TicksOf(1e20, std::nextafter(1e20, 2e20), 21).labelled.size(), 60U);
}

TEST(MeterLabels, KeepTheirTextsAndPlacesWhereTheyFit) {
    TMeter gauge;
    std::vector<std::string> texts;
    for (const DrawnText& label : LabelsOf(gauge)) texts.push_back(label.text);
    EXPECT_THAT(texts, testing::ElementsAre("0.0", "0.2", "0.4", "0.6", "0.8", "1.0"));
    // Centred a label's half width and 15 pixels inside the scale, which starts at (24, 67).
    const DrawnText first = LabelsOf(gauge).front();
    const double inside = 175 - first.width / 2 - 15;
    EXPECT_NEAR(first.left + first.width / 2, 148 - inside / std::sqrt(2.0), 1.5);
}

TEST(MeterLabels, NeverOverlapAndNeverReadTheSame) {
    // Ranges with long or nearly equal numbers, small dials and many ticks, where labels written
    // at all ticks with fixed decimals would collide or repeat.
    const struct {
        TMeterLayout layout;
        int width, height;
        double min, max;
        int ticks;
    } cases[] = {{mlCirc90, 297, 209, 0, 1e12, 3},       {mlCirc90, 297, 209, -1e-9, 1e-9, 3},
                 {mlCirc360, 297, 209, 0, 10, 3},        {mlCirc90, 100, 80, 0, 1, 3},
                 {mlCirc270, 160, 120, -50, 50, 3},      {mlCirc180, 297, 209, 0, 1e12, 21},
                 {mlCirc360, 297, 209, 1e6, 3e6, 10},    {mlCirc120, 297, 209, 1.0001, 1.0002, 5},
                 {mlCirc300, 297, 209, -1e300, 1e300, 4}};
    for (const auto& [layout, width, height, min, max, ticks] : cases) {
        TMeter gauge;
        gauge.SetMeterLayout(layout);
        gauge.SetBounds(0, 0, width, height);
        // The maximum goes first because these maxima lie above the starting minimum of 0 and the
        // minima below their maxima, so neither call pushes the other end.
        gauge.SetMeterMaxValue(max);
        gauge.SetMeterMinValue(min);
        gauge.SetMeterNrTicks(ticks);
        const std::string name =
            std::to_string(layout) + " " + std::to_string(width) + " " + std::to_string(max);
        const std::vector<DrawnText> labels = LabelsOf(gauge);
        ASSERT_GE(labels.size(), 2U) << name;
        const int lineHeight = gauge.Canvas().TextHeight("0");
        double last = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const DrawnText& label = labels[i];
            double value = 0;
            const auto end = label.text.data() + label.text.size();
            // The parse must use up the whole text, so a label with stray characters fails here.
            // The number is then used for the order and range checks.
            EXPECT_EQ(std::from_chars(label.text.data(), end, value).ptr, end) << name << " " << label.text;
            // Strictly rising values also rule out two labels that read the same after rounding.
            EXPECT_GT(value, last) << name << " " << label.text;
            EXPECT_GE(value, min - 1e-9 * std::abs(min)) << name;
            EXPECT_LE(value, max + 1e-9 * std::abs(max)) << name;
            last = value;
            for (std::size_t j = 0; j < i; ++j) {
                const DrawnText& other = labels[j];
                // Two labels are apart when their base lines differ by a line height or when one
                // ends before the other begins; touching is allowed.
                const bool apart = std::abs(label.baseline - other.baseline) >= lineHeight ||
                                   label.left >= other.left + other.width ||
                                   other.left >= label.left + label.width;
                EXPECT_TRUE(apart) << name << ": " << other.text << " and " << label.text;
            }
        }
    }
}

// On a dial too small for a label between its tick and the pivot, a label centred the usual way inside the
// scale would reach across the pivot and stand beside the ticks opposite.
TEST(MeterLabels, StandOnTheSideOfTheirTicksOrNotAtAll) {
    const struct {
        TMeterLayout layout;
        int width, height;
        double min, max;
    } cases[] = {{mlCirc270, 100, 80, 0, 1e12}, {mlCirc270, 100, 80, 1e6, 1e6 + 1},
                 {mlCirc270, 100, 80, 0, 1},    {mlCirc360, 100, 80, 0, 1},
                 {mlCirc300, 120, 90, -50, 50}, {mlCirc90, 100, 80, 0, 1},
                 {mlCirc270, 160, 120, -50, 50}};
    for (const auto& [layout, width, height, min, max] : cases) {
        TMeter gauge;
        gauge.SetMeterLayout(layout);
        gauge.SetBounds(0, 0, width, height);
        gauge.SetMeterMaxValue(max);
        gauge.SetMeterMinValue(min);
        gauge.SetMeterMaxValue(max);
        const meter::Dial dial = meter::Dial::Of(gauge);
        const double lineHeight = gauge.Canvas().TextHeight("0");
        const std::string name =
            std::to_string(layout) + " " + std::to_string(width) + " " + std::to_string(max);
        for (const DrawnText& label : LabelsOf(gauge)) {
            double value = 0;
            std::from_chars(label.text.data(), label.text.data() + label.text.size(), value);
            const double angle = dial.AngleOf(value);
            const double middleX = label.left + label.width / 2 - dial.pivot.X;
            const double middleY = label.baseline - lineHeight / 2 - dial.pivot.Y;
            // The direction to the tick is (cos, -sin), because y grows downwards on the canvas. A
            // positive dot product with the label's middle, taken from the pivot, puts the label
            // on its tick's half of the dial.
            EXPECT_GT(middleX * std::cos(angle) - middleY * std::sin(angle), 0) << name << " " << label.text;
            // The label's box runs from one line height above the base line down to it, and the
            // pivot may not lie in or on it.
            const bool acrossThePivot =
                label.left <= dial.pivot.X && dial.pivot.X <= label.left + label.width &&
                label.baseline - lineHeight <= dial.pivot.Y && dial.pivot.Y <= label.baseline;
            EXPECT_FALSE(acrossThePivot) << name << " " << label.text;
        }
    }
    // Where there is room, the labels stay.
    TMeter gauge;
    // The loop above would also pass with no labels at all, so this demands that a small dial of
    // the starting layout keeps two.
    gauge.SetBounds(0, 0, 100, 80);
    EXPECT_EQ(LabelsOf(gauge).size(), 2U);
}

TEST(MeterNeedles, RestAtTheEndOfTheRangeThatTheirValuesLieBeyond) {
    // The second needle keeps its value when the range moves away from it.
    const struct {
        void (TMeter::*narrow)(double);
        double value, end;
    } cases[] = {{&TMeter::SetMaxValue, 9, 5}, {&TMeter::SetMinValue, 1, 2}};
    for (const TMeterLayout layout : {mlCirc90, mlCirc270, mlCirc360}) {
        for (const auto& [narrow, value, end] : cases) {
            // One gauge gets a second value that the narrowed range then leaves outside, the other
            // gets the end itself; the outlines must cover the same bounds. With the maximum cut
            // to 5, a needle holding 9 is drawn as one at 5.
            TMeter beyond;
            TMeter atEnd;
            for (TMeter* gauge : {&beyond, &atEnd}) {
                gauge->SetMeterLayout(layout);
                gauge->SetMeterMaxValue(10);
                gauge->NeedleLayoutSec().SetVisible(true);
                gauge->NeedleLayoutSec().SetColorOutline(clTeal);
            }
            beyond.SetValue2(value);
            (beyond.*narrow)(end);
            (atEnd.*narrow)(end);
            atEnd.SetValue2(end);
            // If the value had been limited to the range, both gauges would be alike and the
            // comparison would prove nothing.
            ASSERT_EQ(beyond.ValueSec(), value);
            EXPECT_EQ(test::BoundsOf(test::PictureOf(beyond), clTeal),
                      test::BoundsOf(test::PictureOf(atEnd), clTeal))
                << layout << " " << value;
        }
    }
}

TEST_F(Meter, NeedlesPointAtTheirValues) {
    gauge_.SetMeterLayout(mlCirc180);
    gauge_.NeedleLayout().SetColorOutline(clFuchsia);
    gauge_.NeedleLayoutSec().SetColorOutline(clTeal);
    gauge_.SetValue(0.5);
    gauge_.SetValueSec(1);
    // In a half circle 0.5 points straight up. The outline starts at 65, which is 126 above the
    // pivot at 191, and ends at 167 because the cap covers the 24 pixels next to the pivot.
    EXPECT_EQ(test::BoundsOf(test::PictureOf(gauge_), clFuchsia), (TRect{143, 65, 154, 167}));
    EXPECT_EQ(Count(clTeal), 0);

    gauge_.NeedleLayoutSec().SetVisible(true);
    // Hiding the needle does not hide its shadow, which the last check still finds.
    gauge_.NeedleLayout().SetVisible(false);
    gauge_.NeedleLayout().SetShadowColor(clOlive);
    gauge_.NeedleLayout().SetShadowDx(30);
    const TBitmap picture = test::PictureOf(gauge_);
    // The value 1 points to the right, so the outline starts at 148 + 24 = 172 and has its tip 126
    // from the pivot.
    EXPECT_EQ(test::BoundsOf(picture, clTeal), (TRect{172, 186, 275, 197}));
    // A positive ShadowDx moves the shadow left: 143 - 30 = 113 and 154 - 30 = 124. There it
    // clears the cap and reaches down to the pivot's row.
    EXPECT_EQ(test::BoundsOf(picture, clOlive), (TRect{113, 65, 124, 192}));
}

TEST_F(Meter, BandsShareTheScaleByTheThresholds) {
    gauge_.SetMeterLayout(mlCirc360);
    gauge_.SetScaleBkVisible(true);
    // 150 is limited to 100, at which the band fills the whole disc. With a radius of 87.5 that is
    // about 24000 pixels, fewer where other parts lie on top.
    gauge_.SetScaleBkWidth(150);
    gauge_.SetColorSclBkHigh(clFuchsia);
    const int disc = Count(gauge_.ColorSclBkNorm());
    EXPECT_GT(disc, 20000);
    // The thresholds still sit at the ends of the range, so the outer bands are empty and must not
    // be drawn.
    EXPECT_EQ(Count(clLime) + Count(clFuchsia), 0);

    gauge_.SetThresholdLow(0.25);
    // An arc whose two ends fall on the same pixel is easily drawn as a full circle; the limit of
    // a fiftieth of the disc below catches that.
    gauge_.SetThresholdHigh(0.9999);  // thinner than a pixel
    EXPECT_NEAR(Count(clLime), disc / 4, disc / 50);
    EXPECT_LT(Count(clFuchsia), disc / 50);
    // The scale runs clockwise from the bottom, so its first quarter is the lower left, where this
    // pixel lies 30 left of and 30 below the pivot.
    EXPECT_EQ(gauge_.Canvas().Pixels(118, 134), clLime);
}

TEST_F(Meter, SurvivesAnySizeAndLength) {
    gauge_.SetScaleBkVisible(true);
    // Sums and differences with these extremes overflow an int easily. Zero comes last, so the
    // tiny sizes below are painted with lengths of 0.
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
    // Navy is the starting colour of the scale, so none of it may appear on a gauge of 16 by 16.
    EXPECT_EQ(Count(clNavy), 0);
}

TEST_F(Meter, AFormLimitsOnlyTheValueAndMayHoldAnEmptyRange) {
    // Between these two calls the setters take the numbers as given, so the order of properties in
    // a form does not matter: 9 is accepted before the range is known, and equal ends do not push
    // each other. EndLoading then limits the value to 5 and leaves the threshold of 50 outside the
    // range.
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
    // The scale is still drawn although its range is empty.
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
    // Both needles start with the same shape and colours and differ in visibility.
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
    // Takes four properties past their upper and then their lower limits, except the decimals,
    // which go the other way round. The limits are 2 to 21 ticks, 0 to 4 decimals, 0 to 180
    // degrees and 0 to 100 for the band.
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
    // The four colours are read along row 100, in the two outermost columns on the left and on the
    // right. The one-line styles leave columns 1 and 295 to the cover colour, while fsEmbossed and
    // fsEngraved use both columns. Rows without a scheme take csBWG; with csSystem the dark side
    // comes from the system's button shadow.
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
    // The high threshold stays at its starting 1 when the maximum grows to 250, and the low one is
    // 0.2. So 137.5 lights the high lamp, 0 the low one and 0.5 neither, until a visible second
    // needle at 3 lights the high lamp.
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
        // Comparing the whole pictures also catches differences outside the lamps.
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
