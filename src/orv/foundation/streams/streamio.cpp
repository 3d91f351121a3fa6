#include <orv/foundation/math1/scanner.h>
#include <orv/foundation/streams/streamio.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/littleendian.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orv {
namespace {

using detail::LoadLittleEndian;
using detail::StoreLittleEndian;

// The 80-bit format is taken apart arithmetically, since long double has another layout on many machines.
constexpr std::size_t kSignificandBytes = 8;
constexpr std::size_t kExponentBytes = 2;
constexpr unsigned kSignBit = 0x8000;
constexpr int kSpecialExponent = 0x7FFF;  // infinity or NaN
constexpr int kBias = 16383;
constexpr int kUnitExponent = kBias + 63;  // at which the significand counts in ones
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = kIntegerBit >> 1;

template <std::size_t Count>
std::array<char, Count> ReadOverZeros(TStream& stream, bool& error) {
    std::array<char, Count> bytes{};
    try {
        stream.ReadBuffer(bytes);
        error = false;
    } catch (const std::exception&) {
        error = true;
    }
    return bytes;
}

// Returns whether a byte ended the number, as opposed to the end of the input.
template <class Scanner>
bool Feed(Scanner& scanner, TextSource source) {
    for (int c = source.Get(); c != TextSource::kEnd; c = source.Get()) {
        if (!scanner.Take(static_cast<char>(c))) return true;
    }
    return false;
}

}  // namespace

std::string ReadLnStream(TStream& stream, bool& endOfStream, int lineEndMode) {
    TextSource source(stream);
    std::string line;
    char previous = 0;
    for (;;) {
        const int next = source.Get();
        const char c = static_cast<char>(next);
        endOfStream = next == TextSource::kEnd;
        if (endOfStream || EndsLine(c, previous, lineEndMode)) return line;
        if (next >= ' ') line += c;
        previous = c;
    }
}

void WriteLnStream(TStream& stream, std::string_view text) {
    TextSink(stream).WriteLine(text);
}

void WriteStringStream(TStream& stream, std::string_view text) {
    TextSink(stream).Write(text);
}

int ScanStreamDecimal(TextSource stream) {
    IntegerScanner scanner;
    Feed(scanner, stream);
    return scanner.Value();
}

double ScanStreamFPNum(TextSource stream, bool allowExp, int decPMode) {
    RealScanner scanner(allowExp, decPMode);
    if (Feed(scanner, stream)) stream.Unget();
    return scanner.Value();
}

void WriteLongintToStream(TStream& stream, int value) {
    std::array<char, sizeof(std::int32_t)> bytes{};
    StoreLittleEndian(static_cast<std::uint32_t>(value), bytes);
    stream.WriteBuffer({bytes.data(), bytes.size()});
}

int ReadLongintFromStream(TStream& stream, bool& error) {
    return static_cast<std::int32_t>(LoadLittleEndian(ReadOverZeros<sizeof(std::int32_t)>(stream, error)));
}

void WriteExtendedToStream(TStream& stream, long double value) {
    int exponent = 0;
    std::uint64_t significand = 0;
    if (!std::isfinite(value)) {
        exponent = kSpecialExponent;
        significand = kIntegerBit | (std::isnan(value) ? kQuietBit : 0);
    } else if (value != 0) {
        // The smallest numbers share the scale of exponent 1 and are marked by exponent 0.
        exponent = std::max(std::ilogb(value) + kBias, 0);
        const int shift = kUnitExponent - std::max(exponent, 1);
        significand = static_cast<std::uint64_t>(std::ldexp(std::abs(value), shift));
    }
    std::array<char, kSignificandBytes + kExponentBytes> bytes{};
    StoreLittleEndian(significand, std::span(bytes).first(kSignificandBytes));
    StoreLittleEndian(exponent | (std::signbit(value) ? kSignBit : 0), std::span(bytes).last(kExponentBytes));
    stream.WriteBuffer({bytes.data(), bytes.size()});
}

long double ReadExtendedFromStream(TStream& stream, bool& error) {
    using Limits = std::numeric_limits<long double>;
    const auto bytes = ReadOverZeros<kSignificandBytes + kExponentBytes>(stream, error);
    const std::uint64_t significand = LoadLittleEndian(std::span(bytes).first(kSignificandBytes));
    const std::uint64_t top = LoadLittleEndian(std::span(bytes).last(kExponentBytes));
    const int exponent = static_cast<int>(top & kSpecialExponent);

    long double magnitude = (significand & ~kIntegerBit) == 0 ? Limits::infinity() : Limits::quiet_NaN();
    if (exponent != kSpecialExponent) {
        magnitude = std::ldexp(static_cast<long double>(significand), std::max(exponent, 1) - kUnitExponent);
    }
    return top & kSignBit ? -magnitude : magnitude;
}

bool FindInStream(TStream& stream, std::uint8_t b) {
    return TextSource(stream).SkipThrough(static_cast<char>(b));
}

std::string ReadStreamUntil(TStream& stream, std::string_view text, int& status) {
    return ReadStreamUntilTagList(stream, {&text, 1}, status);
}

std::string ReadStreamUntilTagList(TStream& stream, std::span<const std::string_view> tags, int& index) {
    TextSource source(stream);
    std::string read;
    for (int c = source.Get(); c != TextSource::kEnd; c = source.Get()) {
        read += static_cast<char>(c);
        for (index = 0; index < std::ssize(tags); ++index) {
            if (!tags[index].empty() && EndsText(read, tags[index])) return read;
        }
    }
    index = -1;
    return read;
}

}  // namespace orv
