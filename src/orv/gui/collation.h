// The order of texts that people expect: that of the program's locale, which `QLocale::setDefault`
// changes. In German and English an `ä` stands next to `a` and before `b`; in Swedish it follows `z`.
//
//     const std::vector<int> ranks = orv::CollationRanks(names);
//     // names[i] comes before names[j] exactly when ranks[i] < ranks[j]
#pragma once

#include <span>
#include <string>
#include <vector>

namespace orv {

/// For each text its place in the locale's order, from 0, ignoring case. Texts that differ only in case,
/// or not at all, share a place. A text is read as the canvas shows it: valid UTF-8 as UTF-8, other
/// bytes as Windows-1252.
std::vector<int> CollationRanks(std::span<const std::string> texts);

}  // namespace orv
