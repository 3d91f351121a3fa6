/*
 * Draws on small white bitmaps and compares the result with a sketch, a pixel count or a second
 * drawing that must come out the same. In a sketch '#' is black, '.' is white and 'o' is any other
 * colour, mostly the red of the brush. Fixed cases pin down which pixels a shape covers, while
 * seeded random figures check rules that hold for all shapes, such as clipping and inverting. A
 * seed gives the same figure each time, so a figure can be repeated exactly on another bitmap.
 */
#include <orv/gui/bitmap.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

#include "support/gui/picture.h"

namespace orv::test {
namespace {

using Drawing = std::function<void(TCanvas&)>;

/// Drawn with a black pen and a red brush.
TBitmap Drawn(int width, int height, const Drawing& draw) {
    // The pen keeps its defaults, black, solid and one pixel wide, unless `draw` changes it.
    TBitmap bitmap(width, height);
    bitmap.Canvas().Brush().SetColor(clRed);
    draw(bitmap.Canvas());
    return bitmap;
}

// Moving the pen first also restarts the dash pattern, and the pen is left at `to`.
void Line(TCanvas& canvas, TPoint from, TPoint to) {
    canvas.SetPenPos(from);
    canvas.LineTo(to.X, to.Y);
}

TEST(Canvas, LineSetsItsStartButNotItsEndInEveryDirection) {
    // With the start at (8, 8) and offsets up to 7, the ends stay between 1 and 15, inside the 17
    // by 17 bitmap.
    const TPoint start{8, 8};
    for (int dx = -7; dx <= 7; ++dx) {
        for (int dy = -7; dy <= 7; ++dy) {
            const TPoint end = start + TPoint{dx, dy};
            SCOPED_TRACE(testing::PrintToString(end));
            TBitmap there = Drawn(17, 17, [&](TCanvas& c) { Line(c, start, end); });
            // The longer axis decides the count: an offset of (3, -7) gives 7 pixels, and (0, 0)
            // gives none.
            EXPECT_EQ(CountPixels(there, clBlack), std::max(std::abs(dx), std::abs(dy)));
            EXPECT_EQ(there.Canvas().Pixels(end.X, end.Y), clWhite);
            EXPECT_EQ(there.Canvas().PenPos(), end);

            // The two directions leave out opposite ends. Once both ends are filled in, the pixels
            // between must be the same, so rounding may not depend on the direction.
            TBitmap back = Drawn(17, 17, [&](TCanvas& c) { Line(c, end, start); });
            there.Canvas().SetPixel(end.X, end.Y, clBlack);
            back.Canvas().SetPixel(start.X, start.Y, clBlack);
            EXPECT_EQ(SketchOf(there), SketchOf(back));
        }
    }
}

TEST(Canvas, SmallShapesCoverTheirPixels) {
    // Boxes leave out their right and bottom edges and accept swapped corners: Rectangle(4, 3, 0,
    // 0) covers columns 0 to 3 and rows 0 to 2. Arcs run counterclockwise from the ray through the
    // first point to the ray through the second, so swapping the two points draws the rest of the
    // ellipse.
    const struct {
        Drawing draw;
        Sketch expected;
    } cases[] = {
        {[](TCanvas& c) { c.Rectangle(4, 3, 0, 0); }, {"####.", "#oo#.", "####.", "....."}},
        {[](TCanvas& c) { c.Rectangle(1, 0, 1, 2); }, {"...", "..."}},
        {[](TCanvas& c) {
             c.FillRect({1, 0, 3, 1});
         },
         {".oo.", "...."}},
        {[](TCanvas& c) { c.Ellipse(0, 0, 4, 4); }, {".##..", "#oo#.", "#oo#.", ".##..", "....."}},
        {[](TCanvas& c) { c.Ellipse(0, 0, 7, 7); },
         {"..###..", ".#ooo#.", "#ooooo#", "#ooooo#", "#ooooo#", ".#ooo#.", "..###.."}},
        {[](TCanvas& c) {
             c.Polygon({{0, 2}, {2, 4}, {4, 2}, {2, 0}});
         },
         {"..#..", ".#o#.", "#ooo#", ".#o#.", "..#.."}},
        {[](TCanvas& c) {
             // A polygon shrunk to one point still sets that pixel.
             c.Polygon({{1, 0}, {1, 0}, {1, 0}});
         },
         {".#."}},
        {[](TCanvas& c) { c.Arc(0, 0, 5, 5, 9, 2, 2, -9); }, {"..##.", "....#", "....#", ".....", "....."}},
        {[](TCanvas& c) { c.Arc(0, 0, 5, 5, 2, -9, 9, 2); }, {".##..", "#....", "#...#", "#...#", ".###."}},
        {[](TCanvas& c) { c.Pie(0, 0, 7, 7, 9, 3, -9, 3); },
         {"..###..", ".#ooo#.", "#ooooo#", "#######", "......."}},
        {[](TCanvas& c) {
             // One byte a row, highest bit leftmost. 0xD0 is 11010000; drawn from x = -1 its first
             // bit is cut off and the others land on 0 and 2.
             c.StampPixels(-1, 0, std::vector<std::uint8_t>{0xD0, 0x21}, clBlack);
         },
         {"#.#.....", ".#....#."}},
        {[](TCanvas& c) {
             // The offsets in `shape` are set around every centre. Around (2, 1) they give (1, 1)
             // and (2, 2); what falls outside the bitmap is dropped.
             const TPoint shape[] = {{-1, 0}, {0, 1}};
             const TPoint centres[] = {{0, 1}, {2, 1}, {4, 2}};
             c.StampPixels(shape, centres, clBlack);
         },
         {".....", ".#...", "#.##."}},
        {[](TCanvas& c) {
             // A wide pen does cover the end of its line: three pixels around x = 2 to 4 reach
             // from 1 to 5.
             c.Pen().SetWidth(3);
             Line(c, {2, 2}, {4, 2});
         },
         {".......", ".#####.", ".#####.", ".#####.", "......."}},
        {[](TCanvas& c) {
             // An even width leans to the left and up, so the outline at x = 1 covers columns 0
             // and 1, and the one at x = 5 covers 4 and 5.
             c.Pen().SetWidth(2);
             c.Rectangle(1, 1, 6, 5);
         },
         {"######.", "######.", "##oo##.", "######.", "######.", "......."}},
        {[](TCanvas& c) {
             // Without an outline the polygon loses its right and bottom edges, and the line draws
             // nothing.
             c.Pen().SetStyle(psClear);
             c.Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
             Line(c, {0, 2}, {3, 2});
         },
         {"oo.", "oo.", "..."}},
        {[](TCanvas& c) {
             // The hatch repeats every 8 pixels and moves one to the right with each row, starting
             // from the corner of the bitmap.
             c.Brush().SetStyle(bsFDiagonal);
             c.FillRect({0, 0, 10, 2});
         },
         {"o.......o.", ".o.......o"}},
    };
    for (const auto& [draw, expected] : cases) {
        // The sketch also sets the size of the bitmap, so its rows must be equally long.
        EXPECT_EQ(SketchOf(Drawn(int(expected[0].size()), int(expected.size()), draw)), expected);
    }
}

TEST(Canvas, EllipsesTrianglesAndDiamondsAreSymmetricAndFillTheirBox) {
    for (int width = 1; width <= 21; ++width) {
        for (int height = 1; height <= 21; ++height) {
            SCOPED_TRACE(testing::PrintToString(TPoint{width, height}));
            const auto check = [&](bool mirrored, bool upsideDown, const Drawing& draw) {
                const TBitmap shape = Drawn(width, height, draw);
                // The black outline must touch all four sides of the box, even when the box is one
                // pixel wide.
                EXPECT_EQ(BoundsOf(shape, clBlack), (TRect{0, 0, width, height}));
                EXPECT_TRUE(!mirrored || CountDifferences(shape, Mirrored(shape)) == 0);
                EXPECT_TRUE(!upsideDown || CountDifferences(shape, UpsideDown(shape)) == 0);
            };
            check(true, true, [&](TCanvas& c) { c.Ellipse(0, 0, width, height); });
            // The polygons need a middle pixel to be symmetric, hence odd sides. Width 7 gives x =
            // 3 and a last column of 2 * x = 6.
            if (width % 2 == 0 || height % 2 == 0 || width == 1 || height == 1) continue;
            const int x = width / 2;
            const int y = height / 2;
            check(true, true, [&](TCanvas& c) { c.Polygon({{0, y}, {x, 2 * y}, {2 * x, y}, {x, 0}}); });
            check(true, false, [&](TCanvas& c) { c.Polygon({{0, 2 * y}, {x, 0}, {2 * x, 2 * y}}); });
            check(false, true, [&](TCanvas& c) { c.Polygon({{2 * x, 0}, {0, y}, {2 * x, 2 * y}}); });
        }
    }
}

/// Every kind of figure, at random places between `low` and `high`, moved by `shift`.
void Scribble(TCanvas& canvas, unsigned seed, int low, int high, int shift = 0) {
    std::mt19937 random(seed);
    int v[8];
    // The shift is added after the random choice, so the figure keeps its shape. With the full
    // range of int it must be 0, or the sum could overflow.
    for (int& value : v) value = std::uniform_int_distribution(low, high)(random) + shift;
    // The kind follows seed % 6, so callers derive width and style from seed / 6 to combine them
    // with every kind.
    switch (seed % 6) {
        case 0: return canvas.Polyline({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}});
        case 1: return canvas.Polygon({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}});
        case 2: return canvas.Rectangle(v[0], v[1], v[2], v[3]);
        case 3: return canvas.Ellipse(v[0], v[1], v[2], v[3]);
        case 4: return canvas.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        default: return canvas.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }
}

