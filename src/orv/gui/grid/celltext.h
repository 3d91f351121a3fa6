// Lengths of texts in characters, counted as the canvas shows them: a UTF-8 sequence is one character,
// and so is every other byte.
#pragma once

#include <string_view>

namespace orv::detail {

int CharacterCount(std::string_view text);

/// The first `count` characters of `text`, or all of it.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace orv::detail
