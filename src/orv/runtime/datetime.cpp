#include <orv/runtime/datetime.h>
#include <orv/runtime/exceptions.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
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

std::string Write(std::string_view pattern, const Moment& moment);

std::string WriteField(const Field& field, const Moment& moment, bool twelveHours) {
    const std::size_t length = field.text.size();
    const auto number = [&](int value) { return FormatInteger(value, length == 1 ? 1 : 2); };
    const auto numberOrName = [&](int value, std::string_view name) {
        return length <= 2 ? number(value) : std::string(length == 3 ? name.substr(0, 3) : name);
    };
    switch (field.letter) {
        case 'y': return length <= 2 ? FormatInteger(moment.year % 100, 2) : FormatInteger(moment.year, 4);
        case 'm': return numberOrName(moment.month, kMonthNames[moment.month - 1]);
        case 'd':
            return length > 4 ? Write("yyyy-mm-dd", moment)
                              : numberOrName(moment.day, kDayNames[moment.weekday]);
        case 'h': return number(twelveHours ? (moment.hour + 11) % 12 + 1 : moment.hour);
        case 'n': return number(moment.minute);
        case 's': return number(moment.second);
        case 'z': return FormatInteger(moment.millisecond, length == 1 ? 1 : 3);
        case 'a': return std::string(field.text.substr(moment.hour < 12 ? 0 : length / 2 + 1, length / 2));
        case 't': return Write(length == 1 ? "hh:nn" : "hh:nn:ss", moment);
        case 'c': return Write(moment.hour || moment.minute || moment.second ? "ddddd tt" : "ddddd", moment);
        default: return std::string(field.text);
    }
}

std::string Write(std::string_view pattern, const Moment& moment) {
    const std::vector<Field> fields = SplitPattern(pattern);
    const bool twelveHours = std::ranges::count(fields, 'a', &Field::letter) > 0;
    std::string text;
    for (const Field& field : fields) text += WriteField(field, moment, twelveHours);
    return text;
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
    if (!IsValidDateTime(value)) return {};
    return Write(pattern.empty() ? "c" : pattern, Split(value));
}

}  // namespace orv
