/*
 * Checks how streams are read as lines, numbers and searched text, and how numbers are written to
 * them as bytes. The cases look at the value returned and also at where the reading stops, since
 * the next read goes on from there. Several functions accept a memory stream as well as a standard
 * one, and the tests pin down where the two differ.
 */
#include <orv/foundation/streams.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace orv {
namespace {

using namespace std::string_literals;

// Modes 0 and 1 take CR LF and LF CR each as one end, mode 2 ends a line at either byte alone,
// mode 3 only at LF CR, mode 4 only at CR LF, and mode 5 at neither. Bytes that end no line are
// dropped, as the tab is, while E4 stays.
TEST(ReadLnStream, EndsLinesByModeAndDropsControlBytes) {
    const struct {
        int mode;
        std::vector<std::string> lines;
    } cases[] = {{0, {"ab", "c", "d\xE4"}}, {1, {"ab", "c", "d\xE4"}}, {2, {"ab", "", "c", "", "d\xE4"}},
                 {3, {"abc", "d\xE4"}},     {4, {"ab", "cd\xE4"}},     {5, {"abcd\xE4"}}};
    for (const auto& [mode, lines] : cases) {
        TMemoryStream stream("a\tb\r\nc\n\rd\xE4");
        std::vector<std::string> read;
        // The last line arrives together with the end flag, so it has to be stored before the flag
        // is tested.
        for (bool atEnd = false; !atEnd;) read.push_back(ReadLnStream(stream, atEnd, mode));
        EXPECT_EQ(read, lines) << mode;
    }
}

TEST(StreamNumbers, AnIntegerConsumesTheByteThatEndsItAndARealGivesItBack) {
    // For "  -12x;" the integer scan takes the x and stops at 6, the real scan stops before it at
    // 5. Blanks in front are skipped, a tab is not. A real too large for a double becomes 1.7e308,
    // though the largest double itself is read exactly.
    const struct {
        std::string text;
        int integer, afterInteger;
        double real;
        int afterReal;
    } cases[] = {{"  -12x;", -12, 6, -12, 5},
                 {"3.5e2;", 3, 2, 350, 5},
                 {"7", 7, 1, 7, 1},
                 {"+", 0, 1, 0, 1},
                 {"x1", 0, 1, 0, 0},
                 {"\t5", 0, 1, 0, 0},
                 {"", 0, 0, 0, 0},
                 {"9e999 ", 9, 2, 1.7e308, 5},
                 {"1.7976931348623157E308;", 1, 2, std::numeric_limits<double>::max(), 22}};
    for (const auto& [text, integer, afterInteger, real, afterReal] : cases) {
        TMemoryStream stream(text);
        EXPECT_EQ(ScanStreamDecimal(stream), integer) << text;
        EXPECT_EQ(stream.Position(), afterInteger) << text;
        stream.SetPosition(0);
        EXPECT_EQ(ScanStreamFPNum(stream, true, 1), real) << text;
        EXPECT_EQ(stream.Position(), afterReal) << text;

        std::istringstream file(text);
        EXPECT_EQ(ScanStreamFPNum(file, true, 1), real) << text;
        // What is left in the file must begin with the byte that ended the number.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text.substr(afterReal));
    }
}

TEST(StreamNumbers, IntegersAreLittleEndianAndAShortReadKeepsWhatCame) {
    TMemoryStream stream;
    WriteLongintToStream(stream, -2);
    EXPECT_EQ(stream.Memory(), "\xFE\xFF\xFF\xFF");
    WriteStringStream(stream, "\x01\x02\x83");
    stream.SetPosition(0);
    // Starts as true so that the check below proves a good read clears it.
    bool error = true;
    EXPECT_EQ(ReadLongintFromStream(stream, error), -2);
    EXPECT_FALSE(error);
    // The missing fourth byte counts as 0, so 01 02 83 gives 0x830201, which is positive.
    EXPECT_EQ(ReadLongintFromStream(stream, error), 0x830201);
    EXPECT_TRUE(error);
}

TEST(StreamNumbers, RealsHaveTheTenByteExtendedLayout) {
    using Limits = std::numeric_limits<double>;
    // Eight bytes of mantissa, lowest first and with the leading 1 stored, precede two bytes of
    // sign and exponent, offset by 16383. For 1 that is 3FFF; the smallest double, 2 to the power
    // -1074, is normalized and gets 15309, or 3BCD.
    const struct {
        long double value;
        std::string bytes;
    } cases[] = {{1, "\0\0\0\0\0\0\0\x80\xFF\x3F"s},
                 {-0.1, "\0\xD0\xCC\xCC\xCC\xCC\xCC\xCC\xFB\xBF"s},
                 {-0.0, "\0\0\0\0\0\0\0\0\0\x80"s},
                 {Limits::denorm_min(), "\0\0\0\0\0\0\0\x80\xCD\x3B"s},
                 {-Limits::infinity(), "\0\0\0\0\0\0\0\x80\xFF\xFF"s},
                 {Limits::quiet_NaN(), "\0\0\0\0\0\0\0\xC0\xFF\x7F"s}};
    for (const auto& [value, bytes] : cases) {
        TMemoryStream stream;
        WriteExtendedToStream(stream, value);
        EXPECT_EQ(stream.Memory(), bytes) << value;
        stream.SetPosition(0);
        bool error = true;
        const long double read = ReadExtendedFromStream(stream, error);
        // A NaN is unequal even to itself, so it needs its own test.
        EXPECT_TRUE(std::isnan(value) ? std::isnan(read) : read == value) << value;
        EXPECT_FALSE(error);
        EXPECT_EQ(ReadExtendedFromStream(stream, error), 0);
        EXPECT_TRUE(error);
    }
}

TEST(StreamSearch, StopsRightBehindTheFirstTextFound) {
    TMemoryStream stream("abcEEND-x;rest");
    int status = 1;
    // The first E begins a match that fails at the second E; the search has to take up again there
    // to find "END".
    EXPECT_EQ(ReadStreamUntil(stream, "eNd", status), "abcEEND");
    EXPECT_EQ(status, 0);

    const std::string_view tags[] = {"", "rest", "-X", "x"};
    // The status is the index in the list. An empty tag does not match, and "-X" goes before "x",
    // which ends at the same byte.
    EXPECT_EQ(ReadStreamUntilTagList(stream, tags, status), "-x");
    EXPECT_EQ(status, 2);

    EXPECT_TRUE(FindInStream(stream, ';'));
    // An empty text is not found, so the rest of the stream is returned with status -1.
    EXPECT_EQ(ReadStreamUntil(stream, "", status), "rest");
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(FindInStream(stream, 0xFF));
}

TEST(TextSource, KeepsTheTabsOfAFileButNotThoseOfAStream) {
    const auto linesOf = [](TextSource source) {
        std::vector<std::string> lines;
        for (std::string line; source.ReadLine(line);) lines.push_back(line);
        return lines;
    };
    TMemoryStream stream("a\tb\r\n\nc");
    std::istringstream file("a\tb\r\n\nc\r\n");
    // The empty line in the middle is kept, while a line end at the close of the file adds no
    // further line.
    EXPECT_EQ(linesOf(stream), (std::vector<std::string>{"ab", "", "c"}));
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"a\tb", "", "c"}));
}

TEST(TextSource, AFailingFileIsNotTakenForItsEnd) {
    struct Failing : std::streambuf {
        // The standard stream catches this exception and only sets its bad bit, so the reader has
        // to look at that bit to tell a failure from the end.
        int_type underflow() override { throw std::ios_base::failure("lost"); }
    } buffer;
    std::istream file(&buffer);
    EXPECT_THROW(TextSource(file).SkipThrough('<'), EInOutError);
}

}  // namespace
}  // namespace orv
