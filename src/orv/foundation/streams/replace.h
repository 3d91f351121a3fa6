// Search and replace over a stream, by regular expression (see TGrep for the patterns).
//
// The replacement is built from a template in which `@` starts a code:
//
//     @1 .. @9   the text that this token of the pattern matched
//     @@         one @
//     @z         the next token gets an underscore for all that is no letter or digit,
//     @l @u      is then put in lower or upper case,
//     @i @d @b   then, if it is an integer, increased by 1, decreased by 1 or doubled; it keeps its
//                number of digits, so 099 goes up to 100 and 99 to 00
//     @name      and at last handed to the callback under this name, which runs up to the next @ and
//                cannot begin with one of the characters above
//
// This turns "page 009" into "p. 010":
//
//     orv::SearchAndReplace(source, dest, "page [0-9]+", "p. @i@2", false);
#pragma once

#include <orv/runtime/stream.h>

#include <functional>
#include <string>
#include <string_view>

namespace orv {

/// Receives a name from the template and the text of a token, which it may change.
using TReplaceCallback = std::function<void(std::string_view code, std::string& value)>;

/// Fills `dst` with all of `src`, every match of `regExp` being replaced by what `templ` builds. The two
/// may be the same stream. After an empty match the search moves on by one byte.
///
/// With `tokenIx` above 0 only those matches are replaced in which the text of that token equals
/// `condStr` (`condMode` 0), differs from it (1), contains it (2) or does not contain it (3).
///
/// Returns whether the pattern matched at all. An empty pattern gives false and a faulty one raises
/// EORVTGrepError; both leave `dst` as it was.
bool SearchAndReplace(TMemoryStream& src, TMemoryStream& dst, std::string_view regExp, std::string_view templ,
                      bool ignoreCase, int tokenIx = 0, int condMode = 0, std::string_view condStr = {},
                      const TReplaceCallback& callback = {});

}  // namespace orv
