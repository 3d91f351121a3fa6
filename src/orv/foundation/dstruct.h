// Small data structures and codes.
//
//     dstruct/bitfield.h      TBitFld, a packed array of bits
//     dstruct/fifo.h          TFifo, a ring buffer of bytes
//     dstruct/rlencoder.h     TRLEncoder, run-length coding piece by piece
//     dstruct/stringarray.h   TStringArray, a sortable table of short texts
//     dstruct/crc.h           16-bit and 32-bit checksums
//     dstruct/ascii85.h       binary data as printable text
//     dstruct/combination.h   stepping through the ways to choose k of n
#pragma once

#include <orv/foundation/dstruct/ascii85.h>
#include <orv/foundation/dstruct/bitfield.h>
#include <orv/foundation/dstruct/combination.h>
#include <orv/foundation/dstruct/crc.h>
#include <orv/foundation/dstruct/error.h>
#include <orv/foundation/dstruct/fifo.h>
#include <orv/foundation/dstruct/rlencoder.h>
#include <orv/foundation/dstruct/stringarray.h>
