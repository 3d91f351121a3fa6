/*
 * Runs two moving-window filters through one routine, driven by a record of integer weights, a
 * divisor and the words for error messages. Each public function passes its record to Apply, which
 * clamps the range, has CheckWindow reject an unsuitable window, forms the weighted sums and only
 * then writes to the destination. The check must precede the sums, since the number of window
 * positions is positive only for a window shorter than the stretch.
 */
#include <orv/numerics/math2/smoothing.h>
#include <orv/numerics/vector/arithmetic.h>
#include <orv/numerics/vector/range.h>

#include <string>
#include <vector>

namespace orv {
namespace {

constexpr int kShortestWindow = 5;
constexpr int kLongestWindow = 25;

// Integer weights for a window that reaches `m` elements to either side; `j` is the signed offset.
struct Filter {
    const char* name;
    const char* purpose;
    int (*weight)(int m, int j);
    int (*normaliser)(int m);
};

// For m = 2 the weights are -3, 12, 17, 12, -3 and the normaliser is 5 * 21 / 3 = 35, their sum,
// so a constant passes unchanged.
constexpr Filter kSmoothing{
    .name = "PolynomialSmooth",
    .purpose = "smoothing",
    .weight = [](int m, int j) { return 3 * m * m + 3 * m - 1 - 5 * j * j; },
    .normaliser = [](int m) { return (2 * m + 1) * (4 * m * m + 4 * m - 3) / 3; },
};

// The normaliser is the sum of j² over the window: 4 + 1 + 0 + 1 + 4 = 10 for m = 2.
constexpr Filter kSlope{
    .name = "FirstDeriv",
    .purpose = "calculation",
    .weight = [](int, int j) { return j; },
    .normaliser = [](int m) { return m * (m + 1) * (2 * m + 1) / 3; },
};

void CheckWindow(const Filter& filter, int window, int stretch) {
    const auto refuse = [&](const std::string& why) { throw EORVMath2Error(filter.name + (": " + why)); };
    if (window >= stretch) {
        refuse(std::string("specified range for ") + filter.purpose +
               " is smaller than the length of the polynomial");
    }
    if (window < kShortestWindow || window > kLongestWindow) refuse("length of polynomial is out of range");
    if (window % 2 == 0) refuse("length of polynomial must be odd");
}

void Apply(const Filter& filter, const TVector& source, int firstIx, int lastIx, TVector& dest, int window) {
    const detail::IndexRange stretch = detail::Clamped(firstIx, lastIx, source.NrOfElem());
    const int length = static_cast<int>(stretch.Count());
    CheckWindow(filter, window, length);

    const int m = window / 2;
    std::vector<long double> weights;
    for (int j = -m; j <= m; ++j) weights.push_back(filter.weight(m, j));

    // Collected first, since the destination may be the source.
    const std::span<const double> values = source.Elements().subspan(stretch.first - 1, length);
    std::vector<double> filtered(length - 2 * m);
    for (std::size_t start = 0; start < filtered.size(); ++start) {
        long double sum = 0;
        for (int j = 0; j < window; ++j) sum += weights[j] * values[start + j];
        filtered[start] = detail::Narrow(sum / filter.normaliser(m));
    }
    // With 7 elements and a window of 5 there are 3 results, and positions 0..6 take results 0, 0,
    // 0, 1, 2, 2, 2.
    for (int i = 0; i < length; ++i) dest.SetVal(i + 1, filtered[std::clamp(i - m, 0, length - window)]);
    dest.Changed();
}

}  // namespace

void PolynomialSmooth(const TVector& sourceVec, int firstIx, int lastIx, TVector& destVec, int polyLen) {
    Apply(kSmoothing, sourceVec, firstIx, lastIx, destVec, polyLen);
}

void FirstDeriv(const TVector& sourceVec, int firstIx, int lastIx, TVector& destVec, int polyLen) {
    Apply(kSlope, sourceVec, firstIx, lastIx, destVec, polyLen);
}

}  // namespace orv
