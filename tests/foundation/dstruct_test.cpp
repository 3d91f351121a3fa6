/*
 * Checks the bit field, byte queue, run-length coder, checksums, ASCII85 coder and combination
 * counter against hand-worked results and round trips. The coder helpers play the caller's part:
 * they feed bytes in, fetch a block when one is ready and let FinishAll collect the rest. Runs
 * supplies repeatable data for the longer round trips, rich in the bytes that the run-length and
 * ASCII85 codes treat specially.
 */
#include <orv/foundation/dstruct.h>
#include <orv/runtime/random.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace orv {
namespace {

using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Runs of any length, with many zeros and many lead-in bytes of the run-length code.
Bytes Runs(int count) {
    // The fixed seed gives the same bytes in every call, so a failure can be repeated.
    std::mt19937 random(1);
    Bytes bytes;
    for (int run = 0; run < count; ++run) {
        const std::uint8_t values[] = {0, 0xA5, static_cast<std::uint8_t>(random())};
        // Every tenth run has 1 to 600 bytes and can pass the 255 that one run-length code holds;
        // the others have 1 to 4. The values take turns: zero, lead-in, random.
        bytes.resize(bytes.size() + 1 + random() % (run % 10 == 0 ? 600 : 4), values[run % 3]);
    }
    return bytes;
}

TEST(TBitFld, HasOneBitMoreThanItCounts) {
    EXPECT_THAT([] { TBitFld(0); }, testing::ThrowsMessage<EORVDStructError>(
                                        testing::StrEq("DSTRUCT: bit field size is negative or zero")));
    for (const int size : {10, 16}) {
        TBitFld bits(size);
        // Index size is the extra bit and is set, while -1 and size + 1 are ignored. With size 16
        // the counted bits fill two bytes exactly, so the extra one needs a third.
        for (const int index : {-1, size, size + 1}) bits.SetBit(index, true);
        EXPECT_TRUE(bits.GetBit(size));
        EXPECT_EQ(bits.CountTrueBits(), 0);
        bits.ToggleBit(0);
        bits.Invert();
        // Before Invert just bit 0 and the extra bit were true. Afterwards bits 1 to size - 1 are,
        // which makes 9 for size 10.
        EXPECT_EQ(bits.CountTrueBits(), size - 1);
        EXPECT_FALSE(bits.GetBit(size + 1));
    }
}

TEST(TBitFld, CombinesOnlyWithAFieldOfItsSize) {
    TBitFld other(4);
    other.SetBit(1, true);
    other.SetBit(3, true);
    // Read from bit 0, the fields are 0011 and 0101, so the four bits cover all pairs of inputs.
    // The Not forms invert the other field first: 0011 AND 1010 gives 0010.
    for (const auto& [op, expected] : {std::pair{loAND, "0001"},
                                       {loOR, "0111"},
                                       {loXOR, "0110"},
                                       {loANDNot, "0010"},
                                       {loORNot, "1011"},
                                       {loXORNot, "1001"}}) {
        TBitFld bits(4);
        bits.SetBit(2, true);
        bits.SetBit(3, true);
        // A field of another size must be ignored; an AND with this empty one would otherwise
        // clear bits 2 and 3.
        bits.CombineWith(TBitFld(5), loAND);
        bits.CombineWith(other, op);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bits.GetBit(i), expected[i] == '1') << op << " bit " << i;
    }
}

TEST(TBitFld, ResizingKeepsWholeBytes) {
    TBitFld bits(20);
    bits.Invert();
    // Size 0 is refused and changes nothing. Size 5 keeps one whole byte, so bits 6 and 7 survive
    // out of sight and come back with size 20, while the bits after them are false: 8 in all.
    for (const int size : {0, 5, 20}) bits.SetSize(size);
    EXPECT_EQ(bits.CountTrueBits(), 8);
}

