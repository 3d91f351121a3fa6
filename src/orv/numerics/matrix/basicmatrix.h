// What real and integer matrices have in common. The conventions are described in <orv/numerics/matrix.h>.
#pragma once

#include <orv/numerics/matrix/densegrid.h>
#include <orv/numerics/matrix/sparsegrid.h>
#include <orv/numerics/matrix/xmlarray.h>
#include <orv/numerics/vector.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv {

class TMemoryStream;

namespace detail {
template <class T>
class Sample;
}

/// The base of TMatrix and TIntMatrix. An operation that changes cells fires OnChange once, unless it says
/// otherwise. The statistics take a rectangle as one sample and follow those of BasicVector.
template <class T>
class BasicMatrix : public XmlArray {
public:
    /// The size.
    int NrOfColumns() const { return grid_.Columns(); }
    int NrOfRows() const { return grid_.Rows(); }

    /// The cell in column `ix` and row `iy`, or 0 outside the matrix.
    T GetVal(int ix, int iy) const { return grid_.Get(ix, iy); }
    T operator()(int ix, int iy) const { return GetVal(ix, iy); }

    /// Stores a cell. Outside a dense matrix nothing happens.
    void SetVal(int ix, int iy, T value) {
        if (grid_.Set(ix, iy, value)) Changed();
    }

    /// The contiguous storage, row by row and indexed from 0; empty for a sparse matrix. It is valid until
    /// the matrix is resized, transposed, converted, loaded or assigned to.
    std::span<const T> Cells() const { return grid_.Cells(); }

    /// The storage for bulk writes, which fire nothing: call Changed() when done.
    std::span<T> MutableCells() { return grid_.Cells(); }

    /// The storage of row `iy`; empty when there is no such row or the matrix is sparse.
    std::span<const T> Row(int iy) const {
        if (grid_.IsSparse() || iy < 1 || iy > NrOfRows()) return {};
        return Cells().subspan(static_cast<std::size_t>(iy - 1) * NrOfColumns(), NrOfColumns());
    }

    /// Exchanges rows and columns. False, with nothing changed, when memory is short.
    bool Transpose();

    /// Copies a rectangle of `source`, which may be this matrix, so that its first cell lands on (destCol,
    /// destRow); what does not fit is dropped. OnChange fires for every cell stored and once more at the end.
    void CopyFrom(const BasicMatrix& source, int srcColLo, int srcRowLo, int srcColHi, int srcRowHi,
                  int destCol, int destRow);

    /// Fill `vec` with zeros, then from its first element on with as much of a row or a column as fits.
    void CopyRowToVec(BasicVector<T>& vec, int row, int firstCol, int lastCol) const;
    void CopyColToVec(BasicVector<T>& vec, int col, int firstRow, int lastRow) const;

    /// The sum of the diagonal; 0 when the matrix is not square.
    T Trace() const;

    /// The smallest and the largest cell. NaNs are passed over. A sparse matrix looks at its entries only,
    /// and without any gives 2147483647 and -2147483647.
    void MinMax(int loCol, int loRow, int hiCol, int hiRow, T& minVal, T& maxVal) const;

    /// The sum of the cells.
    T Sum(int loCol, int loRow, int hiCol, int hiRow) const;

    /// The mean and the sample variance (divisor n - 1). The variance of one or two cells is 1.
    void MeanVar(int loCol, int loRow, int hiCol, int hiRow, double& mean, double& variance) const;

    /// The geometric mean; 0 when a cell is 0. Raises EORVMatrixError for a negative cell.
    double GeometricMean(int loCol, int loRow, int hiCol, int hiRow) const;

    /// The harmonic mean. Raises EORVMatrixError for a cell that is 0 or negative.
    double HarmonicMean(int loCol, int loRow, int hiCol, int hiRow) const;

    /// The moment coefficients of skewness and excess kurtosis. Unlike a vector's they are worked out from
    /// two values on.
    void SkewKurt(int loCol, int loRow, int hiCol, int hiRow, double& skewness, double& kurtosis) const;

    /// SkewKurt, also giving the number of cells.
    void SkewKurtIntern(int loCol, int loRow, int hiCol, int hiRow, double& skewness, double& kurtosis,
                        int& numData) const;

    /// The coefficients corrected for sample size; 0 for fewer than four values and for equal values.
    void SkewKurtSample(int loCol, int loRow, int hiCol, int hiRow, double& skewness, double& kurtosis) const;

