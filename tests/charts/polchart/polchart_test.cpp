/*
 * Exercises the polar chart through its public interface: defaults, the mapping between polar
 * coordinates and pixels, the limits that setters apply, and how items, files, crosshairs and
 * labels cope with ordinary and extreme input. PixelOf and PointAt turn the chart's output
 * parameters into values that can be compared whole. Expected pixels mostly follow from the
 * default chart of 240 by 160, with its centre at (120, 80) and 80 pixels from there to the rim.
 * The tests share no state, so their order is free, but within a test the order of setter calls
 * often decides the result.
 */
#include <orv/charts/polchart.h>

#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <random>

#include "support/gui/forms.h"
#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv {
namespace {

using namespace polchart;
using namespace test;

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The angle is read in the chart's current unit. Pixels are whole numbers, so the way back through
// PointAt can only be approximate.
TPoint PixelOf(const TPolChart& chart, double rad, double phi) {
    TPoint pixel;
    chart.R2M(rad, phi, pixel.X, pixel.Y);
    return pixel;
}

PolarPoint PointAt(const TPolChart& chart, TPoint pixel) {
    PolarPoint point;
    chart.M2R(pixel.X, pixel.Y, point.rad, point.phi);
    return point;
}

// Other tests here compute pixels from these defaults without setting them first, so a changed
// default shows up there too.
TEST(NewPolarChart, StartsWithADottedGridInDegreesForRadiiFromZeroToOne) {
    TPolChart chart;
    EXPECT_EQ(std::tuple(chart.Width(), chart.Height(), chart.CenterX(), chart.CenterY(), chart.MagFactor()),
              std::tuple(240, 160, 120, 80, 1.0));
    EXPECT_EQ(std::tuple(chart.RangeLow(), chart.RangeHigh(), chart.UseDegrees(), chart.AngleOffset(),
                         chart.RotationDir(), chart.AngleBtwRays()),
              std::tuple(0.0, 1.0, true, 0.0, rdClockwise, 30));
    EXPECT_EQ(std::tuple(chart.GridStyleAngular(), chart.GridStyleRadial(), chart.LabelModeAngular(),
                         chart.LabelModeRadial(), chart.DecPlacePhi(), chart.DecPlaceRad()),
              std::tuple(gsAngDots, gsRadBothDots, almDegrees, rlmVertCenter, 0, 2));
    EXPECT_EQ(
        std::tuple(chart.DataColor(), chart.FillColor(), chart.ScaleColor(), chart.ChartColor(),
                   chart.WindColor(), chart.GridColor(), chart.ShadowColor(), chart.ShadowBakColor(),
                   chart.TextBkColor()),
        std::tuple(clBlack, clSilver, clBlack, clWhite, clBtnFace, clBlack, clGrayText, clBtnFace, clWhite));
    // Braces accept only types whose values fit an int, and an int is printed as a number where a
    // byte might appear as a character.
    EXPECT_EQ(std::tuple(chart.PenStyle(), int{chart.LineWidth()}, int{chart.ClassDefault()}, chart.DataTag(),
                         chart.ShadowWidth(), chart.ShadowStyle(), chart.AutoRedraw(), chart.MouseAction()),
              std::tuple(psSolid, 1, 0, 0, 0, ssFlying, true, maNone));
    EXPECT_EQ(std::tuple(chart.TextBkStyle(), chart.TextAlignment(), chart.TextFontStyle(),
                         chart.GetMousePosRad(), chart.GetMousePosPhi()),
              std::tuple(tbClear, taCenter, TFontStyles{}, 0.0, 0.0));
    // An empty chart still counts one item of type tkNone, which tkEverything leaves out.
    EXPECT_EQ(std::tuple(chart.GetItemCount(tkNone), chart.GetItemCount(tkEverything), chart.GetLastItemLL()),
              std::tuple(1, 0, nullptr));
    for (const TpcCrossHair* crossHair :
         {&chart.CrossHair1(), &chart.CrossHair2(), &chart.CrossHair3(), &chart.CrossHair4()}) {
        EXPECT_EQ(std::tuple(crossHair->PosRad(), crossHair->PosPhi(), crossHair->Color(), crossHair->Mode(),
                             crossHair->LineType(), crossHair->LineWid()),
                  std::tuple(0.0, 0.0, clBlack, chOff, psSolid, 1));
    }
    for (int index = 1; index <= 20; ++index) {
        const TpcTextLabel& label = chart.GetFTextLabel(index);
        EXPECT_EQ(std::tuple(label.PosRad(), label.PosPhi(), label.AttachToData(), label.ColorBkg(),
                             label.ColorBorder(), label.ColorShadow(), label.ShadowDx(), label.ShadowDy()),
                  std::tuple(0.0, 0.0, true, TColor{0xFFFFFF}, TColor{0}, TColor{0x808080}, 3, 3));
        EXPECT_EQ(std::tuple(label.Transparent(), label.Alignment(), label.Mode(), label.Caption(),
                             label.Font().Name(), label.Font().Size()),
                  std::tuple(false, taCenter, tlOff, "", chart.Font().Name(), chart.Font().Size()));
    }
}

TEST(PolarMapping, AnglesRunClockwiseFromTheRightUnlessToldOtherwise) {
    TPolChart chart;
    EXPECT_EQ(PixelOf(chart, 1, 0), (TPoint{200, 80}));
    EXPECT_EQ(PixelOf(chart, 1, 90), (TPoint{120, 160}));
    // A radius of -5 lies below the low end of 0 and is held at the centre instead of coming out
    // on the opposite side.
    EXPECT_EQ(PixelOf(chart, -5, 45), (TPoint{120, 80}));
    // Converting an infinite double to int is undefined in C++, so x has to saturate. For y,
    // infinity times the sine of 0 would be NaN, yet the point must stay on its horizontal ray.
    EXPECT_EQ(PixelOf(chart, kInfinity, 0), (TPoint{INT_MAX, 80}));
    EXPECT_EQ(PointAt(chart, {120, 80}).phi, 270);
    chart.SetAngleOffset(-90);
    EXPECT_EQ(PixelOf(chart, 1, 0), (TPoint{120, 0}));
    // The offset of -90 is now counted against the clock as well: angle 0 points down, 90 to the
    // right and 180 up.
    chart.SetRotationDir(rdCounterCW);
    EXPECT_EQ(PixelOf(chart, 1, 180), (TPoint{120, 0}));
    // A low end above the high end turns the scale inside out, with 1 at the centre and 0 on the
    // rim. Radius 2 is then beyond the low end and is held at the centre.
    chart.SetRangeLow(1);
    chart.SetRangeHigh(0);
    EXPECT_EQ(PixelOf(chart, 0, 90), (TPoint{200, 80}));
    EXPECT_EQ(PixelOf(chart, 2, 90), (TPoint{120, 80}));
}

// The four bits of variant switch offset, unit, direction and range independently, which gives
// their 16 combinations.
TEST(PolarMapping, M2RUndoesR2M) {
    for (int variant = 0; variant < 16; ++variant) {
        SCOPED_TRACE(variant);
        TPolChart chart;
        chart.SetAutoRedraw(false);
        chart.SetAngleOffset(variant & 1 ? -170 : 0);  // Stays as it is in radians: many turns.
        chart.SetUseDegrees((variant & 2) != 0);
        chart.SetRotationDir(variant & 4 ? rdCounterCW : rdClockwise);
        chart.SetRangeLow(variant & 8 ? 30 : -10);
        chart.SetRangeHigh(10);
        // With 80 * 100 pixels from centre to rim, one pixel is 20 / 8000 = 0.0025 in radius.
        // Rounding x and y by half a pixel each costs at most about 0.0018, within the 0.002
        // allowed below.
        chart.SetMagFactor(100);
        const double turn = chart.UseDegrees() ? 360 : 2 * kPi;
        // Both radii lie three quarters of the way out: 15 on the scale from 30 to 10, and 5 on
        // the one from -10 to 10.
        const double rad = variant & 8 ? 15 : 5;
        // Shares 0 and 1 are the same ray, where a rounded pixel could come back as either, so the
        // list stops short of both.
        for (const double share : {0.01, 0.25, 0.4, 0.5, 0.75, 0.99}) {
            const PolarPoint point = PointAt(chart, PixelOf(chart, rad, share * turn));
            EXPECT_NEAR(point.rad, rad, 0.002);
            EXPECT_NEAR(point.phi / turn, share, 1e-4);
        }
    }
}

TEST(PolarMapping, CentringMakesRoomForAScaleAtTheSide) {
    TPolChart chart;
    chart.SetBounds(0, 0, 310, 210);
    chart.SetShadowWidth(10);
    // The shadow takes 10 pixels off each dimension, which leaves 300 by 200 with its middle at
    // (150, 100). A scale at one side pushes the centre towards the other by this shift.
    const int shift = (60 - chart.Canvas().TextWidth("1.00")) / 2;
    for (const auto& [mode, x] : {std::pair(rlmVertCenter, 150), std::pair(rlmVertLeft, 150 + shift),
                                  std::pair(rlmVertRight, 150 - shift)}) {
        chart.SetLabelModeRadial(mode);
        // Centring starts from the bounds and not from the previous centre, so the shifts of
        // successive modes do not add up.
        chart.CentezEzave();
        EXPECT_EQ(PixelOf(chart, 1, 90), (TPoint{x, 200}));
    }
}

TEST(PolarChart, SettersKeepTheirValuesUsable) {
    TPolChart chart;
    // Results stay between 10 and 360, and a value between those limits that is not accepted drops
    // to a smaller one, as 100 does to 90.
    for (const auto& [asked, taken] : {std::pair(25, 20), {100, 90}, {INT_MIN, 10}, {1000, 360}}) {
        chart.SetAngleBtwRays(asked);
        EXPECT_EQ(chart.AngleBtwRays(), taken);
    }
    // NaN fails every ordered comparison, so a plain range check would let it through; here it
    // ends at the upper limit.
    for (const auto& [asked, taken] : {std::pair(0.0, 0.01), {5000, 1000}, {kNaN, 1000}}) {
        chart.SetMagFactor(asked);
        EXPECT_EQ(chart.MagFactor(), taken);
    }
    // The centre may leave the chart by one full size on either side: -240 is minus the width, 320
    // is twice the height.
    chart.SetCenterX(-1000);
    chart.SetCenterY(1000);
    EXPECT_EQ((TPoint{chart.CenterX(), chart.CenterY()}), (TPoint{-240, 320}));

    // The high end is already 1 by default. Equal ends would leave no range to divide by, so the
    // high end moves on to 2.
    chart.SetRangeLow(1);
    EXPECT_EQ(chart.RangeHigh(), 2);
    chart.SetRangeHigh(1);
    chart.SetRangeLow(kInfinity);
    EXPECT_EQ(chart.RangeLow(), 0);
    // Neighbouring doubles near 1e20 are 16384 apart, so adding 1 would not separate the two ends.
    chart.SetRangeHigh(1e20);
    chart.SetRangeLow(1e20);
    EXPECT_GT(chart.RangeHigh(), chart.RangeLow());

    // The limit of the offset is half a turn in the current unit, so in radians 90 is cut to pi.
    chart.SetUseDegrees(false);
    chart.SetAngleOffset(90);
    EXPECT_EQ(chart.AngleOffset(), kPi);
    chart.SetClassDefault(255);
    EXPECT_EQ(chart.ClassDefault(), 0);
}

TEST(PolarChart, PropertiesSurviveAForm) {
    ExpectPropertiesSurviveAForm<TPolChart>();
}

// Each value was valid when set and became out of range through a later call: 90 exceeds pi once
// radians are on, and a centre of 900 exceeds twice the final width of 100. Loading must restore
// them without applying the limits again.
TEST(PolarChart, AFormKeepsValuesThatTheSettersWouldNowLimit) {
    TPolChart chart;
    chart.SetAngleOffset(90);
    chart.SetUseDegrees(false);
    chart.SetRangeLow(1);
    chart.SetRangeHigh(0);
    chart.SetWidth(1000);
    chart.SetCenterX(900);
    chart.SetWidth(100);

    const Reloaded loaded(chart);
    EXPECT_EQ(loaded->AngleOffset(), 90);
    EXPECT_EQ(loaded->RangeLow(), 1);
    EXPECT_EQ(loaded->RangeHigh(), 0);
    EXPECT_EQ(PixelOf(loaded[0], 0.5, 1), PixelOf(chart, 0.5, 1));
}

TEST(PolarChart, CommandsRecordTheCurrentSettingsAndFilesCarryThePolarCodes) {
    TPolChart chart;
    chart.SetDataColor(clRed);
    chart.SetLineWidth(3);
    chart.SetDataTag(42);
    chart.SetClassDefault(7);
    chart.MarkAt(1, 2, 3);
    chart.Line(1, 2, 3, 4);
    chart.DrawTo(1, 2);
    chart.Rectangle(1, 2, 3, 4);
    chart.RectFrame(1, 2, 3, 4, rbRaised, clGray, clWhite);
    chart.Text(1, 2, 10, "text");
    chart.MoveTo(1, 2);
    chart.PoleCircle(1);
    chart.MoveToRelPix(1, 2);
    chart.DrawToRelPix(1, 2);

    const TempFolder folder;
    ASSERT_TRUE(chart.SaveLinkedList(folder.Path("items")));
    const std::string bytes = folder.Read("items");
    std::vector<int> codes;
    // Items are stored as records of 76 bytes with the type code at offset 40, so the loop picks
    // one code per command, in the order of the calls.
    for (std::size_t at = 40; at < bytes.size(); at += 76) codes.push_back(bytes[at]);
    EXPECT_THAT(codes, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 11, 12));

