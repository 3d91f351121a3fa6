// Conversions from reals to integers that are defined for every argument, and the operations that
// report a floating-point fault as an exception.
//
// The library never changes the floating-point environment of its host, so a routine that promises
// `EZeroDivide`, `EInvalidOp` or `EOverflow` checks for itself, with the `Checked` functions.
#pragma once

#include <orv/runtime/exceptions.h>

#include <cmath>
#include <concepts>
#include <limits>

namespace orv {

/// `x` without its fraction. Saturates at the limits of `Integer`; NaN gives 0.
template <std::signed_integral Integer = int, std::floating_point Real>
constexpr Integer Trunc(Real x) {
    using Limits = std::numeric_limits<Integer>;
    constexpr Real kLowest = Limits::min();  // A power of two, so exact in every real type.
    if (x >= kLowest && x < -kLowest) [[likely]] {
        return static_cast<Integer>(x);
    }
    return x > 0 ? Limits::max() : x < 0 ? Limits::min() : 0;
}

/// The integer nearest to `x`, halves going to the even neighbour. Saturates; NaN gives 0.
template <std::signed_integral Integer = int, std::floating_point Real>
Integer Round(Real x) {
    return Trunc<Integer>(std::rint(x));
}

/// `a * b / c` without overflow in the product, rounded to the nearest integer with halves going
/// away from zero. Gives -1 when `c` is 0 or the result does not fit.
int MulDiv(int a, int b, int c);

/// `a / b`. Raises `EZeroDivide`, or `EInvalidOp` for 0/0.
long double CheckedDivide(long double a, long double b);

/// The square root. Raises `EInvalidOp` below 0.
long double CheckedSqrt(long double x);

/// `x` as a double. Raises `EOverflow` when it is too large for one and `EInvalidOp` for NaN.
double CheckedDouble(long double x);

}  // namespace orv
