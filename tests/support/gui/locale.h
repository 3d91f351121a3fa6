// The Qt locale of a test. The names of months and days on charts and labels follow the program's locale,
// so a test that expects English names sets it, whatever the machine's may be.
#pragma once

#include <QLocale>

namespace orv::test {

/// Gives the program `locale` while it lives, and then the one it had. The C locale names months and
/// days in English.
class [[nodiscard]] QtLocale {
public:
    explicit QtLocale(const QLocale& locale = QLocale::c()) { QLocale::setDefault(locale); }
    ~QtLocale() { QLocale::setDefault(before_); }
    QtLocale(const QtLocale&) = delete;
    QtLocale& operator=(const QtLocale&) = delete;

private:
    const QLocale before_;
};

}  // namespace orv::test
