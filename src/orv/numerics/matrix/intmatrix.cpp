/*
 * Arithmetic and storage changes for an integer matrix whose cells sit either in a dense grid or
 * in a sorted list of entries. A mixed pair is brought together by turning the dense operand into
 * entries or by walking the entries over dense cells. Products are completed in a separate grid
 * before the result matrix is touched. Resize, Fill and SMult call Changed() once the cells are in
 * place, while the two conversions between storages do not.
 */
#include <orv/numerics/matrix/intmatrix.h>
#include <orv/numerics/vector/arithmetic.h>
#include <orv/runtime/allocation.h>

#include <algorithm>
#include <map>
#include <vector>

namespace orv {
namespace {

using detail::DenseGrid;
using detail::IntGrid;
using detail::Plus;
using detail::SparseGrid;
using detail::Times;

// Returns a grid of its own in both cases, so callers can alter the source while they read the
// result.
SparseGrid AsSparse(const IntGrid& grid) {
    return grid.sparse ? *grid.sparse : SparseGrid(grid.dense, 1);
}

IntGrid DenseProduct(const DenseGrid<int>& a, const DenseGrid<int>& b) {
    IntGrid product(b.Columns(), a.Rows());
    const auto sums = product.View();
    const auto right = b.View();
    for (int row = 0; row < sums.rows; ++row) {
        // With k outside the column loop, the inner loop runs along one row of `b` and one row of
        // the sums. The caller has checked that `b` has as many rows as `a` has columns.
        for (int k = 0; k < right.rows; ++k) {
            const int factor = a.View()(row, k);
            for (int column = 0; column < sums.columns; ++column) {
                sums(row, column) = Plus(sums(row, column), Times(factor, right(k, column)));
            }
        }
    }
    return product;
}

// Each entry of `b` scales one column of `a`, so the work depends on the entries and not on the sizes.
IntGrid SparseProduct(const SparseGrid& a, const SparseGrid& b) {
    // The map orders its keys by column, then row, so the entries reach Put in the order of the
    // list.
    std::map<std::pair<int, int>, int> sums;
    for (const auto& [column, k, factor] : b.Entries({1, b.Columns()})) {
        // A sparse matrix may hold entries at positions below 1, which have no part in a product.
        if (k < 1) continue;
        for (const TSparseEntry& entry : a.Entries({k, k})) {
            if (entry.Row < 1) continue;
            int& sum = sums[{column, entry.Row}];
            sum = Plus(sum, Times(entry.Value, factor));
        }
    }
    SparseGrid product(1);
    product.Resize(b.Columns(), a.Rows());
    for (const auto& [position, sum] : sums) product.Put(position.first, position.second, sum);
    return IntGrid(std::move(product));
}

}  // namespace

// A dense matrix answers with one shared empty grid, so the entry and box getters need no test of
// their own.
const SparseGrid& TIntMatrix::Sparse() const {
    static const SparseGrid kNoEntries(1);
    return IsSparse() ? *grid_.sparse : kNoEntries;
}

void TIntMatrix::InBulk(const std::function<void()>& store) {
    if (IsSparse() && !OnChange) {
        grid_.sparse->InBulk(store);
    } else {
        store();
    }
}

void TIntMatrix::SparseToArray() {
    if (!IsSparse()) return;
    Grid dense(std::max(HighestCol(), 1), std::max(HighestRow(), 1));
    for (const auto& [column, row, value] : SparseEntries()) dense.Set(column, row, value);
    // The old entries are replaced only after the dense grid is complete; running out of memory
    // before that leaves them intact.
    grid_ = std::move(dense);
}

void TIntMatrix::ArrayToSparse(int increment) {
    if (IsSparse()) return;
    // The sparse grid is built from the dense cells before the assignment, so a failure here keeps
    // the matrix dense.
    if (!detail::WithMemory([&] { grid_ = Grid(SparseGrid(grid_.dense, increment)); })) {
        throw EORVMatrixError(detail::kOutOfMemory);
    }
}

bool TIntMatrix::Resize(int columns, int rows) {
    if (!grid_.Resize(columns, rows)) return false;
    Changed();
    return true;
}

void TIntMatrix::Fill(int value) {
    if (IsSparse()) {
        grid_.sparse->Fill(value);
    } else {
        std::ranges::fill(MutableCells(), value);
    }
    Changed();
}

void TIntMatrix::Clone(const TIntMatrix& source) {
    if (IsSparse() != source.IsSparse()) return;
    if (IsSparse()) {
        grid_ = source.grid_;
        Changed();
    } else {
        CloneDense(source);
    }
}

bool TIntMatrix::AddMultiple(const TIntMatrix& mat, int factor) {
    // Only the box of a sparse `mat` has to fit, not its nominal size: one of 100 x 100 whose last
    // entry is in column 3, row 2 can be added to a 5 x 5 matrix.
    const bool boxFits =
        mat.IsSparse() && mat.HighestCol() <= NrOfColumns() && mat.HighestRow() <= NrOfRows();
    if (!boxFits && !HasSize(mat.NrOfColumns(), mat.NrOfRows())) return false;
    if (IsSparse()) {
        // AsSparse makes a copy, so a matrix can be added to itself; the copy lives until the
        // statement ends, and the span of its entries with it.
        grid_.sparse->Add(AsSparse(mat.grid_).Entries(), factor);
    } else if (mat.IsSparse()) {
        for (const auto& [column, row, value] : mat.SparseEntries()) {
            grid_.Set(column, row, Plus(GetVal(column, row), Times(factor, value)));
        }
    } else {
        detail::Combine(MutableCells(), Plus, [&](std::size_t i) { return Times(factor, mat.Cells()[i]); });
    }
    Changed();
    return true;
}

void TIntMatrix::SMult(int factor) {
    if (IsSparse()) {
        grid_.sparse->Scale(factor);
    } else {
        detail::Scale(MutableCells(), factor);
    }
    Changed();
}

bool TIntMatrix::Multiply(const TIntMatrix& matB, TIntMatrix& matRes) {
    if (!FitsProduct(matB, matRes)) return false;
    // One sparse operand is enough to take the sparse path. As the product has its own grid,
    // matRes may also be an operand.
    const Grid product = IsSparse() || matB.IsSparse() ? SparseProduct(AsSparse(grid_), AsSparse(matB.grid_))
                                                       : DenseProduct(grid_.dense, matB.grid_.dense);
    if (matRes.IsSparse() && !matRes.OnChange) {
        // The old values are scaled to 0 first, so that adding the product once leaves nothing of
        // them in the sums.
        matRes.grid_.sparse->Scale(0);
        matRes.grid_.sparse->Add(AsSparse(product).Entries(), 1);
    } else {
        matRes.TakeCells(product);
    }
    Changed();
    return true;
}

}  // namespace orv
