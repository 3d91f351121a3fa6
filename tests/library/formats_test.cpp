/*
 * Puts the entries of Formats() through three trials: writing to a full disk, writing and reading
 * under a German locale, and reading damaged samples. The fixture writes a sample into a temporary
 * folder, reads it back where the format can be read, and returns the bytes of both files. A
 * damage trial passes when the reader returns or raises an Exception, whatever it made of the
 * input.
 */
#include "formats.h"

#include <orv/runtime/exceptions.h>

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <support/gui/messages.h>
#include <support/tempfolder.h>

#include <clocale>
#include <locale>

#include "trials.h"

// The C library loses a few bytes whenever it follows LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep";
}

namespace orv::test {
namespace {

using namespace std::string_view_literals;

// 46340 is the largest whole number whose square fits 32 signed bits, 65536 squared leaves 0 in 32
// bits, and 1e4000 lies beyond a double.
constexpr std::string_view kBadNumbers[] = {
    "0",    "-1",    "1",     "2",          "11",         "64",          "255",       "256",
    "999",  "32768", "65536", "46340",      "1e308",      "-1e308",      "1e-320",    "1e4000",
    "1e38", "NAN",   "-INF",  "2147483647", "2147483648", "-2147483648", "200000000", "99999999999999999999",
    "",
};

// Integers and reals at their limits, least significant byte first, and what has a meaning in a text.
constexpr std::string_view kBadBytes[] = {
    "\0\0\0\0"sv,
    "\xFF\xFF\xFF\xFF",
    "\xFF\xFF\xFF\x7F",
    "\0\0\0\x80"sv,
    "\xFF\x7F",
    "\xF0\x7F",
    "\xEF\xFF",
    "\xFE\x7F",
    "\x1D\x40",
    "\0"sv,
    "\n",
    "\r",
    " ",
    "\"",
    "<",
    ">",
    "</",
    "&#",
    "[",
    "(",
    "\\",
    "-",
    "*",
};

void Mutate(std::string& bytes, Dice& dice) {
    const std::size_t at = dice.Below(bytes.size());
    const std::size_t length = 1 + dice.Below(40);
    switch (dice.Below(10)) {
        case 0: bytes.replace(at, 1, 1, static_cast<char>(dice.Below(256))); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(dice.Below(bytes.size()), bytes.substr(at, length)); break;
        case 3: bytes.insert(at, dice.Pick(kBadBytes)); break;
        case 4:
        case 5: {
            // Overwrites without shifting what follows, so later offsets still hold. Only near the
            // end does the string grow: four bytes put over the last one add three.
            const std::string_view bad = dice.Pick(kBadBytes);
            bytes.replace(at, bad.size(), bad);
            break;
        }
        default: {
            const std::size_t digit = bytes.find_first_of("0123456789", at);
            if (digit == std::string::npos) break;
            if (dice.OneIn(3)) {
                // One digit for another keeps the columns.
                bytes[digit] = static_cast<char>('0' + dice.Below(10));
            } else {
                // The set has no minus, so 1.5E-07 hit by NAN becomes NAN-07. A number at the very
                // end gives npos, and replace cuts the excessive length down to what is there.
                const std::size_t end = bytes.find_first_not_of("0123456789.E+", digit);
                bytes.replace(digit, end - digit, dice.Pick(kBadNumbers));
            }
        }
    }
}

// Cuts one input in five short. The others get one edit, and another for as long as OneIn(2) says
// so, which makes about two on average.
std::string Damaged(std::string bytes, Dice& dice) {
    if (dice.OneIn(5)) return bytes.substr(0, dice.Below(bytes.size()));
    do {
        Mutate(bytes, dice);
    } while (dice.OneIn(2));
    return bytes;
}

// The library's own exceptions are a report of failure; any other is a fault.
bool Succeeds(const std::function<bool()>& call) {
    try {
        return call();
    } catch (const Exception&) {
        return false;
    }
}

// The listing of a chart shows where its items lie in memory.
std::string WithoutAddresses(std::string bytes) {
    // The label goes with the rest of its line, but the line break stays, and the search resumes
    // there. Without a break the text is cut to its end.
    for (const std::string_view label : {"self: ", "prev: ", "next: "}) {
        for (std::size_t at = 0; (at = bytes.find(label, at)) != std::string::npos;) {
            bytes.erase(at, bytes.find('\n', at) - at);
        }
    }
    return bytes;
}

// Switches C, C++ and Qt while it lives.
class GermanLocale {
public:
    // The members have saved the old state before this body runs. LOCPATH has to stay set until
    // global() is done, since that also hands the locale's name to setlocale.
    GermanLocale() {
        qputenv("LOCPATH", QFile::encodeName(QCoreApplication::applicationDirPath() + "/locales"));
        std::locale::global(std::locale("de_DE.UTF-8"));
        qunsetenv("LOCPATH");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // C comes after C++, because global() with a named locale also sets the C one and would undo
    // it.
    ~GermanLocale() {
        QLocale::setDefault(qt_);
        std::locale::global(cpp_);
        std::setlocale(LC_ALL, c_.c_str());
    }

private:
    // A copy, since a later setlocale may overwrite the text behind the pointer.
    const std::string c_ = std::setlocale(LC_ALL, nullptr);
    const std::locale cpp_;
    const QLocale qt_;
};

class EveryFormat : public testing::TestWithParam<Format> {
protected:
    // The sample as it is written, and as it is written again after it has been read.
    std::pair<std::string, std::string> SampleAndCopy() {
        EXPECT_TRUE(format.write(folder.Path(name)));
        EXPECT_TRUE(!format.read || format.read(folder.Path(name), folder.Path("copy")));
        return {WithoutAddresses(folder.Read(name)), folder.Read("copy")};
    }

