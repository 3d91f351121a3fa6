// Stepping through the ways to choose k of n items, in lexicographic order.
//
//     std::uint8_t pair[] = {2, 1, 2};  // k, then the items 1..k
//     do {
//         Use(pair[1], pair[2]);
//     } while (orv::NextCombination(pair, 4));
#pragma once

#include <cstdint>
#include <span>

namespace orv {

/// Advances `comb` to the next combination of the items 1..n, of which there are 255 at most. Element 0
/// holds k, and the elements 1..k hold the chosen items in increasing order.
/// False, with `comb` unchanged, after the last combination and when there is none to begin with.
bool NextCombination(std::span<std::uint8_t> comb, int n);

}  // namespace orv