TEST(TBitFld, RandomFillDrawsTheShareAskedFor) {
    const struct {
        double percent;
        int trueBits;  // with the uncounted last one, which starts as the more common value
    } cases[] = {{30, 300}, {50, 500}, {80, 801}, {150, 1001}, {-5, 0}, {NAN, 0}};
    TBitFld bits(1000);
    for (const auto& [percent, trueBits] : cases) {
        bits.RandomFill(percent);
        // For 80 percent, 800 counted bits plus the extra one make 801. Shares beyond the range
        // are limited, so 150 gives 1000 + 1, and NAN counts as 0.
        EXPECT_EQ(bits.CountTrueBits() + bits.GetBit(1000), trueBits) << percent;
    }
}

// Every bit of the field is as likely as any other to be drawn, the first as well, and exactly the share
// asked for is counted.
TEST(TBitFld, RandomFillDrawsEveryBitAlike) {
    constexpr int kFills = 4000;
    for (const double percent : {30.0, 70.0}) {
        TBitFld bits(10);
        SetRandSeed(12);
        std::vector<int> counts(11);
        for (int fill = 0; fill < kFills; ++fill) {
            bits.RandomFill(percent);
            ASSERT_EQ(bits.CountTrueBits(), percent / 10);
            for (int index = 0; index <= 10; ++index) counts[index] += bits.GetBit(index);
        }
        EXPECT_EQ(counts[10], percent < 50 ? 0 : kFills);
        const double expected = kFills * percent / 100;
        for (int index = 0; index < 10; ++index) {
            // Allows four standard deviations of a binomial count. At 30 percent the expected
            // count is 1200 and the deviation is the root of 1200 * 0.7, about 29, so a bit may be
            // off by about 116.
            EXPECT_NEAR(counts[index], expected, 4 * std::sqrt(expected * (1 - percent / 100))) << index;
        }
    }
}

TEST(TFifo, KeepsTheOrderWhileWrappingBothWays) {
    EXPECT_THROW(TFifo(1), EORVDStructError);
    TFifo fifo(4);
    for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(fifo.PutByte('b'));
        EXPECT_TRUE(fifo.LoadBack('a'));
        // A fifo of size 4 holds 3 bytes. This one still fits behind "ab", so ForceByte returns
        // false: nothing was pushed out.
        EXPECT_FALSE(fifo.ForceByte('c'));
        EXPECT_FALSE(fifo.PutByte('x') || fifo.LoadBack('x'));
        // The fifo holds "abc" now, so forcing in 'd' drops the oldest byte, 'a', and returns
        // true.
        EXPECT_TRUE(fifo.ForceByte('d'));
        EXPECT_EQ(fifo.CountBytes(), 3);

        std::uint8_t b = 0;
        EXPECT_FALSE(fifo.SenseByte(-1, b) || fifo.SenseByte(3, b));
        EXPECT_TRUE(fifo.SenseByte(2, b) && b == 'd');
        std::string taken;
        while (fifo.GetByte(b)) taken += static_cast<char>(b);
        // The loop that took the bytes also emptied the fifo, which the next round relies on.
        EXPECT_EQ(taken, "bcd");
    }
}

// Calls Finish again while it fills the block, as the encoder's documentation asks, but no more often
// than `calls` times: `done` tells whether that was enough.
void FinishAll(TRLEncoder& coder, Bytes& block, Bytes& out, int calls, bool& done) {
    // Starting as if a full block had come makes Finish run at least once. A result that ends
    // exactly with a block needs one more call, which returns 0.
    int count = std::ssize(block);
    for (; count == std::ssize(block) && calls > 0; --calls) {
        count = coder.Finish(block);
        out.insert(out.end(), block.begin(), block.begin() + count);
    }
    done = count < std::ssize(block);
}

// At most 3 bytes more than a block are left for Finish, so that four calls always suffice.
constexpr int kFinishCalls = 4;

