#include <orv/foundation/stringl.h>
#include <orv/runtime/random.h>

#include <array>

namespace orv {
namespace {

constexpr std::size_t kMaxUUBytes = 95;
constexpr unsigned kSixBits = 0x3F;

// A group of zeros is written as a back quote, since a blank at the end of a line is easily lost.
char UUCharacter(unsigned bits) {
    const unsigned group = bits & kSixBits;
    return group == 0 ? '`' : static_cast<char>(' ' + group);
}

using ByteTable = std::array<unsigned char, 256>;

struct Permutation {
    ByteTable forward{};
    ByteTable inverse{};
};

// `draw(n)` gives a random integer in 0..n-1.
template <class Draw>
constexpr Permutation DrawPermutation(Draw draw) {
    Permutation permutation;
    for (int byte = 1; byte <= 255; ++byte) {
        int image = 0;
        do {
            image = draw(255) + 1;
        } while (permutation.inverse[image] != 0);
        permutation.forward[byte] = static_cast<unsigned char>(image);
        permutation.inverse[image] = static_cast<unsigned char>(byte);
    }
    return permutation;
}

// Stored texts depend on this seed. The table is made by the compiler, so that it is there for the
// constructors of a host's globals.
constexpr std::uint32_t kStartSeed = 0x4F5256;
constinit Permutation scrambler =
    DrawPermutation([generator = UniformGenerator(kStartSeed)](int n) mutable { return generator.Next(n); });

std::string Substitute(std::string_view text, const ByteTable& table) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return result;
}

}  // namespace

std::string UUEncodeStr(std::string_view text) {
    if (text.size() > kMaxUUBytes) return {};
    std::string line(1, static_cast<char>(' ' + text.size()));
    unsigned bits = 0;
    int waiting = 0;
    for (const unsigned char byte : text) {
        bits = (bits << 8) | byte;
        for (waiting += 8; waiting >= 6; waiting -= 6) line += UUCharacter(bits >> (waiting - 6));
    }
    if (waiting > 0) line += UUCharacter(bits << (6 - waiting));
    return line;
}

std::string UUDecodeStr(std::string_view line) {
    if (line.size() < 2) return {};
    const int length = static_cast<unsigned char>(line.front()) - ' ';
    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (const char c : line.substr(1)) {
        if (std::ssize(text) >= length) break;
        bits = (bits << 6) | ((c - ' ') & kSixBits);
        waiting += 6;
        if (waiting < 8) continue;
        waiting -= 8;
        text += static_cast<char>(bits >> waiting);
    }
    return text;
}

void InitScramble(int seed) {
    SetRandSeed(static_cast<std::uint32_t>(seed));
    scrambler = DrawPermutation([](int n) { return Random(n); });
}

std::string Scramble(std::string_view text) {
    return Substitute(text, scrambler.forward);
}

std::string DeScramble(std::string_view text) {
    return Substitute(text, scrambler.inverse);
}

}  // namespace orv
