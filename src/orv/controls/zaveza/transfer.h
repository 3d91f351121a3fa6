// Numbers on their way into and out of a table: through the copy buffer, or as text.
#pragma once

#include <orv/controls/zaveza/table.h>
#include <orv/numerics/matrix.h>
#include <orv/runtime/geometry.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv::zaveza {

/// The block last copied in any editor, if there is one.
using CopyBuffer = std::optional<TMatrix>;

/// The one buffer of the process, emptied. It lives as long as anybody holds it.
std::shared_ptr<CopyBuffer> FreshCopyBuffer();

/// A number as the cell editor takes it: the whole text, apart from blanks around it, with a point or a
/// comma before the decimals. None for anything else.
std::optional<double> ReadTypedNumber(std::string_view text);

/// Stores the numbers of `text` from the cell `start` on, a line of the text to a row. Whatever stands
/// between the numbers is passed over. Returns the numbers of columns and rows that they span.
TPoint ExtractNumbers(std::string_view text, TMatrix& values, TPoint start);

/// Stores a text in fields, as spreadsheets put it on the clipboard, from the cell `start` on: a field to
/// every tab and a row to every line. A field in double quotes may hold tabs and line breaks, and a doubled
/// quote in it stands for one. A field that is empty, or no number as the cell editor reads it, leaves its
/// cell as it was. Returns the numbers of columns and rows that the fields span.
TPoint PasteFields(std::string_view text, TMatrix& values, TPoint start);

/// `PasteFields` for a text that holds a tab, and `ExtractNumbers` for any other.
TPoint PasteText(std::string_view text, TMatrix& values, TPoint start);

/// A block of cells as a spreadsheet takes it: tabs between the fields, and a line feed after every row.
/// A number is written with the digits that read back as its value, a hidden one as the cell shows it.
std::string BlockText(const Table& table, const detail::Block& block);

}  // namespace orv::zaveza
