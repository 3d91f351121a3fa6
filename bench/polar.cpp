/*
 * Times repainting a polar chart with 100,000 circles and copying it to an image; the filling and
 * a first render come before the clock.
 */
#include <orv/charts/polchart.h>

#include <QImage>

#include <algorithm>

#include "harness.h"

namespace orv::bench {
namespace {

const Case circles("polar_circles_100k", [] {
    const std::vector<double> radii = Noise(100'000);
    const auto [low, high] = std::ranges::minmax(radii);
    QImage image(1000, 600, QImage::Format_RGB32);
    TPolChart chart;
    // With automatic redrawing off, the timed work calls Paint itself.
    chart.SetAutoRedraw(false);
    chart.SetBounds(0, 0, image.width(), image.height());
    chart.SetRangeLow(low);
    chart.SetRangeHigh(high);
    chart.SetDataColor(clBlue);
    // Spreads the marks over one full turn: index 25,000 lies at 90 degrees.
    for (std::size_t i = 0; i < radii.size(); ++i) chart.MarkAt(radii[i], 360.0 * i / radii.size(), 16);
    chart.CentezEzave();
    chart.render(&image);

    // The range moves each time, as it does for the other charts.
    return BestTime([&] {
        chart.SetRangeHigh(chart.RangeHigh() + 1e-3);
        chart.Paint();
        chart.render(&image);
    });
});

}  // namespace
}  // namespace orv::bench
