// Named constants in extended precision: mathematical ones (`uc_...`) and the round limits of the number
// formats.
//
//     const double density = std::exp(-x * x / 2) / orv::uc_sqrt2pi;
//
// A `double` that was given one of these values holds it rounded, so compare it with
// `double(MaxReal)` and not with `MaxReal` itself.
#pragma once

#include <numbers>

namespace orv {

inline constexpr long double uc_e = std::numbers::e_v<long double>;           ///< base of natural logarithms
inline constexpr long double uc_ln2 = std::numbers::ln2_v<long double>;       ///< ln 2
inline constexpr long double uc_ln10 = std::numbers::ln10_v<long double>;     ///< ln 10
inline constexpr long double uc_lge = std::numbers::log10e_v<long double>;    ///< decimal logarithm of e
inline constexpr long double uc_lde = std::numbers::log2e_v<long double>;     ///< binary logarithm of e
inline constexpr long double uc_lg2 = 0.301029995663981195213738894724L;      ///< decimal logarithm of 2
inline constexpr long double uc_pi = std::numbers::pi_v<long double>;         ///< π
inline constexpr long double uc_2pi = 2 * uc_pi;                              ///< a full turn in radians
inline constexpr long double uc_halfpi = uc_pi / 2;                           ///< a right angle in radians
inline constexpr long double uc_sqrtpi = 1.772453850905516027298167483341L;   ///< √π
inline constexpr long double uc_sqrt2pi = 2.506628274631000502415765284811L;  ///< √(2π)
inline constexpr long double uc_sqrt2 = std::numbers::sqrt2_v<long double>;   ///< √2
inline constexpr long double uc_sqrt3 = std::numbers::sqrt3_v<long double>;   ///< √3
inline constexpr long double uc_DegToRad = uc_pi / 180;                       ///< radians in a degree
inline constexpr long double uc_RadToDeg = 180 / uc_pi;                       ///< degrees in a radian
inline constexpr long double uc_Gamma = std::numbers::egamma_v<long double>;  ///< Euler-Mascheroni constant
inline constexpr long double uc_GoldenR = std::numbers::phi_v<long double>;   ///< golden ratio

/// What the numerics take for "next to nothing" and "larger than anything". `MaxReal` starts their searches
/// for an extreme and stands in for a quotient that would overflow; its square is still a `double`.
inline constexpr long double MinReal = 2.9e-39L;
inline constexpr long double MaxReal = 1.7e38L;

/// The smallest and the largest positive `float`, in round figures.
inline constexpr long double MinSingle = 1.5e-45L;
inline constexpr long double MaxSingle = 3.4e38L;

/// The smallest and the largest positive `double`, in round figures.
inline constexpr long double MinDouble = 5.0e-324L;
inline constexpr long double MaxDouble = 1.7e308L;

/// The natural logarithm of `MaxDouble`, rounded down: `exp` of anything up to it is finite.
inline constexpr long double MaxExpArg = 709.7L;

}  // namespace orv