    // With true the file is added to the items already there, hence two circles. The loop below
    // therefore checks recorded and reloaded items alike.
    ASSERT_TRUE(chart.LoadLinkedList(folder.Path("items"), true));
    EXPECT_EQ(chart.GetItemCount(tkPoleCircle), 2);
    for (const TpcDrawCan& item : ItemsFrom(chart.GetFirstItemLL())) {
        EXPECT_EQ(std::tuple(item.X, item.Color, item.DataTag, int{item.ClassNum}),
                  std::tuple(1.0, clRed, 42, 7));
        // A RectFrame keeps a line width of 1 whatever the current setting.
        EXPECT_EQ(item.LineWidth, item.ElemType == tkRectFrame ? 1 : 3);
    }
}

TEST(PolarChart, FileMethodsReportFailure) {
    const TempFolder folder;
    TPolChart chart;
    chart.PoleCircle(1);
    for (const std::string& name : {folder.Path("missing/items"), std::string(kFullDisk)}) {
        EXPECT_FALSE(chart.SaveLinkedList(name));
        EXPECT_FALSE(chart.SaveLinkedListASC(name));
    }
    EXPECT_TRUE(chart.SaveLinkedListASC(folder.Path("dump")));
    // A failed load that was to append leaves the list alone, but one that was to replace it has
    // already emptied it.
    EXPECT_FALSE(chart.LoadLinkedList(folder.Path("missing"), true));
    EXPECT_EQ(chart.GetTypeOfLastItem(), tkPoleCircle);
    EXPECT_FALSE(chart.LoadLinkedList(folder.Path("missing"), false));
    EXPECT_EQ(chart.GetTypeOfLastItem(), tkNone);
}

