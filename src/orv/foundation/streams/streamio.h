// Lines, numbers and searches on a TStream.
//
// Bytes are taken as they are, without any conversion of character sets. Lines are written with
// CR LF. Binary numbers have one layout on every machine: least significant byte first.
//
//     bool atEnd = false;
//     while (!atEnd) Use(orv::ReadLnStream(stream, atEnd, 0));
#pragma once

#include <orv/foundation/streams/textio.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orv {

/// Reads one line and consumes its end. Bytes below 32, tabs among them, are dropped.
/// `lineEndMode` says what ends a line: 0 LF, 1 CR, 2 either, 3 LF CR, 4 CR LF, any other value nothing.
/// `endOfStream` tells whether the stream ran out; the result is then the unfinished last line.
std::string ReadLnStream(TStream& stream, bool& endOfStream, int lineEndMode);

/// Writes `text`, CR and LF.
void WriteLnStream(TStream& stream, std::string_view text);

/// Writes the bytes of `text`, with no length and no terminator.
void WriteStringStream(TStream& stream, std::string_view text);

/// Reads blanks, an optional sign and digits, and consumes the byte that ends the number.
/// No digits give 0, and tabs and line ends are not skipped. Too many digits wrap in 32 bits.
int ScanStreamDecimal(TextSource stream);

/// Reads a number by the rules of ScanFPNum and leaves the byte that ended it for the next reader.
/// Only blanks are skipped: a tab or a line end in front gives 0 and stays unread.
double ScanStreamFPNum(TextSource stream, bool allowExp, int decPMode);

/// Writes a 32-bit integer as 4 bytes.
void WriteLongintToStream(TStream& stream, int value);

/// Reads what WriteLongintToStream wrote. Never raises: `error` tells of a short or failed read,
/// whose missing bytes count as zero.
int ReadLongintFromStream(TStream& stream, bool& error);

/// Writes a number as the 10 bytes of the 80-bit extended format.
void WriteExtendedToStream(TStream& stream, long double value);

/// Reads what WriteExtendedToStream wrote, with errors as in ReadLongintFromStream.
long double ReadExtendedFromStream(TStream& stream, bool& error);

/// Reads on to just behind the next byte `b`; false when the stream ends first.
bool FindInStream(TStream& stream, std::uint8_t b);

/// Reads on to just behind `text`, in any case, and returns all that was read.
/// `status` is 0 when the text was found and -1 when the stream ended first. An empty text is never found.
std::string ReadStreamUntil(TStream& stream, std::string_view text, int& status);

/// Like ReadStreamUntil for the first of several texts; `index` is its place in `tags` (from 0) or -1.
std::string ReadStreamUntilTagList(TStream& stream, std::span<const std::string_view> tags, int& index);

}  // namespace orv
