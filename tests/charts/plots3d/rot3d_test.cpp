/*
 * Tests a rotatable 3D plot from outside, through its list of items, its settings and the pixels
 * it paints. The tests add marks and lines, call MakeVisible to bring them into the picture, then
 * read a bitmap of the control or single pixels of its canvas. FlatPlot maps units to pixels one
 * to one, so expected places can be read from the coordinates; tests of a real view compute theirs
 * with Projection. There a whole-number rotation matrix is divided by 2000 over the magnification.
 */
#include <orv/charts/rot3d.h>
#include <orv/gui/printer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "support/gui/forms.h"
#include "support/gui/input.h"
#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv::rot3d {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint8_t kSquare = 9;  // seven pixels across

/// A plot that shows nothing but its items, with the point (x, y, z) at the pixel (x, y).
class FlatPlot : public TRot3D {
public:
    // The factors cancel out: a scale of 4 times a matrix entry of 500 over a divisor of 2000
    // moves one pixel for each unit. Automatic origin and scale must be off, or MakeVisible would
    // fit the items to the box and shift the expected pixels.
    FlatPlot() {
        SetAutoOrigin(false);
        SetAutoScale(false);
        SetScaleFactors(4, 4, 4);
        SetMagnification(1);
        SetViewAngles(0, 0, 0);
        SetCentX(0);
        SetCentY(0);
        SetBoundBoxStyle(bbNone);
        SetShowAxes(false);
        SetFrameStyle(fsNone);
    }

    TRect Ink() {
        Paint();
        return test::InkBounds(test::PictureOf(*this));
    }
};

// Walks the list to its closing record, which has the kind tkNone and is there even in an empty
// plot, so the loop needs no check for null.
std::vector<ItemType> KindsOf(TRot3D& plot) {
    std::vector<ItemType> kinds;
    for (const TDrawCan* item = plot.GetFirstItemLL(); item->Kind != tkNone; item = item->Next) {
        kinds.push_back(item->Kind);
    }
    return kinds;
}

TEST(Rot3D, StartsEmptyInTheDefaultView) {
    TRot3D plot;
    EXPECT_THAT((std::array{plot.Width(), plot.Height(), plot.CentX(), plot.CentY(), plot.BoundBoxSize(),
                            plot.AxSize(), int{plot.TextMarkSize()}, plot.DataTag()}),
                ElementsAre(450, 300, 225, 150, 800, 900, 8, 0));
    EXPECT_THAT((std::array{plot.Magnification(), plot.ViewAngleX(), plot.ViewAngleY(), plot.ViewAngleZ(),
                            plot.OriginX(), plot.OriginY(), plot.OriginZ(), plot.ScaleFactX(),
                            plot.ScaleFactY(), plot.ScaleFactZ()}),
                ElementsAre(DoubleEq(2.0 / 3), 60, 45, 90, 0, 0, 0, 1, 1, 1));
    EXPECT_THAT((std::array{plot.ColozEzave(), plot.ColorCubeFaceHigh(), plot.DataColor()}),
                ElementsAre(clWhite, 0xEEEEEE, clBlack));
    EXPECT_THAT((std::array{plot.IsoMetric(), plot.AutoOrigin(), plot.AutoScale(), plot.ShowAxes()}),
                ElementsAre(false, true, true, true));
    EXPECT_THAT((std::array{plot.AxNameX(), plot.AxNameY(), plot.AxNameZ()}), ElementsAre("X", "Y", "Z"));
    EXPECT_TRUE(plot.TextFontStyle().Empty());
    EXPECT_EQ(plot.AxDir(), adLeftHanded);
    EXPECT_EQ(plot.MouseAction(), maRotate);
    EXPECT_THAT(
        (std::array{plot.GetTypeOfFirstItem(), plot.GetTypeOfLastItem(), plot.GetFirstItemLL()->Kind}),
        testing::Each(tkNone));
}

