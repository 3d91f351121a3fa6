#include <orv/charts/common/pixels.h>

#include <limits>

namespace orv {
namespace {

using Coordinate = double PixelPos::*;

long double Finite(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::clamp(value, -kLargest, kLargest);
}

// Brings the coordinate `along` of both ends within the limit; `across` follows the line.
bool CutAlong(PixelPos& a, PixelPos& b, Coordinate along, Coordinate across) {
    constexpr double kLimit = kItemPixelLimit;
    if (std::min(a.*along, b.*along) > kLimit || std::max(a.*along, b.*along) < -kLimit) return false;

    // Measured from the nearer end: the other may be too large to have any digits left for a pixel.
    const PixelPos base = std::abs(a.*along) < std::abs(b.*along) ? a : b;
    const long double rise = Finite(b.*across) - Finite(a.*across);
    const long double run = Finite(b.*along) - Finite(a.*along);
    for (PixelPos* end : {&a, &b}) {
        if (std::abs(end->*along) <= kLimit) continue;
        end->*along = std::copysign(kLimit, end->*along);
        const long double distance = end->*along - Finite(base.*along);
        end->*across = static_cast<double>(Finite(base.*across) + distance * rise / run);
    }
    return true;
}

}  // namespace

bool CutAtItemLimit(PixelPos& from, PixelPos& to) {
    return CutAlong(from, to, &PixelPos::x, &PixelPos::y) && CutAlong(from, to, &PixelPos::y, &PixelPos::x);
}

}  // namespace orv
