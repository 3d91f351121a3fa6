// Vectors of real and of integer numbers, with arithmetic and descriptive statistics.
//
// Three conventions may surprise:
//  - Indexes start at 1. Reading outside the vector gives 0 and writing there is ignored.
//  - A range firstIx..lastIx includes both ends. Each end is clamped to the vector and the two are put
//    in order, so a range always holds at least one element.
//  - The variance of fewer than three values is reported as 1.
//
// Integer arithmetic wraps around in 32 bits. Real arithmetic that overflows raises EOverflow and changes
// nothing; an infinity or a NaN that was put in simply carries through.
//
//     orv::TVector weights{71.5, 64.0, 80.2, 68.3};
//     weights.SetVal(2, 65.0);
//     double mean, variance;
//     weights.MeanVar(1, weights.NrOfElem(), mean, variance);
#pragma once

#include <orv/numerics/vector/cellbuffer.h>
#include <orv/numerics/vector/observed.h>
#include <orv/runtime/exceptions.h>

#include <initializer_list>
#include <span>

namespace orv {

/// Raised for a vector that cannot be made and for operands that an operation cannot use.
class EORVVectorError : public Exception {
public:
    using Exception::Exception;
};

/// What TVector and TIntVector have in common. An operation that changes elements fires OnChange once,
/// unless it says otherwise.
template <class T>
class BasicVector : public ObservedData {
public:
    /// `count` zeros. Raises EORVVectorError when `count` is below 1 or memory is short.
    explicit BasicVector(int count);

    /// A copy of `values`, of which there must be at least one.
    explicit BasicVector(std::span<const T> values);
    BasicVector(std::initializer_list<T> values) : BasicVector(std::span(values.begin(), values.size())) {}

    /// Copies and moves take the elements and leave the handlers where they are. An assignment fires the
    /// target's OnChange; a vector that was moved from has no elements.
    BasicVector(const BasicVector&) = default;
    BasicVector(BasicVector&&) noexcept = default;
    BasicVector& operator=(const BasicVector& other);
    BasicVector& operator=(BasicVector&& other);

    /// The number of elements.
    int NrOfElem() const { return elements_.Size(); }

    /// Element `ix`, or 0 outside 1..NrOfElem().
    T GetVal(int ix) const { return Has(ix) ? Elements()[ix - 1] : T{}; }
    T operator[](int ix) const { return GetVal(ix); }

    /// Stores element `ix`. Outside 1..NrOfElem() nothing happens.
    void SetVal(int ix, T value) {
        if (!Has(ix)) return;
        MutableElements()[ix - 1] = value;
        Changed();
    }

    /// The contiguous storage, indexed from 0. It is valid until the vector is resized or assigned to.
    std::span<const T> Elements() const { return elements_.Span(); }

    /// The storage for bulk writes, which fire nothing: call Changed() when done.
    std::span<T> MutableElements() { return elements_.Span(); }

    /// Keeps the first elements and adds zeros. False, with nothing changed, when `count` is below 1 or
    /// memory is short. The present size is accepted without an event.
    bool Resize(int count);

    /// Sets every element to `value`.
    void Fill(T value);

    /// Sets every element to 0.
    void Clear() { Fill(T{}); }

    /// Takes the size and the elements of `source`. OnChange fires for a new size, for every element and
    /// once more at the end.
    void Clone(const BasicVector& source);

    /// Copies a range of `source`, which may be this vector, to `destIx` onwards; what does not fit is
    /// dropped. OnChange fires for every element stored and once more at the end.
    void CopyFrom(const BasicVector& source, int firstIx, int lastIx, int destIx);

    /// Element-wise sum and difference. Raise EORVVectorError when the sizes differ.
    void Add(const BasicVector& other);
    void Subtract(const BasicVector& other);

    /// Multiplies every element by `factor`.
    void SMult(T factor);