Bytes EncodeRuns(const Bytes& data, int blockLength, bool& done) {
    TRLEncoder encoder;
    encoder.SetBufLeng(blockLength);
    Bytes block(blockLength);
    Bytes coded;
    // All data goes in with the first call. The calls with nothing only ask whether another full
    // block is waiting.
    for (bool ready = encoder.Encode(data); ready; ready = encoder.Encode({})) {
        encoder.GetResult(block);
        coded.insert(coded.end(), block.begin(), block.end());
    }
    FinishAll(encoder, block, coded, kFinishCalls, done);
    return coded;
}

// For tests where endless finishing is simply a failure; the overload above lets the caller
// collect it instead.
Bytes EncodeRuns(const Bytes& data, int blockLength) {
    bool done = false;
    Bytes coded = EncodeRuns(data, blockLength, done);
    EXPECT_TRUE(done) << "Finish went on filling blocks";
    return coded;
}

// Fetches a block whenever one is ready, as a caller that does not know the length of the result does.
Bytes DecodeRuns(const Bytes& coded, int blockLength, bool& done) {
    TRLEncoder decoder;
    decoder.SetBufLeng(blockLength);
    Bytes block(blockLength);
    Bytes plain;
    for (const std::uint8_t b : coded) {
        if (!decoder.Decode(b)) continue;
        // Takes one block per coded byte, even if a long run filled several. The others wait in
        // the decoder for FinishAll.
        decoder.GetResult(block);
        plain.insert(plain.end(), block.begin(), block.end());
    }
    // One run that comes out in pieces of one byte can leave a block for each byte that it holds.
    FinishAll(decoder, block, plain, std::ssize(coded) * 255 + kFinishCalls, done);
    return plain;
}

TEST(TRLEncoder, WritesShortRunsAsLiteralsExceptTheLastAndTheLeadIn) {
    // A code is the lead-in 0xA5, a count and the byte. In the first case AA and B are cheaper as
    // they are, CCC becomes a code, and D is coded with count 1 because it ends the data. A run of
    // 300 splits into 255 and 45 (0x2D); one of exactly 255 is followed by a last code with count
    // 0.
    const std::pair<std::string, std::string> cases[] = {{"AABCCCD", "AAB\xA5\3C\xA5\1D"},
                                                         {"\xA5xx", "\xA5\1\xA5\xA5\2x"},
                                                         {std::string(300, 'x'), "\xA5\xFFx\xA5\x2Dx"},
                                                         {std::string(255, 'x'), "\xA5\xFFx\xA5\0x"s}};
    for (const auto& [plain, coded] : cases) EXPECT_EQ(EncodeRuns(ToBytes(plain), 256), ToBytes(coded));
}

TEST(TRLEncoder, GivesBackExactlyWhatWentInWhateverTheBlockLength) {
    const Bytes plains[] = {
        {}, ToBytes("x"), ToBytes("\xA5"), ToBytes("ab"), Bytes(255, 7), Bytes(256, 0xA5), Runs(40)};
    // Failing lengths are gathered in sets, so that a fault shows as one list of lengths instead
    // of a message for each of the 2100 round trips.
    std::set<int> endless;
    std::set<int> changed;
    for (int blockLength = 1; blockLength <= 300; ++blockLength) {
        for (const Bytes& plain : plains) {
            bool encoded = false;
            bool decoded = false;
            const Bytes back = DecodeRuns(EncodeRuns(plain, blockLength, encoded), blockLength, decoded);
            if (!encoded || !decoded) endless.insert(blockLength);
            if (back != plain) changed.insert(blockLength);
        }
    }
    EXPECT_THAT(endless, testing::IsEmpty()) << "block lengths where Finish never stops filling blocks";
    EXPECT_THAT(changed, testing::IsEmpty()) << "block lengths where the bytes came back changed";
}

