#include <orv/runtime/largepages.h>

#include <sys/mman.h>

#include <new>

namespace orv::detail {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::align_val_t AlignmentFor(std::size_t bytes) {
    return std::align_val_t{bytes >= kLargePage ? kLargePage : alignof(std::max_align_t)};
}

}  // namespace

void* AllocateBlock(std::size_t bytes) {
    void* const block = ::operator new(bytes, AlignmentFor(bytes));
    // Only advice: the block serves as well when the system declines.
    if (bytes >= kLargePage) madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void FreeBlock(void* block, std::size_t bytes) noexcept {
    ::operator delete(block, AlignmentFor(bytes));
}

}  // namespace orv::detail
