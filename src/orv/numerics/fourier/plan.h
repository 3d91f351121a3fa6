#pragma once

#include <complex>
#include <vector>

namespace orv::fourier {

using Complex = std::complex<double>;

/// The tables and the work space for transforms of one length.
class Plan {
public:
    /// `size` is a power of two.
    explicit Plan(std::size_t size);

    /// Replaces x_j by X_k, the sum of x_j exp(+2 pi i j k / N). The storage of `data` may change.
    void Transform(std::vector<Complex>& data);

private:
    std::vector<Complex> roots_;  // The first quarter of the N-th roots of unity.
    std::vector<Complex> work_;
};

}  // namespace orv::fourier
