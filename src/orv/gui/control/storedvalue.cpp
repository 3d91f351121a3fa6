/*
 * Converts reals, colours and fonts to the values that a form stores, and back. Reals become text.
 * A `QColor` has no room for system colours, `clNone` or `clDefault`, so its alpha carries which
 * one it was, beside the channels of the colour it stood for.
 */
#include <orv/gui/control/storedvalue.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/exceptions.h>
#include <orv/runtime/format.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace orv::detail {
namespace {

constexpr int kAlphaOfDefault = 253;
constexpr int kAlphaOfNone = 254;
constexpr int kOpaque = 255;

TColor SpecialColor(int alpha) {
    if (alpha == kAlphaOfNone) return clNone;
    return alpha == kAlphaOfDefault ? clDefault : kSystemColor | alpha;
}

template <std::floating_point Real>
std::optional<Real> Parsed(const QByteArray& text) {
    QByteArray number = text.trimmed();
    // `std::from_chars` and its like take no leading plus, but people type one.
    if (number.startsWith('+')) number.remove(0, 1);
    return ParseFloat<Real>(std::string_view(number.constData(), number.size()));
}

}  // namespace

template <std::floating_point Real>
QByteArray StoredReal(Real value) {
    std::array<char, 64> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end - text.data()};
}

template <std::floating_point Real>
Real RestoredReal(const QByteArray& text, Real current) {
    if (const auto value = Parsed<Real>(text)) return *value;
    // A digit completes a number that has only begun: `-` becomes `-0`, `1e` becomes `1e0`, and an
    // empty text becomes `0`, whereas `abc0` is still none.
    const bool unfinished = Parsed<Real>(text.trimmed() + '0').has_value();
    if (unfinished && !refuseUnfinishedNumbers) return current;
    throw EConvertError("'" + text.toStdString() + "' is not a valid floating point value");
}

// The templates are defined in this source file, so other files can link only to the types listed
// here.
template QByteArray StoredReal(float);
template QByteArray StoredReal(double);
template QByteArray StoredReal(long double);
template float RestoredReal(const QByteArray&, float);
template double RestoredReal(const QByteArray&, double);
template long double RestoredReal(const QByteArray&, long double);

QColor StoredColor(TColor color) {
    QColor stored = ToQColor(color);
    if (color & kSystemColor) stored.setAlpha(static_cast<std::uint8_t>(color));
    // Comes after the system colours, so that these two marks win over a low byte stored above.
    if (color == clNone) stored.setAlpha(kAlphaOfNone);
    if (color == clDefault) stored.setAlpha(kAlphaOfDefault);
    return stored;
}

TColor RestoredColor(const QColor& stored) {
    // The channels must agree: Designer's colour dialog keeps the alpha when another colour is picked.
    const TColor plain = FromQColor(stored);
    const TColor special = SpecialColor(stored.alpha());
    // If the user picks red over a system colour, the alpha still names the system colour but the
    // channels no longer match, so plain red is restored.
    return stored.alpha() != kOpaque && ColorToRGB(special) == plain ? special : plain;
}

// A negative size counts by its amount, and 0 becomes 1, since Qt accepts only point sizes above
// zero.
QFont StoredFont(const TFont& font) {
    QFont stored = ToQFont(font);
    // A form has no place for a size in pixels, and the family is stored as named, not as found.
    stored.setPointSize(std::max(std::abs(font.Size()), 1));
    stored.setFamily(ToQString(font.Name()));
    stored.setFamilies({stored.family()});
    return stored;
}

TFont RestoredFont(const QFont& stored, const TFont& current) {
    // `resolve` fills in just the attributes that `stored` does not set itself. The colour is
    // passed separately, as a `QFont` has none.
    return FromQFont(stored.resolve(StoredFont(current)), current.Color());
}

}  // namespace orv::detail
