// Display lists as files of 76-byte records, and as text; see docs/formats/display-list.md.
#pragma once

#include <orv/charts/common/displaylist.h>

#include <iosfwd>

namespace orv {

/// The size of one item in a display-list file.
inline constexpr std::size_t kItemRecordSize = 76;

/// Writes a record for each item. The state of the stream tells whether that worked.
template <class Kind>
void WriteItems(std::ostream& out, const DisplayList<Kind>& list);

/// Appends the items of the stream's whole records, up to its end or a record of kind `tkNone`. Returns
/// false at a record of unknown kind or a failed read; the items before it stay in the list.
template <class Kind>
bool ReadItems(std::istream& in, DisplayList<Kind>& list);

/// Writes a block of text lines for each item and for the tail.
template <class Kind>
void DumpItems(std::ostream& out, const DisplayList<Kind>& list);

}  // namespace orv
