/*
 * Stores chart items in blocks of records that never move, linked into a list with an empty tail.
 * Append fills the old tail and links a new one behind it; removal unlinks a record and chains it
 * into released_, from which NewRecord serves first. The counts, firstUnshown_ and the generation
 * have to follow each of these changes.
 */
#include <orv/charts/common/displaylist.h>

#include <algorithm>

namespace orv {
namespace {

// Blocks double in size: an empty chart stays small, and a large one needs few allocations.
constexpr std::size_t kFirstBlockSize = 32;
constexpr std::size_t kLargestBlockSize = 65536;

}  // namespace

template <class Kind>
DisplayList<Kind>::DisplayList() {
    Clear();
}

template <class Kind>
auto DisplayList<Kind>::Append(Kind kind) -> Item& {
    // The new tail is obtained first, so a failed allocation leaves the list as it was. As the
    // item takes over the old tail's record, a firstUnshown_ that pointed to the tail now points
    // to the new item.
    Item* const newTail = NewRecord();
    Item& item = *tail_;
    item.ElemType = kind;
    item.Next = newTail;
    newTail->Prev = &item;
    tail_ = newTail;
    ++counts_[kind];
    return item;
}

template <class Kind>
void DisplayList<Kind>::Replace(Item& item, const Item& params) {
    if (!IsItemShape(ShapeOf(item.ElemType)) || !IsItemShape(ShapeOf(params.ElemType))) return;
    --counts_[item.ElemType];
    ++counts_[params.ElemType];
    Item linked = params;
    linked.Next = item.Next;
    linked.Prev = item.Prev;
    item = linked;
}

template <class Kind>
void DisplayList<Kind>::Remove(const Item* item) {
    for (Item& candidate : ItemsFrom(first_)) {
        if (&candidate == item) return Unlink(candidate);
    }
}

template <class Kind>
void DisplayList<Kind>::RemoveFirst() {
    if (first_ != tail_) Unlink(*first_);
}

template <class Kind>
void DisplayList<Kind>::RemoveLast() {
    if (first_ != tail_) Unlink(*tail_->Prev);
}

template <class Kind>
int DisplayList<Kind>::RemoveClass(std::uint8_t classNumber) {
    int removed = 0;
    for (Item* item = first_; item != tail_;) {
        // Unlink redirects Next into the chain of released records, so the successor must be read
        // beforehand.
        Item* const next = item->Next;
        if (item->ClassNum == classNumber) {
            Unlink(*item);
            ++removed;
        }
        item = next;
    }
    return removed;
}

template <class Kind>
void DisplayList<Kind>::Clear() {
    blocks_.resize(1);
    blocks_.front().clear();
    blocks_.front().reserve(kFirstBlockSize);
    // The released records lay in the blocks just emptied, so the chain must be dropped before
    // NewRecord looks at it.
    released_ = nullptr;
    ++generation_;
    first_ = tail_ = firstUnshown_ = NewRecord();
    counts_ = {};
    counts_[Kind::tkNone] = 1;
}

template <class Kind>
auto DisplayList<Kind>::NewRecord() -> Item* {
    if (Item* const record = released_) {
        released_ = record->Next;
        *record = Item{};
        return record;
    }
    // A full block is never extended, since that would move its records and break every link.
    // After 32 records comes a block for 64, and so on up to the limit. When blocks_ itself grows,
    // the blocks hand over their storage and the records stay put.
    if (const std::size_t capacity = blocks_.back().capacity(); blocks_.back().size() == capacity) {
        Block block;
        block.reserve(std::min(2 * capacity, kLargestBlockSize));
        blocks_.push_back(std::move(block));
    }
    return &blocks_.back().emplace_back();
}

template <class Kind>
void DisplayList<Kind>::Unlink(Item& item) {
    // ElemType is open to the host, so it may hold a value beyond the table. The item must not be
    // the tail, because its Next is followed below.
    if (item.ElemType < counts_.size()) --counts_[item.ElemType];
    ++generation_;
    if (firstUnshown_ == &item) firstUnshown_ = item.Next;
    (item.Prev ? item.Prev->Next : first_) = item.Next;
    item.Next->Prev = item.Prev;

    // A pointer that the host has kept now meets an empty record, which no operation takes for an item.
    item.ElemType = Kind::tkNone;
    item.Next = released_;
    released_ = &item;
}

// The member templates are defined only in this file, so a further kind of item needs its own line
// here.
template class DisplayList<zezave::ItemType>;
template class DisplayList<polchart::TpcItem>;

}  // namespace orv
