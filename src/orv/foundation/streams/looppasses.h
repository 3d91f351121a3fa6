// Which of the values that a pass of a loop began with it has read, and which of those it has changed.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace orv::detail {

/// Follows the passes of up to `Loops` loops at once, each over the same `Parts` numbered values.
///
/// A pass is repeated alike for ever once it leaves each value that it read before writing it as it found it:
/// the next pass then reads the same and so does the same. A value that it writes before it reads it, or
/// never reads, makes no difference to it.
template <int Loops, int Parts>
class LoopPasses {
public:
    using PartSet = std::bitset<Parts>;
    using Change = std::pair<int, std::int64_t>;  // a part, and its value when the pass began

    /// A new pass of loop `loop` begins with the values as they are now.
    void Begin(int loop) {
        read_[loop].reset();
        written_[loop].reset();
        changes_[loop].clear();
    }

    /// Every pass reads `parts` now.
    void Read(const PartSet& parts) {
        for (int loop = 0; loop < Loops; ++loop) read_[loop] |= parts & ~written_[loop];
    }

    void Read(int part) {
        for (int loop = 0; loop < Loops; ++loop) {
            if (!written_[loop][part]) read_[loop].set(part);
        }
    }

    /// `part`, which holds `value`, is about to change.
    void Write(int part, std::int64_t value) {
        for (int loop = 0; loop < Loops; ++loop) {
            if (written_[loop][part]) continue;
            written_[loop].set(part);
            if (read_[loop][part]) changes_[loop].emplace_back(part, value);
        }
    }

    /// The parts that the present pass of `loop` read and then changed, with the values that it read.
    std::span<const Change> Changes(int loop) const { return changes_[loop]; }

private:
    std::array<PartSet, Loops> read_{};
    std::array<PartSet, Loops> written_{};
    std::array<std::vector<Change>, Loops> changes_{};
};

}  // namespace orv::detail
