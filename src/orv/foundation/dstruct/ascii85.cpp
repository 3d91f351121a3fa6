#include <orv/foundation/dstruct/ascii85.h>
#include <orv/foundation/streams/textio.h>

#include <cstdint>
#include <string>

namespace orv {
namespace {

constexpr std::uint32_t kBase = 85;
constexpr char kFirstDigit = '!';
constexpr char kLastDigit = 'u';
constexpr char kZeroGroup = 'z';
constexpr std::size_t kGroupBytes = 4;
constexpr std::size_t kGroupDigits = 5;

constexpr std::size_t kWriteBlock = 4096;

constexpr int kBadCharacter = -1;
constexpr int kMisplacedZero = -2;
constexpr int kUndecodableGroup = -3;

// The lowest `count` digits of `value`, most significant first; `zero` is the byte for the digit 0.
std::string Digits(std::uint32_t value, std::size_t count, std::uint32_t base, char zero) {
    std::string digits(count, zero);
    for (; count > 0; value /= base) digits[--count] = static_cast<char>(zero + value % base);
    return digits;
}

// The inverse of Digits, wrapping in 32 bits.
std::uint32_t Value(std::string_view digits, std::uint32_t base, char zero) {
    std::uint32_t value = 0;
    for (const unsigned char digit : digits) value = value * base + digit - zero;
    return value;
}

std::string ReadBytes(TextSource source) {
    std::string bytes;
    for (int c; bytes.size() < kGroupBytes && (c = source.Get()) != TextSource::kEnd;) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

// The next five characters, or fewer at the end. The short form of four zero bytes is spelt out.
std::string ReadDigits(TextSource source) {
    std::string digits;
    for (int c; digits.size() < kGroupDigits && (c = source.Get()) != TextSource::kEnd;) {
        if (c == kZeroGroup && digits.empty()) return std::string(kGroupDigits, kFirstDigit);
        if (c != '\r' && c != '\n') digits += static_cast<char>(c);
    }
    return digits;
}

// Whether the digits of a group stand for a number that its bytes can hold: one byte fewer than digits, and
// none for a single digit.
bool FitsItsBytes(std::string_view digits) {
    std::uint64_t value = 0;
    for (const unsigned char digit : digits) value = value * kBase + (digit - kFirstDigit);
    const std::size_t bytes = digits.size() - 1;
    return bytes > 0 && value >> (8 * bytes) == 0;
}

// Passes over the "<~" with which other coders open their text; this one writes none.
void SkipOpening(TStream& source) {
    const std::int64_t start = source.Position();
    TextSource text(source);
    int c = text.Get();
    while (c == '\r' || c == '\n') c = text.Get();
    if (c != '<' || text.Get() != '~') source.SetPosition(start);
}

// Groups are collected because a write to a file stream costs a system call.
void WriteWhenFull(TStream& dest, std::string& pending) {
    if (pending.size() < kWriteBlock) return;
    dest.WriteBuffer(pending);
    pending.clear();
}

}  // namespace

void EncodeASCII85(TStream& source, TStream& dest) {
    std::string pending;
    for (bool whole = true; whole;) {
        const std::string bytes = ReadBytes(source);
        const std::uint32_t value = Value(bytes, 256, 0);
        whole = bytes.size() == kGroupBytes;
        if (whole && value == 0) {
            pending += kZeroGroup;
        } else if (!bytes.empty()) {
            pending += Digits(value, bytes.size() + 1, kBase, kFirstDigit);
        }
        WriteWhenFull(dest, pending);
    }
    dest.WriteBuffer(pending + "~>");
}

int DecodeASCII85(TStream& source, TStream& dest) {
    std::string pending;
    int result = 0;
    SkipOpening(source);
    for (bool whole = true; whole;) {
        const std::string read = ReadDigits(source);
        const std::string_view digits = std::string_view(read).substr(0, read.find('~'));
        whole = digits.size() == kGroupDigits;
        if (digits.empty()) break;
        bool digitsOnly = true;
        for (const char c : digits) {
            if (c >= kFirstDigit && c <= kLastDigit) continue;
            result = c == kZeroGroup ? kMisplacedZero : kBadCharacter;
            digitsOnly = false;
        }
        // A bad character is taken as a digit all the same, but a number too large for its bytes gives none.
        if (digitsOnly && !FitsItsBytes(digits)) {
            result = kUndecodableGroup;
        } else {
            pending += Digits(Value(digits, kBase, kFirstDigit), digits.size() - 1, 256, 0);
        }
        WriteWhenFull(dest, pending);
    }
    dest.WriteBuffer(pending);
    return result;
}

}  // namespace orv
