/*
 * Builds an enhanced metafile in one growing byte string. Begin notes where a record starts and
 * leaves a zero for its size, the Put calls append to it, and End fills the size in, so records
 * cannot nest. File wraps a copy of the finished records in a header and an end record and leaves
 * the writer as it was, ready for more.
 */
#include <orv/gui/canvas/emfwriter.h>
#include <orv/gui/font.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/littleendian.h>

#include <algorithm>

namespace orv::detail {
namespace {

constexpr std::int64_t kSignature = 0x464D4520;  // " EMF"
constexpr std::int64_t kVersion = 0x10000;
constexpr int kHeaderSize = 108;
constexpr int kEndSize = 20;
constexpr double kFrameUnitsPerInch = 2540;

// The reference device: a screen whose size is whole both in pixels and in millimetres.
constexpr TPoint kScreenPixels{20 * kScreenPixelsPerInch, 15 * kScreenPixelsPerInch};
constexpr TPoint kScreenMillimetres{508, 381};

}  // namespace

void EmfWriter::Record(EmfType type, Fields fields) {
    Begin(type, fields);
    End();
}

void EmfWriter::Begin(EmfType type, Fields fields) {
    recordStart_ = bytes_.size();
    Put({static_cast<std::uint32_t>(type), 0});
    Put(fields);
}

void EmfWriter::Put(Fields fields) {
    for (const std::int64_t field : fields) {
        Put16(int(field & 0xFFFF));
        Put16(int(field >> 16 & 0xFFFF));
    }
}

void EmfWriter::Put16(int value) {
    bytes_ += char(value);
    bytes_ += char(value >> 8);
}

void EmfWriter::PutText(std::u16string_view text) {
    for (const char16_t unit : text) Put16(unit);
    // Records are made of whole 32-bit fields: 3 units take 6 bytes, and a zero unit brings them
    // to 8.
    if (text.size() % 2 != 0) Put16(0);
}

void EmfWriter::End() {
    const std::size_t size = bytes_.size() - recordStart_;
    StoreLittleEndian(size, std::span(bytes_).subspan(recordStart_ + 4, 4));
    ++records_;
}

std::string EmfWriter::File(TPoint size, int objects) const {
    const TPoint last{std::max(size.X, 1) - 1, std::max(size.Y, 1) - 1};
    const auto frame = [](int pixels) { return Round(pixels * kFrameUnitsPerInch / kScreenPixelsPerInch); };

    EmfWriter file;
    file.Begin(EmfType::Header, {0, 0, last.X, last.Y, 0, 0, frame(last.X), frame(last.Y)});
    // The header has to count itself and the end record too: 5 drawing records are declared as 7.
    file.Put({kSignature, kVersion, std::int64_t(kHeaderSize + bytes_.size() + kEndSize), records_ + 2});
    // Object number 0 belongs to the file itself, hence one more than the caller's objects.
    file.Put({objects + 1, 0, 0, 0});  // neither description nor palette
    file.Put({kScreenPixels.X, kScreenPixels.Y, kScreenMillimetres.X, kScreenMillimetres.Y});
    file.Put({0, 0, 0, kScreenMillimetres.X * 1000, kScreenMillimetres.Y * 1000});
    file.End();
    file.bytes_ += bytes_;
    file.Record(EmfType::EndOfFile, {0, kEndSize - 4, kEndSize});
    return std::move(file.bytes_);
}

}  // namespace orv::detail
