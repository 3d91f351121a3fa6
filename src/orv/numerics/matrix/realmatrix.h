// The matrix of real numbers. The conventions are described in <orv/numerics/matrix.h>.
#pragma once

#include <orv/numerics/matrix/basicmatrix.h>

namespace orv {

/// How far apart two rows a and b are.
enum TDistMode {
    dmJaccard,    ///< ab / (aa + bb - ab), a similarity: 1 for equal rows, 0 when either is all zeros.
    dmManhattan,  ///< The sum of |a - b|.
    dmEuclid,     ///< The length of a - b.
    dmEuclidSqr   ///< Its square.
};

/// A dense matrix of real numbers. Copies and moves take everything but the handlers; an assignment fires
/// the target's OnChange, and a matrix that was moved from has no cells.
class TMatrix : public BasicMatrix<double> {
public:
    /// A matrix of zeros. Raises EORVMatrixError when a count is below 1 or memory is short.
    TMatrix(int nrOfColumns, int nrOfRows) : BasicMatrix(Grid(nrOfColumns, nrOfRows)) {}

    /// A matrix written down row by row; short rows end in zeros.
    TMatrix(RowList rows) : BasicMatrix(rows) {}

    /// Keeps every cell that both sizes have at its position and adds zeros. The present size is accepted
    /// without an event. False, with nothing changed, when a count is below 1 or memory is short.
    bool Resize(int nrOfColumns, int nrOfRows);

    /// Sets every cell to `value`.
    void Fill(double value);

    /// Takes the size and the cells of `source`, with the events of Resize and CopyFrom.
    void Clone(const TMatrix& source) { CloneDense(source); }

    /// Copies a range of `vec` down column `destCol` from `destRow` on, with the events of CopyFrom.
    void CopyFromVec(const TVector& vec, int firstIx, int lastIx, int destCol, int destRow);

    /// Cell-wise sum and difference. False, with nothing changed, when the sizes differ.
    bool Add(const TMatrix& mat);
    bool Subtract(const TMatrix& mat);

    /// Multiplies every cell by `factor`.
    void SMult(double factor);

    /// Stores this matrix times `matB` in `matRes`, which may be either of them and must have the size of
    /// the product; false when the sizes do not fit. `matRes` fires OnChange for every cell, then this
    /// matrix fires once.
    bool Multiply(const TMatrix& matB, TMatrix& matRes);

    /// Makes `matL` and `matU` the unit lower and the upper triangular factor, without exchanging rows.
    /// False when the matrix is not square or its first cell is 0, which touches neither, and when a later
    /// divisor is 0, which leaves zeros in `matL` and the unfinished work in `matU`. False too, with zeros in
    /// `matL` and both factors together in `matU`, when their product would miss a cell of the matrix by
    /// more than 1e-12 of the largest cell in its row, as a divisor that is tiny beside its row makes it.
    bool LUdecomposition(TMatrix& matL, TMatrix& matU) const;

    /// The determinant, found with row exchanges; 0 when the matrix is not square.
    double Determinant() const;

    /// Replaces the matrix by its inverse. False, with the cells unchanged, when it is not square or is
    /// singular as far as double precision can tell: a pivot is no larger than the rounding of the terms it
    /// was made of, or the rounding alone could have made the determinant. Both limits are relative, so the
    /// matrix times any number, 1e-11 or 1e20, inverts or is refused as the matrix itself, as long as its
    /// inverse is a double too. A square matrix fires OnChange in either case.
    bool Invert();

    /// See TVector::Histogram. A rectangle with a pair of bounds in reverse order is empty here.
    bool Histogram(int loCol, int loRow, int hiCol, int hiRow, double firstBin, double lastBin,
                   double binWidth, TIntVector& histo, int& underflow, int& overflow, int& maxCnt) const;

    /// Give every column, or every row, the mean 0 and the standard deviation 1. One of equal values stays
    /// as it is, and one of fewer than three is only centred. The vectors given receive as many of the means
    /// and deviations as they have room for.
    void StandardizeColumns(TVector* means = nullptr, TVector* stdDevs = nullptr);
    void StandardizeRows(TVector* means = nullptr, TVector* stdDevs = nullptr);

    /// Stores the distances between all rows in `dMat`, with zeros on its diagonal and an OnChange for every
    /// cell. Returns 0, or leaves `dMat` alone and returns -2 when it has not one column per row of this
    /// matrix, else -1 when it is not square.
    int CalcDistMat(TDistMode mode, TMatrix& dMat) const;

    /// The width of a number in StoreOnFile, limited to -1..25; at first 15.
    int FieldWidth() const { return fieldWidth_; }
    void SetFieldWidth(int width) { SetFPrecis(1, width); }

    /// Its decimal places, limited to -1..25; at first -1, which selects the exponent form.
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals) { SetFPrecis(2, decimals); }

    /// FieldWidth for an `index` up to 1, Decimals above.
    int GetFPrecis(int index) const { return index <= 1 ? fieldWidth_ : decimals_; }
    void SetFPrecis(int index, int value);

    /// Writes a rectangle, bounded as in SaveToStream, as text; the start format carries seven significant
    /// digits. False when the file cannot be created; a later failure raises EInOutError.
    bool StoreOnFile(int loCol, int loRow, int hiCol, int hiRow, std::string_view fileName) const;

    /// The storage as the numerical kernels take it.
    detail::MatrixView<const double> View() const { return grid_.View(); }
    detail::MatrixView<double> MutableView() { return grid_.View(); }

private:
    /// Standardises the rows of `lines`.
    void Standardize(detail::MatrixView<double> lines, TVector* means, TVector* stdDevs);

    int fieldWidth_ = 15;
    int decimals_ = -1;
};

}  // namespace orv
