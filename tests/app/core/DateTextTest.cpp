#include "app/core/DateText.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

// The window's dates: the writer gives QLocale's short date text for every
// day of 40 years, in locales with day-first, month-first, ISO-like and
// named-month short dates, and in one whose digits are not 0-9.
TEST(DatePatternWriter, WritesTheLocalesShortDateForEveryDayOfFortyYears) {
    const DayNumber first = DayNumberOfDate(QDate(2026, 1, 1));
    const DayNumber last = DayNumberOfDate(QDate(2065, 12, 31));
    for (const char* name :
         {"C", "en_US", "en_CA", "de_DE", "fr_CA", "ja_JP", "ko_KR", "bg_BG", "ar_EG"}) {
        const QLocale locale(QString::fromLatin1(name));
        // Day by day, and in the steps of weekly, two-weekly and
        // month-skipping runs: the writer keeps the month of the last date.
        for (int step : {1, 7, 14, 45}) {
            DatePatternWriter writer(locale, locale.dateFormat(QLocale::ShortFormat));
            for (DayNumber day = first; day <= last; day += step)
                ASSERT_EQ(writer.text(day),
                          locale.toString(DateOfDayNumber(day), QLocale::ShortFormat).toStdString())
                    << name << " " << day << " step " << step;
        }
    }
}

// Patterns as QLocale reads them: runs of a letter, quoted text and doubled
// quotes, names of months and weekdays, other letters kept as text; and the
// first and last supported years, and days beyond them.
TEST(DatePatternWriter, ReadsPatternsAsQLocaleDoes) {
    const char* patterns[] = {"d/M/yy",       "dd.MM.yyyy",   "y yyy yyyyy",    "ddd d MMM",
                              "dddd, MMMM d", "dddddd MMMMM", "'Day' d 'of' M", "d''M",
                              "'it''s' d",    "h:mm ap d",    "'unclosed d",    "yyyy'"};
    const QDate dates[] = {QDate(1, 1, 1),     QDate(9, 2, 3),      QDate(1970, 1, 1),
                           QDate(2024, 2, 29), QDate(2027, 12, 31), QDate(9999, 12, 31),
                           QDate(-1, 12, 31),  QDate(10000, 1, 1)};
    for (const char* name : {"en_US", "de_DE", "fr_CA"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const char* pattern : patterns) {
            DatePatternWriter writer(locale, QString::fromUtf8(pattern));
            for (QDate date : dates)
                EXPECT_EQ(writer.text(DayNumberOfDate(date)),
                          locale.toString(date, QString::fromUtf8(pattern)).toStdString())
                    << name << " " << pattern << " " << date.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(DatePatternWriter, ShortDateTextWriterFollowsTheCurrentLocale) {
    const DayNumber day = DayNumberOfDate(QDate(2027, 3, 4));
    EXPECT_EQ(ShortDateTextWriter()(day), "3/4/27");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ShortDateTextWriter()(day), "04.03.27");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace
