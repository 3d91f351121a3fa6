#include <orv/runtime/datetime.h>
#include <orv/runtime/exceptions.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <locale>
#include <mutex>
#include <sstream>
#include <vector>

namespace orv {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr int kMillisecondsPerDay = 86'400'000;

constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

struct Moment {
    int year, month, day, weekday, hour, minute, second, millisecond;
};

Moment Split(TDateTime value) {
    double whole = 0;
    auto time = static_cast<int>(std::lround(std::abs(std::modf(value, &whole)) * kMillisecondsPerDay));
    if (time == kMillisecondsPerDay) {
        // Rounded up to the next midnight, which the very last day does not have.
        time = whole < kLastDay ? 0 : time - 1;
        whole = std::min<double>(whole + 1, kLastDay);
    }
    const chrono::sys_days days = kDayZero + chrono::days(static_cast<int>(whole));
    const chrono::year_month_day date(days);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .weekday = static_cast<int>(chrono::weekday(days).c_encoding()),
            .hour = time / 3'600'000,
            .minute = time / 60'000 % 60,
            .second = time / 1000 % 60,
            .millisecond = time % 1000};
}

// A run of one pattern letter, the am/pm marker ('a'), or literal text (no letter).
struct Field {
    char letter;
    std::string_view text;
};

Field TakeField(std::string_view& pattern) {
    const auto take = [&](std::size_t count) {
        const std::string_view text = pattern.substr(0, count);
        pattern.remove_prefix(text.size());
        return text;
    };
    const char first = LowerCase(pattern[0]);
    if (first == '"' || first == '\'') {
        take(1);
        const std::string_view quoted = take(pattern.find(first));
        take(1);
        return {0, quoted};
    }
    for (const std::string_view marker : {"am/pm", "a/p"}) {
        if (SameText(pattern.substr(0, marker.size()), marker)) return {'a', take(marker.size())};
    }
    if (std::string_view("ymdhnsztc").find(first) == std::string_view::npos) return {0, take(1)};
    const char bothCases[] = {first, UpperCase(first), 0};
    return {first, take(pattern.find_first_not_of(bothCases))};
}

std::vector<Field> SplitPattern(std::string_view pattern) {
    std::vector<Field> fields;
    char previous = 0;
    while (!pattern.empty()) {
        Field& field = fields.emplace_back(TakeField(pattern));
        if (field.letter == 'm' && previous == 'h' && field.text.size() <= 2) field.letter = 'n';
        if (field.letter) previous = field.letter;
    }
    return fields;
}

std::string Write(std::string_view pattern, const Moment& moment, const DateNames& names);

std::string WriteField(const Field& field, const Moment& moment, bool twelveHours, const DateNames& names) {
    const std::size_t length = field.text.size();
    const auto number = [&](int value) { return FormatInteger(value, length == 1 ? 1 : 2); };
    const auto numberOrName = [&](int value, const std::string& shortName, const std::string& name) {
        return length <= 2 ? number(value) : length == 3 ? shortName : name;
    };
    const auto write = [&](std::string_view inner) { return Write(inner, moment, names); };
    switch (field.letter) {
        case 'y': return length <= 2 ? FormatInteger(moment.year % 100, 2) : FormatInteger(moment.year, 4);
        case 'm':
            return numberOrName(moment.month, names.shortMonths[moment.month - 1],
                                names.months[moment.month - 1]);
        case 'd':
            return length > 4 ? write("yyyy-mm-dd")
                              : numberOrName(moment.day, names.shortDays[moment.weekday],
                                             names.days[moment.weekday]);
        case 'h': return number(twelveHours ? (moment.hour + 11) % 12 + 1 : moment.hour);
        case 'n': return number(moment.minute);
        case 's': return number(moment.second);
        case 'z': return FormatInteger(moment.millisecond, length == 1 ? 1 : 3);
        case 'a': return std::string(field.text.substr(moment.hour < 12 ? 0 : length / 2 + 1, length / 2));
        case 't': return write(length == 1 ? "hh:nn" : "hh:nn:ss");
        case 'c': return write(moment.hour || moment.minute || moment.second ? "ddddd tt" : "ddddd");
        default: return std::string(field.text);
    }
}

std::string Write(std::string_view pattern, const Moment& moment, const DateNames& names) {
    const std::vector<Field> fields = SplitPattern(pattern);
    const bool twelveHours = std::ranges::count(fields, 'a', &Field::letter) > 0;
    std::string text;
    for (const Field& field : fields) text += WriteField(field, moment, twelveHours, names);
    return text;
}

DateNames MakeEnglishNames() {
    DateNames names;
    for (std::size_t i = 0; i < names.months.size(); ++i) {
        names.months[i] = kMonthNames[i];
        names.shortMonths[i] = kMonthNames[i].substr(0, 3);
    }
    for (std::size_t i = 0; i < names.days.size(); ++i) {
        names.days[i] = kDayNames[i];
        names.shortDays[i] = kDayNames[i].substr(0, 3);
    }
    return names;
}

// One field of the C library's time formats, such as %b, as `locale` writes it.
std::string TimeText(const std::locale& locale, char conversion, const std::tm& time) {
    std::ostringstream text;
    text.imbue(locale);
    std::use_facet<std::time_put<char>>(locale).put(std::ostreambuf_iterator<char>(text), text, ' ', &time,
                                                    conversion);
    return text.str();
}

struct NamesSource {
    std::mutex mutex;
    std::function<DateNames()> source;
};

NamesSource& InstalledSource() {
    static NamesSource installed;
    return installed;
}

}  // namespace

bool IsValidDateTime(TDateTime value) {
    return value > kFirstDay - 1 && value < kLastDay + 1;
}

TDateTime EncodeDate(int year, int month, int day) {
    const bool plausible =
        year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!plausible || !date.ok()) throw EConvertError("Invalid argument to date encode");
    return static_cast<TDateTime>((chrono::sys_days(date) - kDayZero).count());
}

TDateTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           seconds * 1000.0 / kMillisecondsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    const Moment moment = IsValidDateTime(value) ? Split(value) : Moment{};
    year = moment.year;
    month = moment.month;
    day = moment.day;
}

std::string FormatDateTime(std::string_view pattern, TDateTime value) {
    return FormatDateTime(pattern, value, EnglishDateNames());
}

std::string FormatDateTime(std::string_view pattern, TDateTime value, const DateNames& names) {
    if (!IsValidDateTime(value)) return {};
    return Write(pattern.empty() ? "c" : pattern, Split(value), names);
}

const DateNames& EnglishDateNames() {
    static const DateNames names = MakeEnglishNames();
    return names;
}

DateNames DateNamesOf(const std::locale& locale) {
    if (locale == std::locale::classic()) return EnglishDateNames();
    DateNames names;
    std::tm time{};
    for (int month = 0; month < 12; ++month) {
        time.tm_mon = month;
        names.months[month] = TimeText(locale, 'B', time);
        names.shortMonths[month] = TimeText(locale, 'b', time);
    }
    for (int day = 0; day < 7; ++day) {
        time.tm_wday = day;
        names.days[day] = TimeText(locale, 'A', time);
        names.shortDays[day] = TimeText(locale, 'a', time);
    }
    return names;
}

DateNames LocalDateNames() {
    NamesSource& installed = InstalledSource();
    std::function<DateNames()> source;
    {
        const std::lock_guard lock(installed.mutex);
        source = installed.source;
    }
    return source ? source() : DateNamesOf(std::locale());
}

void SetDateNamesSource(std::function<DateNames()> source) {
    NamesSource& installed = InstalledSource();
    const std::lock_guard lock(installed.mutex);
    installed.source = std::move(source);
}

}  // namespace orv
