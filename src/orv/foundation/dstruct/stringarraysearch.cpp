// Sorting and searching a string array.
#include <orv/foundation/dstruct/stringarray.h>
#include <orv/foundation/math1/combsort.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace orv {
namespace {

constexpr int kAll = -1;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int Compare(std::string_view a, std::string_view b, bool caseSensitive) {
    return caseSensitive ? a.compare(b) : CompareText(a, b);
}

std::pair<int, int> OrderedWithin(int from, int to, int lowest, int highest) {
    return std::minmax({std::clamp(from, lowest, highest), std::clamp(to, lowest, highest)});
}

std::pair<int, int> RowRange(int from, int to, int rows) {
    return from == kAll && to == kAll ? std::pair(1, rows) : OrderedWithin(from, to, 1, rows);
}

std::pair<int, int> ColumnRange(int from, int to, int cols) {
    return from == kAll || to == kAll ? std::pair(0, cols) : OrderedWithin(from, to, 0, cols);
}

}  // namespace

bool TStringArray::ColumnEmpty(int col) const {
    for (int row = 1; row <= NrRows(); ++row) {
        if (!IsBlank(Text(col, row))) return false;
    }
    return true;
}

bool TStringArray::RowEmpty(int row) const {
    for (int col = 1; col <= NrCols(); ++col) {
        if (!IsBlank(Text(col, row))) return false;
    }
    return true;
}

void TStringArray::Sort(int col, bool ascending) {
    if (NrRows() < 2) return;
    const auto outOfOrder = [&](int upper, int lower) {
        const int order = CompareText(Text(col, upper), Text(col, lower));
        return ascending ? order > 0 : order < 0;
    };
    CombSort(1, NrRows(), NrRows(), outOfOrder,
             [&](int a, int b) { std::swap(order_[a - 1], order_[b - 1]); });
    Changed();
}

void TStringArray::UnSort() {
    std::iota(order_.begin(), order_.end(), 0);
    Changed();
}

template <class Matches>
bool TStringArray::FindFirst(int colFrom, int colTo, int rowFrom, int rowTo, int& col, int& row,
                             Matches matches) const {
    const auto [firstCol, lastCol] = ColumnRange(colFrom, colTo, NrCols());
    const auto [firstRow, lastRow] = RowRange(rowFrom, rowTo, NrRows());
    for (int c = firstCol; c <= lastCol; ++c) {
        for (int r = firstRow; r <= lastRow; ++r) {
            if (!matches(Text(c, r))) continue;
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

bool TStringArray::FindCell(std::string_view text, bool caseSensitive, int colFrom, int colTo, int rowFrom,
                            int rowTo, int& col, int& row) const {
    return FindFirst(colFrom, colTo, rowFrom, rowTo, col, row, [&](std::string_view cell) {
        return NumberedPos(text, cell, 1, 1, !caseSensitive) > 0;
    });
}

bool TStringArray::FindCellExact(std::string_view text, bool caseSensitive, int colFrom, int colTo,
                                 int rowFrom, int rowTo, int& col, int& row) const {
    return FindFirst(colFrom, colTo, rowFrom, rowTo, col, row,
                     [&](std::string_view cell) { return Compare(text, cell, caseSensitive) == 0; });
}

bool TStringArray::FindCellInSortedColumn(std::string_view text, bool caseSensitive, int col, int rowFrom,
                                          int rowTo, bool ascending, int& row) const {
    const int column = std::clamp(col, 0, NrCols());
    auto [first, last] = RowRange(rowFrom, rowTo, NrRows());
    while (first <= last) {
        row = std::midpoint(first, last);
        const int order = Compare(text, Text(column, row), caseSensitive);
        if (order == 0) return true;
        if ((order > 0) == ascending) {
            first = row + 1;
        } else {
            last = row - 1;
        }
    }
    return false;
}

}  // namespace orv
