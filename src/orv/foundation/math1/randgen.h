// Random numbers from a distribution of any shape, given as a table of relative probabilities.
//
//     orv::TRandGen generator;
//     generator.SetLowerLimit(0);
//     generator.SetUpperLimit(10);
//     generator.WeibullDistri(2, 3);
//     generator.Normalize();
//     const double lifetime = generator.GetRandNum();
//
// Set the limits before a shape: the fillers sample it at the lower edge of each bin.
#pragma once

#include <orv/runtime/exceptions.h>
#include <orv/runtime/object.h>

#include <vector>

namespace orv {

/// Raised by `TRandGen`.
class EORVMath1Error : public Exception {
public:
    using Exception::Exception;
};

/// Draws by rejection from the density that runs linearly from one table entry to the next, and from the
/// last entry to 0 at the upper limit; a table whose entries are all equal is uniform over the whole
/// range. Bins are numbered from 1.
class TRandGen : public TObject {
public:
    /// A uniform table of 500 bins, with both limits at 0.
    TRandGen();

    /// The lower end of the range of the numbers drawn.
    double LowerLimit() const { return lowerLimit_; }
    void SetLowerLimit(double value) { lowerLimit_ = value; }

    /// The upper end of that range.
    double UpperLimit() const { return upperLimit_; }
    void SetUpperLimit(double value) { upperLimit_ = value; }

    /// The number of bins, 10..4000. Setting it makes the table uniform.
    int Resolution() const { return static_cast<int>(table_.size()); }
    void SetResolution(int bins);

    /// The relative probability of a bin; 0 outside the table. The setter clamps it to 0..1.
    double GetProbability(int bin) const;
    double Probability(int bin) const { return GetProbability(bin); }
    void SetProbability(int bin, double probability);

    /// The lower edge of a bin; outside the table, the nearer limit.
    double GetLambda(int bin) const;
    double Lambda(int bin) const { return GetLambda(bin); }

    /// The bin that holds `x`: 0 below the range, `Resolution() + 1` from the upper limit on.
    int IndexOfLambda(double x) const;

    /// The next random number. Raises `EORVMath1Error` if no entry is above 0.
    double GetRandNum() const;

    /// Stretches the table to run from 0 to 1, unless all its entries are equal.
    void Normalize();

    /// Fills the table with a Gaussian bell of height 1.
    void NormalDistri(double mean, double sigma);

    /// Fills the table with the Weibull density. Entries above 1 draw like 1 until `Normalize` is called.
    void WeibullDistri(double shape, double scale);

    /// Sets every entry to 1: the numbers are then uniform over the whole range.
    void UniformDistri();

private:
    void Allocate(int bins, const char* failure);
    double EntryAfter(int bin) const;
    double Place(int bin, double offset) const;

    double lowerLimit_ = 0;
    double upperLimit_ = 0;
    std::vector<double> table_;
};

namespace detail {

/// The Weibull density; 0 unless `x` and `scale` are positive.
double WeibullDensity(double x, double shape, double scale);

}  // namespace detail

}  // namespace orv
