// Moving-window filters for evenly spaced values.
//
// Both take the stretch firstIx..lastIx of the source, clamped and put in order, and store the result from
// element 1 of the destination on, which is not resized and may be the source itself. The first and the
// last polyLen/2 positions, where the window does not fit, repeat the nearest computed value. OnChange
// fires for every element stored and once more at the end.
//
// The window length `polyLen` must be odd, from 5 to 25, and shorter than the stretch; otherwise
// EORVMath2Error is raised and nothing is stored.
//
//     orv::PolynomialSmooth(signal, 1, signal.NrOfElem(), signal, 11);
#pragma once

#include <orv/numerics/math2/error.h>
#include <orv/numerics/vector.h>

namespace orv {

/// Savitzky-Golay smoothing: the centre of the least-squares parabola through each window. Polynomials up
/// to the third degree pass unchanged.
void PolynomialSmooth(const TVector& sourceVec, int firstIx, int lastIx, TVector& destVec, int polyLen);

/// The slope, per element, of the least-squares line through each window.
void FirstDeriv(const TVector& sourceVec, int firstIx, int lastIx, TVector& destVec, int polyLen);

}  // namespace orv
