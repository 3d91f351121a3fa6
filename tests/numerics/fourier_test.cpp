#include <orv/numerics/fourier.h>
#include <orv/runtime/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace orv {
namespace {

using fourier::Complex;
using std::numbers::pi;

Complex Element(const TFastFourier& fft, int index) {
    return {fft.GetRealVal(index), fft.GetImagVal(index)};
}

// The forward sum has a positive exponent and no factor, so the inverse has to bring in the
// division by the size. Sizes run from 1, where the transform changes nothing, to 512.
TEST(TFastFourier, EqualsTheDefiningSumAndComesBack) {
    UniformGenerator random;
    TFastFourier fft;
    for (int size = 1; size <= 512; size *= 2) {
        fft.SetSpectrumSize(size);
        std::vector<Complex> samples;
        for (int j = 1; j <= size; ++j) {
            fft.SetRealVal(j, random.Next());
            fft.SetImagVal(j, random.Next());
            samples.push_back(Element(fft, j));
        }
        fft.Transform();
        for (int k = 0; k < size; ++k) {
            Complex sum;
            // Reducing j * k modulo the size keeps the angle within one turn, where the reference
            // sum loses fewest digits.
            for (int j = 0; j < size; ++j)
                sum += samples[j] * std::polar(1.0, 2 * pi * (j * k % size) / size);
            ASSERT_LT(std::abs(Element(fft, k + 1) - sum), 1e-12) << size << ' ' << k;
        }
        fft.InverseTransform();
        for (int j = 0; j < size; ++j) ASSERT_LT(std::abs(Element(fft, j + 1) - samples[j]), 1e-14) << size;
    }
}

TEST(TFastFourier, ReadsTheSeriesOfARealSignal) {
    TFastFourier fft;
    fft.SetSpectrumSize(16);
    for (int j = 0; j < 16; ++j) {
        const double angle = 2 * pi * j / 16;
        fft.SetRealVal(j + 1,
                       7 - 3 * std::cos(2 * angle) + 4 * std::sin(2 * angle) + 6 * std::cos(8 * angle));
    }
    // Still the samples: the peak is at j = 2, where the sine and the last cosine are both 1 and
    // the other cosine is 0, which gives 7 + 4 + 6.
    EXPECT_NEAR(fft.GetMaxReal(), 13 + 4, 1e-12);
    fft.Transform();
    const std::pair<double, double> cases[] = {
        {fft.GetFSerCos(0), 7},
        {fft.GetFSerCos(2), -3},
        {fft.GetFSerSin(2), 4},
        {fft.GetMagnitude(2), 5},
        {fft.GetMagnitude(8), 6},
        {fft.GetFSerCos(8), 6},
        {fft.GetPowerSpec(8), 36 * 16},
        {fft.GetMagnitude(9), 0},
        {fft.GetPhase(2), std::atan2(4.0, -3.0)},
        {fft.GetPowerSpec(0), 49 * 16},
        {fft.GetPowerSpec(2), 12.5 * 16},
        {fft.RMS(7, -5), std::sqrt(49 + 12.5)},
        {fft.FreqOfLine(2, 0.001), 125},
        {fft.GetMaxPower(), 12.5 * 16},
        {fft.GetMaxMagni(), 6},
        {fft.GetMaxReal(), 7 * 16},
        {fft.GetMinImag(), -32},
    };
    for (const auto& [value, expected] : cases) EXPECT_NEAR(value, expected, 1e-11);
}

// x_j = (-1)^j is the cosine of the last line, N/2, with the coefficient 1.
TEST(TFastFourier, CountsTheLastLineOnceAsItDoesTheFirst) {
    // Here X_4 is 8, so its coefficient is 8 / 8 and its power 64 / 8. Doubling it like an inner
    // line would give 2.
    TFastFourier fft;
    fft.SetSpectrumSize(8);
    for (int j = 0; j < 8; ++j) fft.SetRealVal(j + 1, j % 2 == 0 ? 1 : -1);
    fft.Transform();
    const std::pair<double, double> cases[] = {
        {fft.GetFSerCos(4), 1},   {fft.GetFSerSin(4), 0}, {fft.GetMagnitude(4), 1}, {fft.GetMaxMagni(), 1},
        {fft.GetPowerSpec(4), 8}, {fft.RMS(0, 4), 1},     {fft.GetFSerCos(0), 0},   {fft.GetMagnitude(3), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_NEAR(value, expected, 1e-15);
}

// Yearly counts of a cycle of about eleven years, as of sunspots, rounded to tenths. Their alternating
// sum is far from 0, so the last line matters.
std::vector<double> CycleCounts() {
    UniformGenerator noise(1749);
    std::vector<double> counts;
    for (int year = 0; year < 256; ++year) {
        const double cycle = std::max(0.0, 80 * std::sin(2 * pi * year / 11.1) + 60 * noise.Next());
        // Odd years get 5 more, which brings the alternating sum to roughly -5 * 128 = -640.
        counts.push_back(std::round(10 * (cycle + 5 * (year % 2))) / 10);
    }
    return counts;
}

TEST(TFastFourier, RebuildsARealSignalFromItsSeriesAndKeepsItsEnergy) {
    const std::vector<double> counts = CycleCounts();
    const int size = static_cast<int>(counts.size());
    TFastFourier fft;
    fft.SetSpectrumSize(size);
    double energy = 0;
    double alternating = 0;
    for (int j = 0; j < size; ++j) {
        fft.SetRealVal(j + 1, counts[j]);
        energy += counts[j] * counts[j];
        alternating += j % 2 == 0 ? counts[j] : -counts[j];
    }
    // Guards the test data: with a small alternating sum a wrong factor on the last line could go
    // unnoticed.
    ASSERT_GT(std::abs(alternating), 100);
    fft.Transform();
    double power = 0;
    for (int line = 0; line <= size / 2; ++line) power += fft.GetPowerSpec(line);
    EXPECT_NEAR(power, energy, 1e-12 * energy);
    EXPECT_NEAR(fft.RMS(0, size / 2), std::sqrt(energy / size), 1e-12);
    double worst = 0;
    for (int j = 0; j < size; ++j) {
        double rebuilt = 0;
        for (int line = 0; line <= size / 2; ++line) {
            const double angle = 2 * pi * (static_cast<long>(j) * line % size) / size;
            rebuilt += fft.GetFSerCos(line) * std::cos(angle) + fft.GetFSerSin(line) * std::sin(angle);
        }
        worst = std::max(worst, std::abs(rebuilt - counts[j]));
    }
    EXPECT_LT(worst, 1e-12);
}

// Transform multiplies the samples by the window and InverseTransform does not undo that, so
// constant samples come back as the weights themselves. Using 1 and -1 shows that both parts are
// weighted. The tolerance fits weights written to six decimals.
TEST(TFastFourier, WeightsBothPartsWithTheWindow) {
    const std::pair<TFastFourierWgtWin, std::array<double, 4>> cases[] = {
        {fwTriangle, {0.5, 1, 1, 0.5}},
        {fwCos2, {0.5, 1, 0.5, 0}},
        {fwGauss, {0.324652, 1, 0.324652, 0.011109}},
        {fwHamming, {0.543478, 1, 0.543478, 0.086957}},
        {fwBlackman, {0.349742, 0.999998, 0.349742, 0.006878}},
    };
    for (const auto& [window, weights] : cases) {
        TFastFourier fft;
        fft.SetSpectrumSize(4);
        fft.SetWeightingWindow(window);
        for (int i = 1; i <= 4; ++i) {
            fft.SetRealVal(i, 1);
            fft.SetImagVal(i, -1);
        }
        fft.Transform();
        fft.InverseTransform();
        for (int i = 1; i <= 4; ++i)
            EXPECT_LT(std::abs(Element(fft, i) - weights[i - 1] * Complex(1, -1)), 1e-6) << window;
    }
}

// A new object holds 256 samples, and the value for element 257 is dropped. Refused sizes include
// 2^24, which is a power of 2 but too long. Setting the present size again is accepted and clears
// the samples.
TEST(TFastFourier, KeepsItsSamplesWhenASizeIsRefused) {
    TFastFourier fft;
    EXPECT_EQ(fft.WeightingWindow(), fwRectangle);
    fft.SetRealVal(256, 3);
    fft.SetRealVal(257, 4);
    for (const int size : {0, -8, 100, 1 << 24}) {
        try {
            fft.SetSpectrumSize(size);
            ADD_FAILURE() << size;
        } catch (const EZemCompError& error) {
            EXPECT_EQ(error.Message(), "FFT data length must be power of 2");
        }
    }
    EXPECT_EQ(fft.SpectrumSize(), 256);
    EXPECT_EQ(fft.GetMaxReal(), 3);
    fft.SetSpectrumSize(256);
    EXPECT_EQ(fft.GetMaxReal(), 0);
    fft.SetImagVal(9, -5);
    EXPECT_EQ(fft.GetMinImag(), -5);
}

// The phase of a cos(2 pi j / 8) + b sin(2 pi j / 8) is the angle of (a, b), in all four quadrants.
TEST(TFastFourier, GivesThePhaseInTheQuadrantOfTheCosineAndSineParts) {
    const struct {
        double cosine, sine, phase;
    } cases[] = {
        {1, 0, 0},
        {-1, 0, pi},
        {1, 1, pi / 4},
        {-1, 1, 3 * pi / 4},
        {-1, -1, -3 * pi / 4},
        {1, -1, -pi / 4},
        {-2, 0.5, pi - std::atan(0.25)},
        {0.25, -3, -std::atan(12.0)},
    };
    TFastFourier fft;
    fft.SetSpectrumSize(8);
    for (const auto& [cosine, sine, phase] : cases) {
        for (int j = 0; j < 8; ++j) {
            fft.SetRealVal(j + 1, cosine * std::cos(2 * pi * j / 8) + sine * std::sin(2 * pi * j / 8));
            // The transform before left its imaginary results here, so they must be cleared for
            // each case.
            fft.SetImagVal(j + 1, 0);
        }
        fft.Transform();
        // Where the sine part is 0 but for rounding, the angle may come out as -pi as well as pi.
        EXPECT_NEAR(std::remainder(fft.GetPhase(1) - phase, 2 * pi), 0, 1e-14) << cosine << ' ' << sine;
        EXPECT_LE(std::abs(fft.GetPhase(1)), pi);
    }

    // -cos(2 pi j / 4) is exact, and its phase is half a turn.
    fft.SetSpectrumSize(4);
    // The new size has cleared the other samples, which are the zeros of this cosine.
    fft.SetRealVal(1, -1);
    fft.SetRealVal(3, 1);
    fft.Transform();
    EXPECT_EQ(fft.GetPhase(1), pi);
}

// The samples 0, a, 0, -a are a pure sine, so X_1 is 2ai with a real part of exactly 0, and a
// quotient of the parts would divide by zero.
TEST(TFastFourier, GivesAPhaseOfAQuarterTurnWhereTheRealPartVanishes) {
    TFastFourier fft;
    fft.SetSpectrumSize(4);
    const std::pair<double, double> cases[] = {{1, pi / 2}, {-1, -pi / 2}};
    for (const auto& [amplitude, phase] : cases) {
        fft.Clear();
        fft.SetRealVal(2, amplitude);
        fft.SetRealVal(4, -amplitude);
        fft.Transform();
        EXPECT_EQ(fft.GetRealVal(2), 0);
        EXPECT_EQ(fft.GetPhase(1), phase) << amplitude;
        EXPECT_EQ(fft.GetPhase(2), -pi / 2);  // X_2 is 0.
        EXPECT_EQ(fft.GetPhase(0) + fft.GetPhase(3) + fft.FreqOfLine(0, 1) + fft.FreqOfLine(3, 1), 0);
    }
}

}  // namespace
}  // namespace orv