TEST(PolarChart, TextLabelsAreHandedOutInOrderAndCopyTheirModel) {
    TPolChart chart;
    chart.SetChartColor(clYellow);
    // The last argument is the number of the label to copy from. 25 is outside 1 to 20, so this
    // label gets the plain mode and takes its background from the chart colour.
    EXPECT_EQ(chart.AddTextLabel(1, 2, clRed, "first", 25), 1);
    TpcTextLabel& first = chart.GetFTextLabel(1);
    EXPECT_EQ(std::tuple(first.Mode(), first.ColorBkg(), first.Font().Color()),
              std::tuple(tlsimple, clYellow, clRed));
    first.SetMode(tlBox);
    first.SetShadowDx(9);
    for (int number = 2; number <= 20; ++number)
        EXPECT_EQ(chart.AddTextLabel(0, 0, clBlue, "more", 1), number);
    // Label 1 as model passes on its mode but not its shadow offset, which stays at the default 3
    // instead of 9.
    EXPECT_EQ(chart.GetFTextLabel(20).Mode(), tlBox);
    EXPECT_EQ(chart.GetFTextLabel(20).ShadowDx(), 3);

    // Numbers outside 1 to 20 must not reach a real label. If one were switched off here, the next
    // AddTextLabel would find it free and not return 0.
    for (const int outside : {0, 21, INT_MIN}) {
        chart.SetFTextLabel(outside, first);
        chart.GetFTextLabel(outside).SetMode(tlOff);
    }
    EXPECT_EQ(chart.AddTextLabel(0, 0, clBlue, "too many", 0), 0);
    // A label counts as free when its mode is tlOff, so number 7 is handed out again.
    chart.GetFTextLabel(7).SetMode(tlOff);
    EXPECT_EQ(chart.AddTextLabel(0, 0, clBlue, "again", 0), 7);
}