TEST(Canvas, DrawingTwiceWithAnInvertingPenRestoresThePicture) {
    const TBitmap original = Drawn(40, 40, [](TCanvas& c) { c.Ellipse(5, 5, 35, 35); });
    for (const TPenMode mode : {pmXor, pmNotXor, pmNot}) {
        for (unsigned seed = 0; seed < 60; ++seed) {
            TBitmap bitmap = original;
            TCanvas& canvas = bitmap.Canvas();
            canvas.Pen().SetMode(mode);
            canvas.Pen().SetColor(clTeal);
            // Width changes every 6 seeds and style every 12, so 24 seeds go through all
            // combinations of figure, width and style.
            canvas.Pen().SetWidth(seed / 6 % 2 ? 1 : 4);
            canvas.Pen().SetStyle(seed / 12 % 2 ? psSolid : psDot);
            Scribble(canvas, seed, 0, 39);
            // Without this check, a figure that draws nothing would pass the one below.
            EXPECT_GT(CountDifferences(bitmap, original), 0) << seed;
            Scribble(canvas, seed, 0, 39);
            EXPECT_EQ(CountDifferences(bitmap, original), 0) << seed;
        }
    }
}

TEST(Canvas, PenModesCombineBitByBitAndTouchEachPixelOfAnOutlineOnce) {
    // The highest bytes, 0x0F and 0x35, already contain all four pairs of a pen bit and a paper
    // bit, so each mode is tested on its whole truth table.
    constexpr TColor pen = 0x0F33C5;
    constexpr TColor paper = 0x35A50F;
    const std::pair<TPenMode, TColor> cases[] = {
        {pmBlack, 0},
        {pmWhite, ~0u},
        {pmNop, paper},
        {pmNot, ~paper},
        {pmCopy, pen},
        {pmNotCopy, ~pen},
        {pmMergePenNot, pen | ~paper},
        {pmMaskPenNot, pen & ~paper},
        {pmMergeNotPen, ~pen | paper},
        {pmMaskNotPen, ~pen & paper},
        {pmMerge, pen | paper},
        {pmNotMerge, ~(pen | paper)},
        {pmMask, pen & paper},
        {pmNotMask, ~(pen & paper)},
        {pmXor, pen ^ paper},
        {pmNotXor, ~(pen ^ paper)},
    };
    for (const auto& [mode, expected] : cases) {
        TBitmap bitmap(5, 2);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Brush().SetColor(paper);
        canvas.FillRect({0, 0, 5, 2});
        canvas.Pen().SetColor(pen);
        canvas.Pen().SetMode(mode);
        // Two rows leave no interior, so all 10 pixels belong to the outline. If a corner were
        // drawn twice, pmXor would turn it back into paper.
        canvas.Rectangle(0, 0, 5, 2);
        // Inverting also sets the bits above the 24 of the colour, which are masked off here.
        EXPECT_EQ(CountPixels(bitmap, expected & 0xFFFFFF), 10) << int(mode);
    }
}

