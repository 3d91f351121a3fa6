/*
 * Computes sums, extremes, moments, quantiles and histogram counts of a sample in which zeros may
 * be held as a mere number, `zeros_`, beside the stored values. CentralMoments gathers power sums
 * about the mean, which Moments::Shape turns into skewness and excess kurtosis and SampleShape
 * then corrects for sample size. Quartiles and Percentile copy the stored values, check the copy
 * for NaNs and hand it to a Ranking, which sorts it and fits the unstored zeros in by index
 * arithmetic.
 */
#include <orv/foundation/math1.h>
#include <orv/numerics/vector.h>
#include <orv/numerics/vector/sample.h>
#include <orv/runtime/allocation.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace orv::detail {
namespace {

constexpr int kMaxBins = 500;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A sample in ascending order, with its unstored zeros in their place.
template <class T>
class Ranking {
public:
    Ranking(std::vector<T> stored, std::int64_t zeros) : stored_(std::move(stored)), zeros_(zeros) {
        SortArray(stored_, true);
        // The unstored zeros go directly after the negatives. Stored {-2, 5} with three zeros
        // reads as -2, 0, 0, 0, 5: index 4 lies past the zeros and maps to stored_[4 - 3].
        if (zeros_ > 0) negatives_ = std::ranges::lower_bound(stored_, T{}) - stored_.begin();
    }

    // The point `fraction` of the way from the value of `rank` (from 1) to the next one.
    double At(std::int64_t rank, long double fraction = 0) const {
        const long double low = Value(rank - 1);
        // Testing the fraction first keeps the last rank from reading a value beyond the end, and
        // keeps an infinite neighbour from giving 0 * infinity, a NaN.
        if (fraction == 0 || low == Value(rank)) return static_cast<double>(low);
        return Narrow((1 - fraction) * low + fraction * Value(rank));
    }

private:
    T Value(std::int64_t index) const {
        if (index < negatives_) return stored_[index];
        return index < negatives_ + zeros_ ? T{} : stored_[index - zeros_];
    }

    std::vector<T> stored_;
    std::int64_t zeros_;
    std::int64_t negatives_ = 0;
};

// A NaN has no rank: the sort would leave it wherever its comparisons failed, and the order statistics
// would depend on where it stood. Like the mean, a quantile of such values is NaN.
template <class T>
bool HoldsNaN(const std::vector<T>& values) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::ranges::any_of(values, [](T value) { return std::isnan(value); });
    } else {
        return false;
    }
}

}  // namespace

void Moments::Shape(int minCount, double& skewness, double& kurtosis) const {
    skewness = kurtosis = 0;
    // Without any spread the divisions below would be 0 / 0, so both figures stay 0.
    if (count < minCount || squares == 0) return;
    const long double variance = squares / (count - 1);
    skewness = static_cast<double>(cubes / count / (variance * std::sqrt(variance)));
    kurtosis = static_cast<double>(fourths / count / (variance * variance) - 3);
}

void Moments::SampleShape(double& skewness, double& kurtosis) const {
    constexpr int kMinCount = 4;
    Shape(kMinCount, skewness, kurtosis);
    if (count < kMinCount || squares == 0) return;
    const long double n = count;
    // For 0, 0, 0, 4 the deviations are -1, -1, -1, 3 and the variance is 4. Shape gives 0.75 and
    // -1.6875, which become 16 * 0.75 / 6 = 2 and 17.5 - 13.5 = 4.
    skewness = static_cast<double>(n * n * skewness / ((n - 1) * (n - 2)));
    kurtosis = static_cast<double>((kurtosis + 3) * n * n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) -
                                   3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3)));
}

template <class T>
T Sample<T>::Sum() const {
    if constexpr (std::integral<T>) {
        T sum = 0;
        ForEachInMemoryOrder([&](T value) { sum = Plus(sum, value); });
        return sum;
    } else {
        // `sum` is taken by value, so a second pass in long double starts again from zero.
        return CheckedSum([&](auto sum) {
            ForEachStored([&](T value) { sum += value; });
            return sum;
        });
    }
}

template <class T>
void Sample<T>::MinMax(T& minVal, T& maxVal) const {
    using Limits = std::numeric_limits<T>;
    // Starting from infinity instead of the largest finite number lets a sample of infinities
    // report them.
    T low = Limits::has_infinity ? Limits::infinity() : Limits::max();
    T high = Limits::has_infinity ? -Limits::infinity() : Limits::lowest();
    ForEachInMemoryOrder([&](T value) {
        // The running value must come first: std::min and std::max return their first argument
        // when a comparison with NaN fails.
        low = std::min(low, value);
        high = std::max(high, value);
    });
    if (low > high) {
        low = Limits::has_quiet_NaN ? Limits::quiet_NaN() : Limits::max();
        high = Limits::has_quiet_NaN ? low : -low;
    }
    minVal = low;
    maxVal = high;
}

