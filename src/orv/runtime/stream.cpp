/*
 * Implements seeking and all-or-nothing transfers on top of the virtual `Read`, `Write` and
 * position calls, then the memory and file streams themselves. The file stream keeps its logical
 * position apart from where the file really stands: `SetPosition` only notes a number, and
 * `SeekFile` moves the file when the next transfer needs it.
 */
#include <orv/runtime/path.h>
#include <orv/runtime/stream.h>

#include <algorithm>

namespace orv {

std::int64_t TStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    // With 10 bytes, -2 from the end gives 8. The position is read back afterwards because
    // `SetPosition` may have limited it.
    const std::int64_t base = origin == soFromCurrent ? Position() : origin == soFromEnd ? Size() : 0;
    SetPosition(base + offset);
    return Position();
}

// On a short read the bytes that were there have already been consumed when the exception is
// raised.
void TStream::ReadBuffer(std::span<char> buffer) {
    if (Read(buffer) != buffer.size()) throw EReadError();
}

void TStream::WriteBuffer(std::string_view bytes) {
    if (Write(bytes) != bytes.size()) throw EWriteError();
}

std::size_t TMemoryStream::Read(std::span<char> buffer) {
    // Past the end `copy` would throw `std::out_of_range`.
    if (position_ >= bytes_.size()) return 0;
    const std::size_t count = bytes_.copy(buffer.data(), buffer.size(), position_);
    position_ += count;
    return count;
}

std::size_t TMemoryStream::Write(std::string_view bytes) {
    if (bytes.empty()) return 0;
    // Writing past the end first fills the gap with zeros: with 3 bytes and position 5, two of
    // them.
    if (position_ > bytes_.size()) bytes_.resize(position_);
    // `replace` stops at the end of the old bytes and adds the rest: "xyz" at 3 in "abcd" gives
    // "abcxyz".
    bytes_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
    return bytes.size();
}

void TMemoryStream::SetPosition(std::int64_t position) {
    position_ = std::max<std::int64_t>(position, 0);
}

void TMemoryStream::SetSize(std::int64_t size) {
    bytes_.resize(std::max<std::int64_t>(size, 0));
    position_ = std::min(position_, bytes_.size());
}

TFileStream::TFileStream(std::string_view fileName, TFileMode mode) {
    std::ios::openmode flags = std::ios::in | std::ios::binary;
    if (mode != fmOpenRead) {
        flags |= std::ios::out;
        file_.pubsetbuf(nullptr, 0);
    }
    if (mode == fmCreate) flags |= std::ios::trunc;

    const std::string path = mode == fmCreate ? ResolveNewPath(fileName) : ResolvePath(fileName);
    // Folders are refused first, since some systems let one be opened for reading.
    if (DirectoryExists(path) || !file_.open(path, flags)) {
        throw EStreamError((mode == fmCreate ? "Cannot create file " : "Cannot open file ") +
                           std::string(fileName));
    }
    // This leaves the file at its end, but `filePosition_` is still -1, so the first transfer
    // seeks.
    size_ = std::max<std::int64_t>(file_.pubseekoff(0, std::ios::end), 0);
}

std::size_t TFileStream::Read(std::span<char> buffer) {
    if (!SeekFile()) return 0;
    try {
        const std::streamsize count = file_.sgetn(buffer.data(), std::ssize(buffer));
        filePosition_ = position_ += count;
        return count;
    } catch (const std::ios_base::failure&) {
        // After a fault the file's place is unknown; -1 forces a seek next time, and `position_`
        // has not moved.
        filePosition_ = -1;
        throw EReadError();
    }
}

std::size_t TFileStream::Write(std::string_view bytes) {
    // A file has to be positioned whenever reading and writing take turns.
    filePosition_ = -1;
    if (!SeekFile()) return 0;
    const std::streamsize count = file_.sputn(bytes.data(), std::ssize(bytes));
    filePosition_ = -1;
    position_ += count;
    // A write that takes nothing leaves the size alone, even with the position past the end.
    if (count > 0) size_ = std::max(size_, position_);
    return count;
}

void TFileStream::SetPosition(std::int64_t position) {
    position_ = std::max<std::int64_t>(position, 0);
}

bool TFileStream::SeekFile() {
    // A failed seek gives -1, which never equals `position_`, so the caller transfers nothing and
    // the next call tries again.
    if (filePosition_ != position_) filePosition_ = file_.pubseekpos(position_);
    return filePosition_ == position_;
}

}  // namespace orv
