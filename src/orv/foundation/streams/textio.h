// One way to read and write text, whether it lives in a TStream or in a standard stream.
//
// TextSource and TextSink are views, as cheap to pass by value as a pointer, and both kinds of stream
// convert to them. A format written against them serves files and streams alike:
//
//     void WriteNames(orv::TextSink sink) {
//         for (const std::string& name : names) sink.WriteLine(name);
//     }
//
// Neither view buffers anything, so the stream always stands right behind the last byte used and
// several readers or writers can take turns on it.
#pragma once

#include <orv/runtime/stream.h>

#include <iosfwd>
#include <string>
#include <string_view>

namespace orv {

/// Reads bytes and lines. The errors of a TStream pass through; those of a standard stream raise
/// EInOutError.
class TextSource {
public:
    /// What Get returns at the end of the input.
    static constexpr int kEnd = -1;

    TextSource(TStream& stream) : stream_(&stream) {}
    TextSource(std::istream& file) : file_(&file) {}

    /// The next byte (0..255), or kEnd.
    int Get();

    /// Gives back the byte that Get has just delivered. A TStream must be able to seek for this.
    void Unget();

    /// Reads on to just behind the next `delimiter`; false when the input ends first.
    bool SkipThrough(char delimiter);

    /// Like SkipThrough, and appends what was read to `text`, the delimiter included.
    bool AppendThrough(char delimiter, std::string& text);

    /// Reads up to the next LF into `line`, without the line end; false when no byte was left.
    /// A line of a TStream loses all its control bytes, as with ReadLnStream; that of a file keeps them.
    bool ReadLine(std::string& line);

private:
    template <class Visit>
    bool ReadThrough(char delimiter, Visit visit);

    TStream* stream_ = nullptr;
    std::istream* file_ = nullptr;
};

/// Writes bytes and lines. The errors of a TStream pass through; those of a standard stream raise
/// EInOutError.
class TextSink {
public:
    TextSink(TStream& stream) : stream_(&stream) {}
    TextSink(std::ostream& file) : file_(&file) {}

    /// Writes the bytes of `text` and nothing else.
    void Write(std::string_view text);

    /// Writes `text`, CR and LF.
    void WriteLine(std::string_view text = {});

    /// Empties the buffer of a standard stream, so that a full disk shows now.
    void Flush();

private:
    TStream* stream_ = nullptr;
    std::ostream* file_ = nullptr;
};

}  // namespace orv
