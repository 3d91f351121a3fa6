#include <orv/foundation/math1.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/random.h>

#include <cmath>

namespace orv {
namespace {

constexpr int kStartBins = 500;
constexpr int kMinBins = 10;
constexpr int kMaxBins = 4000;

}  // namespace

double detail::WeibullDensity(double x, double shape, double scale) {
    if (!(x > 0 && scale > 0)) return 0;
    // As one exponential: far out in the tail the power overflows where the density is simply 0.
    const long double lnRatio = std::log(static_cast<long double>(x) / scale);
    const long double exponent = (shape - 1) * lnRatio - std::exp(shape * lnRatio);
    return static_cast<double>(std::exp(exponent) * shape / scale);
}

TRandGen::TRandGen() {
    Allocate(kStartBins, "not enough memory on heap");
}

void TRandGen::SetResolution(int bins) {
    Allocate(std::clamp(bins, kMinBins, kMaxBins), "not enough memory");
}

void TRandGen::Allocate(int bins, const char* failure) {
    if (!detail::WithMemory([&] { table_ = std::vector<double>(bins, 1.0); })) {
        throw EORVMath1Error(failure);
    }
}

double TRandGen::GetProbability(int bin) const {
    return bin >= 1 && bin <= Resolution() ? table_[bin - 1] : 0;
}

void TRandGen::SetProbability(int bin, double probability) {
    if (bin >= 1 && bin <= Resolution()) table_[bin - 1] = probability > 0 ? std::min(probability, 1.0) : 0;
}

double TRandGen::GetLambda(int bin) const {
    if (bin < 1) return lowerLimit_;
    if (bin > Resolution()) return upperLimit_;
    return lowerLimit_ + (bin - 1) * (upperLimit_ - lowerLimit_) / Resolution();
}

int TRandGen::IndexOfLambda(double x) const {
    if (x < lowerLimit_) return 0;
    if (x >= upperLimit_) return Resolution() + 1;
    const int binsBelow = IntNeg((x - lowerLimit_) * Resolution() / (upperLimit_ - lowerLimit_));
    return std::min(binsBelow, Resolution() - 1) + 1;
}

double TRandGen::GetRandNum() const {
    // A table of tiny entries would reject practically for ever. Dividing by the peak keeps the
    // distribution; the peak is looked for only once a draw has proved slow.
    const int patience = Resolution();
    double peak = 1;
    for (std::int64_t rejected = 0;; ++rejected) {
        if (rejected == patience) {
            peak = 0;
            for (const double entry : table_) peak = std::max(peak, std::min(entry, 1.0));
            if (peak == 0) throw EORVMath1Error("TRandGen: no probability above zero");
        }
        const int bin = Random(Resolution()) + 1;
        const double offset = Random();
        const double probability = std::lerp(GetProbability(bin), EntryAfter(bin), offset);
        if (BRandom(probability / peak)) return Place(bin, offset);
    }
}

// Beyond the table the density falls to 0 at the upper limit, unless the table is flat: a uniform
// distribution stays uniform over the whole range. Only the last bin asks, so the search costs a draw
// nothing on average.
double TRandGen::EntryAfter(int bin) const {
    if (bin < Resolution()) return table_[bin];
    const double last = table_.back();
    return std::ranges::all_of(table_, [last](double entry) { return entry == last; }) ? last : 0;
}

// Where `offset` (0..1) falls in `bin`. The sum can round up to the upper limit, which is never drawn.
double TRandGen::Place(int bin, double offset) const {
    const double x = lowerLimit_ + (bin - 1 + offset) * (upperLimit_ - lowerLimit_) / Resolution();
    return x >= upperLimit_ && upperLimit_ > lowerLimit_ ? std::nextafter(upperLimit_, lowerLimit_) : x;
}

void TRandGen::Normalize() {
    const auto [smallest, largest] = std::ranges::minmax(table_);
    if (smallest == largest) return;
    for (double& entry : table_) entry = (entry - smallest) / (largest - smallest);
}

void TRandGen::NormalDistri(double mean, double sigma) {
    if (sigma == 0) throw EZeroDivide();
    for (int bin = 1; bin <= Resolution(); ++bin) {
        const double z = (GetLambda(bin) - mean) / sigma;
        table_[bin - 1] = std::exp(-z * z / 2);
    }
}

void TRandGen::WeibullDistri(double shape, double scale) {
    for (int bin = 1; bin <= Resolution(); ++bin) {
        table_[bin - 1] = detail::WeibullDensity(GetLambda(bin), shape, scale);
    }
}

void TRandGen::UniformDistri() {
    std::ranges::fill(table_, 1.0);
}

}  // namespace orv
