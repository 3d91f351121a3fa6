/*
 * Checks that the axis maps turn values into pixels and back, on linear, logarithmic and reversed
 * ranges, and that values no pixel can show still give a defined result.
 */
#include <orv/charts/zezave/scalemap.h>

#include <gtest/gtest.h>

#include <limits>

namespace orv::zezave {
namespace {

constexpr PlotGeometry kArea{.width = 240, .height = 160, .left = 50, .top = 16, .right = 230, .bottom = 128};
constexpr int kLimit = ScaleMap::kPixelLimit;

TEST(ScaleMap, TakesAValueToItsColumnAndRow) {
    // On 0 to 1 the value 0.5 gives column 50 + 0.5 * 180 = 140 and row 128 - 0.5 * 112 = 72, as
    // rows count downwards. A logarithmic axis sends zero and negative values to the picture's
    // edge beyond its low end. Doubles near 1e20 lie 16384 apart, and the span of the last range
    // overflows a double.
    const struct {
        AxisRange range;
        double value;
        int column, row;
    } cases[] = {
        {{0, 1}, 0.5, 140, 72},
        {{1, 0}, 1, 50, 128},
        {{0, 360}, 1, 50, 128},  // 50.5 goes to the even neighbour
        {{0, 360}, 3, 52, 127},
        {{1, 1000, true}, 10, 110, 91},
        {{1, 1000, true}, 0, 0, 160},
        {{1000, 1, true}, -5, 240, 0},
        {{0, 1}, 1e12, kLimit, -kLimit},
        {{0, 1}, -HUGE_VAL, -kLimit, kLimit},
        {{0, 1}, std::numeric_limits<double>::quiet_NaN(), -kLimit, -kLimit},
        {{1e20, 1e20 + 32768}, 1e20 + 16384, 140, 72},
        {{-1.6e308, 1.6e308}, 1.6e308, 230, 16},
    };
    for (const auto& [range, value, column, row] : cases) {
        const PlotMap map(kArea, range, range);
        EXPECT_EQ(map.x.ToPixel(value), column) << range.low << ".." << range.high << ": " << value;
        EXPECT_EQ(map.y.ToPixel(value), row) << range.low << ".." << range.high << ": " << value;
    }
}

TEST(ScaleMap, EveryPixelComesBackFromItsValue) {
    for (const AxisRange& range : {AxisRange{-3, 7}, {1e6 + 1e-3, 1e6}, {1e-90, 1e90, true}, {5, 2, true}}) {
        const PlotMap map(kArea, range, range);
        // Columns 50 to 289 and rows 5 to 124 reach beyond the plot area.
        for (int pixel = 10; pixel < 250; ++pixel) {
            ASSERT_EQ(map.x.ToPixel(map.x.ToWorld(pixel + 40)), pixel + 40) << range.low;
            ASSERT_EQ(map.y.ToPixel(map.y.ToWorld(pixel / 2)), pixel / 2) << range.low;
        }
    }
}

TEST(ScaleMap, AnAxisWithoutRoomPutsEverythingInTheMiddle) {
    // The right edge 110 lies left of the left edge 120, so there is no width to divide by.
    const ScaleMap map = ScaleMap::Horizontal({2, 3}, 120, 110, 240);
    EXPECT_EQ(map.ToPixel(-1e9), 120);
    EXPECT_EQ(map.ToPixel(2.5), 120);
    EXPECT_EQ(map.ToWorld(17), 2);
}

}  // namespace
}  // namespace orv::zezave
