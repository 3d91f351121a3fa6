// Turns a pattern of `TGrep` into tokens.
#pragma once

#include <orv/foundation/stringl/grep.h>

#include <string_view>
#include <vector>

namespace orv::stringl {

/// The values of `TGrep::ErrorCode`.
enum class GrepError {
    None,
    BadStart,
    MisplacedCircumflex,
    TextAfterEnd,
    EmptySet,
    CircumflexInSet,
    StraySetBracket,
    MisplacedMinus,
    StrayGroupBracket,
    NothingToRepeat,
    TooLong
};

/// Replaces `tokens` by those of `pattern`, up to its first fault. With `ignoreCase` the tokens are made
/// for a subject in lower case: their letters, those given by their codes included, are lower-cased, and
/// a set's members once its ranges are drawn.
GrepError CompilePattern(std::string_view pattern, bool ignoreCase, std::vector<TGrepToken>& tokens);

}  // namespace orv::stringl
