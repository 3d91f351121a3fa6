// The fast Fourier transform, with weighting windows and the usual readings of a spectrum.
//
// `TFastFourier` holds N complex values, N a power of two, and transforms them in place:
//
//     X_k = sum over j of x_j exp(+2 pi i j k / N)          j, k = 0..N-1
//
// Mind the positive exponent: for a real signal X_k is the conjugate of what most other libraries
// give. The inverse transform has the negative exponent and the factor 1/N.
//
// Elements count from 1, so X_k is element k + 1. Spectral lines count from 0 to N/2: line k is the
// pair X_k and X_(N-k), while line 0 is X_0 alone and the last line X_(N/2) alone. So the series
// coefficients rebuild a real signal, and the powers of all lines add up to its energy. Reading
// outside these ranges gives 0, and writing there is ignored.
//
//     orv::TFastFourier fft;
//     fft.SetSpectrumSize(1024);
//     for (int i = 1; i <= 1024; ++i) fft.SetRealVal(i, samples[i - 1]);
//     fft.Transform();
//     for (int line = 1; line <= 512; ++line) plot(fft.FreqOfLine(line, 0.001), fft.GetMagnitude(line));
#pragma once

#include <orv/numerics/fourier/plan.h>
#include <orv/runtime/component.h>
#include <orv/runtime/enums.h>
#include <orv/runtime/exceptions.h>

#include <optional>
#include <vector>

namespace orv::fourier {
ORV_ENUM_NAMESPACE

/// The weights that `Transform` gives the samples. All but the rectangle fade the block's ends,
/// which widens a spectral line but keeps it from leaking into distant ones.
enum TFastFourierWgtWin { fwRectangle, fwTriangle, fwCos2, fwGauss, fwHamming, fwBlackman };
ORV_ENUM(TFastFourierWgtWin)

/// Puts `TFastFourier` on the palette.
void Register();

}  // namespace orv::fourier

namespace orv {

ORV_USING_ENUM(fourier::TFastFourierWgtWin)

/// Raised for a spectrum size that cannot be used.
class EZemCompError : public Exception {
public:
    using Exception::Exception;
};

/// A block of complex samples and its Fourier transform.
class TFastFourier : public TComponent {
public:
    /// The largest `SpectrumSize`.
    static constexpr int kMaxSize = 1 << 23;

    /// Starts with 256 zeros and `fwRectangle`.
    explicit TFastFourier(TComponent* owner = nullptr);

    /// N, the number of complex values.
    int SpectrumSize() const { return static_cast<int>(values_.size()); }
    void SetSpectrumSize(int size) { SetNumData(size); }

    /// Makes the block `size` zeros. Raises `EZemCompError`, and changes nothing, unless `size` is a
    /// power of two up to `kMaxSize` and there is memory for it.
    void SetNumData(int size);

    /// The window of the next `Transform`.
    TFastFourierWgtWin WeightingWindow() const { return window_; }
    void SetWeightingWindow(TFastFourierWgtWin window) { SetWgtWin(window); }
    void SetWgtWin(TFastFourierWgtWin window) { window_ = window; }

    /// @name The elements, 1..N
    /// @{
    double GetRealVal(int index) const;
    double GetImagVal(int index) const;
    void SetRealVal(int index, double value);
    void SetImagVal(int index, double value);
    /// @}

    /// Sets all elements to 0.
    void Clear();
    /// Sets all real parts to 0.
    void ClearReal();
    /// Sets all imaginary parts to 0.
    void ClearImag();

    /// Weights the samples with the window, then transforms them.
    void Transform();
    /// Turns the spectrum back into samples. They keep the weights of the window.
    void InverseTransform() { DoFFT(-1); }
    /// Transforms without a window: forwards for a `direction` of +1, backwards for -1.
    void DoFFT(int direction);

    /// The power of a line, (|X_k|^2 + |X_(N-k)|^2) / N; |X_k|^2 / N for the first and the last.
    double GetPowerSpec(int line) const;
    /// The amplitude of a line's sinusoid in a real signal.
    double GetMagnitude(int line) const;
    /// The angle of X_k, between -pi and pi, for the lines from 1 on: for a real signal the angle of the
    /// line's cosine and sine coefficients, so -cos(2 pi j k / N) has the phase pi, or -pi where the
    /// rounding of the transform leaves its sine part a little below 0, as it mostly does. Where the cosine
    /// part is 0 it is pi/2 for a positive sine part and -pi/2 otherwise.
    double GetPhase(int line) const;
    /// The coefficient of cos(2 pi j k / N) in the Fourier series of a real signal.
    double GetFSerCos(int line) const;
    /// The coefficient of sin(2 pi j k / N).
    double GetFSerSin(int line) const;

    /// The frequency of a line when the samples lie `sampleTime` apart. Raises `EZeroDivide` for 0.
    double FreqOfLine(int line, double sampleTime) const;

    /// The root mean square of the part of the signal in a band of lines. The two are clamped to
    /// 0..N/2 and may come in either order.
    double RMS(int firstLine, int lastLine) const;

    /// @name The extremes among all elements
    /// @{
    double GetMaxReal() const { return CurrentExtremes().maxReal; }
    double GetMaxImag() const { return CurrentExtremes().maxImag; }
    double GetMinReal() const { return CurrentExtremes().minReal; }
    double GetMinImag() const { return CurrentExtremes().minImag; }
    /// @}

    /// The largest power among the lines 1..N/2-1.
    double GetMaxPower() const { return CurrentExtremes().maxPower; }
    /// The largest magnitude among the lines 1..N/2.
    double GetMaxMagni() const { return CurrentExtremes().maxMagnitude; }

    /// Works out the six extremes now. Their getters do so themselves after every change.
    void CalcMaxValues() const;

private:
    struct Extremes {
        double minReal, maxReal, minImag, maxImag, maxPower, maxMagnitude;
    };

    const Extremes& CurrentExtremes() const;
    bool IsElement(int index) const { return index >= 1 && index <= SpectrumSize(); }
    bool HasPartner(int line) const;
    int LastLine() const { return SpectrumSize() / 2; }
    double LineEnergy(int line) const;
    fourier::Complex SeriesTerm(int line) const;

    std::vector<fourier::Complex> values_;
    fourier::Plan plan_;
    TFastFourierWgtWin window_ = fwRectangle;
    mutable std::optional<Extremes> extremes_;
};

}  // namespace orv
