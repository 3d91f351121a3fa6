#include <orv/gui/control/storedvalue.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/exceptions.h>

#include <array>
#include <charconv>
#include <cstdint>

namespace orv::detail {
namespace {

constexpr std::uint32_t kSystemColorFlag = 0x80000000;
constexpr int kOpaque = 255;
constexpr int kAlphaOfNone = 254;

}  // namespace

template <std::floating_point Real>
QByteArray StoredReal(Real value) {
    std::array<char, 64> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end - text.data()};
}

template <std::floating_point Real>
Real RestoredReal(const QByteArray& text) {
    QByteArray number = text.trimmed();
    if (number.startsWith('+')) number.remove(0, 1);
    Real value = 0;
    const auto [end, error] = std::from_chars(number.cbegin(), number.cend(), value);
    if (error != std::errc() || end != number.cend()) {
        throw EConvertError("'" + text.toStdString() + "' is not a valid floating point value");
    }
    return value;
}

template QByteArray StoredReal(float);
template QByteArray StoredReal(double);
template QByteArray StoredReal(long double);
template float RestoredReal(const QByteArray&);
template double RestoredReal(const QByteArray&);
template long double RestoredReal(const QByteArray&);

QColor StoredColor(TColor color) {
    QColor stored = ToQColor(color);
    const auto bits = static_cast<std::uint32_t>(color);
    if (color == clNone) {
        stored.setAlpha(kAlphaOfNone);
    } else if (bits & kSystemColorFlag) {
        stored.setAlpha(static_cast<std::uint8_t>(bits));
    }
    return stored;
}

TColor RestoredColor(const QColor& stored) {
    const TColor plain = FromQColor(stored);
    if (stored.alpha() == kOpaque) return plain;
    const TColor special =
        stored.alpha() == kAlphaOfNone ? clNone : static_cast<TColor>(kSystemColorFlag | stored.alpha());
    // Designer's colour dialog keeps the alpha when the user picks another colour.
    return FromQColor(ToQColor(special)) == plain ? special : plain;
}

QFont StoredFont(const TFont& font) {
    QFont stored = ToQFont(font);
    // A form has no place for a size in pixels, and the family is stored as named, not as found.
    stored.setPointSize(std::max(std::abs(font.Size()), 1));
    stored.setFamily(ToQString(font.Name()));
    stored.setFamilies({stored.family()});
    return stored;
}

TFont RestoredFont(const QFont& stored, const TFont& current) {
    return FromQFont(stored.resolve(StoredFont(current)), current.Color());
}

}  // namespace orv::detail
