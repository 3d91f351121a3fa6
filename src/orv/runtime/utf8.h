// Measuring and cutting texts by characters, counted as the canvas shows them: a UTF-8 sequence is one
// character, and so is every other byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace orv::detail {

/// The bytes in the first character of `text`, which is not empty: 2 to 4 for a complete sequence, else 1.
std::size_t FirstCharacterSize(std::string_view text);

/// Whether every byte beyond ASCII belongs to a complete sequence.
bool IsUtf8(std::string_view text);

/// The number of characters in `text`.
int CharacterCount(std::string_view text);

/// The first `count` characters of `text`, or all of it.
std::string_view FirstCharacters(std::string_view text, int count);

/// As many whole characters from the start of `text` as fit into `bytes`.
std::string_view CharactersWithin(std::string_view text, std::size_t bytes);

}  // namespace orv::detail
