// Searches and edits over the items of a display list, from a given record to the end.
//
// None of them changes the links or the kinds. A kind selects as `Selects` says. Points that are not
// finite take no part in extents.
#pragma once

#include <orv/charts/common/displaylist.h>

#include <algorithm>
#include <cmath>

namespace orv {

/// A rectangle in the coordinates of the data. As constructed it is empty, and `Include` widens it.
struct Extents {
    double minX = RcMaxDouble;
    double minY = RcMaxDouble;
    double maxX = -RcMaxDouble;
    double maxY = -RcMaxDouble;

    void Include(double x, double y);
};

/// The map x -> kx * x + dx, y -> ky * y + dy.
struct AffineMap {
    double kx, dx, ky, dy;
};

/// The extents of the items, widened at each end by `margin` percent of the span (of its logarithm on a
/// logarithmic axis, where values at or below zero are ignored). An axis without a value gives -1..1,
/// or 0.1..10 if it is logarithmic, and equal bounds are moved apart.
Extents LLCalcExtents(const TDrawCan* start, double margin, bool logX, bool logY);

/// The extents of the first and second points that lie strictly inside `window`, which is not reordered.
template <class Kind>
Extents LLFindMinMax(const DrawItem<Kind>* start, const Extents& window) {
    Extents found;
    const auto include = [&](double x, double y) {
        if (window.minX < x && x < window.maxX && window.minY < y && y < window.maxY) found.Include(x, y);
    };
    for (const auto& item : ItemsFrom(start)) {
        const Shape shape = ShapeOf(item.ElemType);
        if (!IsPixelOffset(shape)) include(item.X, item.Y);
        if (HasSecondPoint(shape)) include(item.X2, item.Y2);
    }
    return found;
}

/// Maps the points of an item. Half axes are scaled but not shifted, and pixel offsets stay as they are.
void LLScaleItem(TDrawCan& item, const AffineMap& map);
void LLScaleAllItems(TDrawCan* start, const AffineMap& map);

/// Maps the items of exactly this class.
void LLScaleSelectedItems(TDrawCan* start, const AffineMap& map, std::uint8_t classNumber);

/// The first of the items of this kind and class (255: any) for which `squaredDistance(item)` is least,
/// or null. `distance` receives the square root of that value, or of `RcMaxDouble`.
template <class Measure>
TDrawCan* FindNearestItem(TDrawCan* start, zezave::ItemType kind, std::uint8_t classNumber, double& distance,
                          Measure squaredDistance) {
    TDrawCan* nearest = nullptr;
    double least = RcMaxDouble;
    for (TDrawCan& item : ItemsFrom(start)) {
        if (!Selects(kind, item.ElemType)) continue;
        if (classNumber != kAnyClass && item.ClassNum != classNumber) continue;
        if (const double squared = squaredDistance(item); squared < least) {
            least = squared;
            nearest = &item;
        }
    }
    distance = std::sqrt(least);
    return nearest;
}

/// The item whose first point is nearest to (x, y) in the units of the data; see `FindNearestItem`.
TDrawCan* LLFindNearestItemReal(TDrawCan* start, double x, double y, zezave::ItemType kind,
                                std::uint8_t classNumber, double& distance);

/// Gives the class to the items of this kind whose first point lies in `window`, borders included and
/// corners in any order, and returns their number. Class 255 is refused.
template <class Kind>
int LLMarkItemsInWindow(DrawItem<Kind>* start, const Extents& window, Kind kind, std::uint8_t classNumber) {
    if (classNumber == kAnyClass) return 0;
    const auto [left, right] = std::minmax(window.minX, window.maxX);
    const auto [bottom, top] = std::minmax(window.minY, window.maxY);
    int marked = 0;
    for (auto& item : ItemsFrom(start)) {
        const bool inside = left <= item.X && item.X <= right && bottom <= item.Y && item.Y <= top;
        if (!inside || !Selects(kind, item.ElemType)) continue;
        item.ClassNum = classNumber;
        ++marked;
    }
    return marked;
}

/// Gives the class to all items of this kind. Class 255 is refused.
template <class Kind>
void LLMarkAllItems(DrawItem<Kind>* start, Kind kind, std::uint8_t classNumber) {
    if (classNumber == kAnyClass) return;
    for (auto& item : ItemsFrom(start)) {
        if (Selects(kind, item.ElemType)) item.ClassNum = classNumber;
    }
}

}  // namespace orv