TEST(TRLEncoder, FinishesADecodingWithTheBytesDecodedAndNothingElse) {
    // A count of 0 yields no byte, and a code cut off after its lead-in or its count is dropped
    // without spoiling the bytes before it.
    const std::pair<std::string, std::string> cases[] = {
        {""s, ""}, {"A\xA5\4B"s, "ABBBB"}, {"\xA5\0B"s, ""}, {"AB\xA5"s, "AB"}, {"A\xA5\2"s, "A"}};
    for (const auto& [coded, plain] : cases) {
        bool done = false;
        EXPECT_EQ(DecodeRuns(ToBytes(coded), 256, done), ToBytes(plain)) << coded;
        EXPECT_TRUE(done);
    }
}

TEST(TRLEncoder, LosesNothingHoweverMuchPilesUp) {
    const Bytes plain = Runs(500);
    TRLEncoder decoder;
    decoder.Decode(0xA5);
    // Reset must forget the lone lead-in, or the first byte decoded below would be taken for its
    // count.
    decoder.Reset();
    decoder.SetBufLeng(0);
    // The results are ignored and no block is fetched, so the whole text piles up in the decoder.
    for (const std::uint8_t b : EncodeRuns(plain, 7)) decoder.Decode(b);

    Bytes decoded(plain.size());
    // One byte more than there is: the block is not ready, and decoded must keep its zeros.
    decoder.SetBufLeng(static_cast<int>(plain.size()) + 1);
    decoder.GetResult(decoded);
    EXPECT_EQ(decoded, Bytes(plain.size())) << "a block that is not ready stays in the buffer";
    decoder.SetBufLeng(static_cast<int>(plain.size()));
    decoder.GetResult(decoded);
    EXPECT_EQ(decoded, plain);
}

TEST(Crc, GivesThePublishedCheckValues) {
    const Bytes digits = ToBytes("123456789");
    EXPECT_EQ(CRC16ofBuffer(digits, crcZModem), 0x31C3);
    EXPECT_EQ(CRC16ofBuffer(digits, crcCCITT), 0x29B1);
    // The checksum is returned as a signed int. This value is above 0x7FFFFFFF and needs the cast
    // to compare equal; the next one is not.
    EXPECT_EQ(CRC32ofBuffer(digits), static_cast<int>(0xCBF43926));
    EXPECT_EQ(CRC32ofBuffer(ToBytes("The quick brown fox jumps over the lazy dog")), 0x414FA339);
}

TEST(Crc, OfABufferOfAnyLengthIsThatOfItsBytesInTurn) {
    Bytes bytes(100);
    std::ranges::generate(bytes, std::mt19937(1));
    int crc = -1;
    // The running value starts with all bits set and is inverted only for the comparison, so
    // length 0 gives ~(-1) = 0. The loop header adds the next byte after the check, which covers
    // lengths 0 to 99.
    for (std::size_t length = 0; length < bytes.size(); crc = CalcNextCRC32(bytes[length++], crc)) {
        EXPECT_EQ(CRC32ofBuffer(std::span(bytes).first(length)), ~crc) << length;
    }
}

std::string ToAscii85(const std::string& bytes) {
    TMemoryStream source(bytes);
    TStringStream dest;
    EncodeASCII85(source, dest);
    return dest.DataString();
}

// Returns the bytes together with the result code, since a decoding that reports an error can
// still have written some.
std::pair<std::string, int> FromAscii85(const std::string& text) {
    TMemoryStream source(text);
    TStringStream dest;
    const int result = DecodeASCII85(source, dest);
    return {dest.DataString(), result};
}

TEST(Ascii85, CodesALastShortGroupAsANumberOfItsOwn) {
    // A last group of n bytes is written as a plain number with n + 1 digits, without padding.
    // "abc" is 0x616263 = 6382179, in base 85 the digits 10, 33, 29, 39, and adding '!' to each
    // gives "+B>H". Four zero bytes shorten to "z", but a single one stays "!!".
    const std::pair<std::string, std::string> cases[] = {
        {"abcd", "@:E_W~>"},  {"abc", "+B>H~>"}, {"\0"s, "!!~>"},
        {"\0\0\0\0"s, "z~>"}, {"", "~>"},        {"\xFF\xFF\xFF\xFF\xFF", "s8W-!$!~>"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToAscii85(bytes), text);
        EXPECT_EQ(FromAscii85(text), std::pair(bytes, 0)) << text;
    }
    const Bytes runs = Runs(500);
    const std::string many(runs.begin(), runs.end());
    EXPECT_EQ(FromAscii85(ToAscii85(many)), std::pair(many, 0));
}

