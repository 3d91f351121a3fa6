/*
 * Keeps cell states, names, attributes and decimals in step with a matrix of numbers that the
 * table either owns or borrows. A change of size first builds a new state grid, which may fail,
 * and then goes through `TakeShape`, which brings states, decimals and labels to that size
 * together. The matrix reports back through two handlers that `Attach` sets and `Detach` clears,
 * one for changes and one for the exchanges of a sort. Both hold a pointer to this table, so they
 * must be cleared while the matrix and the table still exist.
 */
#include <orv/controls/zaveza/table.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/text.h>
#include <orv/runtime/utf8.h>

#include <algorithm>
#include <limits>

namespace orv::zaveza {
namespace {

// The grid must still be able to count its headers.
constexpr int kMaxLines = std::numeric_limits<int>::max() / 2;

bool IsPossibleSize(int columns, int rows) {
    return std::min(columns, rows) >= 1 && std::max(columns, rows) <= kMaxLines;
}

// Goes row by row through the part of the block that lies in the table, the column running
// fastest. `Keep` and `PutBack` count on this order, since the kept values carry no positions.
template <class Visit>
void ForEachCell(const detail::Block& block, const detail::Block& all, Visit visit) {
    const auto columns = detail::Within(block.columns, all.columns.last);
    const auto rows = detail::Within(block.rows, all.rows.last);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) visit(column, row);
    }
}

}  // namespace

void Labels::Resize(int count) {
    count_ = count;
    labels_.Truncate(count);
}

// Without a stored name, column 3 is "C-3". A stored empty name counts as a name and does not
// bring the default back.
std::string Labels::Name(int index) const {
    if (!Has(index)) return {};
    const auto& name = labels_[index - 1].name;
    return name ? *name : std::string(prefix_) + std::to_string(index);
}

bool Labels::SetName(int index, std::string_view name) {
    if (Has(index)) labels_.Edit(index - 1).name = detail::FirstCharacters(name, kMaxNameLength);
    return Has(index);
}

bool Labels::SetAttribute(int index, std::uint8_t attribute) {
    if (Has(index) && attribute != Attribute(index)) labels_.Edit(index - 1).attribute = attribute;
    return Has(index);
}

int Labels::Find(std::string_view name) const {
    // Cut as in `SetName`, so that a name of 60 characters finds the line that holds its first 50.
    // Default names are found as well.
    const std::string wanted = StripLTBlanks(detail::FirstCharacters(name, kMaxNameLength));
    for (int index = 1; index <= count_; ++index) {
        if (SameText(StripLTBlanks(Name(index)), wanted)) return index;
    }
    return 0;
}

// Swapping the unnamed rows 2 and 5 leaves row 2 with the stored name "R-5".
void Labels::Swap(int a, int b) {
    if (!Has(a) || !Has(b)) return;
    // A default name would otherwise change with the position.
    SetName(a, Name(a));
    SetName(b, Name(b));
    labels_.Swap(a - 1, b - 1);
}

// The conversion keeps the low eight bits: 258 becomes 2 and -1 becomes 255.
std::uint8_t ToAttribute(double number) {
    return static_cast<std::uint8_t>(Round<std::int64_t>(number));
}

Table::Table(int columns, int rows) {
    if (!Renew(columns, rows)) throw std::bad_alloc();
}

Table::~Table() {
    Detach();
}

void Table::SetStateBits(const detail::Block& block, std::uint8_t bits, bool set) {
    ForEachCell(block, AllCells(), [&](int column, int row) {
        SetState(column, row, set ? State(column, row) | bits : State(column, row) & ~bits);
    });
}

bool Table::AnyMarked(const detail::Block& block) const {
    int states = 0;
    ForEachCell(block, AllCells(), [&](int column, int row) { states |= State(column, row); });
    return (states & kMarks) != 0;
}

bool Table::SetDecimals(int column, int decimals) {
    if (!columns_.Has(column)) return false;
    decimals_.Edit(column - 1) = static_cast<std::int8_t>(std::clamp(decimals, kMinDecimals, kMaxDecimals));
    return true;
}

std::string Table::NumberText(int column, int row, int width) const {
    return FullNumber(values_->GetVal(column, row), Decimals(column), width);
}

std::string Table::CellText(int column, int row, int width, int room, const TextMeasure& measure) const {
    const std::uint8_t state = State(column, row);
    // The marks lie outside these bits: state 64 still shows the number, 65 shows NAN and 66
    // nothing.
    if ((state & kNoNumber) == 0) {
        return FittedNumber(values_->GetVal(column, row), Decimals(column), width, room, measure);
    }
    return state & kShowNan ? "NAN" : "";
}

// Copies the states that both sizes share and leaves the table itself alone: from 4 columns and 3
// rows to 2 and 5, these are columns 1 to 2 and rows 1 to 3. Zeros are skipped, which counts on
// `Reset` clearing the grid.
std::optional<Table::States> Table::ResizedStates(int columns, int rows) const {
    States resized;
    if (!IsPossibleSize(columns, rows) || !resized.Reset(columns, rows)) return std::nullopt;
    ForEachCell({{1, columns}, {1, rows}}, AllCells(), [&](int column, int row) {
        if (const std::uint8_t state = State(column, row)) resized.Set(column, row, state);
    });
    return resized;
}

void Table::TakeShape(States states) {
    states_ = std::move(states);
    // Needs the old column count, so it must come before `columns_.Resize`. It passes 3 both from
    // 3 columns to 5 and from 5 to 3.
    if (columns_.Count() > 0) decimals_.RepeatLast(std::min(columns_.Count(), states_.Columns()));
    columns_.Resize(states_.Columns());
    rows_.Resize(states_.Rows());
}

