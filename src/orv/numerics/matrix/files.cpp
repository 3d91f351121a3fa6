// Real and integer matrices as text, as binary streams and as XML.
#include <orv/foundation/math1.h>
#include <orv/foundation/streams.h>
#include <orv/numerics/matrix.h>
#include <orv/numerics/matrix/numbertext.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/format.h>
#include <orv/runtime/textfile.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace orv {
namespace {

using detail::Block;
using detail::IndexRange;

// The most cells of its rectangle that a header may announce beyond those that the input then fills, when the
// matrix is to be resized for it. The cells outside the rectangle do not count: a rectangle far from the
// first cell is what the writers store of a large matrix.
constexpr std::int64_t kMaxCellsOnTrust = 1 << 20;

IndexRange WrittenRange(int low, int high, int size) {
    return detail::Ordered(std::max(low, 1), std::min(high, size));
}

template <class T>
Block WrittenBlock(const BasicMatrix<T>& matrix, int loCol, int loRow, int hiCol, int hiRow) {
    return {WrittenRange(loCol, hiCol, matrix.NrOfColumns()), WrittenRange(loRow, hiRow, matrix.NrOfRows())};
}

// Whether a new size of `grid` takes memory for all its cells, as a sparse grid's does not.
template <class Grid>
bool AllocatesCells(const Grid& grid) {
    if constexpr (requires { grid.sparse; }) {
        return !grid.sparse;
    } else {
        return true;
    }
}

// Whether `filled` cells leave more than kMaxCellsOnTrust cells of `block` empty. The count of a block may
// not fit in 64 bits, so it is not formed.
bool FarShortOf(Block block, std::int64_t filled) {
    return block.rows.Count() > (filled + kMaxCellsOnTrust) / block.columns.Count();
}

template <class Visit>
void ForEachIndex(IndexRange range, Visit visit) {
    for (std::int64_t index = range.first; index <= range.last; ++index) visit(static_cast<int>(index));
}

// The numbers of a text file, which blanks and line ends separate.
template <class T>
class TextNumbers {
public:
    explicit TextNumbers(std::istream& file) : source_(file) {}

    std::optional<int> Bound() { return detail::WholeNumber<int>(Word()); }
    std::optional<T> Value() { return detail::WholeNumber<T>(Word()); }
    bool RanOut() const { return word_.empty(); }

private:
    std::string_view Word() {
        word_.clear();
        for (int c = source_.Get(); c != TextSource::kEnd; c = source_.Get()) {
            if (c > ' ') {
                word_ += static_cast<char>(c);
            } else if (!word_.empty()) {
                break;
            }
        }
        return word_;
    }

    TextSource source_;
    std::string word_;
};

// The numbers of a binary stream, in which the bounds have the form of the cells.
template <class T>
class BinaryNumbers {
public:
    explicit BinaryNumbers(TStream& stream) : stream_(stream) {}

    void Write(T value) {
        if constexpr (std::is_integral_v<T>) {
            WriteLongintToStream(stream_, value);
        } else {
            WriteExtendedToStream(stream_, value);
        }
    }

    std::optional<int> Bound() {
        const long double bound = std::rint(Next());
        if (ranOut_ || Trunc(bound) != bound) return std::nullopt;
        return Trunc(bound);
    }

    std::optional<T> Value() {
        const long double wide = Next();
        const auto value = static_cast<T>(wide);
        if (ranOut_ || std::isfinite(wide) != std::isfinite(value)) return std::nullopt;
        return value;
    }

    bool RanOut() const { return ranOut_; }

private:
    long double Next() {
        return std::is_integral_v<T> ? ReadLongintFromStream(stream_, ranOut_)
                                     : ReadExtendedFromStream(stream_, ranOut_);
    }

