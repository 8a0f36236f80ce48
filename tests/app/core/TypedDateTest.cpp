// Dates typed in the first payment date dialog, in several locales: the
// locale's own short and long forms, its numeric forms with any digit
// count, and ISO dates everywhere.
#include "app/core/TypedDate.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace fernmoor {
namespace {

struct Case {
    const char* locale;
    const char* typed;
    QDate date; // invalid: refused
};

TEST(TypedDate, LocalesAndForms) {
    const QDate today(2026, 12, 22);
    const Case cases[] = {
        {"de_DE", "31.1.2026", QDate(2026, 1, 31)},
        {"de_DE", "31.01.26", QDate(2026, 1, 31)},
        {"de_DE", "1.2.30", QDate(2030, 2, 1)},
        {"de_DE", "31. 1. 2026", QDate(2026, 1, 31)},
        {"de_DE", "2026-01-31", QDate(2026, 1, 31)},
        {"de_DE", "1/31/2026", QDate()}, // no 31st month
        {"de_DE", "30.2.2026", QDate()},
        {"en_US", "1/31/2026", QDate(2026, 1, 31)},
        {"en_US", "01/31/26", QDate(2026, 1, 31)},
        {"en_US", "1-31-2026", QDate(2026, 1, 31)},
        {"en_US", "2026-01-31", QDate(2026, 1, 31)},
        {"en_US", "12/21/96", QDate(1996, 12, 21)},
        {"en_US", "31.1.2026", QDate()},
        {"en_GB", "31/1/2026", QDate(2026, 1, 31)},
        {"fr_CA", "2026-1-31", QDate(2026, 1, 31)},
        {"C", "31 Jan 2026", QDate(2026, 1, 31)},
        {"C", "2026-01-31", QDate(2026, 1, 31)},
        {"C", "31.1.2026", QDate(2026, 1, 31)},
        {"en_US", "1/31", QDate()},
        {"en_US", "1/31/202", QDate()},
        {"en_US", "1//31/2026", QDate()},
        {"en_US", "", QDate()},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const std::optional<QDate> read = ReadTypedDate(QString::fromLatin1(c.typed), today);
        EXPECT_EQ(read.value_or(QDate()), c.date) << c.locale << " " << c.typed;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace
} // namespace fernmoor