bool Table::Resize(int columns, int rows) {
    const auto quiet = Quiet();
    auto states = ResizedStates(columns, rows);
    if (!states || !values_->Resize(columns, rows)) return false;
    TakeShape(std::move(*states));
    return true;
}

bool Table::Renew(int columns, int rows) {
    States states;
    if (!IsPossibleSize(columns, rows) || !states.Reset(columns, rows)) return false;
    auto values = std::make_unique<TMatrix>(1, 1);
    if (!values->Resize(columns, rows)) return false;
    // Must precede the move into `ownValues_`, which destroys a matrix owned so far: `Attach`
    // still has to clear the handlers of that one.
    Attach(*values);
    ownValues_ = std::move(values);
    columns_.Reset();
    rows_.Reset();
    decimals_ = detail::PaddedList<std::int8_t>(kStartDecimals);
    TakeShape(std::move(states));
    return true;
}

bool Table::Borrow(TMatrix& matrix) {
    auto states = ResizedStates(matrix.NrOfColumns(), matrix.NrOfRows());
    if (!states) return false;
    Attach(matrix);
    ownValues_.reset();
    TakeShape(std::move(*states));
    return true;
}

void Table::Adopt(Table& other) {
    // Turns the handlers from `other` to this table, and lets go of the old matrix before
    // `ownValues_` gives it up.
    Attach(*other.values_);
    // Else the other table would release the matrix when it goes.
    other.values_ = nullptr;
    ownValues_ = std::move(other.ownValues_);
    states_ = std::move(other.states_);
    columns_ = std::move(other.columns_);
    rows_ = std::move(other.rows_);
    decimals_ = std::move(other.decimals_);
    comment = std::move(other.comment);
}

Table::Kept Table::Keep(const detail::Block& block) const {
    Kept kept{block, {}, columns_, rows_};
    ForEachCell(block, AllCells(),
                [&](int column, int row) { kept.values.push_back(values_->GetVal(column, row)); });
    return kept;
}

// The block is clipped again here, so at another size the values could land in other cells or run
// out.
void Table::PutBack(const Kept& kept) {
    const auto quiet = Quiet();
    auto value = kept.values.begin();
    ForEachCell(kept.block, AllCells(), [&](int column, int row) { values_->SetVal(column, row, *value++); });
    columns_ = kept.columns;
    rows_ = kept.rows;
}

void Table::Attach(TMatrix& matrix) {
    Detach();
    values_ = &matrix;
    matrix.OnChange = [this](TObject&) { MatrixChanged(); };
    matrix.OnSortExchange = [this](TObject&, std::uint8_t what, int a, int b, int first, int last) {
        Exchange(what != kExchangeColumns, a, b, {first, last});
    };
}

void Table::Detach() {
    if (!values_) return;
    values_->OnChange = nullptr;
    values_->OnSortExchange = nullptr;
}

// A report under `Quiet` is dropped, not put off, so a change of size made under it has to be
// followed by `TakeShape`, as in `Resize`.
void Table::MatrixChanged() {
    if (quiet_) return;
    const int columns = values_->NrOfColumns();
    const int rows = values_->NrOfRows();
    if (columns != columns_.Count() || rows != rows_.Count()) {
        if (auto states = ResizedStates(columns, rows)) TakeShape(std::move(*states));
    }
    Fire(OnValuesChanged);
}

void Table::ClearAnnotations() {
    columns_.Reset();
    rows_.Reset();
    decimals_ = detail::PaddedList<std::int8_t>(kStartDecimals);
    std::ranges::fill(states_.Cells(), 0);
    comment.clear();
}

void Table::Sort(bool rows, int key, bool ascending, const detail::Block& block, bool withLabels) {
    // `Exchange` reads this and `sortKey_` while the sort below runs, so both must be set before
    // it.
    labelsFollowSort_ = withLabels;
    const ScopedValue sorting(sortKey_, key);
    const auto sort = rows ? &TMatrix::SortRows : &TMatrix::SortCols;
    (values_->*sort)(key, ascending, block.columns.first, block.rows.first, block.columns.last,
                     block.rows.last);
}

// Labels and decimals move as whole lines, states just where the sort moves values. Sorting rows
// by column 2 over columns 4 to 6 swaps the states in 4, 5, 6 and 2. Outside a sort `sortKey_` is
// 0, which is no line, and nothing is added.
void Table::Exchange(bool rows, int a, int b, detail::IndexRange across) {
    Labels& labels = rows ? rows_ : columns_;
    if (!labels.Has(a) || !labels.Has(b)) return;
    if (labelsFollowSort_) labels.Swap(a, b);
    if (labelsFollowSort_ && !rows) decimals_.Swap(a - 1, b - 1);

    const auto swapStates = [&](int at) {
        const auto state = [&](int line) -> std::uint8_t& {
            return rows ? states_.View()(line - 1, at - 1) : states_.View()(at - 1, line - 1);
        };
        std::swap(state(a), state(b));
    };
    const Labels& others = rows ? columns_ : rows_;
    across = detail::Within(across, others.Count());
    for (int at = across.first; at <= across.last; ++at) swapStates(at);
    // The matrix moves the key even if it lies outside the block.
    if (others.Has(sortKey_) && !across.Contains(sortKey_)) swapStates(sortKey_);
}

}  // namespace orv::zaveza
