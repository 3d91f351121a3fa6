// The search that both kinds of clustering repeat at every step.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv::detail {

/// Keeps track of the closest pair among slots 0..count-1, whose distance is `distance(i, j)` for i < j.
/// Of equally close pairs it names the one with the lowest i and then the lowest j, just as a scan of all
/// pairs would, but it remembers the nearest later slot of every slot and so is a dimension faster.
template <class Distance>
class ClosestPair {
public:
    ClosestPair(int count, Distance distance) : distance_(distance), active_(count), nearest_(count) {
        std::iota(active_.begin(), active_.end(), 0);
        for (const int slot : active_) Rescan(slot);
    }

    /// The slots that have not been removed, in ascending order.
    std::span<const int> Active() const { return active_; }

    /// The closest pair, the lower slot first. At least two slots must be active.
    std::pair<int, int> Find() const {
        const int first = std::ranges::min(Active().first(active_.size() - 1), {},
                                           [&](int slot) { return nearest_[slot].distance; });
        return {first, nearest_[first].slot};
    }

    void Remove(int removed) {
        std::erase(active_, removed);
        for (const int slot : active_) {
            if (nearest_[slot].slot == removed) Rescan(slot);
        }
    }

    /// Takes note that the distances of an active slot have changed.
    void Update(int changed) {
        Rescan(changed);
        for (const int slot : active_) {
            if (slot == changed) break;
            const Partner offer = PartnerOf(slot, changed);
            if (offer <= nearest_[slot]) {
                nearest_[slot] = offer;
            } else if (nearest_[slot].slot == changed) {
                Rescan(slot);
            }
        }
    }

private:
    using Real = std::invoke_result_t<Distance, int, int>;
    static constexpr Real kFarthest = std::numeric_limits<Real>::infinity();

    struct Partner {
        Real distance = kFarthest;
        int slot = std::numeric_limits<int>::max();

        auto operator<=>(const Partner&) const = default;
    };

    Partner PartnerOf(int slot, int later) const {
        const Real distance = distance_(slot, later);
        return {std::isnan(distance) ? kFarthest : distance, later};
    }

    void Rescan(int slot) {
        Partner best;
        for (auto later = std::ranges::upper_bound(active_, slot); later != active_.end(); ++later) {
            const Partner offer = PartnerOf(slot, *later);
            if (offer < best) best = offer;
        }
        nearest_[slot] = best;
    }

    Distance distance_;
    std::vector<int> active_;
    std::vector<Partner> nearest_;
};

}  // namespace orv::detail
