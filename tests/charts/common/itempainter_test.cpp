/*
 * Checks the pixels that ItemPainter leaves on a bitmap for a list of drawing items. Tests append
 * items with Add, adjust them or the shared look, and paint the list on a fresh bitmap with
 * Painted. The result is compared with a character sketch, with a bitmap drawn directly on the
 * canvas, or by bounds, counts and single pixels. In the sketches '#' is the default black, 'o' is
 * red and '.' is bare ground.
 */
#include <orv/charts/common/itempainter.h>
#include <orv/runtime/arithmetic.h>

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace test;
using namespace zezave;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Paints items whose coordinates are pixels.
class ItemPainterTest : public testing::Test {
protected:
    // Returns the item inside the list, so a test can set further fields or change it between
    // paintings. The red fill tells filled areas from black outlines.
    TDrawCan& Add(ItemType kind, double x, double y, double x2 = 0, double y2 = 0) {
        TDrawCan& item = list.Append(kind);
        item.X = x;
        item.Y = y;
        item.X2 = x2;
        item.Y2 = y2;
        item.FillColor = clRed;
        return item;
    }

    TBitmap Painted(int width, int height) const {
        TBitmap picture(width, height);
        ItemPainter(picture.Canvas(), look).Paint(list.FirstItem(), [](double x, double y) {
            return PixelPos{x, y};
        });
        return picture;
    }

    /// Compares the picture of the items with a sketch, and removes them.
    void ExpectSketch(const Sketch& sketch) {
        // The first row gives the width and the number of rows the height, so a sketch needs at
        // least one row and rows of equal length.
        EXPECT_EQ(SketchOf(Painted(std::ssize(sketch.front()), std::ssize(sketch))), sketch);
        list.Clear();
    }

    DisplayList<ItemType> list;
    ItemLook look;
};

TEST_F(ItemPainterTest, ALongPolylineEqualsItsSegmentsDrawnOneByOne) {
    constexpr int kPoints = 1'000'000;
    TBitmap expected(1000, 300);
    std::mt19937 random(1);
    std::normal_distribution<double> normal;
    double walk = 150;
    for (int i = 0; i < kPoints; ++i) {
        // A walk that leaves the picture on both sides, with rare spikes and changes of colour.
        walk += 0.5 * normal(random) + (150 - walk) / 5000;
        // x runs from -50 to just under 1050, about 909 points per pixel column, so a shortcut for
        // crowded columns must still hit the same pixels. Each 9973rd point, the first included,
        // is a spike.
        TDrawCan& item =
            Add(tkLineto, i * 1100.0 / kPoints - 50, i % 9973 ? walk : walk + 200 * normal(random));
        item.Color = i / 33'333 % 2 ? clRed : clBlue;
        expected.Canvas().Pen().SetColor(item.Color);
        expected.Canvas().LineTo(Round(item.X), Round(item.Y));
    }
    EXPECT_EQ(CountDifferences(Painted(1000, 300), expected), 0);
}

TEST_F(ItemPainterTest, APolylineBridgesHiddenItemsAndBreaksAtNaN) {
    look.hiddenClasses.set(1);
    Add(tkLineto, 2, 0);
    // Hidden items neither draw nor move the pen: the black line goes on from (2,0) to (4,0) and
    // fills columns 2 and 3. The NaN at x = 7 ends the polyline, so (8,2) only sets a new start,
    // and the line to 1e300 is clipped to columns 8 to 10.
    Add(tkLineto, 3, 2).ClassNum = 1;
    Add(tkMoveTo, 0, 2).ClassNum = 1;
    Add(tkLineto, 4, 0);
    Add(tkLineto, 6, 0).Color = clRed;
    Add(tkLineto, 7, kNaN);
    Add(tkLineto, 8, 2);
    Add(tkMarkAt, kNaN, 1);
    Add(tkRect, 1, 1, 2, kNaN);
    Add(tkLineto, 1e300, 2);
    ExpectSketch({"####oo.....", "...........", "........###"});
}

TEST_F(ItemPainterTest, OffsetsContinueFromTheCanvasAndPolylinesFromTheirLastPoint) {
    look.origin = {1, 0};
    look.shift = {1, 0};
    Add(tkMoveRelPix, 0, 1);
    Add(tkLine, 3, 0, 5, 0);
    // The red line hangs in column 6, where the black one from 3 to 5 ends once shifted by a
    // pixel. The last tkLineto draws from column 1 in row 1, so it leaves from the polyline's own
    // point and not from the foot of the red line.
    Add(tkLineRelPix, 0, 2).Color = clRed;
    Add(tkLineto, 2, 1);
    ExpectSketch({"....##o", ".##...o", "......o"});
}

