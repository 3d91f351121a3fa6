// The matrix of integers, dense or sparse. The conventions are described in <orv/numerics/matrix.h>.
#pragma once

#include <orv/numerics/matrix/basicmatrix.h>

namespace orv {

/// A matrix of 32-bit integers, copied and moved like TMatrix.
///
/// A sparse one keeps a sorted list of entries and reads 0 elsewhere. It has no edge: SetVal stores any
/// position and any value, 0 included, and each new entry sets the size to HighestCol() by HighestRow().
/// Entries are added fastest column by column. The loaders are fast in any order, unless there is an OnChange
/// handler to be shown every step.
///
///     auto counts = orv::TIntMatrix::CreateSparse(100);
///     counts.SetVal(250'000, 3, 7);
class TIntMatrix : public BasicMatrix<int> {
public:
    /// A dense matrix of zeros. Raises EORVMatrixError when a count is below 1 or memory is short.
    TIntMatrix(int columns, int rows) : BasicMatrix(Grid(columns, rows)) {}

    /// A dense matrix written down row by row; short rows end in zeros.
    TIntMatrix(RowList rows) : BasicMatrix(rows) {}

    /// A sparse matrix of size 0 x 0 whose SparseCapacity() grows by `increment`.
    static TIntMatrix CreateSparse(int increment) { return TIntMatrix(Grid(detail::SparseGrid(increment))); }

    /// Which storage is in use.
    bool IsSparse() const { return grid_.IsSparse(); }

    /// The entries by column, then row, and their number. A dense matrix has none.
    std::span<const TSparseEntry> SparseEntries() const { return Sparse().Entries(); }
    int NrOfSparseElem() const { return static_cast<int>(SparseEntries().size()); }

    /// The room for entries, counted in steps of SparseIncrement(); 0 for a dense matrix. The step has no
    /// bearing on speed.
    int SparseCapacity() const { return IsSparse() ? Sparse().Capacity() : 0; }
    int SparseIncrement() const { return Sparse().Increment(); }

    /// A box that holds every entry. Before the first entry it runs from 2147483647 to 1.
    int LowestCol() const { return Sparse().Box().columns.first; }
    int HighestCol() const { return Sparse().Box().columns.last; }
    int LowestRow() const { return Sparse().Box().rows.first; }
    int HighestRow() const { return Sparse().Box().rows.last; }

    /// Makes a sparse matrix dense, of size HighestCol() by HighestRow(), without an event. Entries in a
    /// column or row below 1 have no cell to go to. Raises EORVMatrixError when memory is short.
    void SparseToArray();

    /// Makes a dense matrix sparse, with an entry for each cell that is not 0, without an event.
    void ArrayToSparse(int increment);

    /// A dense matrix keeps every cell that both sizes have and adds zeros; the result tells whether its size
    /// has changed. A sparse one takes any size and drops the entries beyond it, always with the result
    /// false and without an event.
    bool Resize(int columns, int rows);

    /// Sets every cell to `value`. A sparse matrix sets only its entries, and removes them for 0.
    void Fill(int value);

    /// Takes the size and the cells of `source`, but only when both are dense (with the events of Resize and
    /// CopyFrom) or both sparse.
    void Clone(const TIntMatrix& source);

    /// Cell-wise sum and difference. `mat` must have this size, or be sparse with its box ending inside this
    /// matrix; otherwise the result is false.
    bool Add(const TIntMatrix& mat) { return AddMultiple(mat, 1); }
    bool Subtract(const TIntMatrix& mat) { return AddMultiple(mat, -1); }

    /// Multiplies every cell by `factor`.
    void SMult(int factor);

    /// See TMatrix::Multiply. Any of the three may be sparse.
    bool Multiply(const TIntMatrix& matB, TIntMatrix& matRes);

    /// Writes a rectangle, bounded as in SaveToStream, as text. False when the file cannot be created; a
    /// later failure raises EInOutError.
    bool StoreOnFile(int loCol, int loRow, int hiCol, int hiRow, std::string_view fileName) const;

    /// Writes the entries as text, with failures as in StoreOnFile. A dense matrix overwrites the file with
    /// a line that says it is not sparse, and returns false.
    bool StoreSparseMat(std::string_view fileName) const;

    /// Stores the entries of such a file with SetVal, on top of what is there. False when the file cannot be
    /// opened, is of another kind, has a line that cannot be read or more or fewer entries than it announces;
    /// the entries that were read stay.
    bool LoadSparseMat(std::string_view fileName);

private:
    explicit TIntMatrix(Grid grid) : BasicMatrix(std::move(grid)) {}

    /// The entries; an empty list while the matrix is dense.
    const detail::SparseGrid& Sparse() const;

    bool AddMultiple(const TIntMatrix& mat, int factor);
    void InBulk(const std::function<void()>& store) override;
};

}  // namespace orv
