/*
 * Checks the marks that DrawMark and DrawMarks put around a centre pixel. Mark draws one style on
 * a small bitmap, whose ink is compared with sketches, with its own mirror image and with the
 * other styles. Further tests cover the brush left behind, character marks, and whether drawing
 * many marks at once equals drawing them singly.
 */
#include <orv/charts/common/marks.h>

#include <gtest/gtest.h>

#include <set>

#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace test;

constexpr int kCentre = 10;

TBitmap Mark(std::uint8_t style) {
    // An odd size gives the picture a true middle pixel, so mirroring it maps the centre onto
    // itself.
    TBitmap picture(2 * kCentre + 1, 2 * kCentre + 1);
    picture.Canvas().Brush().SetStyle(bsClear);
    DrawMark(picture.Canvas(), style, kCentre, kCentre);
    return picture;
}

TEST(Marks, HaveTheirShapes) {
    const struct {
        std::uint8_t style;
        // Offset of the ink's top left pixel from the centre. Style 28 is four pixels wide from
        // -2, so it covers -2 to 1 and cannot be centred; style 20 starts in the centre row and
        // hangs down.
        TPoint corner;
        Sketch sketch;
    } cases[] = {
        {0, {0, 0}, {"#"}},
        {1, {-1, -1}, {".#.", "###", ".#."}},
        {5, {-2, -2}, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
        {7, {-1, -1}, {"###", "###", "###"}},
        {10, {-1, -1}, {"###", "#.#", "###"}},
        {14, {-2, -2}, {"..#..", ".###.", "#####", ".###.", "..#.."}},
        {16, {-2, -2}, {".###.", "#...#", "#...#", "#...#", ".###."}},
        {20, {-2, 0}, {"..#..", ".#.#.", "#...#"}},
        {22, {-2, -2}, {"#...#", ".#.#.", "..#.."}},
        {28, {-2, -2}, {".##.", "####", "####", ".##."}},
        {29, {-2, 0}, {"#####", ".###.", "..#.."}},
        {31, {-2, 0}, {"#####", ".#.#.", "..#.."}},
        {38, {-3, -2}, {"#######", "...#...", "...#...", "...#...", "#######"}},
    };
    for (const auto& [style, corner, sketch] : cases) {
        const TBitmap picture = Mark(style);
        const TRect ink = InkBounds(picture);
        EXPECT_EQ(SketchOf(Crop(picture, ink)), sketch) << int{style};
        EXPECT_EQ((TPoint{ink.Left - kCentre, ink.Top - kCentre}), corner) << int{style};
    }
}

TEST(Marks, AreSymmetricAndToldApart) {
    std::set<Sketch> seen;
    for (std::uint8_t style = 0; style < kFirstCharacterMark; ++style) {
        const TBitmap picture = Mark(style);
        // Inserted before the skip below, so styles 27 and 28 count as well. The sketch is of the
        // whole picture, so equal shapes at different places remain different.
        seen.insert(SketchOf(picture));
        if (style == 27 || style == 28) continue;  // Four pixels have no middle.
        EXPECT_EQ(CountDifferences(picture, style < 40 ? Mirrored(picture) : UpsideDown(picture)), 0)
            << int{style};
    }
    EXPECT_EQ(seen.size(), kFirstCharacterMark - 1u) << "only the smallest plus and diamond are alike";
}

TEST(Marks, LeaveASolidBrushOfTheSameColour) {
    TBitmap picture(9, 9);
    TCanvas& canvas = picture.Canvas();
    canvas.Pen().SetColor(clRed);
    for (const std::uint8_t style : {16, 9}) {
        canvas.Brush().SetColor(clBlue);
        // Set anew for each style, because the previous DrawMark has left the brush solid.
        canvas.Brush().SetStyle(bsCross);
        DrawMark(canvas, style, 4, 4);
        EXPECT_EQ(canvas.Brush().Color(), clBlue);
        EXPECT_EQ(canvas.Brush().Style(), bsSolid);
    }
    // Counted after both marks were drawn on the same centre, so shared pixels count once. They
    // take the red of the pen, not the blue of the brush.
    EXPECT_EQ(CountPixels(picture, clRed), 49);
}

TEST(Marks, ACharacterIsCentred) {
    TBitmap expected(2 * kCentre + 1, 2 * kCentre + 1);
    TCanvas& canvas = expected.Canvas();
    canvas.TextOut(kCentre - canvas.TextWidth("A") / 2, kCentre - canvas.TextHeight() / 2, "A");
    EXPECT_EQ(CountDifferences(Mark('A'), expected), 0);
}

TEST(Marks, ManyAtOnceEqualOneByOne) {
    // The centres include marks that overlap, such as (12,13) and (14,12), marks cut by an edge,
    // and one far outside.
    const std::vector<TPoint> centres{{0, 0},   {12, 13},        {14, 12}, {-3, 20},
                                      {29, 29}, {30000, -30000}, {22, 9}};
    for (const int width : {1, 3}) {
        for (std::uint8_t style = 0; style <= kFirstCharacterMark; ++style) {
            TBitmap atOnce(30, 30);
            TBitmap oneByOne(30, 30);
            for (TBitmap* picture : {&atOnce, &oneByOne}) {
                picture->Canvas().Pen().SetColor(clRed);
                picture->Canvas().Pen().SetWidth(width);
                // Leaves out column 0 and the last two rows, so clipping is tested apart from the
                // bitmap's edges.
                picture->Canvas().SetClipRect(TRect{1, 0, 30, 28});
            }
            DrawMarks(atOnce.Canvas(), style, centres);
            for (const TPoint centre : centres) DrawMark(oneByOne.Canvas(), style, centre.X, centre.Y);
            EXPECT_EQ(CountDifferences(atOnce, oneByOne), 0) << int{style};
            // The pen must end at the same place too, or a following LineTo would start elsewhere.
            EXPECT_EQ(atOnce.Canvas().PenPos(), oneByOne.Canvas().PenPos()) << int{style};
        }
    }
}

}  // namespace
}  // namespace orv
