/*
 * Checks which positions `GridPositions` gives for a range, a spacing and a list of ticks, and how
 * many pixels `PaintGrid` inks at such positions. The tests of positions compare plain numbers.
 * The drawing test feeds the positions of both axes into a small bitmap and counts black pixels,
 * so its expected values follow from the number of lines.
 */
#include <orv/charts/zezave/grid.h>
#include <orv/gui/bitmap.h>

#include <gmock/gmock.h>

#include <algorithm>

namespace orv::zezave {
namespace {

using testing::DoubleEq;
using testing::Pointwise;

TEST(Grid, LinesLieAtTicksAtASpacingOrByDecades) {
    const struct {
        AxisRange range;
        double spacing;
        std::vector<double> ticks, lines;
    } cases[] = {
        {{0, 10}, 0, {0, 2, 4, 6, 8, 10}, {0, 2, 4, 6, 8}},
        {{10, 0}, 0, {10, 5, 0, 10, 5, 0}, {0, 5}},
        {{3, 10}, 0, {}, {3}},
        {{0, 1}, 0.25, {}, {0, 0.25, 0.5, 0.75}},
        {{7, 2}, -2, {}, {2, 4, 6}},
        {{1, 1000, true}, -1, {}, {1, 10, 100}},
        {{0.001, 0.3, true}, -2, {}, {0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2}},
        {{7, 35, true}, -3, {}, {7, 8, 9, 10, 20, 30}},
        {{8.2, 25, true}, -0.5, {}, {8.2, 9, 10, 20}},
        {{1, 100, true}, 40, {}, {40, 80}},
    };
    // Spacing 0 takes the lines from the ticks: {10, 5, 0, 10, 5, 0} over 10..0 comes out sorted
    // and without repeats as {0, 5}, with no line at the greater end.
    for (const auto& [range, spacing, ticks, lines] : cases) {
        EXPECT_THAT(GridPositions(range, spacing, ticks), Pointwise(DoubleEq(), lines))
            << range.low << ".." << range.high << " by " << spacing;
    }
}

TEST(Grid, EndsWhateverTheSpacing) {
    for (const double spacing : {1e-300, 5e-324, 1.0, HUGE_VAL, -1e-300}) {
        // The next double after 1e20 is 16384 away, so adding a spacing of 1 changes nothing, and
        // a loop that only adds would not end.
        EXPECT_LE(GridPositions({1e20, 1e20 + 16384}, spacing, {}).size(), kMaxGridElements);
        EXPECT_LE(GridPositions({1e-100, 1e308, true}, spacing, {}).size(), kMaxGridElements);
    }
}

TEST(Grid, EachStyleDrawsItsShareOfAThousandElements) {
    constexpr int kSide = 100;
    const PlotMap map({.width = kSide, .height = kSide, .right = kSide, .bottom = kSide}, {0, kSide},
                      {0, kSide});
    const auto inked = [&](GridStyleType style, double spacingX, double spacingY) {
        TBitmap bitmap(kSide + 1, kSide + 1);
        PaintGrid(bitmap.Canvas(), {0, 0}, map,
                  {style, clBlack, GridPositions({0, kSide}, spacingX, {}),
                   GridPositions({0, kSide}, spacingY, {})});
        return std::ranges::count(bitmap.Bits(), 0xFF000000);
    };
    // X lines at 0, 25, 50 and 75 meet Y lines at 0 and 50.
    EXPECT_EQ(inked(gsPoints, 25, 50), 4 * 2);
    EXPECT_EQ(inked(gsVertLines, 25, 50), 4 * kSide);
    EXPECT_EQ(inked(gsHorizLines, 25, 50), 2 * kSide);
    // The six lines share 4 * 2 crossings, which count once.
    EXPECT_EQ(inked(gsLines, 25, 50), 6 * kSide - 4 * 2);
    EXPECT_NEAR(inked(gsVertDotLines, 25, 50), 2 * kSide, kSide / 2);
    EXPECT_NEAR(inked(gsHorizDotLines, 25, 50), kSide, kSide / 4);
    // 50 by 50 positions would make 2500 points, so the limit decides.
    EXPECT_EQ(inked(gsPoints, 2, 2), kMaxGridElements);
}

}  // namespace
}  // namespace orv::zezave
