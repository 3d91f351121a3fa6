/*
 * Keeps the bytes in a ring described by the slot of the oldest one and a count: appending raises
 * the count, while taking or putting back a byte also moves the oldest slot.
 */
#include <orv/foundation/dstruct/fifo.h>
#include <orv/runtime/allocation.h>

namespace orv {

TFifo::TFifo(int size) {
    if (size < 2) throw EORVDStructError("DSTRUCT: FIFO size is negative or too small");
    if (!detail::WithMemory([&] { ring_.resize(size); })) {
        throw EORVDStructError("DSTRUCT: FIFO structure too large");
    }
}

bool TFifo::PutByte(std::uint8_t b) {
    if (Full()) return false;
    ring_[Slot(count_++)] = b;
    return true;
}

bool TFifo::ForceByte(std::uint8_t b) {
    std::uint8_t dropped = 0;
    // GetByte runs only when the ring is full, and the slot it frees lets the PutByte below
    // succeed.
    const bool lost = Full() && GetByte(dropped);
    PutByte(b);
    return lost;
}

bool TFifo::LoadBack(std::uint8_t b) {
    if (Full()) return false;
    // Size - 1 steps forward are one step back in the ring: with size 4, slot 0 leads to slot 3.
    oldest_ = Slot(Size() - 1);
    ring_[oldest_] = b;
    ++count_;
    return true;
}

bool TFifo::GetByte(std::uint8_t& b) {
    if (!SenseByte(0, b)) return false;
    oldest_ = Slot(1);
    --count_;
    return true;
}

bool TFifo::SenseByte(int offset, std::uint8_t& b) const {
    if (offset < 0 || offset >= count_) return false;
    b = ring_[Slot(offset)];
    return true;
}

}  // namespace orv
