// Binary data as text: ASCII85 and uuencoded lines. Any text decodes, and what is encoded decodes to itself.
#include <orv/foundation/dstruct.h>
#include <orv/foundation/stringl.h>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

constexpr std::size_t kLongestUuLine = 95;

std::string Ascii85(std::string_view data) {
    TMemoryStream source{std::string(data)};
    TMemoryStream text;
    EncodeASCII85(source, text);
    return std::string(text.Memory());
}

void Ascii85RoundTrip(std::string_view data) {
    TMemoryStream text{Ascii85(data)};
    TMemoryStream decoded;
    // Zero is the only result accepted here, whereas arbitrary text may also give -1 to -3.
    Check(DecodeASCII85(text, decoded) == 0, "ASCII85 refuses what it encoded");
    CheckEqual(data, decoded.Memory(), "ASCII85 does not give back what it encoded");
}

void Ascii85Decode(std::string_view text) {
    TMemoryStream source{std::string(text)};
    TMemoryStream decoded;
    const int result = DecodeASCII85(source, decoded);
    // Only the range of the result is checked, since arbitrary text has no known decoding to
    // compare with.
    Check(result <= 0 && result >= -3, "ASCII85 gave an unknown result");
}

void UuRoundTrip(std::string_view data) {
    // Longer input is cut rather than refused: of 200 bytes the first 95 are tested.
    data = data.substr(0, kLongestUuLine);
    CheckEqual(data, UUDecodeStr(UUEncodeStr(data)), "a uuencoded line does not give back its text");
}

}  // namespace

const std::vector<Reader>& Readers() {
    // The inner lambda keeps a view and runs after this function has returned. That holds because
    // the names passed are literals; a temporary string would be gone by then.
    const auto samples = [](std::string_view format) { return [format] { return SampleOf(format); }; };
    static const std::vector<Reader> readers{
        {"Ascii85RoundTrip", Ascii85RoundTrip, samples("RunLength")},
        {"Ascii85", Ascii85Decode, [] { return std::vector{Ascii85("\x01\x02\x03\x04 and a tail\xFF")}; }},
        {"UuRoundTrip", UuRoundTrip, samples("UuLine")},
        {"UuLine", [](std::string_view line) { UUDecodeStr(line); }, samples("UuLine")},
    };
    return readers;
}

}  // namespace orv::fuzz