    TStream& stream_;
    bool ranOut_ = false;
};

template <class Reader>
std::optional<Block> ReadBounds(Reader& reader) {
    Block block;
    for (int* bound : {&block.rows.first, &block.rows.last, &block.columns.first, &block.columns.last}) {
        const std::optional<int> value = reader.Bound();
        if (!value) return std::nullopt;
        *bound = *value;
    }
    return block;
}

// The values of `block` row by row, for as long as the input lasts; false when it ends early.
template <class Reader, class T>
bool ReadValues(Reader& reader, Block block, std::vector<std::optional<T>>& values) {
    for (std::int64_t row = 0; block.columns.Count() > 0 && row < block.rows.Count(); ++row) {
        for (std::int64_t column = 0; column < block.columns.Count(); ++column) {
            const std::optional<T> value = reader.Value();
            if (reader.RanOut()) return false;
            values.push_back(value);
        }
    }
    return true;
}

}  // namespace

template <class T>
template <class Reader>
bool BasicMatrix<T>::LoadRectangle(Reader reader, bool adjustSize) {
    const std::optional<Block> block = ReadBounds(reader);
    // Bounds in reverse order were never written: such a header is as unreadable as a missing one.
    if (!block || block->rows.Count() == 0 || block->columns.Count() == 0) return false;
    const int columns = block->columns.last;
    const int rows = block->rows.last;
    const auto fits = [&] { return columns <= NrOfColumns() && rows <= NrOfRows(); };

    // The values come before the new size, so that memory grows with the input and not with its header.
    std::vector<std::optional<T>> values;
    bool sound = (adjustSize || fits()) && ReadValues(reader, *block, values);
    const bool resizing = adjustSize && (columns != NrOfColumns() || rows != NrOfRows());
    if (resizing) {
        const bool dense = AllocatesCells(grid_);
        if (dense && FarShortOf(*block, std::ssize(values))) return false;
        const bool resized = grid_.Resize(columns, rows);
        // A size without the memory for it leaves the matrix as it was; one below 1 is refused as Resize
        // does.
        if (dense && !resized && columns >= 1 && rows >= 1) return false;
        if (resized) Changed();
    }
    if (!fits()) {
        values.clear();
        sound = false;
    }
    InBulk([&] {
        for (std::int64_t i = 0; i < std::ssize(values); ++i) {
            const auto [row, column] = std::pair(i / block->columns.Count(), i % block->columns.Count());
            if (values[i]) {
                SetVal(static_cast<int>(block->columns.first + column),
                       static_cast<int>(block->rows.first + row), *values[i]);
            } else {
                sound = false;
            }
        }
    });
    Changed();
    return sound;
}

template <class T>
bool BasicMatrix<T>::LoadFromFile(std::string_view fileName, bool adjustSize) {
    std::ifstream file = OpenFile(fileName);
    return file && LoadRectangle(TextNumbers<T>(file), adjustSize);
}

template <class T>
bool BasicMatrix<T>::LoadFromStream(TStream& stream, bool adjustSize) {
    return LoadRectangle(BinaryNumbers<T>(stream), adjustSize);
}

template <class T>
bool BasicMatrix<T>::StoreText(int loCol, int loRow, int hiCol, int hiRow, std::string_view fileName,
                               const std::function<std::string(T)>& format) const {
    const Block block = WrittenBlock(*this, loCol, loRow, hiCol, hiRow);
    std::ofstream file = CreateFile(fileName);
    if (!file) return false;
    for (const IndexRange& range : {block.rows, block.columns}) {
        WriteLn(file, FormatInteger(range.first) + ' ' + FormatInteger(range.last));
    }
    ForEachIndex(block.rows, [&](int row) {
        ForEachIndex(block.columns, [&](int column) { Write(file, format(GetVal(column, row)) + ' '); });
        WriteLn(file);
    });
    CloseFile(file);
    return true;
}

