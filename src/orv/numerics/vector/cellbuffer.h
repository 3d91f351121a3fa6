// The storage behind vectors and dense matrices.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace orv::detail {

inline constexpr const char* kOutOfMemory = "not enough memory on heap";

/// A fixed number of cells that start as zeros.
///
/// The zeros come from calloc, which maps a large block without touching it. A big matrix that is mostly
/// empty, or one that a file merely announces, therefore takes up memory only where it is written.
template <class T>
class CellBuffer {
public:
    CellBuffer() = default;

    /// As many cells as the product of `extents`, each at least 1. Throws std::bad_alloc when there is no
    /// memory for them or an int could not count them.
    explicit CellBuffer(std::initializer_list<int> extents) {
        std::int64_t count = 1;
        for (const int extent : extents) {
            count *= extent;
            if (count > std::numeric_limits<int>::max()) throw std::bad_alloc();
        }
        cells_.reset(static_cast<T*>(std::calloc(static_cast<std::size_t>(count), sizeof(T))));
        if (!cells_) throw std::bad_alloc();
        size_ = static_cast<int>(count);
    }

    CellBuffer(const CellBuffer& other) {
        if (other.size_ > 0) *this = CellBuffer({other.size_});
        std::ranges::copy(other.Span(), cells_.get());
    }

    CellBuffer(CellBuffer&& other) noexcept
        : cells_(std::move(other.cells_)), size_(std::exchange(other.size_, 0)) {}

    CellBuffer& operator=(CellBuffer other) noexcept {
        std::swap(cells_, other.cells_);
        std::swap(size_, other.size_);
        return *this;
    }

    int Size() const { return size_; }
    std::span<T> Span() { return {cells_.get(), static_cast<std::size_t>(size_)}; }
    std::span<const T> Span() const { return {cells_.get(), static_cast<std::size_t>(size_)}; }

private:
    struct Release {
        void operator()(T* cells) const { std::free(cells); }
    };

    std::unique_ptr<T, Release> cells_;
    int size_ = 0;
};

}  // namespace orv::detail
