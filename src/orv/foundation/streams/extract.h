// A small command language that cuts data out of a stream (see docs/formats/stream-commands.md).
//
// A program is a list of lines, one command each. It moves a read position through the input and
// copies, converts or inserts bytes into the output. This one turns "Name: Smith;" into "Smith":
//
//     find name:
//     incpos 1
//     setmark 0
//     find ;
//     incpos -2
//     setmark 1
//     copyabs 0 1
#pragma once

#include <orv/runtime/stream.h>
#include <orv/runtime/stringlist.h>

namespace orv {

/// Runs `commands` on `inStream` from its current position. What they produce is appended to
/// `outStream`, which is then rewound. Unknown or malformed commands do nothing.
///
/// The ten marks outlive the call and are shared by all calls, so two threads must not run programs
/// that use them at the same time.
void ExtractFromStream(TStream& inStream, TMemoryStream& outStream, const TStringList& commands);

}  // namespace orv
