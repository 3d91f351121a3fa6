/*
 * Computes both checks from tables built at compile time. The 16-bit check shifts left and looks
 * up by its high byte, the 32-bit one is reflected, shifts right and looks up by its low byte.
 * CRC32ofBuffer takes whole slices of 16 bytes first and passes the running value on to the
 * byte-wise step for the rest.
 */
#include <orv/foundation/dstruct/crc.h>

#include <array>
#include <utility>

namespace orv {
namespace {

constexpr std::uint16_t kPolynomial16 = 0x1021;
constexpr std::uint32_t kReflectedPolynomial32 = 0xEDB88320;

constexpr auto kTable16 = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte << 8;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc & 0x8000 ? kPolynomial16 : 0);
        // Bits shifted out above bit 15 pile up in `crc` during the loop; the cast cuts them off.
        table[byte] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

// Table k holds the effect of a byte that is followed by k zero bytes. The look-ups for a whole slice
// then do not wait for each other, as they must when going byte by byte.
constexpr std::size_t kSlice = 16;
constexpr auto kTables32 = [] {
    std::array<std::array<std::uint32_t, 256>, kSlice> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (auto& table : tables) {
            // `crc` is not reset between tables, so each table carries the previous entry on by
            // one more zero byte.
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kReflectedPolynomial32 : 0);
            table[byte] = crc;
        }
    }
    return tables;
}();

std::uint32_t NextByte(std::uint8_t b, std::uint32_t crc) {
    return kTables32[0][(b ^ crc) & 0xFF] ^ (crc >> 8);
}

template <std::size_t... At>
std::uint32_t NextSlice(const std::uint8_t* bytes, std::uint32_t crc, std::index_sequence<At...>) {
    const auto lookUp = [&](std::size_t at) {
        // The old check overlaps the first four bytes only. A slice is longer than that, so
        // nothing of it is left to shift in afterwards.
        const std::uint32_t carried = at < sizeof crc ? (crc >> (8 * at)) & 0xFF : 0;
        // Byte 0 has 15 bytes behind it in the slice and uses table 15; byte 15 uses table 0.
        return kTables32[kSlice - 1 - at][bytes[at] ^ carried];
    };
    return (lookUp(At) ^ ...);
}

}  // namespace

std::uint16_t CalcNextCRC16(std::uint8_t b, std::uint16_t crc) {
    return static_cast<std::uint16_t>((crc << 8) ^ kTable16[(crc >> 8) ^ b]);
}

std::uint16_t CRC16ofBuffer(std::span<const std::uint8_t> buffer, TCRC16Mode mode) {
    std::uint16_t crc = mode == crcCCITT ? 0xFFFF : 0;
    for (const std::uint8_t b : buffer) crc = CalcNextCRC16(b, crc);
    return crc;
}

int CalcNextCRC32(std::uint8_t b, int crc) {
    // The step runs unsigned, so that the right shift brings in zeros instead of copies of the
    // sign bit.
    return static_cast<int>(NextByte(b, static_cast<std::uint32_t>(crc)));
}

int CRC32ofBuffer(std::span<const std::uint8_t> buffer) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (; buffer.size() >= kSlice; buffer = buffer.subspan(kSlice)) {
        crc = NextSlice(buffer.data(), crc, std::make_index_sequence<kSlice>());
    }
    for (const std::uint8_t b : buffer) crc = NextByte(b, crc);
    return static_cast<int>(~crc);
}

}  // namespace orv
