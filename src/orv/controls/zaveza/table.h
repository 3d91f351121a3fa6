// The contents of a table editor, apart from the control that shows them.
#pragma once

#include <orv/controls/zaveza/numbers.h>
#include <orv/gui/grid/paddedlist.h>
#include <orv/numerics/matrix.h>
#include <orv/runtime/scopeguard.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::zaveza {

/// The bits of a cell's state.
inline constexpr std::uint8_t kMarkA = 64;
inline constexpr std::uint8_t kMarkB = 128;
inline constexpr std::uint8_t kMarks = kMarkA | kMarkB;
inline constexpr std::uint8_t kNoNumber = 63;  ///< Any of these hides the number.
inline constexpr std::uint8_t kShowNan = 1;

/// The decimal places of a column; the least stands for the exponent form.
inline constexpr int kMinDecimals = -1;
inline constexpr int kMaxDecimals = 8;
inline constexpr int kStartDecimals = 3;

inline constexpr int kMaxNameLength = 50;

/// The names and attributes of the columns, or of the rows, counted from 1. Reading outside gives
/// nothing, and writing there returns false.
class Labels {
public:
    explicit Labels(std::string_view prefix) : prefix_(prefix) {}

    int Count() const { return count_; }
    bool Has(std::int64_t index) const { return index >= 1 && index <= count_; }
    void Resize(int count);
    void Reset() { labels_.Truncate(0); }

    std::string Name(int index) const;
    bool SetName(int index, std::string_view name);

    std::uint8_t Attribute(int index) const { return Has(index) ? labels_[index - 1].attribute : 0; }
    bool SetAttribute(int index, std::uint8_t attribute);

    /// The first line of that name, blanks around it and case apart; 0 if there is none.
    int Find(std::string_view name) const;

    void Swap(int a, int b);

private:
    struct Label {
        std::optional<std::string> name;  // none: the prefix and the number
        std::uint8_t attribute = 0;
    };

    std::string_view prefix_;
    int count_ = 0;
    detail::PaddedList<Label> labels_;
};

/// The attribute that a number stands for: the low byte of the nearest integer.
std::uint8_t ToAttribute(double number);

/// Values, states, labels and decimals, all of one size. Cells are addressed by column and row from 1.
class Table {
public:
    /// Raises std::bad_alloc.
    Table(int columns, int rows);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table();

    /// The matrix has reported a change. If that was one of size, the table has already followed.
    std::function<void()> OnValuesChanged;

    /// Keeps `OnValuesChanged` quiet until the result goes out of scope.
    ScopedValue<bool> Quiet() { return {quiet_, true}; }

    std::string comment;

    TMatrix& Values() { return *values_; }
    const TMatrix& Values() const { return *values_; }
    Labels& Columns() { return columns_; }
    const Labels& Columns() const { return columns_; }
    Labels& Rows() { return rows_; }
    const Labels& Rows() const { return rows_; }

    std::uint8_t State(int column, int row) const { return states_.Get(column, row); }
    void SetState(int column, int row, std::uint8_t state) { states_.Set(column, row, state); }

    /// Sets or clears `bits` in the states of a block.
    void SetStateBits(const detail::Block& block, std::uint8_t bits, bool set);
    bool AnyMarked(const detail::Block& block) const;
    detail::Block AllCells() const { return {{1, columns_.Count()}, {1, rows_.Count()}}; }

    int Decimals(int column) const { return columns_.Has(column) ? decimals_[column - 1] : 0; }
    bool SetDecimals(int column, int decimals);

    /// The value in full with the decimals of its column, whatever its state (see numbers.h).
    std::string NumberText(int column, int row, int width) const;
    /// What the cell shows in `room` pixels.
    std::string CellText(int column, int row, int width, int room, const TextMeasure& measure) const;

    // These three report nothing. They return false, with nothing changed, if the size cannot be had.

    /// Keeps what both sizes have in common.
    bool Resize(int columns, int rows);
    /// Starts afresh, with a matrix of its own. The comment stays.
    bool Renew(int columns, int rows);
    /// Takes its values, and its size, from a matrix that it does not own.
    bool Borrow(TMatrix& matrix);

    /// Takes over everything that `other` holds, its matrix included; `other` is left with nothing. Reports
    /// nothing.
    void Adopt(Table& other);

    /// What a block of values held, with all names and attributes, so that it can be put back.
    struct Kept {
        detail::Block block;
        std::vector<double> values;
        Labels columns;
        Labels rows;
    };
    Kept Keep(const detail::Block& block) const;
    /// Puts back what was kept, with the table at the size it had then. Reports nothing.
    void PutBack(const Kept& kept);

    /// Returns everything but the values to its start.
    void ClearAnnotations();

    /// Sorts the rows or the columns of a block. States follow their values; labels do if `withLabels`.
    void Sort(bool rows, int key, bool ascending, const detail::Block& block, bool withLabels);

    /// Keeps states and labels in step with one exchange of the matrix's sort.
    void Exchange(bool rows, int a, int b, detail::IndexRange across);

private:
    using States = detail::DenseGrid<std::uint8_t>;

    std::optional<States> ResizedStates(int columns, int rows) const;
    void TakeShape(States states);
    void Attach(TMatrix& matrix);
    void Detach();
    void MatrixChanged();

    std::unique_ptr<TMatrix> ownValues_;
    TMatrix* values_ = nullptr;
    States states_;
    Labels columns_{"C-"};
    Labels rows_{"R-"};
    detail::PaddedList<std::int8_t> decimals_{kStartDecimals};
    bool quiet_ = false;
    bool labelsFollowSort_ = false;
    int sortKey_ = 0;
};

}  // namespace orv::zaveza
