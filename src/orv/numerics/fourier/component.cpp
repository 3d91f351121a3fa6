/*
 * Keeps a block of complex values that a transform overwrites with its spectrum, and reads lines,
 * powers and phases from whatever the block then holds. The readings rest on two helpers, one for
 * the energy of a line and one for its series coefficients, which join X_k with X_(N-k). The
 * extremes are cached: whatever changes the values drops them, and the next getter works them out
 * again. The plan must always have the length of the block.
 */
#include <orv/numerics/fourier.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace orv {
namespace {

using fourier::Complex;
using std::numbers::pi;

// Must be a power of two, since the constructor hands it to the plan without the check in
// `SetNumData`.
constexpr int kStartSize = 256;

// The weight of element `index`, 1..size.
double Weight(TFastFourierWgtWin window, int index, int size) {
    // The offset is 0 at element N/2, which gets the full weight, and 0.5 at element N. For N = 8
    // `fwCos2` thus gives 1 at element 4 and 0 at element 8.
    const double offset = static_cast<double>(index - size / 2) / size;
    const auto wave = [&](int halfTurns) { return std::cos(halfTurns * pi * offset); };
    switch (window) {
        case fwRectangle: break;
        // For N = 8 the weights are 0.25, 0.5, 0.75, 1, 1, 0.75, 0.5, 0.25. The cap matters for N
        // = 1 alone, where the formula gives 2.
        case fwTriangle: return std::min(1.0, 2.0 * std::min(index, size + 1 - index) / size);
        case fwCos2: return wave(1) * wave(1);
        // The block's end lies three standard deviations out, where the weight is about 0.011.
        case fwGauss: return std::exp(-0.5 * (6 * offset) * (6 * offset));
        case fwHamming: return 0.543478261 + 0.456521739 * wave(2);
        case fwBlackman: return 0.42659 + 0.49656 * wave(2) + 0.076848 * wave(4);
    }
    return 1;
}

}  // namespace

void fourier::Register() {
    RegisterComponents<TFastFourier>(kPalettePage, "TFastFourier", "orv/numerics/fourier.h");
}

TFastFourier::TFastFourier(TComponent* owner) : TComponent(owner), values_(kStartSize), plan_(kStartSize) {}

void TFastFourier::SetNumData(int size) {
    if (size > kMaxSize || size < 1 || !std::has_single_bit(static_cast<unsigned>(size))) {
        throw EZemCompError("FFT data length must be power of 2");
    }
    const bool resized = detail::WithMemory([&] {
        // Both allocations come before the member they replace is touched, and the block is moved
        // in last, so running out of memory leaves the old block and its plan together.
        std::vector<Complex> zeros(size);
        if (size != SpectrumSize()) plan_ = fourier::Plan(size);
        values_ = std::move(zeros);
    });
    if (!resized) throw EZemCompError("not enough memory on heap");
    extremes_.reset();
}

double TFastFourier::GetRealVal(int index) const {
    return IsElement(index) ? values_[index - 1].real() : 0;
}

double TFastFourier::GetImagVal(int index) const {
    return IsElement(index) ? values_[index - 1].imag() : 0;
}

void TFastFourier::SetRealVal(int index, double value) {
    if (IsElement(index)) values_[index - 1].real(value);
    extremes_.reset();
}

void TFastFourier::SetImagVal(int index, double value) {
    if (IsElement(index)) values_[index - 1].imag(value);
    extremes_.reset();
}

void TFastFourier::Clear() {
    ClearReal();
    ClearImag();
}

void TFastFourier::ClearReal() {
    for (Complex& value : values_) value.real(0);
    extremes_.reset();
}

void TFastFourier::ClearImag() {
    for (Complex& value : values_) value.imag(0);
    extremes_.reset();
}

void TFastFourier::Transform() {
    if (window_ != fwRectangle) {
        for (int i = 1; i <= SpectrumSize(); ++i) values_[i - 1] *= Weight(window_, i, SpectrumSize());
    }
    DoFFT(+1);
}

void TFastFourier::DoFFT(int direction) {
    // May swap the storage of `values_` with the plan's work space, so no pointer or iterator into
    // it may be kept across this call.
    plan_.Transform(values_);
    if (direction < 0) {
        // The negative exponent gives the same sums, X_k and X_(N-k) changing places.
        std::reverse(values_.begin() + 1, values_.end());
        for (Complex& value : values_) value /= SpectrumSize();
    }
    extremes_.reset();
}

