#include <orv/charts/polchart/polarmap.h>

namespace orv::polchart {
namespace {

// The direction of (u, v) in half turns, above -1/2 and up to 3/2, which is also that of (0, 0).
long double HalfTurnsOf(long double u, long double v) {
    if (u == 0) return v > 0 ? 0.5L : 1.5L;
    return std::atan(v / u) / std::numbers::pi_v<long double> + (u < 0 ? 1 : 0);
}

// `angle` within one turn from 0 on, and never a full turn: the scale labels that ray 0.
double Folded(long double angle, long double turn) {
    const long double folded =
        angle >= 0 && angle < turn ? std::abs(angle) : angle - turn * std::floor(angle / turn);
    // Rounded to a double, an angle just short of a turn can still reach it.
    const double result = static_cast<double>(folded);
    return result < static_cast<double>(turn) ? result : 0;
}

}  // namespace

PolarPoint PolarMap::PointAt(TPoint pixel) const {
    const long double dx = static_cast<long double>(pixel.X) - view_.pole.X;
    const long double dy = static_cast<long double>(pixel.Y) - view_.pole.Y;
    const long double span = static_cast<long double>(view_.rangeHigh) - view_.rangeLow;
    const long double share = outerRadius_ > 0 ? std::hypot(dx, dy) / outerRadius_ : 0;

    // A reversed scale points the other way, which another half turn makes up for.
    const long double halfTurns =
        span > 0 ? view_.RotSign() * HalfTurnsOf(dx, dy) : view_.RotSign() * HalfTurnsOf(-dx, -dy) + 1;
    const double phi = Folded(halfTurns * view_.HalfTurn() - view_.angleOffset, 2 * view_.HalfTurn());
    return {static_cast<double>(view_.rangeLow + share * span), phi};
}

}  // namespace orv::polchart
