/*
 * Checks how a loan schedule is reduced to one chart point per year plus the starting principal.
 * Hand-made schedules go through BuildBalanceChartData so that each rule for picking a year's
 * balance shows on its own, and one test feeds it CalculateSchedule results to compare both table
 * kinds. The last two tests cover what follows from the rows: how many points are drawn and which
 * text label each row gets. The tests share no state; each builds its own source.
 */
#include "present/BalanceChart.h"
#include "present/MortgageDefaults.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace fernmoor;

Money money(double amount) {
    return Money::fromDouble(amount);
}

// A schedule whose rows 1.. hold `balances`, repaid from 1000.
BalanceChartSource scheduleOf(TableKind kind, int periodsPerYear, float termInYears,
                              const std::vector<double>& balances) {
    BalanceChartSource source;
    source.principal = money(1000);
    source.termInYears = termInYears;
    source.periodsPerYear = periodsPerYear;
    source.tableKind = kind;
    // One row more than there are balances, so that schedule[k] is the balance after payment (or
    // year) k. Row 0 keeps its default value, and the principal reaches the chart through
    // source.principal. An empty list still leaves that one row.
    source.schedule.resize(balances.size() + 1);
    for (std::size_t k = 0; k < balances.size(); ++k)
        source.schedule[k + 1].balance = money(balances[k]);
    return source;
}

std::vector<double> balancesOf(const BalanceChartData& data) {
    std::vector<double> out;
    // The results are compared as exact doubles, so expected figures must be ones Money can hold,
    // with at most four decimals.
    for (const BalancePoint& point : data.rows)
        out.push_back(point.balance.toDouble());
    return out;
}

TEST(BalanceChart, EveryStartedYearIsABar) {
    struct Case {
        const char* name;
        float termInYears;
        int years;
    };
    // The cases fix where a fraction of a year opens another bar: 651 / 26 is about 25.04 and
    // gives 26, 24.01 gives 25, but 25.005 stays at 25. A term of 300 is capped so that the rows,
    // starting row included, number exactly MaxChartRow.
    const Case cases[] = {
        {"exactly 25 years", 25.0f, 25},
        {"651 payments at 26 a year", static_cast<float>(651.0 / 26), 26},
        {"24.01 lies above 24.01 in single precision", 24.01f, 25},
        {"25.005 lies below 25.005 in single precision", 25.005f, 25},
        {"a week of a year", static_cast<float>(1.0 / 52), 1},
        {"half a year", 0.5f, 1},
        {"no term", 0.0f, 0},
        {"beyond the chart table", 300.0f, MaxChartRow - 1},
    };
    for (const Case& c : cases) {
        for (TableKind kind : {TableKind::Yearly, TableKind::PerPayment}) {
            // The schedule holds no balances, so the number of bars can come from the term alone,
            // whichever table kind is used.
            const BalanceChartData data =
                BuildBalanceChartData(scheduleOf(kind, 12, c.termInYears, {}));
            EXPECT_EQ(data.rowCount, c.years) << c.name;
            // This has to stop the test on failure, because the loop below indexes rows up to
            // c.years.
            ASSERT_EQ(data.rows.size(), static_cast<std::size_t>(c.years) + 1) << c.name;
            for (int i = 1; i <= c.years + 1; ++i)
                EXPECT_EQ(data.rows[i - 1].label, i) << c.name;
            EXPECT_EQ(data.rows[0].balance, money(1000)) << c.name;
        }
    }
}

TEST(BalanceChart, YearsOfAPerPaymentSchedule) {
    struct Case {
        const char* name;
        int periodsPerYear;
        float termInYears;
        std::vector<double> balances; // after payments 1, 2, ...
        std::vector<double> chart;    // principal, then the start of years 2, 3, ...
    };
    // With 4 payments a year, year 1 ends at payment 4 (600) and year 2 at payment 8 (200). A scan
    // ends early at the first balance below 1, so {900, 0.5, 300, 200} charts 0.5. A year's scan
    // begins on the previous year's last payment: with 2 a year and {500, 0.25, 7}, year 2 starts
    // on 0.25, stops there and never reaches 7.
    const Case cases[] = {
        {"a year ends with its last payment",
         4,
         2.0f,
         {900, 800, 700, 600, 500, 400, 300, 200},
         {1000, 600, 200}},
        {"a balance below 1 stops the year's scan", 4, 1.0f, {900, 0.5, 300, 200}, {1000, 0.5}},
        {"the final year stops at its first balance below 1",
         4,
         1.75f,
         {1000, 800, 600, 400, 200, 0.40},
         {1000, 400, 0.40}},
        {"a balance of 1 does not stop the scan", 2, 1.0f, {1, 0}, {1000, 0}},
        {"years after repayment read rows never computed as 0",
         2,
         3.0f,
         {300, 100, 50, 0},
         {1000, 100, 0, 0}},
        {"years share their boundary payment", 2, 2.0f, {500, 0.25, 7}, {1000, 0.25, 0.25}},
        {"no payments a year", 0, 2.0f, {900, 800}, {1000, 0, 0}},
    };
    for (const Case& c : cases) {
        const BalanceChartData data = BuildBalanceChartData(
            scheduleOf(TableKind::PerPayment, c.periodsPerYear, c.termInYears, c.balances));
        EXPECT_EQ(balancesOf(data), c.chart) << c.name;
    }
}