TEST(Canvas, ClippingChangesNoPixelThatStaysVisible) {
    for (unsigned seed = 0; seed < 240; ++seed) {
        const auto draw = [&](TCanvas& c, int shift) {
            c.Pen().SetWidth(1 + seed / 6 % 4);
            // Dashes are tried in the second half of the seeds, on the figures made of straight
            // lines. Their pattern must keep its phase across the part that is cut away.
            c.Pen().SetStyle(seed % 6 < 3 && seed >= 120 ? psDashDot : psSolid);
            Scribble(c, seed, 0, 119, shift);
        };
        const TRect window{40, 40, 80, 80};
        const TBitmap expected = Crop(Drawn(120, 120, [&](TCanvas& c) { draw(c, 0); }), window);
        // Moved by -40, the window of the large bitmap becomes the whole small one: a point at
        // (50, 70) lands on (10, 30).
        EXPECT_EQ(CountDifferences(Drawn(40, 40, [&](TCanvas& c) { draw(c, -40); }), expected), 0) << seed;

        const TBitmap clipped = Drawn(120, 120, [&](TCanvas& c) {
            c.SetClipRect(window);
            draw(c, 0);
        });
        // Pasting the cropped window onto white also proves that the clipped drawing left
        // everything outside the window alone.
        const TBitmap pasted = Drawn(120, 120, [&](TCanvas& c) { c.Draw(40, 40, expected); });
        EXPECT_EQ(CountDifferences(clipped, pasted), 0) << seed;
    }
}

