// The list in which a chart records what it is asked to draw.
//
// It is doubly linked and always ends in an empty tail record of kind `tkNone`, which the next item is
// written into. Records come from a pool, so items that were appended one after the other lie side by
// side in memory, and each keeps its address until it is removed.
#pragma once

#include <orv/charts/common/drawitem.h>
#include <orv/runtime/largepages.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

/// The items from a given one to the end of its list, for a range-based `for`.
template <class Item>
class ItemsFrom {
public:
    explicit ItemsFrom(Item* start) : item_(start) {}

    ItemsFrom begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }

    Item& operator*() const { return *item_; }
    void operator++() { item_ = item_->Next; }
    bool operator==(std::nullptr_t) const { return ShapeOf(item_->ElemType) == Shape::None; }

private:
    Item* item_;
};

/// Asks the processor for the record that a walk will probably reach a little later. The links hide from
/// it that records mostly lie in a row. The address is only a hint, and is never read.
template <class Item>
void PrefetchAhead([[maybe_unused]] const Item* item) {
#ifdef __GNUC__
    constexpr std::size_t kRecordsAhead = 32;
    const std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(item) + kRecordsAhead * sizeof(Item);
    __builtin_prefetch(reinterpret_cast<const void*>(ahead));
    __builtin_prefetch(reinterpret_cast<const void*>(ahead + sizeof(Item) / 2));
#endif
}

/// The items of a chart in the order of their recording, counted by kind.
template <class Kind>
class DisplayList {
public:
    using Item = DrawItem<Kind>;

    DisplayList();
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    /// The first record: the tail when the list is empty.
    Item* FirstItem() const { return first_; }

    /// The empty record that ends the list.
    Item* TailItem() const { return tail_; }

    /// The last item, or null when the list is empty.
    Item* LastItem() const { return tail_->Prev; }

    /// The first record that was appended after the last `MarkShown`.
    Item* FirstUnshownItem() const { return firstUnshown_; }
    void MarkShown() { firstUnshown_ = tail_; }

    /// The number of records of exactly this kind; the tail counts as one `tkNone`.
    int Count(Kind kind) const { return kind < counts_.size() ? counts_[kind] : 0; }

    /// Appends an item of `kind`, which must be one that can be stored, and returns it for the caller
    /// to fill in. Its other fields are zero.
    Item& Append(Kind kind);

    /// Gives `item` the contents of `params`, keeping its links. Nothing happens to the tail, or for a
    /// kind that cannot be stored.
    void Replace(Item& item, const Item& params);

    /// Removes `item` if it is an item of this list. Any pointer may be passed: it is not followed.
    void Remove(const Item* item);
    void RemoveFirst();
    void RemoveLast();

    /// Removes the items of exactly this class and returns their number.
    int RemoveClass(std::uint8_t classNumber);

    /// Removes every item and gives the memory back.
    void Clear();

    /// Changes whenever a record is removed or the list emptied: a record that someone holds may then be
    /// gone, or its place taken by another.
    std::uint64_t Generation() const { return generation_; }

private:
    using Block = std::vector<Item, detail::LargePageAllocator<Item>>;

    Item* NewRecord();
    void Unlink(Item& item);

    std::vector<Block> blocks_;  // No block grows beyond its capacity, so nothing moves.
    Item* released_ = nullptr;   // Removed records, chained through Next.
    Item* first_ = nullptr;
    Item* tail_ = nullptr;
    Item* firstUnshown_ = nullptr;
    std::uint64_t generation_ = 0;
    std::array<int, kShapes<Kind>.size()> counts_{};
};

extern template class DisplayList<zezave::ItemType>;
extern template class DisplayList<polchart::TpcItem>;

}  // namespace orv
