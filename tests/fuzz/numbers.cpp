// The readers of numbers in text. Any text is read without fault, and what the library writes it reads
// back: a real printed with 17 significant digits is the same double again, an integer the same integer.
#include <orv/foundation/math1.h>
#include <orv/foundation/streams.h>
#include <orv/runtime/format.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

// With fewer digits some neighbouring doubles would share one text and could not be told apart.
constexpr int kRoundTripDigits = 17;

// Input shorter than T leaves the remaining bytes zero, and longer input is cut. On a
// little-endian machine the single byte 05 gives the int 5.
template <class T>
T Leading(std::string_view input) {
    T value{};
    std::memcpy(&value, input.data(), std::min(sizeof(T), input.size()));
    return value;
}

// Every scanner stops inside the text, or just behind it, and never goes back.
void Scan(std::string_view text) {
    using Scanner = int (*)(std::string_view, int&);
    for (const Scanner scan : {Scanner{ScanBin}, ScanOctal, ScanHex, ScanDecimal}) {
        // Starts run up to one behind the text, so an empty text is still scanned once, from 1.
        // The step of 7 saves time on long inputs: a text of ten bytes is scanned from 1 and 8.
        for (int start = 1; start <= static_cast<int>(text.size()) + 1; start += 7) {
            int pos = start;
            scan(text, pos);
            Check(start <= pos && pos <= static_cast<int>(text.size()) + 1, "a scanner left the text");
        }
    }
    for (const int mode : {1, 2, 3}) {
        for (const bool allowExp : {false, true}) {
            int pos = 1;
            const double value = ScanFPNum(text, allowExp, mode, pos);
            Check(1 <= pos && pos <= static_cast<int>(text.size()) + 1, "ScanFPNum left the text");
            // The limit is a little below the largest double, about 1.7977e308.
            Check(std::isfinite(value) && std::abs(value) <= 1.7e308,
                  "ScanFPNum gave a number beyond its limit");
        }
    }
    // The result does not matter here; the call only has to return for any text.
    StrToIntDefault(text, 0);
    if (const auto value = ParseReal(text)) {
        Check(std::isfinite(*value), "ParseReal took a number that is not finite");
        Check(ParseReal(FormatGeneral(*value, kRoundTripDigits)) == *value,
              "ParseReal does not read back what it read");
    }
    if (const auto value = ParseInt(text)) {
        // The default ~*value differs from *value in every bit, so falling back to it cannot pass
        // for success.
        Check(StrToIntDefault(FormatInteger(*value), ~*value) == *value,
              "StrToIntDefault differs from ParseInt");
    }
}

// Read off a stream, a number is what ScanFPNum reads in the text, and the stream stops where it stops.
void ScanStream(std::string_view text) {
    for (const int mode : {1, 2, 3}) {
        for (const bool allowExp : {false, true}) {
            // Each combination needs its own stream, since reading moves the position.
            TMemoryStream stream{std::string(text)};
            const double fromStream = ScanStreamFPNum(stream, allowExp, mode);
            int pos = 1;
            const double fromText = ScanFPNum(text, allowExp, mode, pos);
            const std::string shown =
                " with mode " + std::to_string(mode) + (allowExp ? " and exponents" : "");
            Check(fromStream == fromText, "ScanStreamFPNum reads another number than ScanFPNum" + shown);
            // The stream counts from 0 and pos from 1: after three bytes they stand at 3 and 4.
            Check(stream.Position() == pos - 1, "ScanStreamFPNum stops elsewhere than ScanFPNum" + shown);
        }
    }
    TMemoryStream stream{std::string(text)};
    const std::int64_t size = stream.Size();
    // The loop ends as soon as a call consumes nothing, or a letter would hold it forever.
    // Starting last at -1 lets the first round run at position 0.
    for (std::int64_t last = -1; stream.Position() < size && stream.Position() > last;) {
        last = stream.Position();
        ScanStreamDecimal(stream);
    }
    Check(stream.Position() <= size, "ScanStreamDecimal read beyond the stream");
}

void RealsRoundTrip(std::string_view input) {
    const double x = Leading<double>(input);
    // Infinities are no numbers to read back, and a NaN would differ even from itself.
    if (!std::isfinite(x)) return;
    const std::string text = FormatGeneral(x, kRoundTripDigits);
    // The bits are shown as well, because the decimal text may itself be what is wrong.
    const std::string shown = text + " from " + FormatHex(std::bit_cast<std::uint64_t>(x), 16);
    Check(ParseReal(text) == x, "ParseReal does not read back " + shown);
    Check(ParseReal(FormatExponent(x, kRoundTripDigits)) == x,
          "ParseReal does not read back the exponent form of " + shown);
    // Larger finite doubles, such as the seed 1.7976931348623157e308, lie beyond what ScanFPNum
    // returns and are checked with ParseReal only.
    if (std::abs(x) <= 1.7e308) {
        int pos = 1;
        Check(ScanFPNum(text, true, 1, pos) == x, "ScanFPNum does not read back " + shown);
        Check(pos == static_cast<int>(text.size()) + 1, "ScanFPNum stopped inside " + shown);
    }
}

void IntegersRoundTrip(std::string_view input) {
    const int n = Leading<int>(input);
    const std::string decimal = FormatInteger(n);
    Check(ParseInt(decimal) == n, "ParseInt does not read back " + decimal);
    Check(StrToIntDefault(decimal, ~n) == n, "StrToIntDefault does not read back " + decimal);
    // Negative numbers appear as their 32 bits, so -1 is written $FFFFFFFF and must come back as
    // -1.
    Check(StrToIntDefault("$" + Hex(n, 8), ~n) == n, "StrToIntDefault does not read back $" + Hex(n, 8));
    // The scanners take the position by reference, so each call gets a variable of its own that
    // starts at 1.
    const auto readBack = [](auto scan, const std::string& text) {
        int pos = 1;
        return scan(text, pos);
    };
    Check(readBack(ScanDecimal, Decimal(n, 10)) == n, "ScanDecimal does not read back " + decimal);
    Check(readBack(ScanHex, Hex(n, 8)) == n, "ScanHex does not read back " + decimal);
    Check(readBack(ScanBin, Bin(n, 32)) == n, "ScanBin does not read back " + decimal);
    // Eight octal digits hold 24 bits.
    const int low = n & 0xFFFFFF;
    Check(readBack(ScanOctal, Octal(low, 8)) == low, "ScanOctal does not read back " + std::to_string(low));
}

std::vector<std::string> Texts() {
    // The list holds a second point, an exponent with a fraction, the ends of the int range, a
    // comma, and reals too small for full precision or too large for a double.
    return {"  -12.5e3x", "1.2.3", "1E5.5", "$7FFFFFFF", "-2147483648", "1,5", "1e-320", "1e309", ".5", "5."};
}

// These are the raw bytes in the machine's own order, as Leading copies them. IntegersRoundTrip
// uses the same seeds, but takes only as many leading bytes as an int has.
std::vector<std::string> Values() {
    std::vector<std::string> seeds;
    for (const double x : {0.1, -1e308, 5e-324, 1.7976931348623157e308, 123456789.125, -0.0}) {
        seeds.emplace_back(reinterpret_cast<const char*>(&x), sizeof x);
    }
    return seeds;
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        {"NumberText", Scan, Texts},
        {"NumberStream", ScanStream, Texts},
        {"RealRoundTrip", RealsRoundTrip, Values},
        {"IntegerRoundTrip", IntegersRoundTrip, Values},
    };
    return readers;
}

}  // namespace orv::fuzz
