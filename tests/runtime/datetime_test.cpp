/*
 * Checks the conversion between calendar dates and day numbers, the patterns that turn a day
 * number into text, and the choice of day and month names. A time is the fraction of a day added
 * to the day number. The locale test changes LOCPATH and the global C++ locale, both shared by the
 * whole process, and has to put them back.
 */
#include <orv/runtime/datetime.h>
#include <orv/runtime/exceptions.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <locale>

// The C library loses a few bytes whenever it follows LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep";
}

namespace orv {
namespace {

// Each case goes both ways. 1900 was no leap year, and month 257 would pass for January if it were
// cut to a byte.
TEST(DateTime, CountsDaysFromTheEndOf1899) {
    const struct {
        int year, month, day, number;
    } cases[] = {{1899, 12, 30, 0},
                 {1970, 1, 1, 25569},
                 {2000, 2, 29, 36585},
                 {1, 1, 1, kFirstDay},
                 {9999, 12, 31, kLastDay}};
    for (const auto& [year, month, day, number] : cases) {
        EXPECT_EQ(EncodeDate(year, month, day), number);
        int y = 0, m = 0, d = 0;
        DecodeDate(number, y, m, d);
        EXPECT_EQ(std::tie(y, m, d), std::tie(year, month, day));
    }
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2000, 257, 1), EConvertError);
}

TEST(FormatDateTime, FollowsItsPattern) {
    const TDateTime afternoon = EncodeDate(2026, 3, 7) + (15 * 3600 + 4 * 60 + 5.06) / 86400;
    // mm means minutes after the hours and the month elsewhere. In -1.25 the fraction still counts
    // forwards: day -1 is 29 December and a quarter day is 06:00. 2.9999999999 rounds up to
    // midnight of day 3, and c then leaves the time out.
    const struct {
        std::string_view pattern;
        TDateTime value;
        std::string_view text;
    } cases[] = {
        {"mmm-dd, yyyy", afternoon, "Mar-07, 2026"},
        {"dddd d mmmm YY", afternoon, "Saturday 7 March 26"},
        {"hh:mm:ss.zzz mm", afternoon, "15:04:05.060 03"},
        {"h\"h\"nn am/pm A/P", afternoon, "3h04 pm P"},
        {"ham/pm", 0, "12am"},
        {"", -1.25, "1899-12-29 06:00:00"},
        {"c", 2.9999999999, "1900-01-02"},
        {"'unclosed", 0, "unclosed"},
        {"yyyy", kLastDay + 1, ""},
        {"yyyy", NAN, ""},
    };
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(FormatDateTime(pattern, value), text) << pattern;
}

TEST(LocalDateNames, FollowTheCppLocaleAndAreEnglishInTheCLocale) {
    const TDateTime march5 = EncodeDate(2001, 3, 5);
    EXPECT_EQ(FormatDateTime("dddd, dd mmmm", march5, LocalDateNames()), "Monday, 05 March");

    // The test programs have a German locale of their own, which the system need not have.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "locales";
    setenv("LOCPATH", folder.c_str(), 1);
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        unsetenv("LOCPATH");
        GTEST_SKIP() << "no German locale in " << folder;
    }
    // The folder is needed only while the locale is being built.
    unsetenv("LOCPATH");
    // The checks up to the restore use EXPECT, since a failing ASSERT would return and leave later
    // tests in German.
    const std::locale before = std::locale::global(german);
    EXPECT_EQ(FormatDateTime("ddd dd mmm|dddd mmmm", march5, LocalDateNames()),
              "Mo 05 M\u00e4r|Montag M\u00e4rz");
    EXPECT_EQ(FormatDateTime("ddd dd mmm", march5), "Mon 05 Mar") << "files keep the English names";
    std::locale::global(before);
    EXPECT_EQ(FormatDateTime("ddd mmm", march5, DateNamesOf(std::locale::classic())), "Mon Mar");
}

}  // namespace
}  // namespace orv
