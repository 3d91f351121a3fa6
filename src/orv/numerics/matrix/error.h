// How the matrix classes report what they cannot do.
#pragma once

#include <orv/numerics/vector/cellbuffer.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/exceptions.h>

#include <algorithm>
#include <initializer_list>

namespace orv {

/// Raised for a matrix that cannot be made and for values that a mean cannot take.
class EORVMatrixError : public Exception {
public:
    using Exception::Exception;
};

namespace detail {

/// Cells of zeros for an array of the given extents, or EORVMatrixError.
template <class T>
CellBuffer<T> NewCells(std::initializer_list<int> extents) {
    if (std::min(extents) < 1) throw EORVMatrixError("array dimensions zero or negative");
    CellBuffer<T> cells;
    if (!WithMemory([&] { cells = CellBuffer<T>(extents); })) throw EORVMatrixError(kOutOfMemory);
    return cells;
}

}  // namespace detail
}  // namespace orv
