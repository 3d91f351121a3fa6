#include <orv/numerics/math2/eigen.h>
#include <orv/numerics/matrix/product.h>
#include <orv/numerics/vector/range.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {
namespace {

using View = detail::MatrixView<double>;

// So many rows of the result are formed at a time: enough for the product to be fast, and few enough for a
// request to stop to be heard soon.
constexpr int kBand = 16;

TMatrix CopyOfBlock(const TMatrix& data, detail::Block block) {
    TMatrix copy(Trunc(static_cast<double>(block.columns.Count())),
                 Trunc(static_cast<double>(block.rows.Count())));
    const View cells = copy.MutableView();
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            cells(row, column) = data(block.columns.first + column, block.rows.first + row);
        }
    }
    return copy;
}

void CentreColumns(View block) {
    // Measured from the first row, a constant column becomes exact zeros and a large offset costs no digits.
    const std::vector<double> origins(block.cells, block.cells + block.columns);
    std::vector<double> means(block.columns);
    for (int row = 0; row < block.rows; ++row) {
        for (int i = 0; i < block.columns; ++i) means[i] += block(row, i) -= origins[i];
        ReportMathPass();
    }
    for (double& mean : means) mean /= block.rows;
    for (int row = 0; row < block.rows; ++row) {
        for (int i = 0; i < block.columns; ++i) block(row, i) -= means[i];
    }
}

// Gives every column that is not all zeros the length 1.
void NormaliseColumns(View block) {
    std::vector<long double> factors(block.columns);
    for (int row = 0; row < block.rows; ++row) {
        for (int i = 0; i < block.columns; ++i) {
            factors[i] += static_cast<long double>(block(row, i)) * block(row, i);
        }
    }
    for (long double& factor : factors) factor = factor == 0 ? 0 : 1 / std::sqrt(factor);
    for (int row = 0; row < block.rows; ++row) {
        for (int i = 0; i < block.columns; ++i) block(row, i) *= factors[i];
    }
}

// The products of up to kBand columns from `first` on with all columns up to the last of them.
TMatrix BandOfProducts(View block, int first) {
    const int height = std::min(kBand, block.columns - first);
    TMatrix band(first + height, height);
    detail::AddProduct(block.Part(0, first, block.rows, height).Transposed(),
                       block.Part(0, 0, block.rows, first + height), band.MutableView());
    return band;
}

double ResultCell(int mode, double products, bool onDiagonal, int observations) {
    if (mode == kCorrelationMode) return onDiagonal ? 1 : std::clamp(products, -1.0, 1.0);
    return mode == kCrossProductMode || mode == kCovarianceMode ? products / (observations - 1) : 0;
}

}  // namespace

bool CalcCovar(const TMatrix& dataMat, TMatrix& covMat, int loCol, int hiCol, int loRow, int hiRow,
               int mode) {
    AbortMathProc = false;
    const detail::Block bounds{.columns = {loCol, hiCol}, .rows = {loRow, hiRow}};
    if (std::min(covMat.NrOfColumns(), covMat.NrOfRows()) < bounds.columns.Count()) return false;
    if (bounds.rows.Count() < 2) throw EInvalidOp();

    TMatrix copy = CopyOfBlock(dataMat, bounds);
    const View block = copy.MutableView();
    if (mode > kCrossProductMode) CentreColumns(block);
    if (mode == kCorrelationMode) NormaliseColumns(block);

    TMatrix band(1, 1);
    for (int i = 0; i < block.columns; ++i) {
        if (AbortMathProc) return false;
        ReportMathPass();
        if (i % kBand == 0) band = BandOfProducts(block, i);
        for (int j = 0; j <= i; ++j) {
            const double cell = ResultCell(mode, band.View()(i % kBand, j), i == j, block.rows);
            covMat.SetVal(j + 1, i + 1, cell);
            covMat.SetVal(i + 1, j + 1, cell);
        }
    }
    return true;
}

}  // namespace orv
