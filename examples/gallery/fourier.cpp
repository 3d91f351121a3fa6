/*
 * Samples three sines with a little noise, transforms them under a chosen window and draws the
 * magnitudes, then transforms back to show what the window has left of the signal. Build makes
 * both charts and a combo box whose index change runs Analyse, so a new choice starts again from
 * freshly recorded samples. The transform object lives for one run, while the handler keeps
 * references to the charts.
 */
#include <orv/numerics/fourier.h>

#include <QComboBox>
#include <QMetaEnum>

#include <cmath>
#include <numbers>
#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr int kSamples = 1024;
constexpr double kSampleTime = 0.001;  // seconds

struct Tone {
    double frequency;
    double amplitude;
};

// Lines lie 1 / (1024 * 0.001) = 0.977 Hz apart, so 50.3 Hz falls at 51.5, midway between two of
// them, where a strong tone leaks most.
constexpr Tone kTones[] = {{50.3, 1}, {120, 0.3}, {310.7, 0.003}};

void Record(TFastFourier& fft) {
    // The constant seed gives every run the same noise, so that two pictures differ by the window
    // alone.
    std::mt19937 random(1);
    std::normal_distribution noise(0.0, 0.001);
    fft.SetSpectrumSize(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        double value = noise(random);
        for (const auto& [frequency, amplitude] : kTones) {
            value += amplitude * std::sin(2 * std::numbers::pi * frequency * i * kSampleTime);
        }
        // Values are numbered from 1: the sample taken at i * kSampleTime goes to place i + 1.
        fft.SetRealVal(i + 1, value);
    }
}

void ShowSpectrum(TZEzave& chart, const TFastFourier& fft) {
    chart.ClearGraf();
    chart.MoveTo(0, fft.GetMagnitude(0));
    // The spectrum of real samples is mirrored about its middle, so the lines up to 512 tell
    // everything; the last lies at 500 Hz, where the axis ends.
    for (int line = 1; line <= kSamples / 2; ++line) {
        chart.DrawTo(fft.FreqOfLine(line, kSampleTime), fft.GetMagnitude(line));
    }
    chart.ShowGraf();
}

void DrawSamples(TZEzave& chart, const TFastFourier& fft, TColor color) {
    chart.SetDataColor(color);
    chart.MoveTo(0, fft.GetRealVal(1));
    for (int i = 1; i < kSamples; ++i) chart.DrawTo(i * kSampleTime, fft.GetRealVal(i + 1));
}

void Analyse(TZEzave& signal, TZEzave& spectrum, TFastFourierWgtWin window) {
    TFastFourier fft;
    Record(fft);
    signal.ClearGraf();
    // Drawn before the transforms, because the inverse puts the windowed samples in place of the
    // recorded ones.
    DrawSamples(signal, fft, clSilver);

    fft.SetWeightingWindow(window);
    fft.Transform();
    ShowSpectrum(spectrum, fft);

    fft.InverseTransform();
    DrawSamples(signal, fft, kBlue);
    signal.ShowGraf();
}

void Build(Sheet& sheet) {
    TZEzave& signal = AddChart(sheet, 940, 240);
    signal.SetCaption("The signal (grey), and what the window leaves of it");
    signal.SetIdAbscissa("time / s");
    signal.SetRange(0, -1.5, kSamples * kSampleTime, 1.5);

    sheet.NextRow();
    TZEzave& spectrum = AddChart(sheet, 940, 300);
    spectrum.SetCaption("Magnitude");
    for (TZEzave* chart : {&signal, &spectrum}) chart->SetLRim(66);
    spectrum.SetIdAbscissa("frequency / Hz");
    // A logarithmic axis has no zero, so the range starts at 1e-5, well below the weakest tone of
    // 0.003.
    spectrum.SetRange(0, 1e-5, 0.5 / kSampleTime, 2);
    spectrum.SetLogScaleY(true);
    spectrum.SetShortTicksY(false);
    spectrum.SetDataColor(kRed);

    sheet.NextRow();
    auto& windows = sheet.Add<QComboBox>();
    windows.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QMetaEnum names = QMetaEnum::fromType<TFastFourierWgtWin>();
    // The handler casts an item's index to the enum, so the enum's values must run from 0 without
    // gaps in the order of the keys.
    for (int i = 0; i < names.keyCount(); ++i) windows.addItem(QString("Window: ") + names.key(i));
    QObject::connect(&windows, &QComboBox::currentIndexChanged, [&signal, &spectrum](int index) {
        Analyse(signal, spectrum, static_cast<TFastFourierWgtWin>(index));
    });
    // Comes after the connection, so that this change draws the first picture. Adding items has
    // already made index 0 current, and setting 0 again would signal nothing.
    windows.setCurrentIndex(fwBlackman);
}

const Page page{"TFastFourier",
                "Three tones and their spectrum. Without a window, the strong ones leak over the weak one.",
                Build};

}  // namespace