TEST(Rot3D, LimitsItsSettingsAndKeepsThemInAForm) {
    TRot3D plot;
    for (const auto& [given, kept] : {std::pair{801, 800}, {5000, 2000}, {-10, 0}}) {
        plot.SetBoundBoxSize(given);
        EXPECT_EQ(plot.BoundBoxSize(), kept);
    }
    // The magnification is kept as a whole divisor of 2000: 3 asks for 666.67, which becomes 667
    // and reads back as 2.9985. NaN leaves the last value in place, so its case has to follow the
    // one with 3.
    for (const auto& [given, kept] :
         {std::pair{0.05, 0.1}, {7, 5}, {3, 2000.0 / 667}, {kNaN, 2000.0 / 667}}) {
        plot.SetMagnification(given);
        EXPECT_EQ(plot.Magnification(), kept);
    }
    plot.SetCentX(-1);
    plot.SetCentY(999);
    plot.SetAxSize(2001);
    EXPECT_THAT((std::array{plot.CentX(), plot.CentY(), plot.AxSize()}), ElementsAre(0, 300, 2000));
    test::ExpectPropertiesSurviveAForm<TRot3D>();
}

TEST(Rot3DList, GrowsAndShrinksAtItsEnds) {
    TRot3D plot;
    plot.RemoveFirstItem();
    plot.RemoveLastItem();
    EXPECT_EQ(plot.GetTypeOfLastItem(), tkNone);

    // An item takes the tag that is set when it is added, so the first one keeps 7 after the tag
    // becomes 8.
    plot.SetDataTag(7);
    plot.Moveto(0, 0, 0);
    plot.SetDataTag(8);
    plot.Drawto(1, 0, 0);
    plot.MarkAt(1, 1, 1, 5);
    // The pointer is held while a thousand items come and go, so growth must not move existing
    // records. The 1001 removals take those lines and the mark before them, which leaves the
    // Moveto and the Lineto.
    const TDrawCan* first = plot.GetFirstItemLL();
    for (int i = 0; i < 1000; ++i) plot.Line(0, 0, 0, 1, 1, 1);
    for (int i = 0; i < 1001; ++i) plot.RemoveLastItem();
    EXPECT_EQ(first->DataTag, 7);
    EXPECT_EQ(plot.GetTypeOfLastItem(), tkLineto);
    plot.RemoveFirstItem();
    plot.MarkAt(2, 2, 2, 5);
    EXPECT_EQ(plot.GetTypeOfFirstItem(), tkLineto);
    EXPECT_THAT(KindsOf(plot), ElementsAre(tkLineto, tkMarkAt));
}

TEST(Rot3DList, ReplacesOnlyAnItemByAnItem) {
    TRot3D plot;
    plot.MarkAt(1, 1, 1, 5);
    plot.Moveto(0, 0, 0);
    TDrawCan* mark = plot.GetFirstItemLL();
    // Four calls that must be ignored: two with kinds that no item can have, one aimed at the
    // closing record and one at null. Were the closing record turned into a line, KindsOf would
    // run past the end of the list.
    plot.SetItemParams(mark, {.Kind = tkEverything});
    plot.SetItemParams(mark, {.Kind = tkNone});
    plot.SetItemParams(mark->Next->Next, {.Kind = tkLine});
    plot.SetItemParams(nullptr, {.Kind = tkLine});
    EXPECT_THAT(KindsOf(plot), ElementsAre(tkMarkAt, tkMoveto));
    plot.SetItemParams(mark, {.Kind = tkLine, .X2 = 4});
    EXPECT_THAT(KindsOf(plot), ElementsAre(tkLine, tkMoveto));
    EXPECT_EQ(plot.GetItemParams(mark).X2, 4);
}

TEST(Rot3DList, FindsTheNearestItemOfAKind) {
    FlatPlot plot;
    plot.Line(0, 0, 0, 100, 0, 0);
    plot.MarkAt(90, 30, 40, 1);
    plot.MarkAt(90, 30, -40, 1);
    plot.MakeVisible();
    TDrawCan* line = plot.GetFirstItemLL();
    // In space the line counts by its first end, 90 away, though the point lies on it; on the
    // screen the nearer end counts too, 10 away. The two marks tie, at 50 and at 30, and the
    // earlier one wins. Where no item has the kind, the result is null and the distance is the
    // root of 1.7e308.
    const struct {
        bool onScreen;
        ItemType kind;
        TDrawCan* item;
        double distance;
    } cases[] = {{false, tkLine, line, 90},
                 {false, tkEverything, line->Next, 50},
                 {false, tkNone, nullptr, std::sqrt(1.7e308)},
                 {true, tkEverything, line, 10},
                 {true, tkMarkAt, line->Next, 30},
                 {true, tkMoveto, nullptr, std::sqrt(1.7e308)}};
    for (const auto& [onScreen, kind, item, distance] : cases) {
        double found = 0;
        EXPECT_EQ(onScreen ? plot.FindNearestItemScreen(90, 0, kind, found)
                           : plot.FindNearestItemReal(90, 0, 0, kind, found),
                  item);
        EXPECT_EQ(found, distance);
    }
}