bool TMatrix::StoreOnFile(int loCol, int loRow, int hiCol, int hiRow, std::string_view fileName) const {
    return StoreText(loCol, loRow, hiCol, hiRow, fileName,
                     [this](double value) { return StrReal(value, fieldWidth_, decimals_); });
}

bool TIntMatrix::StoreOnFile(int loCol, int loRow, int hiCol, int hiRow, std::string_view fileName) const {
    return StoreText(loCol, loRow, hiCol, hiRow, fileName, [](int value) { return FormatInteger(value); });
}

template <class T>
void BasicMatrix<T>::SaveToStream(TStream& stream, int loCol, int loRow, int hiCol, int hiRow) const {
    const Block block = WrittenBlock(*this, loCol, loRow, hiCol, hiRow);
    BinaryNumbers<T> numbers(stream);
    for (const int bound : {block.rows.first, block.rows.last, block.columns.first, block.columns.last}) {
        numbers.Write(bound);
    }
    ForEachIndex(block.rows, [&](int row) {
        ForEachIndex(block.columns, [&](int column) { numbers.Write(GetVal(column, row)); });
    });
}

template <class T>
void BasicMatrix<T>::SaveToStream(std::unique_ptr<TMemoryStream>& stream, int loCol, int loRow, int hiCol,
                                  int hiRow) const {
    if (!stream) stream = std::make_unique<TMemoryStream>();
    SaveToStream(*stream, loCol, loRow, hiCol, hiRow);
}

template <class T>
XmlArray::XmlShape BasicMatrix<T>::Shape() const {
    return {std::is_integral_v<T> ? "TIntMatrix" : "TMatrix", 2, {NrOfColumns(), NrOfRows(), 1}};
}

template <class T>
void BasicMatrix<T>::WriteXmlCells(XmlWriter& xml) const {
    if constexpr (std::is_integral_v<T>) {
        if (grid_.sparse) {
            detail::SparseGrid byRows = *grid_.sparse;
            byRows.Transpose();
            for (const auto& [row, column, value] : byRows.Entries()) WriteXmlCell(xml, {column, row}, value);
            return;
        }
    }
    ForEachIndex({1, NrOfRows()}, [&](int row) {
        ForEachIndex({1, NrOfColumns()}, [&](int column) {
            WriteXmlCell(xml, {column, row}, GetVal(column, row));
        });
    });
}

template <class T>
bool BasicMatrix<T>::ResetTo(Index size) {
    return grid_.Reset(size[0], size[1]);
}

template <class T>
bool BasicMatrix<T>::ReadXmlCell(Index position, std::string_view text) {
    const std::optional<T> value = detail::LeadingNumber<T>(text);
    if (value) SetVal(position[0], position[1], *value);
    return value.has_value();
}

// The classes are instantiated in basicmatrix.cpp, which does not see the members defined here.
#define ORV_INSTANTIATE_MATRIX_FILES(T)                                                                    \
    template bool BasicMatrix<T>::LoadFromFile(std::string_view, bool);                                    \
    template bool BasicMatrix<T>::LoadFromStream(TStream&, bool);                                          \
    template void BasicMatrix<T>::SaveToStream(TStream&, int, int, int, int) const;                        \
    template void BasicMatrix<T>::SaveToStream(std::unique_ptr<TMemoryStream>&, int, int, int, int) const; \
    template XmlArray::XmlShape BasicMatrix<T>::Shape() const;                                             \
    template void BasicMatrix<T>::WriteXmlCells(XmlWriter&) const;                                         \
    template bool BasicMatrix<T>::ResetTo(Index);                                                          \
    template bool BasicMatrix<T>::ReadXmlCell(Index, std::string_view);                                    \
    template bool BasicMatrix<T>::StoreText(int, int, int, int, std::string_view,                          \
                                            const std::function<std::string(T)>&) const;

ORV_INSTANTIATE_MATRIX_FILES(double)
ORV_INSTANTIATE_MATRIX_FILES(int)

}  // namespace orv
