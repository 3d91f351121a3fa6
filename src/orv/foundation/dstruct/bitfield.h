// A packed array of bits.
//
// A field of size n has the n + 1 bits 0..n, so it can be indexed from 0 or from 1. Counting covers the
// bits 0..n-1 only.
//
//     orv::TBitFld seen(100);
//     seen.SetBit(42, true);
#pragma once

#include <orv/foundation/dstruct/error.h>
#include <orv/runtime/object.h>

#include <cstdint>
#include <vector>

namespace orv {

/// How CombineWith joins a bit a of this field with the bit b of the other; "Not" inverts b first.
enum TLogicOp { loAND, loOR, loXOR, loANDNot, loORNot, loXORNot };

class TBitFld : public TObject {
public:
    /// All bits are false. A size below 1 raises EORVDStructError.
    explicit TBitFld(int size);

    /// The number of bits the field is made for.
    int Size() const { return size_; }

    /// Resizes, keeping the whole bytes that both sizes have in common; further bytes are zero.
    /// Nothing happens for a size below 1 or without memory.
    void SetSize(int newSize);

    /// The bit at `index`; false outside 0..Size.
    bool GetBit(int index) const;

    /// Sets or clears a bit; ignored outside 0..Size.
    void SetBit(int index, bool value);

    /// Inverts a bit; ignored outside 0..Size.
    void ToggleBit(int index);

    /// Clears all bits.
    void Clear();

    /// Inverts all bits.
    void Invert();

    /// The number of true bits among 0..Size-1.
    int CountTrueBits() const;

    /// Joins every bit with its counterpart in `other`. Nothing happens when the sizes differ.
    void CombineWith(const TBitFld& other, TLogicOp op);

    /// Makes `percent` (0..100) of Size bits true and the others false, at places among 0..Size-1 drawn
    /// alike with Random. The bit at index Size takes the more common value.
    void RandomFill(double percent);

private:
    bool Holds(int index) const;

    int size_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace orv
