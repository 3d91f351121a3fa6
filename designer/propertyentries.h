// What Designer's property editor does with a value that a control refuses.
//
// The editor sets a property at every key. A text that no number can begin, such as "abc" for a real, is
// then refused, and a message box at once would take the rest of the keys. So a refusal is held until
// the entry ends; then the steps of Undo that the entry made are taken back, the property shows the
// value it kept, and a box says why, as it does when a form holds such a text.
#pragma once

namespace orv::designer {

/// Starts to watch the entries of the property editor. Later calls do nothing.
void WatchPropertyEntries();

}  // namespace orv::designer