// Drawn pixel by pixel, these would run into the time limit of the suite.
TEST(Canvas, HugeFiguresAreClippedAtOnce) {
    // The ends of the line lie 4,000,000,000 apart, more than an int can hold, so differences need
    // a wider type.
    constexpr int kFar = 2'000'000'000;
    EXPECT_EQ(SketchOf(Drawn(3, 3,
                             [](TCanvas& c) {
                                 Line(c, {-kFar, -kFar}, {kFar, kFar});
                             })),
              (Sketch{"#..", ".#.", "..#"}));
    // The left edge of this ellipse is at x = 1 and its middle at y = 0. Over three rows the curve
    // moves by far less than a pixel and looks like a straight line.
    EXPECT_EQ(SketchOf(Drawn(3, 3, [](TCanvas& c) { c.Ellipse(1, -500'000, 1'000'001, 500'000); })),
              (Sketch{".#o", ".#o", ".#o"}));

    TBitmap bitmap(20, 20);
    TCanvas& canvas = bitmap.Canvas();
    for (unsigned seed = 0; seed < 600; ++seed) {
        canvas.Pen().SetWidth(seed / 6 % 2 ? 1 : 9);
        canvas.Pen().SetStyle(seed / 12 % 2 ? psSolid : psDash);
        Scribble(canvas, seed, INT_MIN, INT_MAX);
        canvas.Pie(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
        canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    }
    canvas.TextOut(INT_MAX, INT_MAX, "far");
    // The right edge of the target would lie beyond INT_MAX.
    canvas.Draw(INT_MAX - 1, INT_MIN, bitmap);
    canvas.StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Drawn(1, 1, [](TCanvas& c) {
                           c.FillRect({0, 0, 1, 1});
                       }));
    // The last call stretches one red pixel over everything, 20 * 20 = 400. The drawings before it
    // just have to return.
    EXPECT_EQ(CountPixels(bitmap, clRed), 400);
}

