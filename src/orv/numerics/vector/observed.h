// The two events that vectors and matrices have in common.
#pragma once

#include <orv/foundation/math1.h>
#include <orv/runtime/object.h>

#include <cstdint>

namespace orv {

/// What OnSortExchange reports as exchanged.
inline constexpr std::uint8_t kExchangeElements = 0;
inline constexpr std::uint8_t kExchangeColumns = 1;
inline constexpr std::uint8_t kExchangeRows = 2;

/// Numbers whose owner is told when they change. Handlers stay with the object they were attached to: no
/// copy, move or assignment passes them on or replaces them.
class ObservedData : public TObject {
public:
    /// Fired inside a changing operation, after the data have changed.
    TNotifyEvent OnChange;

    /// Fired after each exchange that a sort makes, so that parallel data can be kept in step.
    TSortExchgEvent OnSortExchange;

    /// Fires OnChange.
    void Changed() {
        if (OnChange) Fire(OnChange, *this);
    }

    /// Fires OnSortExchange.
    void SortExchange(std::uint8_t exchgWhat, int index1, int index2, int first, int last) {
        Fire(OnSortExchange, *this, exchgWhat, index1, index2, first, last);
    }

protected:
    ObservedData() = default;
    ObservedData(const ObservedData&) noexcept : TObject() {}
    ObservedData& operator=(const ObservedData&) noexcept { return *this; }
};

}  // namespace orv
