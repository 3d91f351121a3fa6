#include <orv/numerics/math2/polyfit.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv::detail {
namespace {

/// A QR factorisation that takes its equations one at a time, by plane rotations free of square roots
/// (Gentleman, 1973). Unlike normal equations it does not square the condition of the problem.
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

    /// The sum of squares that the unknowns after the first account for.
    long double Explained() const {
        long double sum = 0;
        for (int i = 1; i < unknowns_; ++i) sum += weights_[i] * values_[i] * values_[i];
        return sum;
    }

    long double Residual() const { return residual_; }

private:
    int unknowns_;
    std::array<Polynomial, kMaxPolyOrder + 1> upper_{};  ///< R, whose diagonal is 1.
    Polynomial weights_{};                               ///< The squared scale of each row of R.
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

/// Fits `valueOf(point)` with the order, the centre and the span of `fit`.
template <class ValueOf>
CentredFit FitValues(CentredFit fit, std::span<const FitPoint> points, ValueOf valueOf) {
    // Measured from the first value, equal values are exact zeros.
    const long double origin = valueOf(points.front());
    RowwiseQR equations(fit.order + 1);
    Polynomial powers{1};
    for (const FitPoint& point : points) {
        const long double t = (point.x - fit.centre) / fit.halfSpan;
        for (int k = 1; k <= fit.order; ++k) powers[k] = powers[k - 1] * t;
        equations.Add(powers, valueOf(point) - origin);
    }
    fit.coefficients = equations.Solve();
    fit.coefficients[0] += origin;
    fit.explained = equations.Explained();
    fit.residual = equations.Residual();
    return fit;
}

/// Substitutes (x - centre) / halfSpan for t.
Polynomial Expanded(const CentredFit& fit) {
    Polynomial result = fit.coefficients;
    for (int k = 1; k <= fit.order; ++k) result[k] /= std::pow(fit.halfSpan, k);
    for (int done = 0; done < fit.order; ++done) {
        for (int k = fit.order - 1; k >= done; --k) result[k] -= fit.centre * result[k + 1];
    }
    return result;
}

/// y - p(x) for coefficients that are doubles, by Horner's rule with its rounding errors carried along,
/// which doubles the precision.
long double Residual(const Polynomial& coefficients, int order, FitPoint point) {
    double value = 0;
    double error = 0;
    for (int k = order; k >= 0; --k) {
        const double term = static_cast<double>(coefficients[k]);
        // As a call of fma, the product cannot be fused into the sum that follows.
        const double product = std::fma(value, point.x, 0.0);
        const double productError = std::fma(value, point.x, -product);
        value = product + term;
        const double termPart = value - product;
        const double sumError = (product - (value - termPart)) + (term - termPart);
        error = error * point.x + (productError + sumError);
    }
    return (static_cast<long double>(point.y) - value) - error;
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
    if (high.x > low.x) fit.halfSpan = high.x - fit.centre;
    return FitValues(fit, points, [](FitPoint point) { return point.y; });
}

// Far from the origin the low coefficients can be small differences of huge terms. A fit of what the
// expanded polynomial leaves over restores their digits, provided that it leaves over little.
Polynomial PowerCoefficients(const CentredFit& fit, std::span<const FitPoint> points) {
    constexpr long double kLittle = 1e-6L;
    const Polynomial expanded = Expanded(fit);
    const long double limit = kLittle * fit.explained;
    if (!(fit.residual < limit)) return expanded;

    Polynomial refined;
    std::ranges::transform(expanded, refined.begin(), [](long double c) { return static_cast<double>(c); });
    const CentredFit rest =
        FitValues(fit, points, [&](FitPoint point) { return Residual(refined, fit.order, point); });
    if (!(rest.explained < limit)) return expanded;
    std::ranges::transform(refined, Expanded(rest), refined.begin(), std::plus<>{});
    return refined;
}

}  // namespace orv::detail
