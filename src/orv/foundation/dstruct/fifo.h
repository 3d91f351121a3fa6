// A first-in first-out ring buffer of bytes.
//
// A buffer of size n holds n - 1 bytes at most.
//
//     orv::TFifo fifo(256);
//     fifo.PutByte(42);
//     for (std::uint8_t b; fifo.GetByte(b);) Use(b);
#pragma once

#include <orv/foundation/dstruct/error.h>
#include <orv/runtime/object.h>

#include <cstdint>
#include <vector>

namespace orv {

class TFifo : public TObject {
public:
    /// A size below 2 raises EORVDStructError.
    explicit TFifo(int size);

    /// The size given to the constructor.
    int Size() const { return static_cast<int>(ring_.size()); }

    /// The number of bytes held.
    int CountBytes() const { return count_; }

    /// Appends a byte; false when the buffer is full.
    bool PutByte(std::uint8_t b);

    /// Appends a byte in any case; true when the oldest one was dropped to make room.
    bool ForceByte(std::uint8_t b);

    /// Makes `b` the next byte to be read; false when the buffer is full.
    bool LoadBack(std::uint8_t b);

    /// Takes the oldest byte; false when the buffer is empty.
    bool GetByte(std::uint8_t& b);

    /// Looks at the byte `offset` places after the oldest without taking it; false when there is none.
    bool SenseByte(int offset, std::uint8_t& b) const;

    /// Drops all bytes.
    void Clear() { count_ = 0; }

private:
    bool Full() const { return count_ == Size() - 1; }
    std::size_t Slot(int offset) const { return (oldest_ + offset) % ring_.size(); }

    std::vector<std::uint8_t> ring_;
    std::size_t oldest_ = 0;
    int count_ = 0;
};

}  // namespace orv