    /// See BasicVector::Quartiles.
    bool Quartiles(int loCol, int loRow, int hiCol, int hiRow, double& q1, double& q2, double& q3) const;

    /// See BasicVector::Percentile.
    double Percentile(double percent, int loCol, int loRow, int hiCol, int hiRow) const;

    /// Sorts the rows rowLo..rowHi by their cells in column `sortCol`, moving that column and the columns
    /// colLo..colHi. Rows with equal keys may change their order. Every exchange fires OnSortExchange with
    /// kExchangeRows, the two rows and the columns moved. A single row fires nothing.
    void SortRows(int sortCol, bool ascending, int colLo, int rowLo, int colHi, int rowHi);

    /// The same for the columns colLo..colHi by their cells in row `sortRow`, with kExchangeColumns.
    void SortCols(int sortRow, bool ascending, int colLo, int rowLo, int colHi, int rowHi);

    /// Reads a text file written by StoreOnFile into the rectangle that it names; other cells stay. With
    /// `adjustSize` the matrix is first resized to end where that rectangle ends.
    ///
    /// False when the file cannot be opened or has no header, which changes nothing, and when the rectangle
    /// does not fit, a value cannot be read or the file ends early; the values that were read are stored.
    /// Once there is a header, OnChange fires as for Resize and SetVal and once more at the end.
    ///
    /// A header whose bounds are in reverse order is refused as a missing one is. So is one that would have a
    /// dense matrix resized for a rectangle of which the file leaves more than a million cells unfilled, and
    /// one whose size there is no memory for: the matrix stays as it was. Every rectangle that StoreOnFile
    /// writes loads back, wherever it lies in the matrix.
    bool LoadFromFile(std::string_view fileName, bool adjustSize);

    /// Writes the bounds and the cells of a rectangle in binary form at the stream's position. The lower
    /// bounds are raised to 1 and the upper ones cut to the size before each pair is put in order; cells
    /// that are still outside the matrix are written as 0.
    void SaveToStream(TStream& stream, int loCol, int loRow, int hiCol, int hiRow) const;

    /// The same, making a new stream when `stream` is empty.
    void SaveToStream(std::unique_ptr<TMemoryStream>& stream, int loCol, int loRow, int hiCol,
                      int hiRow) const;

    /// Reads what SaveToStream wrote, by the rules of LoadFromFile.
    bool LoadFromStream(TStream& stream, bool adjustSize);

protected:
    using Grid = std::conditional_t<std::is_integral_v<T>, detail::IntGrid, detail::DenseGrid<T>>;
    using RowList = std::initializer_list<std::initializer_list<T>>;

    explicit BasicMatrix(Grid grid) : grid_(std::move(grid)) {}
    explicit BasicMatrix(RowList rows);
    BasicMatrix(const BasicMatrix&) = default;
    BasicMatrix(BasicMatrix&&) noexcept = default;
    BasicMatrix& operator=(const BasicMatrix& other);
    BasicMatrix& operator=(BasicMatrix&& other);

    bool HasSize(int columns, int rows) const { return NrOfColumns() == columns && NrOfRows() == rows; }
    bool FitsProduct(const BasicMatrix& matB, const BasicMatrix& matRes) const;
    detail::Sample<T> SampleOf(int loCol, int loRow, int hiCol, int hiRow) const;

    /// Takes the size and the cells of a dense matrix, with the events of Resize and CopyFrom.
    void CloneDense(const BasicMatrix& source);

    /// Takes the cells of a grid of this size, row by row, firing OnChange for each.
    void TakeCells(const Grid& source);

    bool StoreText(int loCol, int loRow, int hiCol, int hiRow, std::string_view fileName,
                   const std::function<std::string(T)>& format) const;

    Grid grid_;

private:
    /// The sample of Sum and MinMax, which also see the entries of a sparse matrix beyond its size.
    detail::Sample<T> StoredSampleOf(int loCol, int loRow, int hiCol, int hiRow) const;

    void SortLines(std::uint8_t what, int key, bool ascending, detail::IndexRange lines,
                   detail::IndexRange across);

    template <class Reader>
    bool LoadRectangle(Reader reader, bool adjustSize);

    XmlShape Shape() const override;
    void WriteXmlCells(XmlWriter& xml) const override;
    bool ResetTo(Index size) override;
    bool ReadXmlCell(Index position, std::string_view text) override;
};

extern template class BasicMatrix<double>;
extern template class BasicMatrix<int>;

}  // namespace orv