TEST(Rot3DList, ARemovedItemIsNeitherFoundNorDrawn) {
    FlatPlot plot;
    plot.Line(10, 10, 0, 20, 20, 0);
    plot.MarkAt(100, 100, 0, kSquare);
    plot.Line(200, 200, 0, 210, 210, 0);
    plot.MakeVisible();
    plot.RemoveFirstItem();
    plot.RemoveLastItem();
    plot.Line(1, 1, 1, 2, 2, 2);  // In the record of the line that was removed.
    double distance = 0;
    // The new line has not been through MakeVisible, so the screen search does not see it, and the
    // record it reuses must not bring the removed line back.
    EXPECT_EQ(plot.FindNearestItemScreen(0, 0, tkLine, distance), nullptr);
    EXPECT_EQ(plot.Ink(), (TRect{97, 97, 104, 104}));
    plot.Clear();
    EXPECT_EQ(plot.FindNearestItemScreen(0, 0, tkEverything, distance), nullptr);
    EXPECT_TRUE(plot.Ink().IsEmpty());
}

TEST(Rot3D, FitsOriginAndScaleToTheFinitePoints) {
    TRot3D plot;
    const auto scale = [&] { return std::array{plot.ScaleFactX(), plot.ScaleFactY(), plot.ScaleFactZ()}; };
    plot.MarkAt(0, 0, 0, 1);
    plot.MakeVisible();
    EXPECT_THAT(scale(), ElementsAre(1, 1, 1));
    plot.Line(0, 0, 0, 10, 20, 30);
    plot.MarkAt(10, 20, 30, 1);
    // One NaN coordinate rules out the whole point; otherwise the 500 would stretch the y range.
    // The ranges are then 10, 20 and 30, with middles 5, 10 and 15 and scales of 800 / 10, 800 /
    // 20 and 800 / 30.
    plot.MarkAt(kNaN, 500, 0, 1);
    plot.MakeVisible();
    EXPECT_THAT((std::array{plot.OriginX(), plot.OriginY(), plot.OriginZ()}), ElementsAre(5, 10, 15));
    EXPECT_THAT(scale(), ElementsAre(80, 40, DoubleEq(80.0 / 3))) << "spanning the box of 800";
    // An isometric plot takes the smallest of the three automatic scales, so that the longest
    // range still fits. With factors set by hand, the one for x serves for all three.
    plot.SetIsoMetric(true);
    EXPECT_THAT(scale(), testing::Each(DoubleEq(80.0 / 3)));
    plot.SetScaleFactors(3, 2, 1);
    plot.SetAutoScale(false);
    EXPECT_THAT(scale(), ElementsAre(3, 3, 3));
    // Five points count, both ends of the line among them: x is (0 + 0 + 10 + 10 + 30) / 5 = 10,
    // where the middle of the range would be 15.
    plot.MarkAt(30, 20, 30, 1);
    plot.MakeVisible();
    EXPECT_THAT((std::array{plot.OriginX(), plot.OriginY(), plot.OriginZ()}), ElementsAre(10, 12, 18))
        << "without a box to fill, the origin is the mean of the points";

    // A plane of points is not shrunk to fit its flat direction.
    plot.Clear();
    plot.SetAutoScale(true);
    plot.Line(0, 0, 0, 10, 20, 0);
    plot.MakeVisible();
    EXPECT_THAT(scale(), ElementsAre(40, 40, 40));
}

