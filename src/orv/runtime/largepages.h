// Memory for large blocks that are about to be filled.
//
// The first touch of each page of fresh memory costs more than filling it, in a virtual machine many
// times more. Where the system has pages of 2 MiB, a large block asks for those.
#pragma once

#include <cstddef>

namespace orv::detail {

/// Raises `std::bad_alloc`.
void* AllocateBlock(std::size_t bytes);

/// `bytes` is the size that the block was asked for with.
void FreeBlock(void* block, std::size_t bytes) noexcept;

/// Lets a standard container keep its elements in such blocks.
template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class Other>
    LargePageAllocator(LargePageAllocator<Other>) {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FreeBlock(block, count * sizeof(T)); }

    friend bool operator==(LargePageAllocator, LargePageAllocator) = default;
};

}  // namespace orv::detail