TEST(BalanceChart, YearsOfAYearlySchedule) {
    // In a yearly table row k closes year k, so the 12 payments a year play no part. The term of
    // 2.5 years opens a third bar.
    const BalanceChartData data =
        BuildBalanceChartData(scheduleOf(TableKind::Yearly, 12, 2.5f, {700, 0.5}));
    // The third year has no row of its own.
    EXPECT_EQ(balancesOf(data), (std::vector<double>{1000, 700, 0.5, 0}));
    EXPECT_EQ(data.rowCount, 3);
}

// A per-payment table and a yearly table of the same loan chart the same
// balances: each year-end payment's balance is that year's closing balance.
TEST(BalanceChart, PerPaymentAndYearlyTablesAgree) {
    struct Case {
        const char* name;
        PaymentFrequency frequency;
        int years; // bars of the default 25-year mortgage
    };
    // The accelerated case has 19 bars, not 25: the chart ends in the year the loan is paid off,
    // not at the end of the agreed term.
    const Case cases[] = {
        {"monthly", PaymentFrequency::Monthly, 25},
        {"every two weeks", PaymentFrequency::TwoWeeks, 25},
        {"weekly", PaymentFrequency::OneWeek, 25},
        {"accelerated weekly", PaymentFrequency::WeeklyAccelerated, 19},
    };
    for (const Case& c : cases) {
        ScheduleInput in = DefaultMortgageInput();
        in.frequency = c.frequency;
        const ScheduleResult perPayment = CalculateSchedule(in);
        in.tableKind = TableKind::Yearly;
        const ScheduleResult yearly = CalculateSchedule(in);
        ASSERT_TRUE(perPayment.succeeded() && yearly.succeeded()) << c.name;

        // This input keeps the default monthly frequency, not c.frequency, so the weekly cases can
        // agree only if the payments per year are taken from the result.
        const BalanceChartData fromPayments =
            BuildBalanceChartData(BalanceChartSourceOf(perPayment, DefaultMortgageInput()));
        in.tableKind = TableKind::Yearly;
        const BalanceChartData fromYears = BuildBalanceChartData(BalanceChartSourceOf(yearly, in));
        EXPECT_EQ(fromPayments.rowCount, c.years) << c.name;
        EXPECT_EQ(fromPayments.rows, fromYears.rows) << c.name;
        EXPECT_EQ(fromPayments.rows.front().balance, Money::fromInteger(100000)) << c.name;
        EXPECT_EQ(fromPayments.rows.back().balance, Money{}) << c.name;
        // Falling year by year.
        for (std::size_t i = 1; i < fromPayments.rows.size(); ++i)
            EXPECT_LT(fromPayments.rows[i].balance, fromPayments.rows[i - 1].balance) << c.name;
    }
}

TEST(BalanceChart, ASingleRowDrawsTwoPoints) {
    struct Case {
        int rowCount;
        int points;
    };
    // Only a count of 1 is raised to 2. Larger counts pass unchanged, and zero or a negative count
    // gives no points.
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 2}, Case{25, 25}, Case{-3, 0}})
        EXPECT_EQ(ChartPointCount(c.rowCount), c.points) << c.rowCount;
}

TEST(BalanceChart, RowsAreWrittenWithTheirLabelAsText) {
    const BalanceChartData data =
        BuildBalanceChartData(scheduleOf(TableKind::Yearly, 12, 1.0f, {12.5}));
    // Label 2 is the start of year 2, so it carries the balance that closes year 1.
    EXPECT_EQ(ChartRowsOf(data), (std::vector<ChartRow>{{"1", money(1000)}, {"2", money(12.5)}}));
}

} // namespace
