// Cyclic redundancy checks of 16 and 32 bits, over a buffer or byte by byte.
//
//     const int checksum = orv::CRC32ofBuffer(bytes);  // as in zip and PNG files
#pragma once

#include <cstdint>
#include <span>

namespace orv {

/// The start value of a 16-bit check with the polynomial 0x1021.
enum TCRC16Mode {
    crcZModem,  ///< 0, which gives CRC-16/XMODEM.
    crcCCITT,   ///< 0xFFFF, which gives CRC-16/IBM-3740, also known as CCITT-FALSE.
};

/// Takes one more byte into a 16-bit check.
std::uint16_t CalcNextCRC16(std::uint8_t b, std::uint16_t crc);

/// The 16-bit check of a buffer; the start value for an empty one.
std::uint16_t CRC16ofBuffer(std::span<const std::uint8_t> buffer, TCRC16Mode mode);

/// Takes one more byte into a 32-bit check. Start with -1 and invert the last result to arrive at
/// CRC32ofBuffer.
int CalcNextCRC32(std::uint8_t b, int crc);

/// The CRC-32/ISO-HDLC of a buffer, as a signed integer with the same bits; 0 for an empty one.
int CRC32ofBuffer(std::span<const std::uint8_t> buffer);

}  // namespace orv
