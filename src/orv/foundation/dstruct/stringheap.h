// Where a string array keeps its texts. Not meant for direct use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv::dstruct {

/// Short texts packed into large blocks, so that thousands of them cost one allocation. Space that a
/// text gives up is not used again; copying the live texts to a new heap reclaims it.
class StringHeap {
public:
    /// Names a text by its block (from 1, upper 16 bits) and its offset there.
    using Ref = std::uint32_t;

    /// The empty text, which takes no space.
    static constexpr Ref kEmpty = 0;

    /// The most bytes of a text. A longer one is cut after the last whole UTF-8 character that fits.
    static constexpr std::size_t kMaxLength = 255;

    /// The text, valid until the heap is next changed.
    std::string_view Text(Ref ref) const;

    /// Stores `text` in place of the one at `old`, over it if it fits. Throws std::bad_alloc when full.
    Ref Store(std::string_view text, Ref old = kEmpty);

private:
    Ref Allocate(std::size_t size);

    std::vector<std::string> blocks_;
};

}  // namespace orv::dstruct
