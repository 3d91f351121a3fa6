#include <orv/numerics/math2/doubleword.h>
#include <orv/numerics/math2/polyfit.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orv::detail {
namespace {

// A QR factorisation that takes its equations one at a time, by plane rotations free of square roots
// (Gentleman, 1973). Unlike normal equations it does not square the condition of the problem.
class RowwiseQR {
public:
    explicit RowwiseQR(int unknowns) : unknowns_(unknowns) {}

    void Add(Polynomial row, long double value) {
        long double weight = 1;
        for (int i = 0; i < unknowns_ && weight != 0; ++i) {
            const long double pivot = row[i];
            if (pivot == 0) continue;
            const long double grown = weights_[i] + weight * pivot * pivot;
            const long double kept = weights_[i] / grown;
            const long double taken = weight * pivot / grown;
            const auto rotate = [&](long double& stored, long double& incoming) {
                const long double rest = incoming - pivot * stored;
                stored = kept * stored + taken * incoming;
                incoming = rest;
            };
            for (int k = i + 1; k < unknowns_; ++k) rotate(upper_[i][k], row[k]);
            rotate(values_[i], value);
            weights_[i] = grown;
            weight *= kept;
        }
        residual_ += weight * value * value;
    }

    Polynomial Solve() const {
        Polynomial solution = values_;
        for (int i = unknowns_ - 1; i >= 0; --i) {
            for (int k = i + 1; k < unknowns_; ++k) solution[i] -= upper_[i][k] * solution[k];
        }
        return solution;
    }

    // The sum of squares that the unknowns after the first account for.
    long double Explained() const {
        long double sum = 0;
        for (int i = 1; i < unknowns_; ++i) sum += weights_[i] * values_[i] * values_[i];
        return sum;
    }

    long double Residual() const { return residual_; }

private:
    int unknowns_;
    std::array<Polynomial, kMaxPolyOrder + 1> upper_{};  // R, whose diagonal is 1.
    Polynomial weights_{};                               // The squared scale of each row of R.
    Polynomial values_{};
    long double residual_ = 0;
};

int CountDistinctX(std::span<const FitPoint> points, int limit) {
    std::vector<double> seen;
    for (const FitPoint& point : points) {
        if (std::ranges::find(seen, point.x) == seen.end()) seen.push_back(point.x);
        if (std::ssize(seen) == limit) break;
    }
    return static_cast<int>(seen.size());
}

// Fits `valueOf(point)` with the order, the centre and the scale of `fit`.
template <class ValueOf>
CentredFit FitValues(CentredFit fit, std::span<const FitPoint> points, ValueOf valueOf) {
    // Measured from the first value, equal values are exact zeros.
    const long double origin = valueOf(points.front());
    RowwiseQR equations(fit.order + 1);
    Polynomial powers{1};
    for (const FitPoint& point : points) {
        const long double t = (point.x - fit.centre) / fit.scale;
        for (int k = 1; k <= fit.order; ++k) powers[k] = powers[k - 1] * t;
        equations.Add(powers, valueOf(point) - origin);
    }
    fit.coefficients = equations.Solve();
    fit.coefficients[0] += origin;
    fit.explained = equations.Explained();
    fit.residual = equations.Residual();
    return fit;
}

using WidePolynomial = std::array<DoubleWord, kMaxPolyOrder + 1>;

WidePolynomial Widened(const Polynomial& coefficients) {
    WidePolynomial wide;
    std::ranges::transform(coefficients, wide.begin(), [](long double c) { return DoubleWord{c}; });
    return wide;
}

// Substitutes (x - centre) / scale for t.
Polynomial Expanded(WidePolynomial terms, int order, long double centre, long double scale) {
    for (int done = 0; done < order; ++done) {
        for (int k = order - 1; k >= done; --k) {
            terms[k] = terms[k] + terms[k + 1] * DoubleWord{-centre / scale};
        }
    }
    Polynomial result{};
    long double power = 1;
    for (int k = 0; k <= order; ++k, power *= scale) result[k] = terms[k].head / power;
    return result;
}

// What the polynomial `terms`, in the variable of `fit`, leaves over of the point's y.
long double Residual(const CentredFit& fit, const WidePolynomial& terms, FitPoint point) {
    const DoubleWord t = DoubleWord::ExactSum(point.x / fit.scale, -fit.centre / fit.scale);
    DoubleWord value = terms[fit.order];
    for (int k = fit.order - 1; k >= 0; --k) value = value * t + terms[k];
    return -(value + DoubleWord{-point.y}).head;
}

// The coefficients of `fit` to twice as many digits, found by fitting what they leave over.
WidePolynomial Refined(const CentredFit& fit, std::span<const FitPoint> points) {
    constexpr int kMaxPasses = 2;
    WidePolynomial terms = Widened(fit.coefficients);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const CentredFit rest =
            FitValues(fit, points, [&](FitPoint point) { return Residual(fit, terms, point); });
        std::ranges::transform(terms, Widened(rest.coefficients), terms.begin(), std::plus<>{});
        if (rest.explained <= rest.residual) break;
    }
    return terms;
}

// The size up to which a refined coefficient is only rounding. It lies far below the last digit of any y
// that matters to the fit.
long double RoundingNoise(std::span<const FitPoint> points) {
    constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
    constexpr long double kMargin = 1 << 24;
    double largest = 0;
    for (const FitPoint& point : points) largest = std::max(largest, std::abs(point.y));
    return kMargin * kEpsilon * kEpsilon * largest;
}

}  // namespace

double CentredFit::Quality() const {
    const long double total = explained + residual;
    return total == 0 ? 1 : static_cast<double>(explained / total);
}

CentredFit FitCentred(std::span<const FitPoint> points, int order) {
    // Centred first: the powers of raw time stamps would swallow the differences between them.
    const auto [low, high] = std::ranges::minmax(points, {}, &FitPoint::x);
    CentredFit fit;
    fit.order = CountDistinctX(points, order + 1) - 1;
    fit.centre = (static_cast<long double>(low.x) + high.x) / 2;
    const long double halfSpan = high.x - fit.centre;
    if (std::isnormal(halfSpan)) fit.scale = std::ldexp(2.0L, std::ilogb(halfSpan));
    return FitValues(fit, points, [](FitPoint point) { return point.y; });
}

// Far from the origin the expansion magnifies every error, by 1e65 for time stamps at order 8. The scatter
// of the points is magnified alike and so stays ahead of the rounding, unless there is next to none. Then
// the fit is refined, and powers that the points do not hold are dropped before they can be magnified.
Polynomial PowerCoefficients(const CentredFit& fit, std::span<const FitPoint> points) {
    constexpr long double kLittleScatter = 1e-6L;
    if (!(fit.residual < kLittleScatter * fit.explained)) {
        return Expanded(Widened(fit.coefficients), fit.order, fit.centre, fit.scale);
    }
    const WidePolynomial terms = Refined(fit, points);
    const long double noise = RoundingNoise(points);
    int order = fit.order;
    while (order > 0 && std::abs(terms[order].head) <= noise) --order;
    Polynomial result = Expanded(terms, order, fit.centre, fit.scale);

    // With all signs alike the noise adds up to the most that it can contribute to each power of x.
    WidePolynomial noiseTerms;
    noiseTerms.fill({noise});
    const Polynomial limits = Expanded(noiseTerms, order, -std::abs(fit.centre), fit.scale);
    for (int k = 0; k <= order; ++k) {
        if (std::abs(result[k]) <= limits[k]) result[k] = 0;
    }
    return result;
}

}  // namespace orv::detail
