// Exhausted memory as a result, for the routines that report it in words of their own or not at all.
#pragma once

#include <new>

namespace orv::detail {

/// Runs `work` and tells whether it found the memory it needed.
template <class Work>
[[nodiscard]] bool WithMemory(Work work) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace orv::detail