    const Format& format = GetParam();
    const std::string name = "sample" + format.extension;
    TempFolder folder;
    MessageBoxes messages;
};

TEST_P(EveryFormat, ReportsAFullDisk) {
    std::filesystem::create_symlink(kFullDisk, folder.Path(name));
    EXPECT_FALSE(Succeeds([&] { return format.write(folder.Path(name)); }));
}

TEST_P(EveryFormat, IsWrittenAndReadAlikeInAGermanLocale) {
    const auto before = SampleAndCopy();
    ASSERT_NE(before.first, "");

    // The lambda ends the life of the locale before the last samples are taken. Its two checks
    // prove that C and C++ did switch, without which equal files would mean little.
    const auto inGerman = [&] {
        const GermanLocale locale;
        EXPECT_EQ(std::to_string(1.5), "1,500000");
        EXPECT_EQ((std::ostringstream() << 1234.5).str(), "1.234,5");
        return SampleAndCopy();
    }();

    // A molfile tells the minute in which it was written, and that may have turned.
    const auto after = SampleAndCopy();
    // Samples and copies are matched separately, as the minute may turn between the two.
    EXPECT_THAT(inGerman.first, testing::AnyOf(before.first, after.first));
    EXPECT_THAT(inGerman.second, testing::AnyOf(before.second, after.second));
}

class EveryReader : public EveryFormat {};

TEST_P(EveryReader, SurvivesDamagedInput) {
    const std::string sample = SampleAndCopy().first;
    Dice dice;
    for (int trial = 0; trial < TrialCount(100); ++trial) {
        const std::string input = Damaged(sample, dice);
        const TempFolder scratch;  // writing over a file would wait for the disk
        const std::string file = scratch.Write(name, input);
        Announce(format.name + " " + file);
        ASSERT_NO_THROW(Succeeds([&] { return format.read(file, scratch.Path("copy")); }))
            << testing::PrintToString(input);
        // This is the peak of the whole process, which never falls, so later trials would fail as
        // well.
        ASSERT_FALSE(MemoryWasExhausted()) << testing::PrintToString(input);
    }
}

std::vector<Format> ReadableFormats() {
    std::vector<Format> formats = Formats();
    std::erase_if(formats, [](const Format& format) { return !format.read; });
    return formats;
}

// The test names come from PrintTo, which must therefore give distinct ones made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryFormat, testing::ValuesIn(Formats()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, EveryReader, testing::ValuesIn(ReadableFormats()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace orv::test