TEST(Rot3D, AutoScaleFillsTheBoxWithTheDataWhateverItsSize) {
    // Crowded at one end, so that the mean of the points lies far from the middle of their range.
    const std::array<cube::Triple, 4> points{{{0, 0, 5}, {1, 0, 6}, {2, 0, 7}, {100, -40, 50}}};
    const struct {
        int boxSize;
        bool isometric;
        bool autoOrigin;
        bool sizeAfterwards;  // set after MakeVisible
        double unit = 1;
    } cases[] = {
        {800, false, true, false},        {300, false, true, false},        {1600, false, true, true},
        {800, true, true, false},         {800, false, false, false},       {1200, true, false, true},
        {800, false, true, false, 1e-40}, {800, true, true, false, 1e-300}, {800, false, true, false, 1e300}};
    for (const auto& [boxSize, isometric, autoOrigin, sizeAfterwards, unit] : cases) {
        SCOPED_TRACE(testing::Message()
                     << boxSize << (isometric ? " isometric" : "") << (autoOrigin ? "" : " around (10, 0, 0)")
                     << " in units of " << unit);
        TRot3D plot;
        plot.SetMagnification(0.5);
        plot.SetShowAxes(false);
        plot.SetBoundBoxStyle(bbFrame);
        plot.SetIsoMetric(isometric);
        plot.SetAutoOrigin(autoOrigin);
        plot.SetOrigins(10, 0, 0);
        if (!sizeAfterwards) plot.SetBoundBoxSize(boxSize);
        plot.SetDataColor(clRed);
        for (const auto& [x, y, z] : points) plot.MarkAt(x * unit, y * unit, z * unit, kSquare);
        plot.MakeVisible();
        // A new box size must rescale items that are already visible, without another MakeVisible.
        if (sizeAfterwards) plot.SetBoundBoxSize(boxSize);

        // Seen from the front, then from the side: screen x shows the data's x, then their z.
        for (const cube::Triple& angles : {cube::Triple{0, 0, 0}, cube::Triple{0, 90, 0}}) {
            plot.SetViewAngles(angles[0], angles[1], angles[2]);
            const cube::Outline box =
                Projection{RotationBy(angles, adLeftHanded), 4000, {225, 150}}.CubeOutline(boxSize / 2);
            TRect faces{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
            for (const TPoint corner : box.corners) {
                faces = {std::min(faces.Left, corner.X), std::min(faces.Top, corner.Y),
                         std::max(faces.Right, corner.X), std::max(faces.Bottom, corner.Y)};
            }
            const TRect marks = test::BoundsOf(test::PictureOf(plot), clRed);
            // From the ink back to the centres of the outermost marks: a mark at c covers c - 3 to
            // c + 3, and the right and bottom bounds lie one further.
            const TRect centres{marks.Left + 3, marks.Top + 3, marks.Right - 4, marks.Bottom - 4};
            if (!isometric && autoOrigin) {
                EXPECT_EQ(centres, faces) << "the extreme points lie on the faces";
            } else {
                EXPECT_TRUE(centres.Left >= faces.Left && centres.Right <= faces.Right &&
                            centres.Top >= faces.Top && centres.Bottom <= faces.Bottom)
                    << testing::PrintToString(centres) << " within " << testing::PrintToString(faces);
                // x is the widest, with a range of 100, and runs across the screen only in the
                // front view. Around an origin of 10 its ends are 10 and 90 away, so just one of
                // them reaches a face.
                const bool widestAcross = angles[1] == 0;
                EXPECT_TRUE(!widestAcross || centres.Left == faces.Left || centres.Right == faces.Right)
                    << "the widest reaches a face";
            }
        }
    }
}

TEST(Rot3DProjection, WorksInWholeNumbersWithoutOverflow) {
    // The entries are sines and cosines in units of 1/500: 250 is half of 500, 433 is 0.866 of it
    // and 354 is 0.707.
    const RotMatrix start = RotationBy({60, 45, 90}, adLeftHanded);
    EXPECT_EQ(start, (RotMatrix{{{0, -250, 433}, {354, 306, 177}, {-354, 306, 177}}}));
    const Projection projection{start, 3000, {225, 150}};
    EXPECT_EQ(projection.ToScreen({-11, 23, 0}), (TPoint{224, 151}));  // -1.9 and 1.05, towards zero
    EXPECT_EQ(projection.ToScreen({2'000'000'000, 0, 0}), (TPoint{225, 236'000'150}));
    const Projection mirrored{RotationBy({60, 45, 90}, adRightHanded), 3000, {225, 150}};
    EXPECT_EQ(mirrored.ToScreen({300, 700, 50}), projection.ToScreen({700, 300, 50}));
}

TEST(Rot3D, DrawsLinesTowardsFarPointsAndBreaksThemAtGaps) {
    FlatPlot plot;
    plot.Line(100, 50, 0, 1e300, 50, 0);
    plot.MakeVisible();
    EXPECT_EQ(plot.Ink(), (TRect{100, 50, 450, 51}));

    plot.Clear();
    plot.Drawto(100, 50, 0);  // With nothing before it, this only begins the curve.
    plot.Drawto(110, 50, 0);
    // NaN ends the curve, and the next point begins another. Two strokes of 10 pixels remain, 100
    // to 109 and 200 to 209, since a line leaves out its last pixel.
    plot.Drawto(kNaN, 50, 0);
    plot.Drawto(200, 50, 0);
    plot.Drawto(210, 50, 0);
    plot.MakeVisible();
    EXPECT_EQ(test::CountPixels(test::PictureOf(plot), clBlack), 20);
}

TEST(Rot3D, HasRoomForSixteenColorsBesidesTheStandardOnes) {
    FlatPlot plot;
    for (int i = 1; i <= 21; ++i) {
        // Red comes last, when the sixteen places are taken, and must still be drawn in its own
        // color as a standard one. Colors 17 to 20 find no place and appear as the sixteenth,
        // which is also the nearest to them.
        plot.SetDataColor(i == 21 ? clRed : PackRGB(i, 7, 7));
        plot.MarkAt(10 * i, 10, 0, kSquare);
    }
    plot.MakeVisible();
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(plot.Canvas().Pixels(10 * i, 10), i == 21 ? clRed : PackRGB(std::min(i, 16), 7, 7)) << i;
    }
}

TEST(Rot3D, CentresACharacterMarkOnAClearGround) {
    FlatPlot plot;
    plot.SetColozEzave(clYellow);
    plot.SetTextMarkSize(40);
    plot.SetDataColor(clRed);
    plot.MarkAt(200, 100, 0, 'O');
    plot.MakeVisible();
    const TRect letter = test::BoundsOf(test::PictureOf(plot), clRed);
    EXPECT_NEAR((letter.Left + letter.Right) / 2, 200, 2);
    EXPECT_NEAR((letter.Top + letter.Bottom) / 2, 100, 3);
    EXPECT_NEAR(letter.Height(), 38, 4);
    EXPECT_EQ(plot.Canvas().Pixels(200, 100), clYellow);
}

TEST(Rot3D, DrawsItsItemsOverTheRearEdgesAndUnderTheFrontOnes) {
    TRot3D plot;
    plot.SetAutoOrigin(false);
    plot.SetAutoScale(false);
    plot.SetShowAxes(false);
    const cube::Outline box =
        Projection{RotationBy({60, 45, 90}, adLeftHanded), 3000, {225, 150}}.CubeOutline(400);
    plot.SetDataColor(clRed);
    for (const int corner : {box.front, cube::Opposite(box.front)}) {
        const Position at = cube::CornerAt(corner, 400);
        plot.MarkAt(at[0], at[1], at[2], kSquare);
    }
    plot.MakeVisible();
    const TPoint front = box.corners[box.front];
    const TPoint rear = box.corners[cube::Opposite(box.front)];
    // The picture is built in the order rear edges, items, front edges: a front edge covers the
    // mark on its corner, while the other mark covers the rear edge.
    EXPECT_EQ(plot.Canvas().Pixels(front.X, front.Y), plot.ColorCubeFrame());
    EXPECT_EQ(plot.Canvas().Pixels(rear.X, rear.Y), clRed);
}

TEST(Rot3D, DrawsAxesThatChangeColorWhereTheyLeaveTheBox) {
    FlatPlot plot;
    plot.SetCentX(50);
    plot.SetCentY(40);
    plot.SetShowAxes(true);
    plot.SetAxNameX("WW");
    plot.Font().SetColor(clRed);
    plot.Font().SetSize(14);
    plot.SetAxNameY("");
    plot.SetAxNameZ("");
    // At 500 / 2000 of a pixel for each unit, the face of the box, 400 out, lies 100 pixels from
    // the centre, and the end of an axis, 900 out, lies 225 from it. The scale factors of 4 do not
    // apply to axes, and the color changes at the face although no box is drawn.
    EXPECT_EQ(plot.Canvas().Pixels(149, 40), plot.ColorCubeHidLin());
    EXPECT_EQ(plot.Canvas().Pixels(150, 40), plot.ColorCubeFrame());
    EXPECT_EQ(plot.Canvas().Pixels(50, 264), plot.ColorCubeFrame());
    EXPECT_EQ(plot.Canvas().Pixels(50, 265), clWhite);
    const TRect name = test::BoundsOf(test::PictureOf(plot), clRed);
    EXPECT_NEAR((name.Left + name.Right) / 2, 50 + 950 / 4, 2);
}

TEST(Rot3DMouse, EachModeChangesItsPartOfTheView) {
    // The drag is 45 pixels to the left and 30 up, a tenth of the width and of the height, and a
    // tenth of a turn is 36 degrees: 60 + 36 = 96, and 369 is 45 - 36 plus a full turn. Panning
    // moves the centre by the same pixels, 225 - 45 and 150 - 30.
    const struct {
        MouseActMode action;
        Qt::MouseButton button;
        double angleX, angleY;
        int divisor;
        TPoint centre;
    } cases[] = {
        {maNone, Qt::LeftButton, 60, 45, 3000, {225, 150}},
        {maRotate, Qt::LeftButton, 96, 369, 3000, {225, 150}},
        {maRotate, Qt::RightButton, 60, 45, 3000, {225, 150}},
        {maZoom, Qt::LeftButton, 60, 45, 1729, {225, 150}},
        {maPan, Qt::LeftButton, 60, 45, 3000, {180, 120}},
        {maRotAndZoom, Qt::LeftButton, 96, 369, 3000, {225, 150}},
        {maRotAndZoom, Qt::RightButton, 60, 45, 1729, {225, 150}},
    };
    for (const auto& [action, button, angleX, angleY, divisor, centre] : cases) {
        SCOPED_TRACE(testing::Message() << action << " " << button);
        TRot3D plot;
        plot.SetMouseAction(action);
        const TBitmap before = test::PictureOf(plot);
        test::Drag(plot, {200, 200}, {155, 170}, button);  // No move comes before the press.
        EXPECT_DOUBLE_EQ(plot.ViewAngleX(), angleX);
        EXPECT_DOUBLE_EQ(plot.ViewAngleY(), angleY);
        EXPECT_DOUBLE_EQ(plot.Magnification(), 2000.0 / divisor);
        EXPECT_EQ((TPoint{plot.CentX(), plot.CentY()}), centre);
        const bool moved = angleX != 60 || divisor != 3000 || action == maPan;
        EXPECT_EQ(test::CountDifferences(before, test::PictureOf(plot)) > 0, moved);
    }
}

TEST(Rot3D, DrawsItsPictureOnACanvasOfTheHost) {
    TRot3D plot;
    plot.Line(0, 0, 0, 1, 2, 3);
    plot.MakeVisible();
    TBitmap own(plot.Width(), plot.Height());
    plot.InitGraf(own.Canvas(), false);
    plot.ConstructDataBmp(own.Canvas(), false);
    plot.ConstructFrame(own.Canvas());
    EXPECT_EQ(test::CountDifferences(own, test::PictureOf(plot)), 0);
}

TEST(Rot3D, PrintsAtItsSizeOnTheScreenTimesTheFactor) {
    const test::TempFolder folder;
    Printer().SetOutputFileName(folder.Path("page.pdf"));
    FlatPlot plot;
    plot.SetColozEzave(clYellow);
    plot.SetDataColor(clRed);
    plot.MarkAt(100, 60, 0, kSquare);
    // Runs far beyond the control, so the printed width also shows that drawing is cut off at the
    // edge of the sheet.
    plot.Line(300, 200, 0, 2000, 200, 0);
    plot.MakeVisible();

    plot.Printit(1.5, false);
    const TBitmap color = test::RenderPdf(folder.Path("page.pdf"));
    const TRect sheet = test::InkBounds(color);
    EXPECT_NEAR(sheet.Width(), 675, 2);
    EXPECT_NEAR(sheet.Height(), 450, 2);
    EXPECT_EQ(color.Canvas().Pixels(sheet.Left + 151, sheet.Top + 91), clRed);

    plot.Printit(1.5, true);
    const TBitmap plain = test::RenderPdf(folder.Path("page.pdf"));
    EXPECT_EQ(test::CountPixels(plain, clYellow), 0);
    EXPECT_EQ(plain.Canvas().Pixels(sheet.Left + 151, sheet.Top + 91), clBlack);

    EXPECT_THROW(plot.Printit(0, false), EPrinter);
    EXPECT_FALSE(Printer().Printing());
    Printer().SetOutputFileName("");
}

}  // namespace
}  // namespace orv::rot3d
