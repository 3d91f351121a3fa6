/*
 * Implements vectors of double and int with indexes that count from 1, plus rescaling, sorting and
 * histograms for the real one. The elements sit in one buffer, which resizing and assignment
 * replace as a whole. Statistics turn the requested index range into a Sample that reads the cells
 * in place, and hand on what it computes. Methods that alter an existing vector call Changed once
 * the new values are in place, and element-wise operations on two vectors refuse unequal sizes
 * before writing anything.
 */
#include <orv/foundation/math1.h>
#include <orv/numerics/vector.h>
#include <orv/numerics/vector/arithmetic.h>
#include <orv/numerics/vector/range.h>
#include <orv/numerics/vector/sample.h>
#include <orv/runtime/allocation.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orv {
namespace {

constexpr int kMinValuesForShape = 4;

// The count is 64 bits wide so that the size of a span arrives untruncated. One beyond the range
// of int is reported like exhausted memory, before the cast could change it. An empty span ends
// here too, as a dimension of zero.
template <class T>
detail::CellBuffer<T> NewElements(std::int64_t count) {
    if (count < 1) throw EORVVectorError("vector dimension zero or negative");
    detail::CellBuffer<T> elements;
    if (count > std::numeric_limits<int>::max() ||
        !detail::WithMemory([&] { elements = detail::CellBuffer<T>({static_cast<int>(count)}); })) {
        throw EORVVectorError(detail::kOutOfMemory);
    }
    return elements;
}

template <class T>
void RequireSameSize(const BasicVector<T>& a, const BasicVector<T>& b) {
    if (a.NrOfElem() != b.NrOfElem()) throw EORVVectorError("vectors have different dimensions");
}

// Indexes count from 1, hence the step back by one to reach the first cell. The sample only points
// at the cells, so it must not outlive the vector or a replacement of its buffer.
template <class T>
detail::Sample<T> SampleOf(const BasicVector<T>& vector, int firstIx, int lastIx) {
    const auto range = detail::Clamped(firstIx, lastIx, vector.NrOfElem());
    return {vector.Elements().data() + (range.first - 1), {.count = range.Count()}};
}

template <class T>
long double Length(std::span<const T> elements) {
    long double squares = 0;
    for (const long double element : elements) squares += element * element;
    return std::sqrt(squares);
}

}  // namespace

template <class T>
BasicVector<T>::BasicVector(int count) : elements_(NewElements<T>(count)) {}

template <class T>
BasicVector<T>::BasicVector(std::span<const T> values) : elements_(NewElements<T>(std::ssize(values))) {
    std::ranges::copy(values, MutableElements().begin());
}

template <class T>
BasicVector<T>& BasicVector<T>::operator=(const BasicVector& other) {
    // The copy is complete before the move touches this vector, so a failed allocation leaves the
    // old elements in place.
    return *this = BasicVector(other);
}

template <class T>
BasicVector<T>& BasicVector<T>::operator=(BasicVector&& other) {
    elements_ = std::move(other.elements_);
    Changed();
    return *this;
}

// The kept elements go into a separate buffer that replaces the current one only at the end, so a
// false result leaves the vector as it was. Shrinking from 5 to 3 keeps the first three elements.
// An unchanged count returns true without calling Changed.
template <class T>
bool BasicVector<T>::Resize(int count) {
    if (count < 1) return false;
    if (count == NrOfElem()) return true;
    detail::CellBuffer<T> resized;
    if (!detail::WithMemory([&] { resized = detail::CellBuffer<T>({count}); })) return false;
    std::copy_n(Elements().begin(), std::min(count, NrOfElem()), resized.Span().begin());
    elements_ = std::move(resized);
    Changed();
    return true;
}

template <class T>
void BasicVector<T>::Fill(T value) {
    std::ranges::fill(MutableElements(), value);
    Changed();
}

template <class T>
void BasicVector<T>::Clone(const BasicVector& source) {
    // Resize refuses counts below 1, so an empty source skips it and this vector keeps its size.
    if (source.NrOfElem() > 0 && !Resize(source.NrOfElem())) throw EORVVectorError(detail::kOutOfMemory);
    CopyFrom(source, 1, source.NrOfElem(), 1);
}

template <class T>
void BasicVector<T>::CopyFrom(const BasicVector& source, int firstIx, int lastIx, int destIx) {
    const detail::Landing landing(detail::Clamped(firstIx, lastIx, source.NrOfElem()), destIx,
                                  {1, NrOfElem()});
    std::span<const T> values = source.Elements().subspan(landing.from - 1, landing.count);
    std::vector<T> snapshot;
    // Within one vector, copying elements 1 to 3 to position 2 could overwrite element 2 before it
    // is read. With OnChange set, the elements are stored one by one, and a handler that runs in
    // between could alter the source. Both cases therefore read from a copy.
    if (&source == this || OnChange) {
        snapshot.assign(values.begin(), values.end());
        values = snapshot;
    }
    if (OnChange) {
        for (int i = 0; i < landing.count; ++i) SetVal(landing.to + i, values[i]);
    } else {
        std::ranges::copy(values, MutableElements().begin() + (landing.to - 1));
    }
    Changed();
}

template <class T>
void BasicVector<T>::Add(const BasicVector& other) {
    RequireSameSize(*this, other);
    detail::Combine(MutableElements(), detail::Plus, other.Elements());
    Changed();
}

template <class T>
void BasicVector<T>::Subtract(const BasicVector& other) {
    RequireSameSize(*this, other);
    detail::Combine(MutableElements(), detail::Minus, other.Elements());
    Changed();
}

template <class T>
void BasicVector<T>::SMult(T factor) {
    detail::Scale(MutableElements(), factor);
    Changed();
}

