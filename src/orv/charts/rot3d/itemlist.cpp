/*
 * Keeps one end record of kind tkNone behind the items while they come and go, and searches them
 * by squared distance.
 */
#include <orv/charts/rot3d/itemlist.h>

namespace orv::rot3d {

void ItemList::Append(const TDrawCan& item) {
    TDrawCan& record = records_.back();
    // Growing a deque at its end leaves `record` valid, and the item before it already links to
    // that address.
    TDrawCan& newEnd = records_.emplace_back();
    record = item;
    record.Next = &newEnd;
}

void ItemList::RemoveFirst() {
    if (!Empty()) records_.pop_front();
}

void ItemList::RemoveLast() {
    if (Empty()) return;
    records_.pop_back();
    // The last item turns into the end record at its own address, so the link leading to it still
    // holds.
    records_.back().Kind = tkNone;
    records_.back().Next = nullptr;
}

void ItemList::Clear() {
    records_ = std::deque<TDrawCan>(1);
}

void ItemList::Replace(TDrawCan& item, const TDrawCan& params) {
    if (item.Kind == tkNone || !IsItemKind(params.Kind)) return;
    TDrawCan* const next = item.Next;
    item = params;
    item.Next = next;
}

NearestItem ItemList::FindNearest(const cube::Triple& point, ItemType kind) {
    NearestItem nearest(kind);
    for (TDrawCan& item : records_) {
        const double dx = item.X - point[0];
        const double dy = item.Y - point[1];
        const double dz = item.Z - point[2];
        nearest.Offer(item, dx * dx + dy * dy + dz * dz);
    }
    return nearest;
}

}  // namespace orv::rot3d