TEST(Ascii85, SkipsLineEndsAndReportsTheLastBadCharacter) {
    // Line ends may fall inside a group, and the closing "~>" may be absent.
    EXPECT_EQ(FromAscii85("\r\n@:\nE_W\nz+B>H"), std::pair("abcd\0\0\0\0abc"s, 0));
    EXPECT_EQ(FromAscii85("!!~> z"), std::pair("\0"s, 0));
    // A foreign character gives -1 and a "z" inside a group -2. Both texts hold both faults, so
    // the order decides which one is returned.
    EXPECT_EQ(FromAscii85("@z _W~>").second, -1);
    EXPECT_EQ(FromAscii85("@ z_W~>").second, -2);
}

// A group too large for its bytes, or a lone last character, gives no bytes but -3, and decoding goes on.
TEST(Ascii85, RefusesGroupsThatCannotBeDecoded) {
    // "s8W-!" is the largest number four bytes can hold, and one more is refused. For a single
    // byte "$!" is 3 * 85 + 0 = 255, while "$\"" is 256 and does not fit.
    const struct {
        std::string text, bytes;
        int result;
    } cases[] = {
        {"s8W-!~>", "\xFF\xFF\xFF\xFF", 0},
        {"uuuuu~>", "", -3},
        {"s8W-\"~>", "", -3},
        {"$!~>", "\xFF", 0},
        {"$\"~>", "", -3},
        {"s8W-~>", "", -3},
        {"@:E_W!~>", "abcd", -3},
        {"@:E_Wuuuuu@:E_W~>", "abcdabcd", -3},
    };
    for (const auto& [text, bytes, result] : cases)
        EXPECT_EQ(FromAscii85(text), std::pair(bytes, result)) << text;
}

// Other coders open the text with "<~", and code a last short group otherwise: such a group is read as this
// library's own, which it is likely not to fit.
TEST(Ascii85, ReadsTheOpeningOfOtherCoders) {
    // In the "Hello" text the last group is "+T", 10 * 85 + 51 = 901, too large for one byte: the
    // "!" is lost and -3 returned, but the 12 bytes before it are kept.
    const std::pair<std::string, std::pair<std::string, int>> cases[] = {
        {"<~@:E_W~>", {"abcd", 0}},
        {"\r\n<~\n@:E_W~>", {"abcd", 0}},
        {"<~~>", {"", 0}},
        {"<~87cURD_*#4DfTZ)+T~>", {"Hello, World", -3}},
        {"<~0etOA2)[BQ3<~>", {"12345678", -3}},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(FromAscii85(text), decoded) << text;
}

TEST(NextCombination, VisitsAllInOrderAndKeepsTheLast) {
    // The first byte is the number of elements, here 2, and the elements follow in rising order.
    // The start, 1 and 2, is not in visited because each call moves on first; the call that
    // returns false leaves 3 and 4 standing.
    Bytes comb{2, 1, 2};
    std::vector<int> visited;
    while (NextCombination(comb, 4)) visited.push_back(comb[1] * 10 + comb[2]);
    EXPECT_EQ(visited, (std::vector{13, 14, 23, 24, 34}));
    EXPECT_EQ(comb, (Bytes{2, 3, 4}));

    // Refused are an empty buffer, a count of 0, a count larger than the elements present, and 5
    // elements out of 4.
    for (Bytes none : {Bytes{}, Bytes{0}, Bytes{3, 1}, Bytes{5, 1, 2, 3, 4, 5}}) {
        EXPECT_FALSE(NextCombination(none, 4));
    }
}

}  // namespace
}  // namespace orv