template <class T>
T BasicVector<T>::DotProduct(const BasicVector& other) const {
    RequireSameSize(*this, other);
    // Generic in the type of the running sum, so that one loop serves both the integer and the
    // real case.
    const auto dot = [a = Elements(), b = other.Elements()]<class Sum>(Sum sum) {
        for (std::size_t i = 0; i < a.size(); ++i) sum += static_cast<Sum>(a[i]) * static_cast<Sum>(b[i]);
        return sum;
    };
    if constexpr (std::integral<T>) {
        // Unsigned arithmetic wraps modulo 2^32 where signed overflow would be undefined: 65536
        // times 65536 adds 0.
        return static_cast<T>(dot(std::uint32_t{0}));
    } else {
        return detail::CheckedSum(dot);
    }
}

template <class T>
double BasicVector<T>::CalcVecLeng() const {
    return detail::Narrow(Length(Elements()));
}

template <class T>
void BasicVector<T>::MinMax(int firstIx, int lastIx, T& minVal, T& maxVal) const {
    SampleOf(*this, firstIx, lastIx).MinMax(minVal, maxVal);
}

template <class T>
T BasicVector<T>::Sum(int firstIx, int lastIx) const {
    return SampleOf(*this, firstIx, lastIx).Sum();
}

template <class T>
void BasicVector<T>::MeanVar(int firstIx, int lastIx, double& mean, double& variance) const {
    SampleOf(*this, firstIx, lastIx).MeanVar(mean, variance);
}

// The exponential of the mean logarithm, so 2 and 8 give 4. A zero in the range makes the result
// 0, and a negative value throws.
template <class T>
double BasicVector<T>::GeometricMean(int firstIx, int lastIx) const {
    return SampleOf(*this, firstIx, lastIx).template GeometricMean<EORVVectorError>();
}

// The count divided by the sum of the reciprocals: 2 and 6 give 2 / (1/2 + 1/6) = 3. A zero or
// negative value throws.
template <class T>
double BasicVector<T>::HarmonicMean(int firstIx, int lastIx) const {
    return SampleOf(*this, firstIx, lastIx).template HarmonicMean<EORVVectorError>();
}

template <class T>
void BasicVector<T>::SkewKurt(int firstIx, int lastIx, double& skewness, double& kurtosis) const {
    int count = 0;
    SkewKurtIntern(firstIx, lastIx, skewness, kurtosis, count);
}

// The count is that of the clamped range, and is set even when there are too few values for the
// coefficients.
template <class T>
void BasicVector<T>::SkewKurtIntern(int firstIx, int lastIx, double& skewness, double& kurtosis,
                                    int& numData) const {
    const detail::Sample<T> sample = SampleOf(*this, firstIx, lastIx);
    sample.CentralMoments().Shape(kMinValuesForShape, skewness, kurtosis);
    numData = static_cast<int>(sample.Count());
}

template <class T>
void BasicVector<T>::SkewKurtSample(int firstIx, int lastIx, double& skewness, double& kurtosis) const {
    SampleOf(*this, firstIx, lastIx).CentralMoments().SampleShape(skewness, kurtosis);
}

template <class T>
bool BasicVector<T>::Quartiles(int firstIx, int lastIx, double& q1, double& q2, double& q3) const {
    return SampleOf(*this, firstIx, lastIx).Quartiles(q1, q2, q3);
}

template <class T>
double BasicVector<T>::Percentile(double percent, int firstIx, int lastIx) const {
    return SampleOf(*this, firstIx, lastIx).Percentile(percent);
}

// An explicit instantiation covers only the members defined before it, so further template members
// belong above these lines.
template class BasicVector<double>;
template class BasicVector<int>;

// Dividing by the old length first keeps the intermediate value between -1 and 1. For (3, 4) and a
// new length of 10, the old length is 5 and the elements become 6 and 8. A zero vector throws
// before any element is written.
void TVector::SetVecLeng(double newLength) {
    const long double length = Length(Elements());
    if (length == 0) throw EORVVectorError("vector has zero length");
    for (double& element : MutableElements()) element = static_cast<double>(element / length * newLength);
    Changed();
}

void TVector::SortElems(bool ascending, int firstIx, int lastIx) {
    const auto range = detail::Clamped(firstIx, lastIx, NrOfElem());
    if (range.Count() < 2) return;
    const int startGap = range.last - range.first;
    if (OnSortExchange) {
        // Both comparisons are strict, so equal elements count as in order and are not exchanged.
        const auto outOfOrder = [&](int i, int j) {
            if (j > NrOfElem()) return false;  // The handler may have shortened the vector.
            return ascending ? GetVal(i) > GetVal(j) : GetVal(i) < GetVal(j);
        };
        // The elements are fetched anew for each exchange, since a handler that resizes the vector
        // replaces the buffer. The swap comes before the notification, so the handler finds the
        // elements in their new places.
        CombSort(range.first, range.last, startGap, outOfOrder, [&](int i, int j) {
            std::swap(MutableElements()[i - 1], MutableElements()[j - 1]);
            SortExchange(kExchangeElements, i, j, 0, 0);
        });
    } else {
        CombSort(MutableElements().subspan(range.first - 1, range.Count()), ascending, startGap);
    }
    Changed();
}

bool TVector::Histogram(int firstIx, int lastIx, double firstBin, double lastBin, double binWidth,
                        TIntVector& histo, int& underflow, int& overflow, int& maxCnt) const {
    // A range given in reverse counts as an empty sample and does not reach Clamped.
    return detail::CountIntoBins(
        firstIx <= lastIx ? SampleOf(*this, firstIx, lastIx) : detail::Sample<double>(),
        {firstBin, lastBin, binWidth}, histo, underflow, overflow, maxCnt);
}

}  // namespace orv
