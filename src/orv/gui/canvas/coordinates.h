// Geometry in 64 bits, so that sums and differences of any two canvas coordinates are exact.
#pragma once

#include <orv/runtime/geometry.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orv::detail {

using Coord = std::int64_t;

constexpr int Saturate(Coord value) {
    return static_cast<int>(
        std::clamp<Coord>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The pixels from (left, top) up to, but without, `right` and `bottom`.
struct Box {
    Coord left = 0;
    Coord top = 0;
    Coord right = 0;
    Coord bottom = 0;

    static constexpr Box Of(const TRect& rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }

    constexpr TRect ToRect() const {
        return {Saturate(left), Saturate(top), Saturate(right), Saturate(bottom)};
    }
    constexpr Coord Width() const { return right - left; }
    constexpr Coord Height() const { return bottom - top; }
    constexpr bool Empty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Coord x, Coord y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }

    /// Negative margins shrink the box.
    constexpr Box Grown(Coord margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    constexpr Box Within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

}  // namespace orv::detail
