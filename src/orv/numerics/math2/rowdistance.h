// The distance that the neighbour searches and the search for centres share.
#pragma once

#include <cstddef>
#include <span>

namespace orv::detail {

/// The squared Euclidean distance over the elements of `point`; those that `other` lacks count as 0. It is
/// summed in extended precision, whose range holds the square of every double.
inline long double SquaredDistance(std::span<const double> point, std::span<const double> other) {
    long double sum = 0;
    for (std::size_t i = 0; i < point.size(); ++i) {
        const long double difference = static_cast<long double>(point[i]) - (i < other.size() ? other[i] : 0);
        sum += difference * difference;
    }
    return sum;
}

}  // namespace orv::detail
