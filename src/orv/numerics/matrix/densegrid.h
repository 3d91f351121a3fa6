// The storage of a dense matrix.
#pragma once

#include <orv/numerics/matrix/error.h>
#include <orv/numerics/matrix/view.h>
#include <orv/numerics/vector/cellbuffer.h>
#include <orv/runtime/allocation.h>

#include <algorithm>
#include <span>
#include <utility>

namespace orv::detail {

/// Cells row by row, addressed by column and row from 1. Empty until it is given a size.
template <class T>
class DenseGrid {
public:
    DenseGrid() = default;
    DenseGrid(int columns, int rows) : cells_(NewCells<T>({columns, rows})), columns_(columns), rows_(rows) {}

    DenseGrid(const DenseGrid&) = default;
    DenseGrid(DenseGrid&& other) noexcept { Swap(other); }
    DenseGrid& operator=(DenseGrid other) noexcept {
        Swap(other);
        return *this;
    }

    static constexpr bool IsSparse() { return false; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    std::span<const T> Cells() const { return cells_.Span(); }
    std::span<T> Cells() { return cells_.Span(); }
    MatrixView<const T> View() const { return {Cells().data(), rows_, columns_}; }
    MatrixView<T> View() { return {Cells().data(), rows_, columns_}; }

    bool Has(int column, int row) const {
        return column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
    }
    T Get(int column, int row) const { return Has(column, row) ? View()(row - 1, column - 1) : T{}; }

    /// False when there is no such cell.
    bool Set(int column, int row, T value) {
        if (!Has(column, row)) return false;
        View()(row - 1, column - 1) = value;
        return true;
    }

    /// Becomes a grid of zeros. False, with nothing changed, when the size cannot be had.
    bool Reset(int columns, int rows) {
        if (columns < 1 || rows < 1) return false;
        if (!WithMemory([&] { cells_ = CellBuffer<T>({columns, rows}); })) return false;
        columns_ = columns;
        rows_ = rows;
        return true;
    }

    /// Keeps the cells that both sizes have. True when the size has changed.
    bool Resize(int columns, int rows) {
        DenseGrid resized;
        if ((columns == columns_ && rows == rows_) || !resized.Reset(columns, rows)) return false;
        for (int row = 0; row < std::min(rows, rows_); ++row) {
            std::copy_n(&View()(row, 0), std::min(columns, columns_), &resized.View()(row, 0));
        }
        Swap(resized);
        return true;
    }

    bool Transpose() {
        DenseGrid transposed;
        if (!transposed.Reset(rows_, columns_)) return false;
        // In bands, so that neither side is walked a cache line per cell.
        constexpr int kBand = 16;
        for (int first = 0, height = 0; first < rows_; first += height) {
            height = std::min(kBand, rows_ - first);
            for (int column = 0; column < columns_; ++column) {
                for (int row = first; row < first + height; ++row) {
                    transposed.View()(column, row) = View()(row, column);
                }
            }
        }
        Swap(transposed);
        return true;
    }

private:
    void Swap(DenseGrid& other) noexcept {
        std::swap(cells_, other.cells_);
        std::swap(columns_, other.columns_);
        std::swap(rows_, other.rows_);
    }

    CellBuffer<T> cells_;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace orv::detail
