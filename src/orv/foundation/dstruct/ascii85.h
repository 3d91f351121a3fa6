// Binary data as printable text, five characters for four bytes (see docs/formats/ascii85.md).
//
// A last group of one to three bytes is coded as a number of its own, not padded with zeros as other
// ASCII85 coders do. So text written by other programs reads alike only where it holds whole groups of four
// bytes: a short last group that they wrote is read by this library's rule, which gives other bytes or, where
// its number is too large for them, none and the result -3.
//
//     orv::EncodeASCII85(bytes, text);  // "abcd" becomes "@:E_W~>"
#pragma once

#include <orv/runtime/stream.h>

namespace orv {

/// Encodes the rest of `source` and writes the text, closed by "~>", at the position of `dest`.
void EncodeASCII85(TStream& source, TStream& dest);

/// Decodes `source` up to a `~` or its end and writes the bytes at the position of `dest`. An opening "<~",
/// which other coders write, is passed over, and line ends are skipped. A fault does not stop the decoding,
/// but the last one decides the result: 0 for none, -1 for a character outside `!`..`u` and -2 for a `z`
/// inside a group, both taken as digits all the same, and -3 for a group whose number its bytes cannot
/// hold (above 2^32 - 1 for five digits, above 255 for two) or a lone last digit, which gives no bytes.
int DecodeASCII85(TStream& source, TStream& dest);

}  // namespace orv