TEST(Canvas, PolylineSetsThePixelsOfItsSingleLines) {
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // The path starts left of the bitmap and moves right by at most one column a step, with y
        // from -2 to 21, so it is steep and partly outside.
        std::vector<TPoint> points{{-1, 10}};
        while (points.size() < 14)
            points.push_back({points.back().X + (random() % 3 == 0), int(random() % 24) - 2});
        // Odd rounds end with a line of no length.
        if (round % 2) points.push_back(points.back());
        const auto drawn = [&](bool atOnce) {
            return SketchOf(Drawn(12, 20, [&](TCanvas& c) {
                c.Pen().SetWidth(round % 3 + 1);
                c.Pen().SetStyle(round % 5 ? psSolid : psDot);
                if (atOnce) return c.Polyline(points);
                c.SetPenPos(points[0]);
                for (const auto [x, y] : std::span(points).subspan(1)) c.LineTo(x, y);
            }));
        };
        ASSERT_EQ(drawn(true), drawn(false)) << round;
    }
}

TEST(Canvas, DashesRunOnThroughShortLinesAndStartAfreshAfterAMove) {
    const TBitmap bitmap = Drawn(10, 2, [](TCanvas& c) {
        c.Pen().SetStyle(psDot);
        // Ten lines of one pixel share one pattern of three on and three off. The move to the next
        // row starts it again, at x = 1.
        for (int x = 1; x <= 10; ++x) c.LineTo(x, 0);
        Line(c, {1, 1}, {10, 1});
    });
    EXPECT_EQ(SketchOf(bitmap), (Sketch{"###...###.", ".###...###"}));
}

TEST(Canvas, SettingTheColourMakesAClearBrushSolid) {
    TBrush brush;
    brush.SetStyle(bsClear);
    // Setting the colour it already has must still count, so SetColor may not return early on an
    // equal value.
    brush.SetColor(brush.Color());
    EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(Canvas, CopiesStretchesAndCombinesBitmaps) {
    const TBitmap source = Drawn(3, 1, [](TCanvas& c) {
        c.SetPixel(0, 0, clBlack);
        c.SetPixel(2, 0, clBlue);
    });
    const auto inMode = [&](TCopyMode mode) {
        // `mode` is copied because the returned function outlives this call. On red, cmSrcAnd
        // turns blue to black, 0 in every channel, and keeps white as red.
        return [&source, mode](TCanvas& c) {
            c.FillRect({0, 0, 6, 1});
            c.SetCopyMode(mode);
            c.Draw(0, 0, source);
        };
    };
    const std::pair<Drawing, std::string> cases[] = {
        {[&](TCanvas& c) { c.Draw(2, 0, source); }, "..#.o."},
        {[&](TCanvas& c) {
             c.StretchDraw({0, 0, 6, 1}, source);
         },
         "##..oo"},
        {[&](TCanvas& c) {
             // Three source columns, -2 to 0, are doubled. The two outside the source leave white,
             // so black appears at 4 and 5.
             c.CopyRect({0, 0, 6, 1}, source, {-2, 0, 1, 1});
         },
         "....##"},
        {[&](TCanvas& c) {
             // Source and target overlap. Copying pixel by pixel from the left would smear the
             // black over all three targets.
             c.Draw(0, 0, source);
             c.CopyRect({1, 0, 4, 1}, c, {0, 0, 3, 1});
         },
         "##.o.."},
        {inMode(cmSrcAnd), "#o#ooo"},
        {inMode(cmSrcPaint), "o.oooo"},
    };
    for (const auto& [draw, expected] : cases) EXPECT_EQ(SketchOf(Drawn(6, 1, draw))[0], expected);
}

TEST(Canvas, TellsItsOwnerOfTheNextDrawingOnly) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    int calls = 0;
    canvas.NotifyOnNextDraw([&] { ++calls; });
    // Moving the pen and measuring text are no drawing, so the callback must wait for LineTo.
    // Ellipse then finds none registered.
    canvas.MoveTo(1, 1);
    canvas.TextWidth("only measured");
    EXPECT_EQ(calls, 0);
    canvas.LineTo(2, 2);
    canvas.Ellipse(0, 0, 4, 4);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orv::test