TEST_F(ItemPainterTest, FiguresCoverBothCornersInAnyOrder) {
    Add(tkRect, 3, 2, 0, 0).Transparent = true;
    Add(tkRect, 5, 2, 7, 0);
    Add(tkEllipse, 11, 2, 2, 2);
    // Both ends round to pixel (0,4). A line without length still leaves one dot, as does the
    // ellipse with zero half axes below.
    Add(tkLine, 0, 4, 0.2, 4);
    Add(tkEllipse, 2, 4, 0, 0);
    ExpectSketch({"####.###..###.", "#..#.#o#.#ooo#", "####.###.#ooo#", ".........#ooo#", "#.#.......###."});
}

TEST_F(ItemPainterTest, ABarRecedesToEitherSide) {
    // A depth of 3 at 45 degrees gives 3 * 0.707 = 2.1, so the back lies two pixels up and two to
    // the right. 135 degrees mirrors that to the left.
    for (const auto& [left, angle] : {std::pair(0, 45), std::pair(10, 135)}) {
        TDrawCan& bar = Add(tk3DBar, left, 5, left + 3, 2);
        bar.BarDepth = 3;
        bar.BarAngle = angle;
    }
    ExpectSketch({"..####..####..",  //
                  ".#oo##..##oo#.",  //
                  "####o#..#o####",  //
                  "#oo#o#..#o#oo#",  //
                  "#oo##....##oo#",  //
                  "####......####"});
}

TEST_F(ItemPainterTest, FramesKeepTheirColoursInBlackAndWhite) {
    look.blackWhite = true;
    // Style 9 is none of the four named styles: the silver interior then reaches (0,0) and neither
    // frame colour appears at the probed pixels.
    const struct {
        TRFrameStyle style;
        TColor topLeft, inner, bottomRight;
    } cases[] = {{rbLowered, clNavy, clSilver, clYellow},
                 {rbRaised, clYellow, clSilver, clNavy},
                 {rbEmbossed, clYellow, clNavy, clNavy},
                 {rbEngraved, clNavy, clYellow, clYellow},
                 {TRFrameStyle{9}, clSilver, clSilver, clWhite}};
    TDrawCan& frame = Add(tkRectFrame, 6, 0, 0, 6);
    frame.FrameShadowColor = clNavy;
    frame.FrameHiliteColor = clYellow;
    for (const auto& [style, topLeft, inner, bottomRight] : cases) {
        frame.FrameStyle = style;
        const TBitmap picture = Painted(7, 7);
        EXPECT_EQ(picture.Canvas().Pixels(0, 0), topLeft) << int{style};
        EXPECT_EQ(picture.Canvas().Pixels(1, 1), inner) << int{style};
        EXPECT_EQ(picture.Canvas().Pixels(3, 3), clSilver) << int{style};
        EXPECT_EQ(picture.Canvas().Pixels(6, 6), bottomRight) << int{style};
    }
}

TEST_F(ItemPainterTest, AnArrowHasAFilledAnOpenOrNoHead) {
    TDrawCan& arrow = Add(tkArrow, 10, 10, 49, 40);
    EXPECT_EQ(InkBounds(Painted(60, 60)), (TRect{10, 10, 50, 41}));
    const int shaft = CountPixels(Painted(60, 60), clBlack);

    arrow.HeadSize = 20;
    const TRect head = BoundsOf(Painted(60, 60), clRed);
    EXPECT_TRUE(head.Contains({40, 33}));
    // (28,24) is about 26 pixels from the tip, beyond a head of 20, while (40,33) is only about 11
    // away.
    EXPECT_FALSE(head.Contains({28, 24}));

    arrow.ArrowTransparent = true;
    EXPECT_EQ(CountPixels(Painted(60, 60), clRed), 0);
    EXPECT_GT(CountPixels(Painted(60, 60), clBlack), shaft + 25);
}

TEST_F(ItemPainterTest, TextIsAlignedAndItsBackgroundDoesNotLeakIntoLaterItems) {
    look.text.background = tbSolid;
    look.text.backgroundColor = clYellow;
    TDrawCan& text = Add(tkText, 60, 20);
    text.TextStr = " peak ";
    text.TextSize = 14;
    // Mark and rectangle are painted after the text, so yellow behind either would widen the
    // bounds checked below.
    Add(tkMarkAt, 10, 50).MarkType = 'A';
    Add(tkRect, 30, 45, 40, 55);

    TBitmap ruler;
    ruler.Canvas().Font().SetSize(14);
    const int width = ruler.Canvas().TextWidth(" peak ");
    const int top = 20 - ruler.Canvas().TextHeight() / 2;
    for (const auto& [alignment, left] : {std::pair(taLeftJustify, 60), std::pair(taCenter, 60 - width / 2),
                                          std::pair(taRightJustify, 60 - width)}) {
        look.text.alignment = alignment;
        const TBitmap picture = Painted(120, 70);
        EXPECT_EQ(BoundsOf(picture, clYellow),
                  (TRect{left, top, left + width, top + ruler.Canvas().TextHeight()}));
        EXPECT_EQ(picture.Canvas().Pixels(35, 50), clRed);
    }
}

}  // namespace
}  // namespace orv
