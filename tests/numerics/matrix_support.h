#pragma once

#include <orv/numerics/matrix.h>

#include <vector>

namespace orv::test {

/// The size and the cells of a matrix in a form that can be compared and printed.
template <class T>
using Table = std::vector<std::vector<T>>;

template <class T>
Table<T> RowsOf(const BasicMatrix<T>& matrix) {
    Table<T> rows(matrix.NrOfRows());
    for (int row = 1; row <= matrix.NrOfRows(); ++row) {
        for (int column = 1; column <= matrix.NrOfColumns(); ++column) {
            rows[row - 1].push_back(matrix(column, row));
        }
    }
    return rows;
}

inline TIntMatrix Sparse(TIntMatrix matrix) {
    matrix.ArrayToSparse(1);
    return matrix;
}

}  // namespace orv::test
