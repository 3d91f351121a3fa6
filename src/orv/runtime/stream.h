// Byte streams with one position for reading and writing, in memory or on a file.
//
//     orv::TMemoryStream stream;
//     stream.WriteBuffer("abc");
//     stream.SetPosition(0);
//     char first[2];
//     stream.ReadBuffer(first);
#pragma once

#include <orv/runtime/exceptions.h>
#include <orv/runtime/object.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

/// What the offset of `TStream::Seek` counts from.
enum TSeekOrigin { soFromBeginning, soFromCurrent, soFromEnd };

/// A sequence of bytes with a position, which counts from 0. A host derives from it to let the
/// library read and write a medium of its own.
class TStream : public TObject {
public:
    /// Reads as much of `buffer` as there are bytes left, and returns how many that were.
    virtual std::size_t Read(std::span<char> buffer) = 0;

    /// Writes at the position, lengthening the stream as needed; returns how many bytes were taken.
    virtual std::size_t Write(std::string_view bytes) = 0;

    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;

    /// Moves the position. It stops at 0, but may lie past the end.
    virtual void SetPosition(std::int64_t position) = 0;

    /// Moves the position by `offset` from `origin` and returns the new one.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);

    /// Fills `buffer`, or raises `EReadError`.
    void ReadBuffer(std::span<char> buffer);

    /// Writes all of `bytes`, or raises `EWriteError`.
    void WriteBuffer(std::string_view bytes);
};

/// A stream that keeps its bytes in memory.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    /// Starts with `bytes`, at position 0.
    explicit TMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t Read(std::span<char> buffer) override;
    std::size_t Write(std::string_view bytes) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
    void SetPosition(std::int64_t position) override;

    /// Cuts the stream, or pads it with zeros. The position stays inside.
    void SetSize(std::int64_t size);

    void Clear() { SetSize(0); }

    /// All the bytes; valid until the stream is next changed.
    std::string_view Memory() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

/// A memory stream that is made from a text and read back as one.
class TStringStream : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;

    std::string DataString() const { return std::string(Memory()); }
};

/// How a `TFileStream` opens its file. `fmCreate` makes it, or empties it, and allows reading too.
enum TFileMode { fmOpenRead, fmOpenReadWrite, fmCreate };

/// A stream on a file. Writing is not buffered, so a full disk shows in the call that meets it. A fault
/// of the medium while reading raises `EReadError`.
class TFileStream : public TStream {
public:
    /// Raises `EStreamError` if the file cannot be opened or created.
    TFileStream(std::string_view fileName, TFileMode mode);

    std::size_t Read(std::span<char> buffer) override;
    std::size_t Write(std::string_view bytes) override;
    std::int64_t Size() const override { return size_; }
    std::int64_t Position() const override { return position_; }
    void SetPosition(std::int64_t position) override;

private:
    bool SeekFile();

    std::filebuf file_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    std::int64_t filePosition_ = -1;  // Where the file itself stands; -1 when it has to be told.
};

}  // namespace orv
