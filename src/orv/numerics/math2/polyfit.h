// The least-squares polynomial behind every fit of TCurveFit.
#pragma once

#include <array>
#include <span>

namespace orv::detail {

inline constexpr int kMaxPolyOrder = 8;

struct FitPoint {
    double x;
    double y;
};

/// Coefficients by ascending power.
using Polynomial = std::array<long double, kMaxPolyOrder + 1>;

/// A polynomial in t = (x - centre) / scale, which stays between -1 and 1 over the data.
struct CentredFit {
    /// Below the order asked for when the points have too few distinct x values to determine it.
    int order = 0;
    long double centre = 0;
    long double scale = 1;  ///< A power of two, so that dividing by it is exact.
    Polynomial coefficients{};

    long double explained = 0;  ///< The sum of squares about the mean that the polynomial accounts for.
    long double residual = 0;   ///< The rest of it.

    /// The coefficient of determination; 1 when all y are equal.
    double Quality() const;
};

/// Fits at least one point with an order of 0..kMaxPolyOrder.
CentredFit FitCentred(std::span<const FitPoint> points, int order);

/// The coefficients of the powers of x itself; `fit` is that of `points`.
Polynomial PowerCoefficients(const CentredFit& fit, std::span<const FitPoint> points);

}  // namespace orv::detail