template <class T>
Moments Sample<T>::CentralMoments() const {
    if (Count() == 0) return {};
    const long double count = Count();
    const T some = zeros_ > 0 ? T{} : *first_;
    long double sum = 0;
    bool allEqual = true;
    ForEachInMemoryOrder([&](T value) {
        sum += value;
        allEqual &= value == some;
    });
    // The rounded mean of equal values can miss them, which would give them a spread.
    if (allEqual) return {.count = count, .mean = static_cast<long double>(some)};

    Moments moments{.count = count, .mean = sum / count};
    long double drift = 0;
    const auto add = [&](long double value, long double weight) {
        const long double deviation = value - moments.mean;
        const long double square = weight * deviation * deviation;
        drift += weight * deviation;
        moments.squares += square;
        moments.cubes += square * deviation;
        moments.fourths += square * deviation * deviation;
    };
    ForEachInMemoryOrder([&](T value) { add(value, 1); });
    if (zeros_ > 0) add(0, zeros_);
    // The squares were taken about a rounded mean, and this removes the error. With 1 and 2 about
    // 1.6 the squares add up to 0.52 and the drift is -0.2, so 0.52 - 0.04 / 2 gives the true 0.5.
    // Rounding could leave a tiny negative, hence the limit at 0.
    moments.squares = std::max(moments.squares - drift * drift / count, 0.0L);
    return moments;
}

template <class T>
void Sample<T>::MeanVar(double& mean, double& variance) const {
    const Moments moments = CentralMoments();
    // Narrow may raise EOverflow, so it runs before either output is written. The mean needs no
    // check, as it lies between the extremes.
    variance = Narrow(moments.Variance());
    mean = static_cast<double>(moments.mean);
}

template <class T>
std::vector<T> Sample<T>::StoredValues() const {
    std::vector<T> values;
    values.reserve(Count() - zeros_);
    ForEachStored([&](T value) { values.push_back(value); });
    return values;
}

template <class T>
bool Sample<T>::Quartiles(double& q1, double& q2, double& q3) const {
    q1 = q2 = q3 = 0;
    std::vector<T> values;
    if (Count() == 0 || !WithMemory([&] { values = StoredValues(); })) return false;
    if (HoldsNaN(values)) {
        q1 = q2 = q3 = kNaN;
        return true;
    }
    const Ranking<T> ranking(std::move(values), zeros_);
    const auto quartile = [&](std::uint64_t k) {
        // Whole quarter steps keep the rank exact. For six values k = 1 gives 5 quarters: rank 2
        // and a fraction of 0.25.
        const std::uint64_t quarters = k * (Count() - 1);
        return ranking.At(quarters / 4 + 1, quarters % 4 / 4.0L);
    };
    q1 = quartile(1);
    q2 = quartile(2);
    q3 = quartile(3);
    return true;
}

template <class T>
double Sample<T>::Percentile(double percent) const {
    // std::clamp would let a NaN through to the integer conversion below, which is undefined for
    // it.
    if (std::isnan(percent)) return kNaN;
    std::vector<T> values;
    if (Count() == 0 || !WithMemory([&] { values = StoredValues(); })) return 0;
    if (HoldsNaN(values)) return kNaN;
    const Ranking<T> ranking(std::move(values), zeros_);
    // Rank 1 + (n - 1) p/100, as for the quartiles: 0 is the least value, 50 the median, 100 the largest.
    const long double steps = static_cast<long double>(Count() - 1) * std::clamp(percent, 0.0, 100.0) / 100;
    // For five values and 90 percent, steps is 3.6, so the result lies 0.6 of the way from rank 4
    // to rank 5.
    const auto rank = static_cast<std::int64_t>(steps) + 1;
    // At 100 percent there is no next value to interpolate towards.
    if (rank >= Count()) return ranking.At(Count());
    return ranking.At(rank, steps - (rank - 1));
}

template class Sample<double>;
template class Sample<int>;

bool CountIntoBins(const Sample<double>& sample, Bins bins, TIntVector& histo, int& underflow, int& overflow,
                   int& maxCnt) {
    // Written as a negation so that a NaN width is refused too.
    if (!(bins.width > 0)) return false;
    const double binCount = std::rint(std::abs(bins.last - bins.first) / bins.width);
    if (!(binCount <= kMaxBins)) return false;

    histo.Resize(static_cast<int>(binCount));
    histo.Clear();
    underflow = overflow = maxCnt = 0;
    sample.ForEachStored([&](double value) {
        // Truncation would turn a position of -0.3 into bin 1, so values below the first edge are
        // sorted out by comparison first. A NaN fails both comparisons and counts as overflow.
        const double position = (value - bins.first) / bins.width;
        if (value < bins.first) {
            ++underflow;
        } else if (value < bins.last + bins.width && position < histo.NrOfElem()) {
            const int bin = static_cast<int>(position) + 1;
            // SetVal fires the histogram's OnChange for each value counted into a bin.
            histo.SetVal(bin, histo[bin] + 1);
            maxCnt = std::max(maxCnt, histo[bin]);
        } else {
            ++overflow;
        }
    });
    return true;
}

}  // namespace orv::detail
