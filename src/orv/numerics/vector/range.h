// The rules by which vectors and matrices take their range arguments.
#pragma once

#include <algorithm>
#include <cstdint>

namespace orv::detail {

/// The indexes first..last; empty when last is below first.
struct IndexRange {
    int first = 1;
    int last = 0;

    std::int64_t Count() const { return std::max<std::int64_t>(0, std::int64_t{last} - first + 1); }
    bool Contains(int index) const { return index >= first && index <= last; }
};

/// A rectangle of cells.
struct Block {
    IndexRange columns;
    IndexRange rows;

    std::int64_t Count() const { return columns.Count() * rows.Count(); }
    bool Contains(int column, int row) const { return columns.Contains(column) && rows.Contains(row); }
};

inline IndexRange Ordered(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

/// Both ends limited to 1..size and put in order. Empty only when there are no indexes at all.
inline IndexRange Clamped(int a, int b, int size) {
    if (size < 1) return {};
    return Ordered(std::clamp(a, 1, size), std::clamp(b, 1, size));
}

/// The part of `range` that lies within 1..size.
inline IndexRange Within(IndexRange range, int size) {
    return {std::max(range.first, 1), std::min(range.last, size)};
}

/// Of the range `source`, copied to `destination` onwards, the part that lands on `room`, and where.
struct Landing {
    Landing(IndexRange source, int destination, IndexRange room) {
        const std::int64_t first = std::max(destination, room.first);
        const std::int64_t last = std::min<std::int64_t>(destination + source.Count() - 1, room.last);
        if (first > last) return;
        from = static_cast<int>(source.first + (first - destination));
        to = static_cast<int>(first);
        count = static_cast<int>(last - first + 1);
    }

    int from = 1;
    int to = 1;
    int count = 0;
};

}  // namespace orv::detail
