// Run-length decoding: any bytes are decoded, and whatever is encoded decodes to itself, block by block.
#include <orv/foundation/dstruct.h>

#include <vector>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

void TakeBlock(TRLEncoder& coder, Bytes& out) {
    std::vector<std::uint8_t> block(coder.BufLeng());
    coder.GetResult(block);
    out.insert(out.end(), block.begin(), block.end());
}

// Takes the rest, as the header of the encoder tells: again as long as a block is filled.
Bytes Finish(TRLEncoder& coder, Bytes out) {
    std::vector<std::uint8_t> block(coder.BufLeng());
    for (int moved = coder.BufLeng(); moved == coder.BufLeng();) {
        moved = coder.Finish(block);
        out.insert(out.end(), block.begin(), block.begin() + moved);
    }
    return out;
}

Bytes Encode(std::span<const std::uint8_t> data, int bufLeng) {
    TRLEncoder encoder;
    encoder.SetBufLeng(bufLeng);
    Bytes out;
    for (bool ready = encoder.Encode(data); ready; ready = encoder.Encode({})) TakeBlock(encoder, out);
    return Finish(encoder, std::move(out));
}

Bytes Decode(std::span<const std::uint8_t> code, int bufLeng) {
    TRLEncoder decoder;
    decoder.SetBufLeng(bufLeng);
    Bytes out;
    for (const std::uint8_t b : code) {
        if (decoder.Decode(b)) TakeBlock(decoder, out);
    }
    return Finish(decoder, std::move(out));
}

std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::uint8_t> Data(std::string_view input) {
    return {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()};
}

// The first byte chooses the two block lengths; the rest is the data.
void RoundTrip(std::string_view input) {
    if (input.empty()) return;
    const auto lengths = static_cast<std::uint8_t>(input[0]);
    const auto data = Data(input.substr(1));
    const Bytes code = Encode(data, 1 + lengths % 64);
    CheckEqual(Text(Encode(data, 256)), Text(code), "the code depends on the block length");
    const Bytes decoded = Decode(code, 1 + lengths / 64 * 97);
    CheckEqual(Text(data), Text(decoded), "decoding does not give back exactly what was encoded");
}

// Any code decodes, in full blocks and the rest.
void DecodeAnything(std::string_view input) {
    if (input.empty()) return;
    Decode(Data(input.substr(1)), 1 + static_cast<std::uint8_t>(input[0]));
}

std::vector<std::string> Seeds(bool withLength) {
    std::vector<std::string> seeds;
    for (std::string sample : SampleOf("RunLength")) seeds.push_back((withLength ? "\x07" : "") + sample);
    seeds.push_back(std::string("\x40") + "AABCCC\xA5\xA5\xA5" + std::string(300, 'z'));
    return seeds;
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        {"RunLengthRoundTrip", RoundTrip, [] { return Seeds(true); }},
        {"RunLengthDecode", DecodeAnything, [] { return Seeds(true); }},
    };
    return readers;
}

}  // namespace orv::fuzz
