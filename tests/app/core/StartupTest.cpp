/*
 * Checks what the startup sequence leaves in the state, where settings are kept when no directory
 * is set, and how short dates are read and written. A fixed clock and an explicit "today" make the
 * results independent of the day the tests run.
 */
#include "app/core/Startup.h"
#include "app/core/DateText.h"
#include "app/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

TEST(Startup, AppliesTheNormalDayCountAndTodayAsFirstPaymentDate) {
    QTemporaryDir dir;
    FixedClock clock(QDate(1996, 12, 21));
    AppState state;
    state.settingsDirectory = dir.path();
    state.clock = &clock;
    // Starts from another day count, so index 1 and 365 days below must come from the startup
    // sequence.
    state.dayCount.apply(6); // as if 360 days had been chosen before
    const QString elsewhere = QDir::currentPath();
    // Moves away first, so the later check proves that startup itself changes to the executable's
    // folder.
    QDir::setCurrent(QDir::tempPath());

    RunStartupSequence(state);

    EXPECT_EQ(state.dayCount.daysIndex(), 1);
    EXPECT_EQ(state.dayCount.daysInYear(), 365.0f);
    EXPECT_EQ(state.dayCount.biweeklyPeriods(), 26.07142857);
    EXPECT_EQ(state.dayCount.weeklyPeriods(), 52.14285714);
    EXPECT_EQ(state.firstPayDate, "12/21/96");
    EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(state.settings.currencySymbol, "$");
    QDir::setCurrent(elsewhere);
}

TEST(Startup, SettingsLiveBesideTheExecutableWhenItsFolderIsWritable) {
    AppState state;
    EXPECT_EQ(SettingsFilePath(state),
              QDir(QCoreApplication::applicationDirPath()).filePath("Personal.Mtg"));
}

TEST(DateText, ShortDatesReadBackNearToday) {
    const QDate today(2026, 12, 22);
    // Two-digit years go to the century near today: with 2026, "96" is 1996 and "30" is 2030.
    const std::pair<const char*, QDate> cases[] = {
        {"12/21/96", QDate(1996, 12, 21)},   {"1/5/30", QDate(2030, 1, 5)},
        {"12/21/1996", QDate(1996, 12, 21)}, {"2023-01-31", QDate(2023, 1, 31)},
        {" 3/1/27 ", QDate(2027, 3, 1)},
    };
    for (const auto& [text, expected] : cases) {
        auto date = ReadDateText(text, today);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(*date, expected) << text;
    }
    for (const char* bad : {"2/30/23", "13/1/23", "hello", "", "2023-02-30"})
        EXPECT_FALSE(ReadDateText(bad, today).has_value()) << bad;
    EXPECT_EQ(ShortDateText(QDate(2026, 12, 22)), "12/22/26");
    EXPECT_EQ(DateOfDayNumber(DayNumberOfDate(QDate(2023, 1, 31))), QDate(2023, 1, 31));
    // Day numbers count from 1 January 1970 as day 0.
    EXPECT_EQ(DayNumberOfDate(QDate(1970, 1, 2)), 1);
}

} // namespace
