/*
 * Adds a scaled product to a matrix block by block. Each block of b is packed once and serves all
 * row blocks of a, which are packed in turn and multiplied tile by tile. The loop over k lies
 * outside the loop over rows and runs upwards, and each tile starts from the sums already in the
 * result; together these keep the terms of a cell in order.
 */
#include <orv/numerics/matrix/product.h>

#include <algorithm>
#include <array>
#include <vector>

namespace orv::detail {
namespace {

// A tile of sums stays in registers, a strip of b in the first-level cache and a block of a in the second.
constexpr int kTile = 4;
// With doubles of 8 bytes, a strip of b takes 4 * 256 * 8 bytes = 8 KiB and a full block of a 64 *
// 256 * 8 bytes = 128 KiB.
constexpr int kBlockDepth = 256;
// This and kBlockColumns are multiples of kTile, so only the last block in a direction can need
// padding.
constexpr int kBlockRows = 64;
constexpr int kBlockColumns = 1024;

using Tile = std::array<std::array<double, kTile>, kTile>;

// Lays out `source` as strips of kTile columns, each strip row by row and padded with zeros.
void Pack(MatrixView<const double> source, double factor, std::vector<double>& packed) {
    // Rounded up: 5 columns make 2 strips, and the second holds one real column and three of
    // zeros.
    const std::size_t strips = (source.columns + kTile - 1) / kTile;
    packed.resize(strips * kTile * source.rows);
    double* next = packed.data();
    for (int column = 0; column < source.columns; column += kTile) {
        const int width = std::min(kTile, source.columns - column);
        for (int row = 0; row < source.rows; ++row) {
            for (int j = 0; j < kTile; ++j) *next++ = j < width ? factor * source(row, column + j) : 0;
        }
    }
}

// Fully unrolled, which is what lets a compiler keep the sums in vector registers.
Tile Accumulate(const double* a, const double* b, int depth, const Tile& start) {
    // Starting from the present cells, not from 0, matters for rounding: a separate sum added at
    // the end could differ in the last digits.
    Tile sums = start;
    for (int k = 0; k < depth; ++k, a += kTile, b += kTile) {
#pragma GCC unroll 4
        for (int i = 0; i < kTile; ++i) {
#pragma GCC unroll 4
            for (int j = 0; j < kTile; ++j) sums[i][j] += a[i] * b[j];
        }
    }
    return sums;
}

// The kernel works on a full tile even at the edges. Rows and columns beyond `result` exist only
// in the local tile and are dropped.
void AddTile(const double* a, const double* b, int depth, MatrixView<double> result) {
    Tile tile{};
    for (int i = 0; i < result.rows; ++i) {
        for (int j = 0; j < result.columns; ++j) tile[i][j] = result(i, j);
    }
    tile = Accumulate(a, b, depth, tile);
    for (int i = 0; i < result.rows; ++i) {
        for (int j = 0; j < result.columns; ++j) result(i, j) = tile[i][j];
    }
}

void AddPacked(const double* a, const double* b, int depth, MatrixView<double> result) {
    for (int column = 0; column < result.columns; column += kTile) {
        const int width = std::min(kTile, result.columns - column);
        for (int row = 0; row < result.rows; row += kTile) {
            const int height = std::min(kTile, result.rows - row);
            // A strip holds kTile * depth numbers and `row` is a multiple of kTile, so strip row /
            // kTile starts at row * depth: at depth 256, row 8 starts at 2048.
            AddTile(a + row * depth, b + column * depth, depth, result.Part(row, column, height, width));
        }
    }
}

}  // namespace

void AddProduct(MatrixView<const double> a, MatrixView<const double> b, MatrixView<double> result,
                double factor) {
    std::vector<double> packedA;
    std::vector<double> packedB;
    for (int column = 0, width = 0; column < result.columns; column += width) {
        width = std::min(kBlockColumns, result.columns - column);
        for (int k = 0, depth = 0; k < a.columns; k += depth) {
            depth = std::min(kBlockDepth, a.columns - k);
            Pack(b.Part(k, column, depth, width), 1, packedB);
            for (int row = 0, height = 0; row < result.rows; row += height) {
                height = std::min(kBlockRows, result.rows - row);
                // Transposing makes strips of four rows of a, so each step of k finds its four
                // factors side by side. The factor goes in here alone, b being packed with 1.
                Pack(a.Part(row, k, height, depth).Transposed(), factor, packedA);
                AddPacked(packedA.data(), packedB.data(), depth, result.Part(row, column, height, width));
            }
        }
    }
}

}  // namespace orv::detail
