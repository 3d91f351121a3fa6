/*
 * Stores bits packed eight to a byte, with bit `index` in byte index / 8 at position index % 8.
 * The single-bit calls go through Holds, which admits the index Size itself, while Clear, Invert
 * and CombineWith work on whole bytes and so reach the spare bits above Size too. CountTrueBits
 * and the draws of RandomFill keep to the bits below Size.
 */
#include <orv/foundation/dstruct/bitfield.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/random.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace orv {
namespace {

// The extra byte makes room for bit `size` itself: a field of size 8 keeps its bit 8 in byte 1.
std::size_t BytesFor(int size) {
    return size / 8 + 1;
}

unsigned Mask(int index) {
    return 1u << (index % 8);
}

std::uint8_t Combine(std::uint8_t a, std::uint8_t b, TLogicOp op) {
    switch (op) {
        case loAND: return a & b;
        case loOR: return a | b;
        case loXOR: return a ^ b;
        case loANDNot: return a & ~b;
        case loORNot: return a | ~b;
        case loXORNot: return a ^ ~b;
    }
    return a;
}

}  // namespace

TBitFld::TBitFld(int size) : size_(size) {
    if (size < 1) throw EORVDStructError("DSTRUCT: bit field size is negative or zero");
    if (!detail::WithMemory([&] { bytes_.resize(BytesFor(size)); })) {
        throw EORVDStructError("DSTRUCT: TBitFld - not enough memory on heap");
    }
}

void TBitFld::SetSize(int newSize) {
    // `size_` changes only after the bytes are there, so a failed resize leaves the old size in
    // force.
    if (newSize < 1 || !detail::WithMemory([&] { bytes_.resize(BytesFor(newSize)); })) return;
    size_ = newSize;
}

bool TBitFld::Holds(int index) const {
    return index >= 0 && index <= size_;
}

bool TBitFld::GetBit(int index) const {
    return Holds(index) && (bytes_[index / 8] & Mask(index)) != 0;
}

void TBitFld::SetBit(int index, bool value) {
    if (GetBit(index) != value) ToggleBit(index);
}

void TBitFld::ToggleBit(int index) {
    if (Holds(index)) bytes_[index / 8] ^= Mask(index);
}

void TBitFld::Clear() {
    std::ranges::fill(bytes_, 0);
}

void TBitFld::Invert() {
    for (std::uint8_t& byte : bytes_) byte = ~byte;
}

int TBitFld::CountTrueBits() const {
    // The mask drops bit Size and the spare bits: for size 10 it is 4 - 1 = 3, which keeps bits 8
    // and 9 of the last byte.
    int count = std::popcount(bytes_.back() & (Mask(size_) - 1));
    for (int i = 0; i < size_ / 8; ++i) count += std::popcount(bytes_[i]);
    return count;
}

void TBitFld::CombineWith(const TBitFld& other, TLogicOp op) {
    if (other.size_ != size_) return;
    for (std::size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = Combine(bytes_[i], other.bytes_[i], op);
}

void TBitFld::RandomFill(double percent) {
    // A NaN would pass through the clamp unchanged, so it is turned into 0 first.
    const double share = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    const int wanted = Round(0.01L * share * size_);

    // Only the rarer value is drawn, so at least every other draw hits a bit that is still to change.
    const bool rare = wanted <= size_ / 2;
    // With 70 percent of size 10, 7 bits are wanted, which is above 5, so the field starts full
    // and 3 bits are cleared.
    std::ranges::fill(bytes_, rare ? 0x00 : 0xFF);
    // The places are drawn from the Size bits that count, all alike; the spare bits keep the fill.
    for (int left = rare ? wanted : size_ - wanted; left > 0;) {
        const int index = Random(size_);
        if (GetBit(index) == rare) continue;
        ToggleBit(index);
        --left;
    }
}

}  // namespace orv
