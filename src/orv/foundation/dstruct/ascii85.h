// Binary data as printable text, five characters for four bytes (see docs/formats/ascii85.md).
//
// A last group of one to three bytes is coded as a number of its own, not padded with zeros as other
// ASCII85 coders do. Only data whose length is a multiple of four can be exchanged with them.
//
//     orv::EncodeASCII85(bytes, text);  // "abcd" becomes "@:E_W~>"
#pragma once

#include <orv/runtime/stream.h>

namespace orv {

/// Encodes the rest of `source` and writes the text, closed by "~>", at the position of `dest`.
void EncodeASCII85(TStream& source, TStream& dest);

/// Decodes `source` up to a `~` or its end and writes the bytes at the position of `dest`. Line ends are
/// skipped. A bad character does not stop the decoding, but the last one decides the result:
/// 0 for none, -1 for one outside `!`..`u`, -2 for a `z` inside a group.
int DecodeASCII85(TStream& source, TStream& dest);

}  // namespace orv
