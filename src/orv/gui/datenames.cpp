// Dates that the controls write for people name their months and days as the Qt locale does, which a
// program's own `QLocale::setDefault` changes. The core, without Qt, follows the C++ locale instead.
#include <orv/gui/qtconvert.h>
#include <orv/runtime/datetime.h>

#include <QLocale>

namespace orv {
namespace {

DateNames QtDateNames() {
    const QLocale locale;
    DateNames names;
    for (int month = 1; month <= 12; ++month) {
        names.months[month - 1] = FromQString(locale.monthName(month, QLocale::LongFormat));
        names.shortMonths[month - 1] = FromQString(locale.monthName(month, QLocale::ShortFormat));
    }
    // Qt counts the days from Monday, 1, to Sunday, 7.
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day;
        names.days[day] = FromQString(locale.dayName(qtDay, QLocale::LongFormat));
        names.shortDays[day] = FromQString(locale.dayName(qtDay, QLocale::ShortFormat));
    }
    return names;
}

// Given when the library is loaded, before any control can write a date.
[[maybe_unused]] const bool kQtNamesGiven = (SetDateNamesSource(QtDateNames), true);

}  // namespace
}  // namespace orv
