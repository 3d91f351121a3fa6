/*
 * Plays a synthetic heartbeat as a live trace. A Recorder keeps the time, the last value and the
 * noise engine, and each call of Advance appends samples to the chart and shows them. Build fills
 * the first seven seconds at once, then a timer goes on with a few samples per frame.
 */
#include <QTimer>

#include <cmath>
#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr double kSweep = 10;  // seconds
constexpr int kSamplesPerSecond = 250;
constexpr int kFrameMilliseconds = 20;
// Gives 5. The product must come first, because 20 / 1000 is 0 in integers.
constexpr int kSamplesPerFrame = kSamplesPerSecond * kFrameMilliseconds / 1000;

// Writes a heartbeat from left to right, and starts afresh at the right edge.
class Recorder {
public:
    explicit Recorder(TZEzave& chart) : chart_(chart) {}

    void Advance(int samples) {
        if (time_ >= kSweep) {
            time_ = 0;
            chart_.ClearGraf();
        }
        // Joins the new samples to the last one. After a restart the time is 0, so no line runs
        // back across the chart.
        chart_.MoveTo(time_, value_);
        for (int i = 0; i < samples; ++i) {
            time_ += 1.0 / kSamplesPerSecond;
            value_ = Heartbeat(time_) + noise_(random_);
            chart_.DrawTo(time_, value_);
        }
        chart_.ShowGrafNewOnly();
    }

private:
    static double Heartbeat(double time) {
        // One beat lasts 0.86 s, about 70 per minute.
        const double phase = std::fmod(time, 0.86);
        const auto wave = [phase](double at, double width) {
            return std::exp(-std::pow((phase - at) / width, 2));
        };
        return 0.13 * wave(0.16, 0.04) - 0.12 * wave(0.305, 0.012) + 1.15 * wave(0.335, 0.014) -
               0.28 * wave(0.365, 0.014) + 0.3 * wave(0.6, 0.06) + 0.04 * std::sin(1.5 * time);
    }

    TZEzave& chart_;
    double time_ = 0;
    double value_ = 0;
    std::mt19937 random_;
    std::normal_distribution<double> noise_{0, 0.006};
};

void Build(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 940, 420);
    chart.SetCaption("Electrocardiogram");
    chart.SetIdAbscissa("time / s");
    chart.SetIdOrdinate("mV");
    chart.SetChartColor(PackRGB(14, 24, 32));
    chart.SetGridColor(PackRGB(36, 56, 66));
    chart.SetDataColor(PackRGB(90, 240, 150));
    chart.SetRange(0, -0.5, kSweep, 1.5);

    Recorder recorder(chart);
    recorder.Advance(7 * kSamplesPerSecond);
    auto* timer = new QTimer(&chart);
    // The lambda owns a copy of the recorder, taken after the first 7 s so that it goes on from
    // there; the local one ends with Build. The chart is the parent of the timer, so the timer
    // does not outlive the chart it draws into.
    QObject::connect(timer, &QTimer::timeout, [recorder]() mutable { recorder.Advance(kSamplesPerFrame); });
    timer->start(kFrameMilliseconds);
    AddChartTools(sheet, {&chart});
}

const Page page{"TZEzave-live",
                "ShowGrafNewOnly draws only the samples that have arrived since the last frame.", Build};

}  // namespace
