/*
 * Times the line and scatter chart: repainting large curves and clouds of marks, moving a cross
 * hair, and appending points. The helpers build a chart of fixed size and fill it before the clock
 * starts, and RepaintTime or CrossHairTime then changes something in each run, so that no run
 * repeats the state of the one before. Only the append case times the filling itself.
 */
#include <orv/charts/zezave.h>

#include <QImage>

#include <algorithm>
#include <memory>
#include <numeric>

#include "harness.h"

namespace orv::bench {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr std::uint8_t kCircle = 16;  // both are five pixels across
constexpr std::uint8_t kCross = 2;

// Replaces each value by the sum of all up to it, in place: 1, -2, 4 becomes 1, -1, 3.
std::vector<double> RandomWalk(std::size_t count) {
    std::vector<double> values = Noise(count);
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

std::unique_ptr<TZEzave> NewChart() {
    auto chart = std::make_unique<TZEzave>();
    chart->SetBounds(0, 0, kWidth, kHeight);
    chart->SetDataColor(clBlue);
    return chart;
}

// Needs at least one value, since the first sets the starting point without a check. The index
// serves as x.
void AppendCurve(TZEzave& chart, const std::vector<double>& values) {
    chart.MoveTo(0, values[0]);
    for (std::size_t i = 1; i < values.size(); ++i) chart.DrawTo(static_cast<double>(i), values[i]);
}

// A full paint after a change of range, and the copy that puts it on the screen.
double RepaintTime(TZEzave& chart, const std::vector<double>& values) {
    const auto [low, high] = std::ranges::minmax(values);
    QImage screen(kWidth, kHeight, QImage::Format_RGB32);
    int left = 0;
    // The init captures turn the structured bindings into plain members of the lambda, which also
    // suits compilers that cannot capture bindings.
    return BestTime([&, low = low, high = high] {
        // The left end is -1 in the first run, -2 in the second and so on, so the range differs
        // from the last one each time.
        chart.SetRange(--left, low, values.size() - 1, high);
        chart.render(&screen);
    });
}

double CurveTime(const std::vector<double>& values) {
    const auto chart = NewChart();
    AppendCurve(*chart, values);
    return RepaintTime(*chart, values);
}

double ScatterTime(std::uint8_t mark) {
    const std::vector<double> values = Noise(100'000);
    const auto chart = NewChart();
    for (std::size_t i = 0; i < values.size(); ++i) chart->MarkAt(static_cast<double>(i), values[i], mark);
    return RepaintTime(*chart, values);
}

double CrossHairTime(std::size_t items) {
    const auto chart = NewChart();
    AppendCurve(*chart, RandomWalk(items));
    chart->AutoRange(0);
    chart->CrossHairSetup(1, clRed, zezave::chBoth, psSolid, 1);
    // Advances by 10 pixels a run, so with at most 25 runs the cross hair travels no more than 250
    // of the 1000 pixels.
    int column = chart->LRim();
    return BestTime([&] {
        double x = 0;
        double y = 0;
        chart->M2R(column += 10, kHeight / 2, x, y);
        chart->CrossHairSetPos(1, x, y);
    });
}

const Case walk("walk_1M", [] { return CurveTime(RandomWalk(1'000'000)); });
const Case noise("noise_1M", [] { return CurveTime(Noise(1'000'000)); });
const Case circles("circles_100k", [] { return ScatterTime(kCircle); });
const Case crosses("crosses_100k", [] { return ScatterTime(kCross); });
const Case crossHairFew("crosshair_move_1k", [] { return CrossHairTime(1'000); });
const Case crossHairMany("crosshair_move_1M", [] { return CrossHairTime(1'000'000); });

const Case append("append_1M", [] {
    const std::vector<double> values = RandomWalk(1'000'000);
    // Replaced before each run, which leaves both the making of the new chart and the destruction
    // of the full old one out of the time.
    std::unique_ptr<TZEzave> chart;
    return BestTime([&] { chart = NewChart(); }, [&] { AppendCurve(*chart, values); });
});

}  // namespace
}  // namespace orv::bench
