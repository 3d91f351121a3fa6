// The descriptive statistics behind vectors and matrices, real and integer, dense and sparse.
#pragma once

#include <orv/numerics/vector/arithmetic.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orv {
class TIntVector;
}

namespace orv::detail {

/// One direction of a walk through memory.
struct Stride {
    std::int64_t count = 1;
    std::ptrdiff_t step = 1;
};

/// The centre and the spread of a sample.
struct Moments {
    long double count = 0;
    long double mean = 0;
    long double squares = 0;  ///< Sum of the squared deviations from the mean.
    long double cubes = 0;
    long double fourths = 0;

    /// The sample variance, which is taken as 1 for fewer than three values.
    long double Variance() const { return count < 3 ? 1 : squares / (count - 1); }

    /// The moment coefficients; 0 for fewer than `minCount` values or values that are all equal.
    void Shape(int minCount, double& skewness, double& kurtosis) const;

    /// The coefficients corrected for the size of the sample.
    void SampleShape(double& skewness, double& kurtosis) const;
};

/// The bins of a histogram.
struct Bins {
    double first;
    double last;
    double width;
};

/// Some cells seen as one sample.
template <class T>
class Sample {
public:
    /// No values.
    Sample() = default;

    /// `outer.count` runs of `inner.count` cells each, which stay where they are.
    Sample(const T* first, Stride inner, Stride outer = {}) : first_(first), inner_(inner), outer_(outer) {}

    /// The values that a sparse matrix stores, and the number of cells that it does not.
    Sample(std::vector<T> stored, std::int64_t zeros) : own_(std::move(stored)), zeros_(zeros) {
        first_ = own_.data();
        inner_.count = std::ssize(own_);
    }

    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    std::int64_t Count() const { return inner_.count * outer_.count + zeros_; }

    T Sum() const;

    /// Leaves out NaNs and the cells that are not stored.
    void MinMax(T& minVal, T& maxVal) const;

    Moments CentralMoments() const;
    void MeanVar(double& mean, double& variance) const;
    bool Quartiles(double& q1, double& q2, double& q3) const;
    double Percentile(double percent) const;

    template <class Error>
    double GeometricMean() const {
        long double logs = 0;
        bool hasZero = zeros_ > 0 || Count() == 0;
        ForEachStored([&](double value) {
            if (value < 0) throw Error("negative argument passed to GeometricMean");
            if (value == 0) {
                hasZero = true;
            } else {
                logs += std::log(value);
            }
        });
        return hasZero ? 0 : static_cast<double>(std::exp(logs / Count()));
    }

    template <class Error>
    double HarmonicMean() const {
        long double reciprocals = 0;
        const auto add = [&](long double value) {
            if (value <= 0) throw Error("negative or zero argument passed to HarmonicMean");
            reciprocals += 1 / value;
        };
        if (zeros_ > 0) add(0);
        ForEachStored(add);
        return Count() == 0 ? 0 : static_cast<double>(Count() / reciprocals);
    }

    template <class Visit>
    void ForEachStored(Visit visit) const {
        Walk(inner_, outer_, visit);
    }

private:
    template <class Visit>
    void Walk(Stride inner, Stride outer, Visit visit) const {
        for (std::int64_t run = 0; run < outer.count; ++run) {
            for (std::int64_t i = 0; i < inner.count; ++i) visit(first_[run * outer.step + i * inner.step]);
        }
    }

    /// For work that does not depend on the order of the values.
    template <class Visit>
    void ForEachInMemoryOrder(Visit visit) const {
        const bool innerIsNearer = inner_.step <= outer_.step;
        Walk(innerIsNearer ? inner_ : outer_, innerIsNearer ? outer_ : inner_, visit);
    }

    std::vector<T> StoredValues() const;

    std::vector<T> own_;
    const T* first_ = nullptr;
    Stride inner_{.count = 0};
    Stride outer_;
    std::int64_t zeros_ = 0;
};

extern template class Sample<double>;
extern template class Sample<int>;

/// Counts `sample` into `histo`; false when the bins are refused.
bool CountIntoBins(const Sample<double>& sample, Bins bins, TIntVector& histo, int& underflow, int& overflow,
                   int& maxCnt);

}  // namespace orv::detail
