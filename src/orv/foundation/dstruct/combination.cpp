/*
 * Raises the rightmost item that can still grow and renumbers those after it consecutively.
 */
#include <orv/foundation/dstruct/combination.h>

#include <algorithm>
#include <numeric>

namespace orv {

bool NextCombination(std::span<std::uint8_t> comb, int n) {
    if (comb.empty() || comb[0] >= comb.size()) return false;
    const int chosen = comb[0];
    const int items = std::clamp(n, 0, UINT8_MAX);
    for (int i = chosen; i >= 1; --i) {
        // Item i can reach items - chosen + i at most: for n = 4, {2, 1, 4} becomes {2, 2, 3}.
        if (comb[i] < items - chosen + i) {
            std::iota(comb.begin() + i, comb.begin() + chosen + 1, comb[i] + 1);
            return true;
        }
    }
    return false;
}

}  // namespace orv
