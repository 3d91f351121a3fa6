// A rectangle of numbers in someone else's memory, for numerical kernels. Unlike the matrix classes, a
// view counts from 0, names the row first and checks nothing.
#pragma once

#include <cstddef>

namespace orv::detail {

template <class T>
struct MatrixView {
    T* cells = nullptr;
    int rows = 0;
    int columns = 0;
    std::ptrdiff_t rowStep = columns;
    std::ptrdiff_t columnStep = 1;

    T& operator()(int row, int column) const { return cells[row * rowStep + column * columnStep]; }

    MatrixView Transposed() const { return {cells, columns, rows, columnStep, rowStep}; }

    /// `height` rows and `width` columns from (row, column) on.
    MatrixView Part(int row, int column, int height, int width) const {
        return {height > 0 && width > 0 ? &(*this)(row, column) : nullptr, height, width, rowStep,
                columnStep};
    }

    operator MatrixView<const T>() const { return {cells, rows, columns, rowStep, columnStep}; }
};

}  // namespace orv::detail
