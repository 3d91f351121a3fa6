// The tick values that an axis leaves behind when it is painted, for the grid and for the host.
#pragma once

#include <span>
#include <vector>

namespace orv::zezave {

/// The world values of the ticks of one direction, each once and in the order drawn.
class TickRecord {
public:
    void Clear() { values_.clear(); }
    void Add(double value) { values_.push_back(value); }

    int Count() const { return static_cast<int>(values_.size()); }

    /// All values, so that a grid covers the whole axis.
    std::span<const double> Values() const { return values_; }

    /// Value number `index`, counted from 1 and, if `fromEnd`, backwards; 0 when there is none.
    double At(int index, bool fromEnd = false) const {
        return index < 1 || index > Count() ? 0 : values_[fromEnd ? Count() - index : index - 1];
    }

private:
    std::vector<double> values_;
};

}  // namespace orv::zezave