    /// The scalar product. Raises EORVVectorError when the sizes differ.
    T DotProduct(const BasicVector& other) const;

    /// The Euclidean length.
    double CalcVecLeng() const;

    /// The smallest and the largest element of the range. NaNs are passed over.
    void MinMax(int firstIx, int lastIx, T& minVal, T& maxVal) const;

    /// The sum of the range.
    T Sum(int firstIx, int lastIx) const;

    /// The mean and the sample variance (divisor n - 1). The variance of one or two values is 1.
    void MeanVar(int firstIx, int lastIx, double& mean, double& variance) const;

    /// The geometric mean; 0 when an element is 0. Raises EORVVectorError for a negative element.
    double GeometricMean(int firstIx, int lastIx) const;

    /// The harmonic mean. Raises EORVVectorError for an element that is 0 or negative.
    double HarmonicMean(int firstIx, int lastIx) const;

    /// The third and the fourth central moment over the matching power of the sample standard deviation,
    /// the fourth less 3. Both are 0 for fewer than four values and for equal values.
    void SkewKurt(int firstIx, int lastIx, double& skewness, double& kurtosis) const;

    /// SkewKurt, also giving the number of values in the range.
    void SkewKurtIntern(int firstIx, int lastIx, double& skewness, double& kurtosis, int& numData) const;

    /// Skewness and excess kurtosis with the correction for sample size that spreadsheets apply. Both are
    /// 0 for fewer than four values and for equal values.
    void SkewKurtSample(int firstIx, int lastIx, double& skewness, double& kurtosis) const;

    /// The sorted values interpolated at the ranks 1 + k(n - 1)/4; three NaNs when the range holds a NaN.
    /// False, with three zeros, when there is no memory for the sorted copy. The sort counts its passes in
    /// ProcStat.
    bool Quartiles(int firstIx, int lastIx, double& q1, double& q2, double& q3) const;

    /// The sorted values interpolated linearly at the rank 1 + (n - 1) percent/100, `percent` being limited
    /// to 0..100, as for Quartiles: 0 gives the least value, 50 the median and 100 the largest. NaN for a
    /// NaN `percent` and for a range that holds a NaN; 0 when there is no memory for the sorted copy. The
    /// sort counts its passes in ProcStat.
    double Percentile(double percent, int firstIx, int lastIx) const;

private:
    bool Has(int ix) const { return ix >= 1 && ix <= NrOfElem(); }

    detail::CellBuffer<T> elements_;
};

extern template class BasicVector<double>;
extern template class BasicVector<int>;

/// A vector of 32-bit integers. `TIntVector(5)` holds five zeros, `TIntVector{5}` one five.
class TIntVector : public BasicVector<int> {
public:
    using BasicVector::BasicVector;
};

/// A vector of real numbers. `TVector(5)` holds five zeros, `TVector{5}` one five.
class TVector : public BasicVector<double> {
public:
    using BasicVector::BasicVector;

    /// Scales the vector to the length `newLength`. Raises EORVVectorError when all elements are 0.
    void SetVecLeng(double newLength);

    /// Sorts the range in place; equal elements may change their order. Every exchange fires
    /// OnSortExchange with kExchangeElements and the two indexes. A range of one element fires nothing.
    void SortElems(bool ascending, int firstIx, int lastIx);

    /// Counts the range into bins of `binWidth` that reach from `firstBin` to `lastBin`; `histo` is resized
    /// to them. A bin includes its lower edge. Every value is counted once: in a bin, in `underflow` below
    /// the first, or else in `overflow`. `maxCnt` is the count of the fullest bin.
    ///
    /// A range in reverse order is empty here. The result is false, with nothing touched, for more than
    /// 500 bins or a width that is not above 0.
    bool Histogram(int firstIx, int lastIx, double firstBin, double lastBin, double binWidth,
                   TIntVector& histo, int& underflow, int& overflow, int& maxCnt) const;
};

}  // namespace orv
