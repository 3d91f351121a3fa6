#include <orv/foundation/dstruct/stringheap.h>
#include <orv/runtime/utf8.h>

#include <new>

namespace orv::dstruct {
namespace {

constexpr std::size_t kBlockSize = 32768;
constexpr std::size_t kMaxBlocks = 0xFFFF;

// A text is its length byte and then its characters.
template <class Blocks>
auto* LengthByte(Blocks& blocks, StringHeap::Ref ref) {
    return &blocks[(ref >> 16) - 1][ref & 0xFFFF];
}

}  // namespace

std::string_view StringHeap::Text(Ref ref) const {
    if (ref == kEmpty) return {};
    const char* length = LengthByte(blocks_, ref);
    return {length + 1, static_cast<unsigned char>(*length)};
}

StringHeap::Ref StringHeap::Store(std::string_view text, Ref old) {
    text = detail::CharactersWithin(text, kMaxLength);
    if (text.empty() && old == kEmpty) return kEmpty;
    const Ref ref = text.size() <= Text(old).size() ? old : Allocate(text.size() + 1);
    char* length = LengthByte(blocks_, ref);
    *length = static_cast<char>(text.size());
    text.copy(length + 1, text.size());
    return ref;
}

// Only the last block is tried: the others have less than one longest text to spare, and searching them
// would make filling a table quadratic.
StringHeap::Ref StringHeap::Allocate(std::size_t size) {
    if (blocks_.empty() || blocks_.back().size() + size > kBlockSize) {
        if (blocks_.size() == kMaxBlocks) throw std::bad_alloc();
        blocks_.emplace_back().reserve(kBlockSize);
    }
    std::string& block = blocks_.back();
    const std::size_t offset = block.size();
    block.resize(offset + size);
    return static_cast<Ref>(blocks_.size() << 16 | offset);
}

}  // namespace orv::dstruct
