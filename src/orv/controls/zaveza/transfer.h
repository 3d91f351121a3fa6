// Numbers on their way into a table: from the copy buffer, or from any text.
#pragma once

#include <orv/numerics/matrix.h>
#include <orv/runtime/geometry.h>

#include <memory>
#include <optional>
#include <string_view>

namespace orv::zaveza {

/// The block last copied in any editor, if there is one.
using CopyBuffer = std::optional<TMatrix>;

/// The one buffer of the process, emptied. It lives as long as anybody holds it.
std::shared_ptr<CopyBuffer> FreshCopyBuffer();

/// Stores the numbers of `text` from the cell `start` on, a line of the text to a row. Whatever stands
/// between the numbers is passed over. Returns the numbers of columns and rows that they span.
TPoint ExtractNumbers(std::string_view text, TMatrix& values, TPoint start);

}  // namespace orv::zaveza