// The source chart is destroyed before the copies are used, so they may keep neither its data nor
// a link back to it.
TEST(PolarChart, AssignedSubObjectsAreCopiedAndStillReportToTheirOwnChart) {
    TPolChart chart;
    {
        TPolChart other;
        other.CrossHair1().SetPosition(0.5, 30);
        other.AddTextLabel(1, 2, clRed, "copied", 0);
        chart.SetCrossHair2(other.CrossHair1());
        chart.SetFTextLabel(3, other.GetFTextLabel(1));
        chart.CrossHair2() = other.CrossHair1();
    }
    EXPECT_EQ(chart.GetCHPosPhi(2), 30);
    EXPECT_EQ(chart.GetCHPosPhi(5), 0);
    EXPECT_EQ(chart.GetFTextLabel(3).Caption(), "copied");

    // The handler is attached after the assignments, so only the changes below are counted. Two
    // paints show that both copies notify this chart.
    int paints = 0;
    chart.OnDataRendered = [&](auto&&...) { ++paints; };
    chart.CrossHair2().SetMode(chPolar);
    chart.GetFTextLabel(3).SetCaption("changed");
    chart.SetCHPosRad(2, 0.1);  // Draws no item.
    EXPECT_EQ(paints, 2);
}

TEST(PolarChart, SurvivesAnySizeRangeAndItem) {
    TPolChart chart;
    chart.SetAutoRedraw(false);
    chart.SetShadowWidth(32);
    chart.CrossHair1().SetMode(chPolar);
    chart.CrossHair2().SetMode(chOrtho);
    const double values[] = {kNaN, kInfinity, -kInfinity, 1e308, -1e308, 5e-324, 0};
    for (const double a : values) {
        chart.PoleCircle(a);
        for (const double b : values) {
            chart.DrawTo(a, b);
            chart.MarkAt(a, b, 17);
            chart.RectFrame(a, b, b, a, rbEmbossed, clRed, clBlue);
            chart.Text(a, b, 8, "text");
            chart.DrawToRelPix(INT_MAX, INT_MIN);
        }
    }
    // With a shadow of 32, sizes 0 and 1 leave less than nothing to draw on and 33 leaves a single
    // pixel. The 28 rounds also ask for more than the 20 labels there are.
    for (const int size : {0, 1, 33, 200}) {
        chart.SetBounds(0, 0, size, size);
        for (const double value : values) {
            chart.SetRangeLow(-value);
            chart.SetRangeHigh(value);
            chart.SetMagFactor(value);
            chart.CrossHair1().SetPosition(value, 1);
            chart.CrossHair2().SetPosition(1, value);
            chart.AddTextLabel(value, value, clRed, "label", 0);
            chart.CentezEzave();
            // The sum is NaN if either coordinate is, so one check covers both.
            EXPECT_FALSE(std::isnan(PointAt(chart, {3, 4}).rad + PointAt(chart, {3, 4}).phi));
        }
    }
}

TEST(PolarChart, PaintsWhateverAFileHolds) {
    const TempFolder folder;
    // The fixed seed produces the same noise on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string bytes(76 * 100, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    // Random codes would seldom name a real item type. Cycling through ten codes gives each of
    // them ten of the 100 records, while the other fields stay random.
    for (std::size_t at = 0; at < bytes.size(); at += 76)
        bytes[at + 40] = "\1\2\3\4\5\6\7\10\13\14"[at / 76 % 10];
    TPolChart chart;
    EXPECT_TRUE(chart.LoadLinkedList(folder.Write("noise", bytes), false));
    EXPECT_TRUE(chart.SaveLinkedListASC(folder.Path("dump")));
}

}  // namespace
}  // namespace orv