// Lines 0 and N/2 are single elements; every other line is a pair.
bool TFastFourier::HasPartner(int line) const {
    return line > 0 && line < SpectrumSize() - line;
}

double TFastFourier::LineEnergy(int line) const {
    if (line < 0 || line > LastLine()) return 0;
    return std::norm(values_[line]) + (HasPartner(line) ? std::norm(values_[SpectrumSize() - line]) : 0);
}

// The line's cosine coefficient as the real part and its sine coefficient as the imaginary part.
Complex TFastFourier::SeriesTerm(int line) const {
    if (line < 0 || line > LastLine()) return 0;
    // In a real signal the conjugated partner equals X_k and doubles it. A pure cosine of
    // amplitude 1 has N/2 in both places, which gives 1; a pure sine gives i.
    const Complex partner = HasPartner(line) ? std::conj(values_[SpectrumSize() - line]) : 0;
    return (values_[line] + partner) / static_cast<double>(SpectrumSize());
}

double TFastFourier::GetPowerSpec(int line) const {
    return LineEnergy(line) / SpectrumSize();
}

double TFastFourier::GetMagnitude(int line) const {
    return std::abs(SeriesTerm(line));
}

double TFastFourier::GetFSerCos(int line) const {
    return SeriesTerm(line).real();
}

// The sine of lines 0 and N/2 is 0 at every sample.
double TFastFourier::GetFSerSin(int line) const {
    return HasPartner(line) ? SeriesTerm(line).imag() : 0;
}

double TFastFourier::GetPhase(int line) const {
    if (line < 1 || line > LastLine()) return 0;
    const Complex value = values_[line];
    // An element that is exactly 0 also ends here, with -pi/2.
    if (value.real() == 0) return value.imag() > 0 ? pi / 2 : -pi / 2;
    // Adding 0 makes a sine part of -0 a +0, so that the angle keeps to (-pi, pi].
    return std::atan2(value.imag() + 0.0, value.real());
}

double TFastFourier::FreqOfLine(int line, double sampleTime) const {
    // This test comes first, so a line outside 1..N/2 gives 0 even when the sample time is 0.
    if (line < 1 || line > LastLine()) return 0;
    return static_cast<double>(CheckedDivide(line, sampleTime * SpectrumSize()));
}

double TFastFourier::RMS(int firstLine, int lastLine) const {
    // The list form of `std::minmax` returns values; the form with two arguments would return
    // references to temporaries that are gone after this statement.
    const auto [low, high] =
        std::minmax({std::clamp(firstLine, 0, LastLine()), std::clamp(lastLine, 0, LastLine())});
    long double energy = 0;
    for (int line = low; line <= high; ++line) energy += LineEnergy(line);
    // By Parseval's theorem the squares of the samples add up to energy / N, so their mean is
    // energy / N^2. Four samples of 1 give X_0 = 4, energy 16 and the result 4 / 4 = 1.
    return static_cast<double>(std::sqrt(energy) / SpectrumSize());
}

void TFastFourier::CalcMaxValues() const {
    constexpr double kHuge = std::numeric_limits<double>::max();
    // The two maxima over lines stay 0 where there is no line to look at: the power for N up to 2,
    // the magnitude for N = 1.
    Extremes found{kHuge, -kHuge, kHuge, -kHuge, 0, 0};
    for (const Complex value : values_) {
        found.minReal = std::min(found.minReal, value.real());
        found.maxReal = std::max(found.maxReal, value.real());
        found.minImag = std::min(found.minImag, value.imag());
        found.maxImag = std::max(found.maxImag, value.imag());
    }
    for (int line = 1; line <= LastLine(); ++line) {
        if (line < LastLine()) found.maxPower = std::max(found.maxPower, GetPowerSpec(line));
        found.maxMagnitude = std::max(found.maxMagnitude, GetMagnitude(line));
    }
    extremes_ = found;
}

const TFastFourier::Extremes& TFastFourier::CurrentExtremes() const {
    // A new method that writes to `values_` must reset `extremes_`, or this returns the extremes
    // of the old values.
    if (!extremes_) CalcMaxValues();
    return *extremes_;
}

}  // namespace orv
