// Conversions between the value of a published property and the value that a form stores.
#pragma once

#include <orv/gui/application.h>
#include <orv/gui/font.h>
#include <orv/runtime/color.h>
#include <orv/runtime/enums.h>

#include <QByteArray>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

namespace orv::detail {

/// The shortest text that reads back as the same number. Defined for the three real types.
template <std::floating_point Real>
QByteArray StoredReal(Real value);

/// Designer sets a property at every key, so a number still being typed, such as `-` or `1e`, gives
/// `current`, unless `refuseUnfinishedNumbers` is set. Any other text that is no number raises
/// `EConvertError`.
template <std::floating_point Real>
Real RestoredReal(const QByteArray& text, Real current);

/// Set while Designer's property editor holds every refusal until the entry ends, so that a text that has
/// only begun to be a number is held back with the others.
inline bool refuseUnfinishedNumbers = false;

QColor StoredColor(TColor color);
TColor RestoredColor(const QColor& stored);

QFont StoredFont(const TFont& font);
/// A form names only some attributes of a font; the others, and the colour, are those of `current`.
TFont RestoredFont(const QFont& stored, const TFont& current);

template <class Stored, class Value>
Stored ToStored(const Value& value) {
    if constexpr (std::same_as<Stored, QColor>) {
        return StoredColor(value);
    } else if constexpr (std::same_as<Stored, QFont>) {
        return StoredFont(value);
    } else if constexpr (std::floating_point<Value>) {
        static_assert(std::same_as<Stored, QByteArray>, "a real is published as QByteArray");
        return StoredReal(value);
    } else if constexpr (std::same_as<Stored, QByteArray>) {
        return QByteArray::fromStdString(std::string() += value);
    } else if constexpr (std::same_as<Value, TSet<Stored>>) {
        return static_cast<Stored>(value.Bits());
    } else {
        return value;
    }
}

template <class Stored, class Value>
auto FromStored(const Stored& stored, [[maybe_unused]] const Value& current) {
    if constexpr (std::same_as<Stored, QColor>) {
        return RestoredColor(stored);
    } else if constexpr (std::same_as<Stored, QFont>) {
        return RestoredFont(stored, current);
    } else if constexpr (std::floating_point<Value>) {
        return RestoredReal(stored, current);
    } else if constexpr (std::same_as<Stored, QByteArray> && std::same_as<Value, char>) {
        return stored.isEmpty() ? current : stored.front();
    } else if constexpr (std::same_as<Stored, QByteArray>) {
        return stored.toStdString();
    } else if constexpr (std::same_as<Value, TSet<Stored>>) {
        return Value::FromBits(stored);
    } else if constexpr (std::same_as<Stored, int> && sizeof(Value) < sizeof(int)) {
        using Limits = std::numeric_limits<Value>;
        return static_cast<Value>(std::clamp<int>(stored, Limits::min(), Limits::max()));
    } else {
        return stored;
    }
}

}  // namespace orv::detail
