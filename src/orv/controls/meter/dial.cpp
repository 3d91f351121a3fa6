/*
 * Works out the circle that a gauge's scale lies on and the values that get a tick. `Dial::Of`
 * takes the largest radius that width and height both allow. From there `AngleOf` turns a value
 * into a share of the range, `AngleAt` a share into an angle, and `At` an angle into a pixel.
 * `TicksOf` needs no dial and works on values alone.
 */
#include <orv/controls/meter.h>
#include <orv/controls/meter/dial.h>
#include <orv/foundation/math1.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orv::meter {
namespace {

constexpr int kMargin = 8;  // between the scale and the rims

struct Shape {
    int degrees;
    // The ends of a narrow sweep lie less than a radius to the side: for 90 degrees, 1 / sin 45° =
    // 1.414.
    double radiusPerHalfWidth;
    // Past 180 degrees the ends hang below the pivot: for 270, 1 + cos 45° = 1.7071.
    double heightPerRadius;
};

// In the order of `TMeterLayout`.
constexpr std::array<Shape, 6> kShapes{{
    {.degrees = 90, .radiusPerHalfWidth = 1.414, .heightPerRadius = 1},
    {.degrees = 120, .radiusPerHalfWidth = 1.1547, .heightPerRadius = 1},
    {.degrees = 180, .radiusPerHalfWidth = 1, .heightPerRadius = 1},
    {.degrees = 270, .radiusPerHalfWidth = 1, .heightPerRadius = 1.7071},
    {.degrees = 300, .radiusPerHalfWidth = 1, .heightPerRadius = 1.866},
    {.degrees = 360, .radiusPerHalfWidth = 1, .heightPerRadius = 2},
}};

// No widget is larger, and sums of such lengths cannot overflow.
int Length(int pixels) {
    return std::clamp(pixels, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

Dial Dial::Of(const TMeter& gauge) {
    const Shape& shape = kShapes.at(gauge.MeterLayout());
    const int width = gauge.Width();
    const int side = Length(gauge.RimSide());
    const TRect window{side, Length(gauge.RimTop()), width - side,
                       gauge.Height() - Length(gauge.RimBottom())};
    const double halfWidth = shape.degrees < 180 ? width / 2.0 : width / 2;
    // The tighter direction decides: 297 x 209 pixels with the initial rims and sweep give
    // min(184.5, 175) = 175.
    const double radius = std::min((halfWidth - side - kMargin) * shape.radiusPerHalfWidth,
                                   (window.Height() - 2 * kMargin) / shape.heightPerRadius);
    const bool surrounds = shape.degrees > 180;
    return {.window = window,
            .pivot = {width / 2, surrounds ? Round(window.Top + kMargin + radius) : window.Bottom - kMargin},
            .radius = radius,
            .cap = Length(gauge.AnchorSize()),
            .surrounds = surrounds,
            .sweep = shape.degrees * std::numbers::pi / 180,
            .min = gauge.MeterMinValue(),
            .max = gauge.MeterMaxValue()};
}

double Dial::AngleOf(long double value) const {
    // An empty range would divide by zero below.
    if (!(max > min)) return AngleAt(0);
    return AngleAt(static_cast<double>(std::clamp((value - min) / (max - min), 0.0L, 1.0L)));
}

double Dial::AngleAt(double share) const {
    // A sweep of 90 degrees runs from 135 degrees at share 0 down to 45 at share 1.
    return std::numbers::pi / 2 + (0.5 - share) * sweep;
}

TPoint Dial::At(double angle, double distance) const {
    return {Round(pivot.X + distance * std::cos(angle)), Round(pivot.Y - distance * std::sin(angle))};
}

Ticks TicksOf(long double min, long double max, int steps) {
    constexpr long double kSlack = 0.001L;  // of a step: the rounding of the ends loses no tick

    long double start = 0;
    long double step = 0;
    std::uint16_t parts = 1;
    CalcScalePars(steps, min, max, start, step, parts);
    if (step <= 0) return {.labelled = {min}, .between = {}};

    // Counted beforehand: a step may be too small to change the value that it is added to.
    Ticks ticks;
    // A quotient that rounding left at 1.9999 still counts as 2 steps.
    const int lastLabelled = std::max(0, IntNeg(static_cast<double>((max - start) / step + kSlack)));
    for (int i = 0; i <= lastLabelled; ++i) ticks.labelled.push_back(start + i * step);

    const long double part = step / parts;
    // Negative where `start` lies above `min`, so short ticks also fill the stretch before the
    // first label.
    const int first = IntPos(static_cast<double>((min - start) / part - kSlack));
    const int last = IntNeg(static_cast<double>((max - start) / part + kSlack));
    for (int i = first; i <= last; ++i) {
        // Multiples of `parts` fall on labelled ticks; with `parts` at 1 no short tick remains.
        if (i % parts != 0) ticks.between.push_back(start + i * part);
    }
    return ticks;
}

}  // namespace orv::meter
