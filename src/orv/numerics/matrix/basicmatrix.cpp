// Copying, statistics and sorting of real and integer matrices.
#include <orv/foundation/math1/combsort.h>
#include <orv/numerics/matrix/basicmatrix.h>
#include <orv/numerics/vector/sample.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace orv {
namespace {

using detail::Block;
using detail::Clamped;
using detail::IndexRange;
using detail::Landing;
using detail::Sample;

constexpr int kMinValuesForShape = 2;
// The room of a sparse target in CopyFrom. Such a matrix can hold entries beyond its size, so no
// part of the copied block is cut off there.
constexpr IndexRange kAnyIndex{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// The widest row sets the number of columns: {{1, 2, 3}, {4}} needs 3. An empty list gives 0.
template <class T>
int LongestRow(std::initializer_list<std::initializer_list<T>> rows) {
    std::size_t longest = 0;
    for (const auto& row : rows) longest = std::max(longest, row.size());
    return static_cast<int>(longest);
}

// Lists stored entries only. The grid narrows them by column and the rows are tested here, so a
// caller that needs the zeros of the block has to count them itself, as SampleOf does.
std::vector<int> ValuesIn(const detail::SparseGrid& grid, Block block) {
    std::vector<int> values;
    for (const TSparseEntry& entry : grid.Entries(block.columns)) {
        if (block.rows.Contains(entry.Row)) values.push_back(entry.Value);
    }
    return values;
}

// Safe for overlapping blocks of the same storage.
template <class T>
void MoveBlock(detail::MatrixView<const T> source, detail::MatrixView<T> target, Landing columns,
               Landing rows) {
    // Without columns there may be no cell at the positions below whose address could be taken.
    if (columns.count == 0) return;
    for (int i = 0; i < rows.count; ++i) {
        // A block that moves down is copied from its last row up, so that no source row is
        // overwritten before it is read. Moving rows 1..3 to 2..4 copies 3 to 4, then 2 to 3, then
        // 1 to 2. In the other direction the first row goes first.
        const int row = rows.to > rows.from ? rows.count - 1 - i : i;
        // Within one row the two column ranges may overlap, which memcpy would not allow. Landings
        // count from 1 and views from 0, hence the subtractions.
        std::memmove(&target(rows.to - 1 + row, columns.to - 1),
                     &source(rows.from - 1 + row, columns.from - 1), columns.count * sizeof(T));
    }
}

// The landing cuts the range to the length of the vector: cells 3..7 put into three elements give
// cells 3, 4 and 5.
template <class T, class Cell>
void CopyLine(BasicVector<T>& vec, IndexRange range, Cell cell) {
    vec.Clear();
    const Landing landing(range, 1, {1, vec.NrOfElem()});
    for (int i = 0; i < landing.count; ++i) vec.SetVal(i + 1, cell(landing.from + i));
}

}  // namespace

template <class T>
BasicMatrix<T>::BasicMatrix(RowList rows) : grid_(LongestRow(rows), static_cast<int>(rows.size())) {
    int row = 0;
    // The view takes the row first and counts from 0, unlike GetVal. A short row fills only the
    // start of its grid row: in {{1, 2, 3}, {4}} the 4 lands in column 1 of row 2.
    for (const auto& values : rows) std::ranges::copy(values, &grid_.View()(row++, 0));
}

template <class T>
BasicMatrix<T>& BasicMatrix<T>::operator=(const BasicMatrix& other) {
    // The copy is complete before anything here is touched, so an exception while copying leaves
    // this matrix as it was. The temporary is then moved in, which also makes assigning a matrix
    // to itself harmless.
    return *this = BasicMatrix(other);
}

template <class T>
BasicMatrix<T>& BasicMatrix<T>::operator=(BasicMatrix&& other) {
    // Nothing changes in this case, so OnChange must not fire.
    if (&other == this) return *this;
    SetID(other.ID());
    grid_ = std::move(other.grid_);
    Changed();
    return *this;
}

template <class T>
bool BasicMatrix<T>::Transpose() {
    if (!grid_.Transpose()) return false;
    Changed();
    return true;
}

template <class T>
void BasicMatrix<T>::CloneDense(const BasicMatrix& source) {
    const int columns = source.NrOfColumns();
    const int rows = source.NrOfRows();
    if (grid_.Resize(columns, rows)) Changed();
    // Resize returns false both when the size is already right and when memory is short; only the
    // size tells the two apart. An empty source is exempt, since a dense grid refuses sizes below
    // 1.
    if (columns > 0 && !HasSize(columns, rows)) throw EORVMatrixError(detail::kOutOfMemory);
    CopyFrom(source, 1, 1, columns, rows, 1, 1);
}

template <class T>
void BasicMatrix<T>::CopyFrom(const BasicMatrix& source, int srcColLo, int srcRowLo, int srcColHi,
                              int srcRowHi, int destCol, int destRow) {
    // A dense target drops what passes its edges: columns 1..5 copied to column 3 of a matrix with
    // four columns leave two, which land in 3 and 4.
    const Block room =
        grid_.IsSparse() ? Block{kAnyIndex, kAnyIndex} : Block{{1, NrOfColumns()}, {1, NrOfRows()}};
    const Landing columns(Clamped(srcColLo, srcColHi, source.NrOfColumns()), destCol, room.columns);
    const Landing rows(Clamped(srcRowLo, srcRowHi, source.NrOfRows()), destRow, room.rows);
    // The block move fires no events, so it is taken only when there is no handler. It also needs
    // contiguous storage on both sides.
    if (!OnChange && !grid_.IsSparse() && !source.grid_.IsSparse()) {
        MoveBlock<T>(source.grid_.View(), grid_.View(), columns, rows);
        return;
    }
    // Reading and writing share this walk because the values are matched by their order alone; a
    // different order in one of them would scatter the cells.
    const auto forEachCell = [&](auto visit) {
        for (int c = 0; c < columns.count; ++c) {
            for (int r = 0; r < rows.count; ++r) visit(c, r);
        }
    };
    // Everything is read before anything is written, since the two blocks may overlap.
    std::vector<T> values;
    forEachCell([&](int c, int r) { values.push_back(source(columns.from + c, rows.from + r)); });
    auto next = values.begin();
    forEachCell([&](int c, int r) { SetVal(columns.to + c, rows.to + r, *next++); });
    Changed();
}

template <class T>
void BasicMatrix<T>::CopyRowToVec(BasicVector<T>& vec, int row, int firstCol, int lastCol) const {
    // The row is clamped as a range of one: in a matrix of four rows, row 9 reads row 4 and row 0
    // reads row 1.
    row = Clamped(row, row, NrOfRows()).first;
    CopyLine(vec, Clamped(firstCol, lastCol, NrOfColumns()), [&](int col) { return GetVal(col, row); });
}

template <class T>
void BasicMatrix<T>::CopyColToVec(BasicVector<T>& vec, int col, int firstRow, int lastRow) const {
    col = Clamped(col, col, NrOfColumns()).first;
    CopyLine(vec, Clamped(firstRow, lastRow, NrOfRows()), [&](int row) { return GetVal(col, row); });
}

// Sizes are compared columns first. With 3 columns and 2 rows here and 4 columns and 3 rows in
// `matB`, the result must have 4 columns and 2 rows.
template <class T>
bool BasicMatrix<T>::FitsProduct(const BasicMatrix& matB, const BasicMatrix& matRes) const {
    return NrOfColumns() == matB.NrOfRows() && matRes.HasSize(matB.NrOfColumns(), NrOfRows());
}

template <class T>
void BasicMatrix<T>::TakeCells(const Grid& source) {
    if (!OnChange && !grid_.IsSparse() && !source.IsSparse()) {
        // Relies on both grids having the same size, since nothing here limits the copy to the
        // target.
        std::ranges::copy(source.Cells(), MutableCells().begin());
        return;
    }
    // A handler runs after each cell, so it sees the matrix partly replaced: new up to that cell,
    // old after it.
    for (int row = 0; row < source.Rows(); ++row) {
        for (int column = 0; column < source.Columns(); ++column) {
            detail::Put(grid_, column + 1, row + 1, source.Get(column + 1, row + 1));
            Changed();
        }
    }
}

template <class T>
T BasicMatrix<T>::Trace() const {
    if (NrOfColumns() != NrOfRows()) return 0;
    if constexpr (std::is_integral_v<T>) {
        if (grid_.sparse) {
            int sum = 0;
            for (const auto& [column, row, value] : grid_.sparse->Entries()) {
                if (column == row) sum = detail::Plus(sum, value);
            }
            return sum;
        }
    }
    // In storage by rows, the next diagonal cell is one row and one column further on: offsets 0,
    // 4 and 8 for a 3 x 3 matrix.
    return Sample<T>(Cells().data(), {.count = NrOfRows(), .step = NrOfColumns() + 1}).Sum();
}

template <class T>
Sample<T> BasicMatrix<T>::SampleOf(int loCol, int loRow, int hiCol, int hiRow) const {
    const Block block{Clamped(loCol, hiCol, NrOfColumns()), Clamped(loRow, hiRow, NrOfRows())};
    if (block.Count() == 0) return {};
    if constexpr (std::is_integral_v<T>) {
        if (grid_.sparse) {
            std::vector<int> values = ValuesIn(*grid_.sparse, block);
            // The zeros are passed as a number instead of being listed. A block of 100 cells with
            // 3 entries gives three values and 97 zeros, which is why the block has to be clamped
            // to the size first.
            const std::int64_t zeros = block.Count() - std::ssize(values);
            return {std::move(values), zeros};
        }
    }
    // The inner run goes down a column, the outer one across the columns. For columns 2..3 and
    // rows 1..2 of a matrix four columns wide, the offsets are 1 and 5, then 2 and 6.
    return {&grid_.View()(block.rows.first - 1, block.columns.first - 1),
            {.count = block.rows.Count(), .step = NrOfColumns()},
            {.count = block.columns.Count()}};
}

// For a sparse matrix the bounds are put in order but not clamped, and no zeros are counted. That
// leaves a sum as it is but matters to MinMax: entries 5 and 7 give a minimum of 5 even when the
// other cells are 0.
template <class T>
Sample<T> BasicMatrix<T>::StoredSampleOf(int loCol, int loRow, int hiCol, int hiRow) const {
    if constexpr (std::is_integral_v<T>) {
        const Block block{detail::Ordered(loCol, hiCol), detail::Ordered(loRow, hiRow)};
        if (grid_.sparse) return {ValuesIn(*grid_.sparse, block), 0};
    }
    return SampleOf(loCol, loRow, hiCol, hiRow);
}

template <class T>
void BasicMatrix<T>::MinMax(int loCol, int loRow, int hiCol, int hiRow, T& minVal, T& maxVal) const {
    StoredSampleOf(loCol, loRow, hiCol, hiRow).MinMax(minVal, maxVal);
}

template <class T>
T BasicMatrix<T>::Sum(int loCol, int loRow, int hiCol, int hiRow) const {
    return StoredSampleOf(loCol, loRow, hiCol, hiRow).Sum();
}

template <class T>
void BasicMatrix<T>::MeanVar(int loCol, int loRow, int hiCol, int hiRow, double& mean,
                             double& variance) const {
    // Needs SampleOf, because zeros that are not stored still weigh in the mean: entries 4 and 8
    // in a block of four cells give 3, not 6.
    SampleOf(loCol, loRow, hiCol, hiRow).MeanVar(mean, variance);
}

template <class T>
double BasicMatrix<T>::GeometricMean(int loCol, int loRow, int hiCol, int hiRow) const {
    return SampleOf(loCol, loRow, hiCol, hiRow).template GeometricMean<EORVMatrixError>();
}

template <class T>
double BasicMatrix<T>::HarmonicMean(int loCol, int loRow, int hiCol, int hiRow) const {
    return SampleOf(loCol, loRow, hiCol, hiRow).template HarmonicMean<EORVMatrixError>();
}

template <class T>
void BasicMatrix<T>::SkewKurt(int loCol, int loRow, int hiCol, int hiRow, double& skewness,
                              double& kurtosis) const {
    int count = 0;
    SkewKurtIntern(loCol, loRow, hiCol, hiRow, skewness, kurtosis, count);
}

template <class T>
void BasicMatrix<T>::SkewKurtIntern(int loCol, int loRow, int hiCol, int hiRow, double& skewness,
                                    double& kurtosis, int& numData) const {
    const Sample<T> sample = SampleOf(loCol, loRow, hiCol, hiRow);
    sample.CentralMoments().Shape(kMinValuesForShape, skewness, kurtosis);
    // The count has 64 bits, as a sparse block can exceed an int: 50000 x 50000 cells are reported
    // as 2147483647 instead of wrapping around.
    numData = static_cast<int>(std::min<std::int64_t>(sample.Count(), std::numeric_limits<int>::max()));
}

template <class T>
void BasicMatrix<T>::SkewKurtSample(int loCol, int loRow, int hiCol, int hiRow, double& skewness,
                                    double& kurtosis) const {
    SampleOf(loCol, loRow, hiCol, hiRow).CentralMoments().SampleShape(skewness, kurtosis);
}

template <class T>
bool BasicMatrix<T>::Quartiles(int loCol, int loRow, int hiCol, int hiRow, double& q1, double& q2,
                               double& q3) const {
    return SampleOf(loCol, loRow, hiCol, hiRow).Quartiles(q1, q2, q3);
}

template <class T>
double BasicMatrix<T>::Percentile(double percent, int loCol, int loRow, int hiCol, int hiRow) const {
    return SampleOf(loCol, loRow, hiCol, hiRow).Percentile(percent);
}

template <class T>
void BasicMatrix<T>::SortRows(int sortCol, bool ascending, int colLo, int rowLo, int colHi, int rowHi) {
    SortLines(kExchangeRows, sortCol, ascending, Clamped(rowLo, rowHi, NrOfRows()),
              detail::Within(detail::Ordered(colLo, colHi), NrOfColumns()));
}

template <class T>
void BasicMatrix<T>::SortCols(int sortRow, bool ascending, int colLo, int rowLo, int colHi, int rowHi) {
    // The roles are turned round here: the columns are the lines to be sorted, and the rows say
    // which cells of each move.
    SortLines(kExchangeColumns, sortRow, ascending,
              detail::Within(detail::Ordered(colLo, colHi), NrOfColumns()),
              Clamped(rowLo, rowHi, NrOfRows()));
}

// Sorts rows and columns by the same steps. `what` picks the direction and is passed on as the
// kind of exchange; `key` is the position compared within each line, and `across` the cells that
// move.
template <class T>
void BasicMatrix<T>::SortLines(std::uint8_t what, int key, bool ascending, IndexRange lines,
                               IndexRange across) {
    if (lines.Count() < 2) return;
    const bool rows = what == kExchangeRows;
    const auto get = [&](int line, int at) { return rows ? GetVal(at, line) : GetVal(line, at); };
    // Writes to the grid directly, since SetVal would fire OnChange for each cell of an exchange
    // instead of once at the end.
    const auto put = [&](int line, int at, T value) {
        detail::Put(grid_, rows ? at : line, rows ? line : at, value);
    };
    const auto swapCells = [&](int i, int j, int at) {
        const T held = get(i, at);
        put(i, at, get(j, at));
        put(j, at, held);
    };
    // Strict comparisons, so that lines with equal keys are not exchanged. A key position outside
    // a dense matrix reads as 0 in every line and therefore moves nothing.
    const auto outOfOrder = [&](int i, int j) {
        return ascending ? get(i, key) > get(j, key) : get(i, key) < get(j, key);
    };
    CombSort(lines.first, lines.last, lines.last - lines.first, outOfOrder, [&](int i, int j) {
        for (int k = 0; k < across.Count(); ++k) swapCells(i, j, across.first + k);
        // The key has to move with its line, or later comparisons would use the key of another
        // line. When `across` already holds it, a second swap would put it back. Sorting by column
        // 1 while moving 2..3 swaps 2, 3 and then 1.
        if (!across.Contains(key)) swapCells(i, j, key);
        SortExchange(what, i, j, across.first, across.last);
    });
    Changed();
}

// The templates above are defined in this source file, and the header declares these two
// instantiations extern. Another cell type needs a line in both places.
template class BasicMatrix<double>;
template class BasicMatrix<int>;

}  // namespace orv
