// The list in which the rotatable plot records what it is asked to draw.
#pragma once

#include <orv/charts/common/cube.h>
#include <orv/charts/rot3d/types.h>

#include <cmath>
#include <deque>

namespace orv::rot3d {

/// Whether an item can be of this kind.
constexpr bool IsItemKind(ItemType kind) {
    return kind > tkNone && kind < tkEverything;
}

/// Keeps the nearest of the items of one kind that it is offered; the first of several.
class NearestItem {
public:
    explicit NearestItem(ItemType wanted) : wanted_(wanted) {}

    void Offer(TDrawCan& item, double squaredDistance) {
        if (squaredDistance < best_ && IsItemKind(item.Kind) &&
            (wanted_ == tkEverything || item.Kind == wanted_)) {
            best_ = squaredDistance;
            item_ = &item;
        }
    }

    /// The item, or null; then the distance is about 1.3e154.
    TDrawCan* Result(double& distance) const {
        distance = std::sqrt(best_);
        return item_;
    }

private:
    ItemType wanted_;
    double best_ = 1.7e308;
    TDrawCan* item_ = nullptr;
};

/// Items linked through `Next`, followed by an end record of kind `tkNone`. They come and go only at the two
/// ends, so a deque keeps each at its address.
class ItemList {
public:
    ItemList() { Clear(); }
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    /// All records, with the end record.
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }

    /// The first and the last item; the end record when the list is empty.
    TDrawCan& First() { return records_.front(); }
    const TDrawCan& First() const { return records_.front(); }
    const TDrawCan& Last() const { return records_[Empty() ? 0 : records_.size() - 2]; }

    bool Empty() const { return records_.size() == 1; }

    /// Writes `item` into the end record and adds a new one.
    void Append(const TDrawCan& item);

    /// Do nothing to an empty list.
    void RemoveFirst();
    void RemoveLast();
    void Clear();

    /// Gives `item` the contents of `params` and keeps its link. Nothing happens to the end record, or for
    /// a kind that no item can have.
    static void Replace(TDrawCan& item, const TDrawCan& params);

    /// Compares the first point of each item with `point`.
    NearestItem FindNearest(const cube::Triple& point, ItemType kind);

private:
    std::deque<TDrawCan> records_;
};

}  // namespace orv::rot3d
