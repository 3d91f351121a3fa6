/*
 * Keeps the stored cells of a sparse integer matrix in one vector sorted by column, then row, so
 * that a lookup is a binary search and a sum is a merge. Set stores at once, except during InBulk,
 * when it only appends and SortInNoted restores the order at the end. New entries go through
 * Admit, which widens the box and raises the reported capacity; the size is a separate pair of
 * numbers that only some operations draw from the box. The IntGrid functions pass each call to
 * whichever form is present.
 */
#include <orv/numerics/matrix/sparsegrid.h>
#include <orv/numerics/vector/arithmetic.h>
#include <orv/runtime/scopeguard.h>

#include <algorithm>
#include <utility>

namespace orv::detail {
namespace {

std::pair<int, int> Position(const TSparseEntry& entry) {
    return {entry.Column, entry.Row};
}

// An empty range has its first index at the largest int and its last at 1, so index 5 makes it 5
// to 5.
void Widen(IndexRange& range, int index) {
    range = {std::min(range.first, index), std::max(range.last, index)};
}

// The last index is cut first, so that the range cannot end up inverted: 3 to 9 cut to 2 becomes 2
// to 2.
void Cut(IndexRange& range, int size) {
    range.last = std::min(range.last, size);
    range.first = std::min(range.first, range.last);
}

}  // namespace

SparseGrid::SparseGrid(const DenseGrid<int>& dense, int increment) : SparseGrid(increment) {
    // Columns form the outer loop, so the entries arrive in their final order and need no sorting.
    for (int column = 0; column < dense.Columns(); ++column) {
        for (int row = 0; row < dense.Rows(); ++row) {
            const int value = dense.View()(row, column);
            if (value != 0) Admit(entries_.emplace_back(TSparseEntry{column + 1, row + 1, value}));
        }
    }
    columns_ = dense.Columns();
    rows_ = dense.Rows();
}

std::span<const TSparseEntry> SparseGrid::Entries(IndexRange columns) const {
    const auto first = std::ranges::lower_bound(entries_, columns.first, {}, &TSparseEntry::Column);
    // An inverted range gives an empty span, as this search starts where the first one ended.
    return {first, std::ranges::upper_bound(first, entries_.end(), columns.last, {}, &TSparseEntry::Column)};
}

// Relies on the sort order, which does not hold while noted entries wait at the end.
std::size_t SparseGrid::Find(int column, int row) const {
    return std::ranges::lower_bound(entries_, std::pair(column, row), {}, Position) - entries_.begin();
}

bool SparseGrid::IsAt(std::size_t place, int column, int row) const {
    return place < entries_.size() && Position(entries_[place]) == std::pair(column, row);
}

int SparseGrid::Get(int column, int row) const {
    const std::size_t place = Find(column, row);
    return IsAt(place, column, row) ? entries_[place].Value : 0;
}

void SparseGrid::Admit(const TSparseEntry& entry) {
    Widen(box_.columns, entry.Column);
    Widen(box_.rows, entry.Row);
    while (capacity_ < std::ssize(entries_)) {
        // The step is clipped so that the sum stays within an int. With an increment of 100, 250
        // entries report a capacity of 300.
        capacity_ += std::min(increment_, std::numeric_limits<int>::max() - capacity_);
    }
}

bool SparseGrid::Store(int column, int row, int value) {
    const std::size_t place = Find(column, row);
    if (IsAt(place, column, row)) {
        entries_[place].Value = value;
        return false;
    }
    Admit(*entries_.insert(entries_.begin() + place, {column, row, value}));
    return true;
}

void SparseGrid::SizeToBox() {
    columns_ = box_.columns.last;
    rows_ = box_.rows.last;
}

void SparseGrid::Set(int column, int row, int value) {
    if (noted_) {
        entries_.push_back({column, row, value});
        ++*noted_;
    } else if (Store(column, row, value)) {
        // Overwriting a stored cell leaves the size alone, even if it differs from the corner of
        // the box.
        SizeToBox();
    }
}

void SparseGrid::InBulk(const std::function<void()>& store) {
    noted_ = 0;
    // Set up before the call, so that the order is restored even if `store` throws.
    const ScopeGuard finish([this] { SortInNoted(); });
    store();
}

void SparseGrid::SortInNoted() {
    // Clearing the count also returns Set to storing at once.
    const std::size_t formerCount = entries_.size() - *std::exchange(noted_, std::nullopt);
    // Latest first, so that of several values for one position the latest is kept.
    std::ranges::reverse(entries_);
    std::ranges::stable_sort(entries_, {}, Position);
    entries_.erase(std::ranges::unique(entries_, {}, Position).begin(), entries_.end());
    // No more entries than before means that only stored cells were overwritten, which keeps the
    // size, as in Set.
    if (entries_.size() == formerCount) return;
    for (const TSparseEntry& entry : entries_) Admit(entry);
    SizeToBox();
}

void SparseGrid::Put(int column, int row, int value) {
    // An absent cell reads as 0, so a 0 makes no entry there; over a stored value it is kept as an
    // entry of 0.
    if (value != Get(column, row)) Store(column, row, value);
}

// Merges two sorted sequences. A position may occur only once in `terms`, or it would get two
// entries. The result grows in a separate vector, so `terms` may view this grid's own entries.
void SparseGrid::Add(std::span<const TSparseEntry> terms, int factor) {
    std::vector<TSparseEntry> sums;
    sums.reserve(entries_.size() + terms.size());
    auto own = entries_.begin();
    for (TSparseEntry term : terms) {
        while (own != entries_.end() && Position(*own) < Position(term)) sums.push_back(*own++);
        const bool stored = own != entries_.end() && Position(*own) == Position(term);
        term.Value = Plus(stored ? own++->Value : 0, Times(factor, term.Value));
        // A stored cell stays even when its sum is 0, as for 4 plus -2 times 2; a new one is made
        // only for a nonzero sum.
        if (stored || term.Value != 0) sums.push_back(term);
    }
    sums.insert(sums.end(), own, entries_.end());
    entries_ = std::move(sums);
    for (const TSparseEntry& entry : entries_) Admit(entry);
}

void SparseGrid::Scale(int factor) {
    for (TSparseEntry& entry : entries_) entry.Value = Times(entry.Value, factor);
}

void SparseGrid::Fill(int value) {
    for (TSparseEntry& entry : entries_) entry.Value = value;
    if (value != 0) return;
    // Assigning a new vector gives up the old memory, which clear() would keep. The size stays as
    // it is.
    entries_ = std::vector<TSparseEntry>();
    box_ = {kNoIndexes, kNoIndexes};
    capacity_ = increment_;
}

void SparseGrid::Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    Cut(box_.columns, columns);
    Cut(box_.rows, rows);
    std::erase_if(entries_,
                  [&](const TSparseEntry& entry) { return entry.Column > columns || entry.Row > rows; });
}

void SparseGrid::Transpose() {
    for (TSparseEntry& entry : entries_) std::swap(entry.Column, entry.Row);
    // Swapping the coordinates breaks the order that every lookup needs.
    std::ranges::sort(entries_, {}, Position);
    std::swap(box_.columns, box_.rows);
    std::swap(columns_, rows_);
}

bool IntGrid::Reset(int columns, int rows) {
    // A new sparse matrix has the size 0 x 0, and its file must load into a dense one too.
    if (!sparse) return columns == 0 && rows == 0 ? dense.Reset(1, 1) : dense.Reset(columns, rows);
    if (columns < 0 || rows < 0) return false;
    sparse->Resize(columns, rows);
    // Filling with 0 drops the entries and the box but keeps the size just set.
    sparse->Fill(0);
    return true;
}

bool IntGrid::Resize(int columns, int rows) {
    if (!sparse) return dense.Resize(columns, rows);
    sparse->Resize(columns, rows);
    return false;
}

bool IntGrid::Transpose() {
    if (!sparse) return dense.Transpose();
    sparse->Transpose();
    return true;
}

}  // namespace orv::detail
