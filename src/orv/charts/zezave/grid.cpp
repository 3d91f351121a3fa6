/*
 * Works out where a chart's grid lines lie and draws them. GridPositions lists world values along
 * an axis in one of three ways: from the recorded ticks, in even steps, or as digits times powers
 * of ten. PaintGrid turns two such lists into canvas pixels through the chart's ScaleMaps and
 * draws them as points or lines. A list may hold values outside the range, which ToCanvas drops by
 * their pixel. With a spacing of 0 the axes must have recorded their ticks before the positions
 * are asked for.
 */
#include <orv/charts/zezave/grid.h>

#include <algorithm>

namespace orv::zezave {
namespace {

constexpr double kDecades = -1;
constexpr double kOneTwoFive = -2;
constexpr double kOneToNine = -3;

// A value of the form digit * 10^exponent.
struct DecadeStep {
    int digit = 1;
    int exponent = 0;

    double Value() const { return static_cast<double>(digit * std::pow(10.0L, exponent)); }
};

// Splits `value`, which must be above zero, into a rounded leading digit and an exponent: 340
// gives {3, 2}. As 970 gives {10, 2}, the digit can be 10 too.
DecadeStep NearestStep(double value) {
    const double logarithm = std::log10(value);
    const double exponent = std::floor(logarithm);
    return {static_cast<int>(std::nearbyint(std::pow(10, logarithm - exponent))), static_cast<int>(exponent)};
}

DecadeStep FirstStep(double low, double spacing) {
    if (spacing == kDecades) return {1, static_cast<int>(std::ceil(std::log10(low)))};
    DecadeStep step = NearestStep(low);
    // Rounds up within 2, 5, 10: a low bound of 3 starts at 5, one of 7 at 10.
    if (spacing == kOneTwoFive) step.digit = step.digit <= 2 ? 2 : step.digit <= 5 ? 5 : 10;
    return step;
}

DecadeStep GridLinePos(DecadeStep step, double spacing) {
    // A digit of 10 is the 1 of the next decade. Carrying it first lets the steps run 2, 5, 10,
    // 20, 50 for -2 and 8, 9, 10, 20 for -3.
    if (step.digit == 10) step = {1, step.exponent + 1};
    if (spacing == kDecades) return {1, step.exponent + 1};
    if (spacing == kOneTwoFive) return {step.digit == 2 ? 5 : 2 * step.digit, step.exponent};
    return {step.digit + 1, step.exponent};
}

// Collects `next()` for as long as it stays below `high`.
template <class Next>
std::vector<double> PositionsBelow(double high, double first, Next next) {
    std::vector<double> positions;
    // The size test ends the walk when the steps are tiny compared with the range. A NaN ends it
    // too, as it is not below `high`.
    for (double value = first; value < high && positions.size() < kMaxGridElements; value = next()) {
        positions.push_back(value);
    }
    return positions;
}

std::vector<double> AtTicks(double low, double high, std::span<const double> ticks) {
    // Without recorded ticks a single line stands at the low bound.
    if (ticks.empty()) return {low};
    std::vector<double> positions;
    std::ranges::copy_if(ticks, std::back_inserter(positions), [high](double tick) { return tick < high; });
    // A mirrored axis records downwards, and a pair of axes records every tick twice.
    std::ranges::sort(positions);
    positions.erase(std::ranges::unique(positions).begin(), positions.end());
    return positions;
}

std::vector<double> Evenly(double low, double high, double spacing) {
    // From 2.5, a spacing of 1 starts at 3, the first multiple inside. A spacing of -1 gives
    // ceil(-2.5) * -1 = 2, just below the range.
    const long double first = std::ceil(low / spacing) * static_cast<long double>(spacing);
    // Multiplying a count, instead of adding the spacing repeatedly, keeps rounding errors from
    // piling up.
    long double count = 0;
    return PositionsBelow(high, static_cast<double>(first),
                          [&] { return static_cast<double>(first + ++count * std::abs(spacing)); });
}

std::vector<double> ByDecades(double low, double high, double spacing) {
    DecadeStep step = FirstStep(low, spacing);
    // Any other negative spacing puts the first line at the low bound itself and then steps as -3
    // does.
    const bool fromLow = spacing != kDecades && spacing != kOneTwoFive && spacing != kOneToNine;
    return PositionsBelow(high, fromLow ? low : step.Value(), [&] {
        step = GridLinePos(step, spacing);
        return step.Value();
    });
}

// The positions as canvas pixels. Those outside the plot area are left out, since a metafile or the
// printer would not cut them off.
std::vector<int> ToCanvas(const std::vector<double>& positions, const ScaleMap& map, int first, int last,
                          int corner) {
    std::vector<int> pixels;
    for (const double position : positions) {
        const int pixel = map.ToPixel(position);
        // With `first` at 50 and `corner` at 0, pixel 140 of the control becomes 90 on the canvas.
        if (first <= pixel && pixel <= last) pixels.push_back(pixel - first + corner);
    }
    return pixels;
}

void PaintPoints(TCanvas& canvas, const std::vector<int>& columns, const std::vector<int>& rows,
                 TColor color) {
    // One count spans both loops, so a dense grid breaks off within a column: of 40 columns by 30
    // rows, 33 columns are full and the next gets 10 points.
    int left = kMaxGridElements;
    for (const int x : columns) {
        for (const int y : rows) {
            if (left-- == 0) return;
            canvas.SetPixel(x, y, color);
        }
    }
}

}  // namespace

std::vector<double> GridPositions(const AxisRange& range, double spacing, std::span<const double> ticks) {
    const auto low = static_cast<double>(std::min(range.low, range.high));
    const auto high = static_cast<double>(std::max(range.low, range.high));
    if (spacing == 0) return AtTicks(low, high, ticks);
    return range.logarithmic && spacing < 0 ? ByDecades(low, high, spacing) : Evenly(low, high, spacing);
}

void PaintGrid(TCanvas& canvas, TPoint corner, const PlotMap& map, const Grid& grid) {
    const PlotGeometry& area = map.area;
    std::vector<int> columns = ToCanvas(grid.positionsX, map.x, area.left, area.right, corner.X);
    std::vector<int> rows = ToCanvas(grid.positionsY, map.y, area.top, area.bottom, corner.Y);
    if (grid.style == gsNone) return;
    if (grid.style == gsPoints) return PaintPoints(canvas, columns, rows, grid.color);

    if (grid.style == gsHorizLines || grid.style == gsHorizDotLines) columns.clear();
    if (grid.style == gsVertLines || grid.style == gsVertDotLines) rows.clear();
    // Rows get what the columns leave: 700 columns and 400 rows are drawn as 700 and 300. The
    // clearing comes first, so that a direction not drawn takes no share.
    rows.resize(std::min(rows.size(), kMaxGridElements - columns.size()));

    const bool dotted =
        grid.style == gsHorizDotLines || grid.style == gsVertDotLines || grid.style == gsDotLines;
    canvas.Pen().SetColor(grid.color);
    canvas.Pen().SetStyle(dotted ? psDot : psSolid);
    for (const int x : columns) {
        canvas.MoveTo(x, corner.Y + area.PlotHeight());
        canvas.LineTo(x, corner.Y);
    }
    for (const int y : rows) {
        canvas.MoveTo(corner.X, y);
        canvas.LineTo(corner.X + area.PlotWidth(), y);
    }
    canvas.Pen().SetStyle(psSolid);
}

}  // namespace orv::zezave
