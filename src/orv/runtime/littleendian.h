// Integers as the binary file formats hold them, lowest byte first, whatever the machine's own order.
#pragma once

#include <cstdint>
#include <span>

namespace orv::detail {

/// Fills `bytes`, at most eight, with as many of the low bytes of `value`.
constexpr void StoreLittleEndian(std::uint64_t value, std::span<char> bytes) {
    for (char& byte : bytes) {
        byte = static_cast<char>(value);
        value >>= 8;
    }
}

/// The unsigned number in `bytes`, at most eight.
constexpr std::uint64_t LoadLittleEndian(std::span<const char> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= (bytes[i] & 0xFFull) << (8 * i);
    return value;
}

}  // namespace orv::detail
