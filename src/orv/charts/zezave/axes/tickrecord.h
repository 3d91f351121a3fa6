// The tick values that an axis leaves behind when it is painted, for the grid and for the host.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace orv::zezave {

/// The world values of the first fifty ticks of one direction, in the order drawn.
class TickRecord {
public:
    static constexpr int kCapacity = 50;

    void Clear() { count_ = 0; }

    /// Appends a value; a full record stays as it is.
    void Add(double value) {
        if (count_ < kCapacity) {
            values_[count_++] = value;
        }
    }

    int Count() const { return count_; }

    std::span<const double> Values() const { return {values_.data(), static_cast<std::size_t>(count_)}; }

    /// Value number `index`, counted from 1 and, if `fromEnd`, backwards; 0 when there is none.
    double At(int index, bool fromEnd = false) const {
        return index < 1 || index > count_ ? 0 : values_[fromEnd ? count_ - index : index - 1];
    }

private:
    std::array<double, kCapacity> values_{};
    int count_ = 0;
};

}  // namespace orv::zezave
