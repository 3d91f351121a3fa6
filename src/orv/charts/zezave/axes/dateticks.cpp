#include <orv/charts/zezave/axes/generators.h>
#include <orv/charts/zezave/axes/labeltext.h>
#include <orv/runtime/datetime.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace orv::zezave {
namespace {

// A range may run on past the calendar up to here, without ticks.
constexpr double kHighestBound = 3000000;

// The longest interval, in days, that each kind of tick serves.
constexpr double kTooShortForTicks = 1.1574e-5;
constexpr double kLongestForDays = 30;
constexpr double kLongestForMonths = 366;

constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = kDaysPerYear / 12;

constexpr std::array kMonthSteps{1, 2, 3, 6, 8};
constexpr std::array kDaySteps{1, 2, 3, 7, 14, 28};
constexpr std::array kYearSteps{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};

// Seconds, minutes or hours.
struct ClockUnit {
    double longestInterval;
    int perDay;
    std::array<int, 6> steps;
    std::array<std::string_view, 3> patterns;  // in the order of TimeFormatType
};

constexpr std::array<ClockUnit, 3> kClockUnits{{
    {0.00069444, 86400, {1, 2, 5, 10, 20, 30}, {R"(hh":"nn":"ss)", R"(h"h"nn":"ss)", R"(h":"nn"."ssam/pm)"}},
    {0.041667, 1440, {1, 2, 5, 10, 20, 30}, {R"(hh":"nn)", R"(h"h"nn)", R"(h":"nnam/pm)"}},
    {1, 24, {1, 2, 3, 6, 8, 12}, {R"(hh":"nn)", R"(h"h")", "ham/pm"}},
}};

// The largest of the ascending `steps` that is not above `interval`, or else the first.
int LargestStep(std::span<const int> steps, double interval) {
    const auto beyond = std::upper_bound(steps.begin() + 1, steps.end(), interval);
    return *(beyond - 1);
}

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The first day of a month that may be counted on past December; past the calendar, the day after it.
double FirstOfMonth(int year, int month) {
    year += (month - 1) / 12;
    return year > kMaxYear ? kLastDay + 1 : EncodeDate(year, (month - 1) % 12 + 1, 1);
}

// The ticks of a valid range, which begins within the calendar.
class CalendarTicks {
public:
    CalendarTicks(const AxisSettings& axis, double interval)
        : format_(axis.dateTime),
          low_(static_cast<double>(axis.range.low)),
          high_(axis.range.high),
          interval_(interval) {
        DecodeDate(std::floor(low_), start_.year, start_.month, start_.day);
    }

    std::vector<Tick> Years() const {
        const int step = LargestStep(kYearSteps, interval_ / kDaysPerYear);
        const int earliest = start_.month == 1 && start_.day == 1 ? start_.year : start_.year + 1;
        std::vector<Tick> ticks;
        for (int year = (earliest + step - 1) / step * step;; year += step) {
            // The last day of the calendar stands in for the first year beyond it.
            const double day = std::min<double>(FirstOfMonth(year, 1), kLastDay);
            if (Reaches(day)) ticks.push_back({.value = day, .label = YearLabel(format_, day)});
            if (!Reaches(day) || year > kMaxYear) return ticks;
        }
    }

    std::vector<Tick> Months() const {
        const int step = LargestStep(kMonthSteps, interval_ / kDaysPerMonth);
        int month = start_.month;
        if (step > 1) {
            do {
                ++month;
            } while ((month - 1) % 12 % step != 0);
        }
        return DateTicks([&](int i) { return FirstOfMonth(start_.year, month + i * step); }, MonthLabel);
    }

    std::vector<Tick> Days() const {
        const int step = LargestStep(kDaySteps, interval_);
        const double newYear = FirstOfMonth(start_.year, 1);
        const double first = newYear + std::floor((low_ - newYear) / step) * step;
        return DateTicks([&](int i) { return first + i * step; }, DayLabel);
    }

    std::vector<Tick> Times(const ClockUnit& unit) const {
        // Bounds such as 13:00 and 14:00 are seldom exact, which must cost neither the step nor a tick.
        const int step = LargestStep(unit.steps, (interval_ + kSameInstant) * unit.perDay);
        const double midnight = std::floor(low_);
        const double first = std::ceil((low_ - midnight - kSameInstant) * unit.perDay / step);
        const auto timeOf = [&](int i) { return midnight + (first + i) * step / unit.perDay; };

        std::vector<Tick> ticks;
        for (int i = 0; Reaches(timeOf(i)); ++i) {
            const double time = timeOf(i);
            const bool newDay = i == 0 || DayOf(time) != DayOf(timeOf(i - 1));
            ticks.push_back({.value = time,
                             .label = RCFormatDateTime(unit.patterns.at(format_.timeFormat), time),
                             .date = ShowsDate(i == 0, newDay) ? DTLabelDateStr(format_, time) : ""});
        }
        return ticks;
    }

private:
    // Whether both the axis and the calendar go as far as `value`.
    bool Reaches(double value) const { return value < high_ + kSameInstant && DayOf(value) <= kLastDay; }

    bool ShowsDate(bool firstTick, bool newDay) const {
        const DateForTimeType mode = format_.dateForTime;
        return mode == dtAllTicks || (mode == dtOnePerDay && newDay) || (mode == dtOnePezEzave && firstTick);
    }

    // The ticks among the ascending days `dayOf(0)`, `dayOf(1)`... that lie on the axis.
    std::vector<Tick> DateTicks(const auto& dayOf, const auto& labelOf) const {
        std::vector<Tick> ticks;
        for (int i = 0; Reaches(dayOf(i)); ++i) {
            if (const double day = dayOf(i); day >= low_) {
                ticks.push_back({.value = day, .label = labelOf(format_, day)});
            }
        }
        return ticks;
    }

    DateTimeFormat format_;
    double low_;
    long double high_;
    double interval_;
    Date start_;
};

}  // namespace

AxisTicks DateTimeTicks(const AxisSettings& axis) {
    const long double low = axis.range.low;
    const long double high = axis.range.high;
    const bool valid = kFirstDay <= low && low <= high && high <= kHighestBound &&
                       DayOf(static_cast<double>(low)) <= kLastDay;
    if (!valid) return {.problem = AxisProblem::InvalidDates};
    const auto interval = static_cast<double>((high - low) / axis.minTicks);
    if (interval <= kTooShortForTicks) return {.problem = AxisProblem::BelowOneSecond};

    const CalendarTicks calendar(axis, interval);
    for (const ClockUnit& unit : kClockUnits) {
        if (interval <= unit.longestInterval) return {.ticks = calendar.Times(unit)};
    }
    if (interval <= kLongestForDays) return {.ticks = calendar.Days()};
    return {.ticks = interval <= kLongestForMonths ? calendar.Months() : calendar.Years()};
}

}  // namespace orv::zezave
