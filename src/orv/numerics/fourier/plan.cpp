// Stockham's form of the transform, in radix 4. Each pass reads one array and writes another in
// order, which needs no bit reversal and suits both the cache and the vector units.
#include <orv/numerics/fourier/plan.h>

#include <numbers>

namespace orv::fourier {
namespace {

// The product without the care for infinities that keeps operator* from being vectorised.
Complex Times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

Complex TimesI(Complex a) {
    return {-a.imag(), a.real()};
}

// Splits each of `count` interleaved transforms into four of a quarter of the length.
void QuarterPass(const Complex* __restrict in, Complex* __restrict out, const Complex* roots,
                 std::size_t quarter, std::size_t count) {
    for (std::size_t start = 0; start < quarter; start += count) {
        const Complex w1 = roots[start];
        const Complex w2 = Times(w1, w1);
        const Complex w3 = Times(w1, w2);
        const Complex* x = in + start;
        Complex* y = out + 4 * start;
        for (std::size_t i = 0; i < count; ++i) {
            const Complex evenSum = x[i] + x[i + 2 * quarter];
            const Complex evenDifference = x[i] - x[i + 2 * quarter];
            const Complex oddSum = x[i + quarter] + x[i + 3 * quarter];
            const Complex oddDifference = TimesI(x[i + quarter] - x[i + 3 * quarter]);
            y[i] = evenSum + oddSum;
            y[i + count] = Times(w1, evenDifference + oddDifference);
            y[i + 2 * count] = Times(w2, evenSum - oddSum);
            y[i + 3 * count] = Times(w3, evenDifference - oddDifference);
        }
    }
}

// Finishes `half` interleaved transforms of length 2.
void PairPass(Complex* data, std::size_t half) {
    for (std::size_t i = 0; i < half; ++i) {
        const Complex difference = data[i] - data[i + half];
        data[i] += data[i + half];
        data[i + half] = difference;
    }
}

}  // namespace

Plan::Plan(std::size_t size) : roots_(size / 4), work_(size) {
    for (std::size_t k = 0; k < roots_.size(); ++k) {
        roots_[k] = std::polar(1.0, 2 * std::numbers::pi * k / size);
    }
}

void Plan::Transform(std::vector<Complex>& data) {
    const std::size_t size = data.size();
    std::size_t count = 1;
    for (; 4 * count <= size; count *= 4) {
        QuarterPass(data.data(), work_.data(), roots_.data(), size / 4, count);
        data.swap(work_);
    }
    if (count < size) PairPass(data.data(), count);
}

}  // namespace orv::fourier
