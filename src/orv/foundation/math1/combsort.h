// The comb sort behind every sort of the library. It works in place, is not stable and never exchanges
// equal elements. Each pass compares elements a gap apart; the gap shrinks by a factor of 1.3 before each
// pass, and the sort ends when a pass with gap 1 has exchanged nothing.
//
// Owners report the exchanges and the passes to their users, so the sequence is part of the behaviour. It
// depends on the gap that the sort starts from, which is why that is an argument.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>

namespace orv {

namespace detail {

/// Calls `pass(gap)` for each gap of the sort. A pass with gap 1 returns whether it exchanged anything.
template <class Pass>
void RunCombPasses(std::ptrdiff_t gap, Pass pass) {
    for (bool done = false; !done;) {
        gap = std::max<std::ptrdiff_t>(1, gap * 10 / 13);
        done = !pass(gap) && gap == 1;
    }
}

template <class T, class Before>
bool CombPass(std::span<T> values, std::size_t gap, Before before) {
    if (gap > 1) {
        // A wide pass exchanges at random, so selecting by index is faster than branching.
        for (std::size_t i = 0; i + gap < values.size(); ++i) {
            const T pair[] = {values[i], values[i + gap]};
            const bool outOfOrder = before(pair[1], pair[0]);
            values[i] = pair[outOfOrder];
            values[i + gap] = pair[!outOfOrder];
        }
        return true;
    }
    bool exchanged = false;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (!before(values[i], values[i - 1])) continue;
        std::swap(values[i - 1], values[i]);
        exchanged = true;
    }
    return exchanged;
}

}  // namespace detail

/// Sorts whatever lies at the indexes `first`..`last`. For `i < j`, `outOfOrder(i, j)` says whether the two
/// must change places and `exchange(i, j)` makes them. Fewer than two elements are left alone.
template <class OutOfOrder, class Exchange>
void CombSort(int first, int last, int startGap, OutOfOrder outOfOrder, Exchange exchange) {
    if (first >= last) return;
    detail::RunCombPasses(startGap, [&](std::ptrdiff_t wideGap) {
        const int gap = static_cast<int>(wideGap);
        bool exchanged = false;
        for (int i = first; i <= last - gap; ++i) {
            if (!outOfOrder(i, i + gap)) continue;
            exchange(i, i + gap);
            exchanged = true;
        }
        return exchanged;
    });
}

/// The same sort for plain numbers whose exchanges nobody watches, and about twice as fast.
/// `afterPass()` is called after each pass.
template <class T, class AfterPass = void (*)()>
void CombSort(
    std::span<T> values, bool ascending, std::ptrdiff_t startGap, AfterPass afterPass = [] {}) {
    if (values.size() < 2) return;
    detail::RunCombPasses(startGap, [&](std::size_t gap) {
        const bool exchanged = ascending ? detail::CombPass(values, gap, std::less<T>{})
                                         : detail::CombPass(values, gap, std::greater<T>{});
        afterPass();
        return exchanged;
    });
}

}  // namespace orv
