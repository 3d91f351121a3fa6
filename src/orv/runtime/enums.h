// Sets of enumerators, and the marks that let a form store an enumeration by name.
//
// An enumeration that a component publishes stands in a namespace of its own header and is marked
// there. The marks are empty in a program without Qt, so headers of the core may use them.
//
//     namespace orv::gradfl {
//     ORV_ENUM_NAMESPACE
//     enum TGradType { gtHoriz, gtVert };
//     ORV_ENUM(TGradType)
//     }
//     namespace orv {
//     ORV_USING_ENUM(gradfl::TGradType)
//     }
#pragma once

#include <initializer_list>

// Without the controls the marks are empty, and the core needs nothing but the standard library. The
// controls' library names the header that gives them their meaning; the meta-object compiler knows the
// words they stand for without it.
#if defined(Q_MOC_RUN)
#define ORV_ENUM_NAMESPACE Q_NAMESPACE
#define ORV_ENUM(Enum) Q_ENUM_NS(Enum)
#define ORV_SET_ENUM(Enum) Q_FLAG_NS(Enum)
#elif defined(ORVELLE_ENUM_MARKS)
#include ORVELLE_ENUM_MARKS
#else
/// Opens a namespace that holds marked enumerations. A namespace may be marked in one header only.
#define ORV_ENUM_NAMESPACE
/// Marks an enumeration.
#define ORV_ENUM(Enum)
/// Marks the enumeration behind a `TSet`. It needs an enumerator of value 0 for the empty set.
#define ORV_SET_ENUM(Enum)
#endif

#ifdef Q_MOC_RUN
#define ORV_USING_ENUM(Enum)
#else
/// Makes an enumeration and its enumerators visible in the current namespace or class.
#define ORV_USING_ENUM(Enum) \
    using Enum;              \
    using enum Enum;
#endif

namespace orv {

/// A set of enumerators whose values are single bits: `TShiftState{ssShift, ssLeft}`.
template <class Enum>
class TSet {
public:
    /// The empty set.
    constexpr TSet() = default;
    /// The set of the given members.
    constexpr TSet(std::initializer_list<Enum> members) {
        for (const Enum member : members) Include(member);
    }

    /// The set whose members' values add up to `bits`.
    static constexpr TSet FromBits(unsigned bits) {
        TSet set;
        set.bits_ = bits;
        return set;
    }
    /// The sum of the members' values.
    constexpr unsigned Bits() const { return bits_; }

    /// Whether `member` is in the set.
    constexpr bool Contains(Enum member) const { return (bits_ & member) != 0; }
    /// Whether the set has no member.
    constexpr bool Empty() const { return bits_ == 0; }
    /// Adds `member`.
    constexpr void Include(Enum member) { bits_ |= member; }
    /// Removes `member`.
    constexpr void Exclude(Enum member) { bits_ &= ~static_cast<unsigned>(member); }

    /// Union.
    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
    /// Difference.
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    unsigned bits_ = 0;
};

}  // namespace orv
