// The two kinds of axis whose ticks are the multiples of one step: linear and time.
#include <orv/charts/zezave/axes/generators.h>
#include <orv/charts/zezave/axes/labeltext.h>
#include <orv/foundation/math1.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace orv::zezave {
namespace {

// The part of a step by which a tick may lie beyond the range.
constexpr long double kStepTolerance = 0.001L;

// Far more than twenty intervals and their subdivisions come to.
constexpr long double kMostMultiples = 1000;

// A step between ticks, signed like the range.
struct Step {
    long double size = 0;

    // How far beyond `bound` a tick may lie: `fraction` of the bound, but never a visible distance.
    long double Slack(long double bound, long double fraction) const {
        return std::copysign(std::min(std::abs(bound) * fraction, std::abs(Tolerance())), size);
    }

    long double Tolerance() const { return kStepTolerance * size; }

    // The multiples from `from` to `to`. They are counted, not summed: far from zero, adding a step may
    // not change a value at all.
    std::vector<double> Multiples(long double from, long double to) const {
        const long double first = std::ceil(from / size);
        const long double count = std::min(std::floor(to / size) - first + 1, kMostMultiples);
        std::vector<double> values;
        for (int i = 0; i < count; ++i) {
            const auto value = static_cast<double>((first + i) * size);
            values.push_back(value == 0 ? 0.0 : value);  // never minus zero
        }
        return values;
    }
};

bool HasMinorTicks(const AxisSettings& axis, TScaleType side) {
    return axis.shortTicks && IsHorizontal(side);
}

// Minor ticks stand under the major ones too, so they alone are recorded.
std::vector<Tick> MinorTicks(const std::vector<double>& values) {
    std::vector<Tick> ticks;
    for (const double value : values) ticks.push_back({.value = value, .mark = TickMark::Minor});
    return ticks;
}

// Where the decimals would give neighbouring ticks the same label, as over a narrow range far from zero,
// all labels of the axis take the fewest more places that tell them apart.
std::vector<std::string> LinearNumbers(const AxisSettings& axis, const std::vector<double>& values) {
    constexpr long double kWideRange = 100000;
    const auto [low, high, logarithmic] = axis.range;
    const bool wide = std::abs(high - low) > kWideRange;
    const auto number = [wide](double value, int decimals, int exponentPlaces) -> std::string {
        if (value == 0 && wide) return decimals == 0 ? "0" : "0.0";
        return NumberLabel(value, decimals, exponentPlaces);
    };
    return DistinctLabels(values, AutoDecPlaces(axis.decPlaces, low, high), number);
}

struct TimeStep {
    int milliseconds;
    int subdivisions;
};

constexpr int kSecond = 1000;
constexpr int kMinute = 60 * kSecond;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// clang-format off
constexpr std::array<TimeStep, 27> kTimeSteps{{
    {1, 5}, {2, 4}, {5, 5}, {10, 5}, {20, 4}, {50, 5}, {100, 5}, {200, 4}, {500, 5},
    {kSecond, 5}, {2 * kSecond, 4}, {5 * kSecond, 5}, {10 * kSecond, 5}, {20 * kSecond, 4}, {30 * kSecond, 6},
    {kMinute, 6}, {2 * kMinute, 6}, {3 * kMinute, 6}, {5 * kMinute, 5}, {10 * kMinute, 5}, {20 * kMinute, 6},
    {30 * kMinute, 6},
    {kHour, 6}, {2 * kHour, 4}, {4 * kHour, 4}, {6 * kHour, 6}, {12 * kHour, 6},
}};
// clang-format on

std::optional<TimeStep> LargestTimeStep(double secondsPerInterval) {
    // 0.1 to 0.3 in two intervals allows a step of 0.1, however the bounds were rounded.
    constexpr double kRoundingSlack = 1 + 1e-12;
    std::optional<TimeStep> largest;
    if (secondsPerInterval < kDay / kSecond) {
        for (const TimeStep& step : kTimeSteps) {
            if (step.milliseconds / double{kSecond} <= secondsPerInterval * kRoundingSlack) largest = step;
        }
    }
    return largest;
}

}  // namespace

std::vector<Tick> LinearTicks(const AxisSettings& axis, TScaleType side) {
    const auto [low, high, logarithmic] = axis.range;
    long double first = 0;
    Step major;
    std::uint16_t subdivisions = 1;
    CalcScalePars(axis.minTicks, low, high, first, major.size, subdivisions);

    std::vector<Tick> ticks;
    std::vector<double> majors{static_cast<double>(low)};
    if (major.size != 0) {
        majors = major.Multiples(low - major.Tolerance(), high + major.Tolerance());
        if (HasMinorTicks(axis, side)) {
            // A bound such as 0.1 is rarely the very number that the tick on it is.
            const Step minor{major.size / subdivisions};
            const long double from = low - minor.Slack(low, std::numeric_limits<double>::epsilon());
            ticks = MinorTicks(minor.Multiples(from, high + minor.Tolerance()));
        }
    }

    const bool recorded = ticks.empty();
    const std::vector<std::string> numbers = LinearNumbers(axis, majors);
    for (std::size_t i = 0; i < majors.size(); ++i) {
        ticks.push_back({.value = majors[i],
                         .recorded = recorded,
                         .reportedFirst = !IsHorizontal(side),
                         .label = TickLabel(axis, numbers[i], static_cast<int>(i) + 1)});
    }
    return ticks;
}

std::optional<std::vector<Tick>> TimeTicks(const AxisSettings& axis, TScaleType side) {
    const long double low = axis.range.low;
    const long double high = axis.range.high;
    const auto step = LargestTimeStep(static_cast<double>(std::abs(high - low) / axis.minTicks));
    if (!step) return std::nullopt;
    const auto multiples = [&](int parts) {
        constexpr long double kBoundSlack = 1e-9L;
        const Step part{std::copysign(step->milliseconds / (1.0L * kSecond * parts), high - low)};
        return part.Multiples(low - part.Slack(low, kBoundSlack), high + part.Slack(high, kBoundSlack));
    };

    std::vector<Tick> ticks;
    if (HasMinorTicks(axis, side)) ticks = MinorTicks(multiples(step->subdivisions));
    const bool recorded = ticks.empty();
    const bool withMillis = step->milliseconds < kSecond;
    for (const double value : multiples(1)) {
        ticks.push_back({.value = value, .recorded = recorded, .label = SecondsToTimeStr(withMillis, value)});
    }
    return ticks;
}

}  // namespace orv::zezave
