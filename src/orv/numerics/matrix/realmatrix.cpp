/*
 * Changes a matrix of reals in place and takes its statistics. The bulk operations write straight
 * to the storage and call Changed once all cells are done, so a handler never sees half a result
 * from them. Binning and moments are left to the sample code, which reads the cells through a
 * pointer, a count and a step.
 */
#include <orv/numerics/matrix/realmatrix.h>
#include <orv/numerics/vector/sample.h>

#include <algorithm>
#include <cmath>

namespace orv {

bool TMatrix::Resize(int nrOfColumns, int nrOfRows) {
    if (nrOfColumns < 1 || nrOfRows < 1) return false;
    if (HasSize(nrOfColumns, nrOfRows)) return true;
    const bool resized = grid_.Resize(nrOfColumns, nrOfRows);
    Changed();
    return resized;
}

void TMatrix::Fill(double value) {
    std::ranges::fill(MutableCells(), value);
    Changed();
}

void TMatrix::CopyFromVec(const TVector& vec, int firstIx, int lastIx, int destCol, int destRow) {
    // The range is cut to the vector before it is fitted to the rows. `destCol` is not checked
    // here but left to SetVal.
    const detail::Landing rows(detail::Clamped(firstIx, lastIx, vec.NrOfElem()), destRow, {1, NrOfRows()});
    for (int i = 0; i < rows.count; ++i) SetVal(destCol, rows.to + i, vec[rows.from + i]);
    Changed();
}

bool TMatrix::Add(const TMatrix& mat) {
    // Equal cell counts would not be enough: 2 by 3 and 3 by 2 both have six cells, but the same
    // offset means different positions.
    if (!HasSize(mat.NrOfColumns(), mat.NrOfRows())) return false;
    detail::Combine(MutableCells(), detail::Plus, mat.Cells());
    Changed();
    return true;
}

bool TMatrix::Subtract(const TMatrix& mat) {
    if (!HasSize(mat.NrOfColumns(), mat.NrOfRows())) return false;
    detail::Combine(MutableCells(), detail::Minus, mat.Cells());
    Changed();
    return true;
}

void TMatrix::SMult(double factor) {
    detail::Scale(MutableCells(), factor);
    Changed();
}

bool TMatrix::Histogram(int loCol, int loRow, int hiCol, int hiRow, double firstBin, double lastBin,
                        double binWidth, TIntVector& histo, int& underflow, int& overflow,
                        int& maxCnt) const {
    // Reversed bounds select an empty sample, which still goes through the binning so that the
    // outputs are handled in one place.
    const bool ordered = loCol <= hiCol && loRow <= hiRow;
    return detail::CountIntoBins(ordered ? SampleOf(loCol, loRow, hiCol, hiRow) : detail::Sample<double>(),
                                 {firstBin, lastBin, binWidth}, histo, underflow, overflow, maxCnt);
}

void TMatrix::StandardizeColumns(TVector* means, TVector* stdDevs) {
    // The transposed view presents columns as rows without copying, so the writes land in this
    // matrix.
    Standardize(MutableView().Transposed(), means, stdDevs);
}

void TMatrix::StandardizeRows(TVector* means, TVector* stdDevs) {
    Standardize(MutableView(), means, stdDevs);
}

void TMatrix::Standardize(detail::MatrixView<double> lines, TVector* means, TVector* stdDevs) {
    for (int line = 0; line < lines.rows; ++line) {
        const detail::Moments moments =
            detail::Sample<double>(&lines(line, 0), {lines.columns, lines.columnStep}).CentralMoments();
        const long double deviation = std::sqrt(moments.Variance());
        // Equal values would mean dividing by 0, and a NaN fails this test too. Such a line keeps
        // its cells, but its mean and deviation are still handed out.
        if (deviation > 0) {
            for (int i = 0; i < lines.columns; ++i) {
                // With mean 5 and deviation 2, a cell of 9 becomes 2.
                lines(line, i) = static_cast<double>((lines(line, i) - moments.mean) / deviation);
            }
        }
        // Lines count from 0, the elements of the vectors from 1.
        if (means) means->SetVal(line + 1, static_cast<double>(moments.mean));
        if (stdDevs) stdDevs->SetVal(line + 1, static_cast<double>(deviation));
    }
    Changed();
}

void TMatrix::SetFPrecis(int index, int value) {
    // The conditional below yields the member itself, so the assignment reaches it; a value of 40
    // is stored as 25.
    constexpr int kMaxDigits = 25;
    (index <= 1 ? fieldWidth_ : decimals_) = std::clamp(value, kExponentForm, kMaxDigits);
}

}  // namespace orv
