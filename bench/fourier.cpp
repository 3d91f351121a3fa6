/*
 * Times the fast Fourier transform on complex noise of 65,536 and 1,048,576 points.
 */
#include <orv/numerics/fourier.h>

#include "harness.h"

namespace orv::bench {
namespace {

double TransformNoise(int size) {
    const std::vector<double> noise = Noise(2 * size);
    TFastFourier fft;
    fft.SetSpectrumSize(size);
    // Refilled untimed before each run, so that no transform starts from the result of the last.
    // Elements count from 1: noise[0] and noise[1] form element 1.
    const auto fill = [&] {
        for (int i = 0; i < size; ++i) {
            fft.SetRealVal(i + 1, noise[2 * i]);
            fft.SetImagVal(i + 1, noise[2 * i + 1]);
        }
    };
    return BestTime(fill, [&] { fft.Transform(); });
}

const Case small("fft_2^16", [] { return TransformNoise(1 << 16); });
const Case large("fft_2^20", [] { return TransformNoise(1 << 20); });

}  // namespace
}  // namespace orv::bench
