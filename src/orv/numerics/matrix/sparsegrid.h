// The storage of a sparse integer matrix, and the choice between it and the dense one.
#pragma once

#include <orv/numerics/matrix/densegrid.h>
#include <orv/numerics/vector/range.h>

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace orv {

/// A cell that a sparse matrix stores.
struct TSparseEntry {
    int Column = 0;
    int Row = 0;
    int Value = 0;

    friend bool operator==(const TSparseEntry&, const TSparseEntry&) = default;
};

namespace detail {

/// Entries in ascending order of column, then row. Any position can be stored.
class SparseGrid {
public:
    static constexpr IndexRange kNoIndexes{std::numeric_limits<int>::max(), 1};

    explicit SparseGrid(int increment) : increment_(std::max(increment, 1)), capacity_(increment_) {}

    /// The cells of `dense` that are not 0.
    SparseGrid(const DenseGrid<int>& dense, int increment);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Increment() const { return increment_; }
    int Capacity() const { return capacity_; }
    std::span<const TSparseEntry> Entries() const { return entries_; }

    /// The entries of a range of columns.
    std::span<const TSparseEntry> Entries(IndexRange columns) const;

    /// Holds every entry, though not tightly.
    const Block& Box() const { return box_; }

    int Get(int column, int row) const;

    /// A new entry sets the size to the far corner of the box.
    void Set(int column, int row, int value);

    /// Runs `store`, whose calls of Set are only noted and then sorted in together, however it ends. That
    /// takes n log n steps in whatever order they come. After its first Set, `store` may do nothing else with
    /// the grid.
    void InBulk(const std::function<void()>& store);

    /// Like Set, but keeps the size and makes no entry for a 0.
    void Put(int column, int row, int value);

    /// Adds `factor` times the `terms`, which are in order, and keeps the size.
    void Add(std::span<const TSparseEntry> terms, int factor);

    void Scale(int factor);

    /// Sets the stored values; 0 removes the entries.
    void Fill(int value);

    /// Removes the entries beyond the new size.
    void Resize(int columns, int rows);

    void Transpose();

private:
    /// The place of the first entry that does not precede the position.
    std::size_t Find(int column, int row) const;
    bool IsAt(std::size_t place, int column, int row) const;

    /// Stores a value; true when that took a new entry.
    bool Store(int column, int row, int value);
    void Admit(const TSparseEntry& entry);
    void SizeToBox();
    void SortInNoted();

    std::vector<TSparseEntry> entries_;
    std::optional<std::size_t> noted_;  ///< During InBulk, how many entries wait unsorted at the end.
    Block box_{kNoIndexes, kNoIndexes};
    int columns_ = 0;
    int rows_ = 0;
    int increment_;
    int capacity_;  ///< As reported, in steps of the increment. The memory itself grows geometrically.
};

/// The cells of an integer matrix in either form, with the interface of DenseGrid.
struct IntGrid {
    IntGrid(int columns, int rows) : dense(columns, rows) {}
    explicit IntGrid(SparseGrid entries) : sparse(std::move(entries)) {}

    bool IsSparse() const { return sparse.has_value(); }
    int Columns() const { return sparse ? sparse->Columns() : dense.Columns(); }
    int Rows() const { return sparse ? sparse->Rows() : dense.Rows(); }
    std::span<const int> Cells() const { return dense.Cells(); }
    std::span<int> Cells() { return dense.Cells(); }
    MatrixView<const int> View() const { return dense.View(); }
    MatrixView<int> View() { return dense.View(); }
    int Get(int column, int row) const { return sparse ? sparse->Get(column, row) : dense.Get(column, row); }

    bool Set(int column, int row, int value) {
        if (!sparse) return dense.Set(column, row, value);
        sparse->Set(column, row, value);
        return true;
    }

    bool Reset(int columns, int rows);
    bool Resize(int columns, int rows);
    bool Transpose();

    DenseGrid<int> dense;  ///< Empty while the cells are sparse.
    std::optional<SparseGrid> sparse;
};

/// Stores a computed cell, which must neither change the size of a sparse grid nor fill it with zeros.
inline void Put(IntGrid& grid, int column, int row, int value) {
    if (grid.sparse) {
        grid.sparse->Put(column, row, value);
    } else {
        grid.dense.Set(column, row, value);
    }
}

inline void Put(DenseGrid<double>& grid, int column, int row, double value) {
    grid.Set(column, row, value);
}

}  // namespace detail
}  // namespace orv
