// The fields of the structure files.
#pragma once

#include <orv/foundation/stringl.h>
#include <orv/runtime/exceptions.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace orv::detail {

/// Thrown within a reader, which then returns false.
struct Malformed {};

inline void Require(bool condition) {
    if (!condition) throw Malformed();
}

/// The error for a word that should have been a number.
class ENotANumber : public EInOutError {
public:
    ENotANumber() : EInOutError("Invalid numeric format") {}
};

/// The number that a word was parsed as. No word at all means that the input has ended early.
template <class Number>
Number NumberOfWord(std::string_view word, std::optional<Number> (*parse)(std::string_view)) {
    Require(!word.empty());
    const std::optional<Number> number = parse(word);
    if (!number) throw ENotANumber();
    return *number;
}

/// `value`, which must fit the coordinates of an atom.
inline double CheckedCoordinate(double value) {
    Require(std::abs(value) <= std::numeric_limits<float>::max());
    return value;
}

/// `value` right-aligned in at least `width` characters.
inline std::string IntegerField(int value, int width) {
    return strff(value, width, 0);
}

/// `text` with blanks for its line ends, which would shift every line that follows.
inline std::string OnOneLine(std::string_view text) {
    return ReplaceCharInString(ReplaceCharInString(text, '\n', ' '), '\r', ' ');
}

}  // namespace orv::detail
