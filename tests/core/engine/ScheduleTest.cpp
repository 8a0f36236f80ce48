#include "engine/Schedule.h"
#include "engine/Frequency.h"
#include "format/NumberFormat.h"
#include "present/MortgageDefaults.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

ScheduleInput mortgage(std::string_view frequency = FrequencyEntries[0]) {
    ScheduleInput in = DefaultMortgageInput();
    in.frequencyEntry = std::string(frequency);
    return in;
}

std::string cents(Money m) {
    return FormatNumber(m, "0.00");
}
std::string cents(double x) {
    return FormatNumber(x, "0.00");
}
double years(const ScheduleResult& r) {
    return double(r.paymentsRecorded) / r.periodsPerYear;
}

TEST(Schedule, WorkedExampleForEveryFrequency) {
    struct Case {
        std::string_view frequency;
        const char* payment;
        int payments;
        const char* years;
    };
    const Case cases[] = {
        {"      Monthly", "917.53", 300, "25.00"},  {"  Semimonthly", "458.76", 595, "24.79"},
        {"      2 Weeks", "423.47", 638, "24.54"},  {"      1 Week", "211.74", 1270, "24.42"},
        {" Biweekly(Acc)", "458.76", 482, "18.54"}, {"   Weekly(Acc)", "229.38", 961, "18.48"},
    };
    for (const Case& c : cases) {
        ScheduleResult r = CalculateSchedule(mortgage(c.frequency));
        ASSERT_TRUE(r.succeeded()) << c.frequency;
        EXPECT_EQ(cents(r.payment), c.payment) << c.frequency;
        EXPECT_EQ(r.paymentsRecorded, c.payments) << c.frequency;
        EXPECT_EQ(FormatNumber(years(r), "###.00"), c.years) << c.frequency;
        EXPECT_EQ(r.gridRows, c.payments);
        EXPECT_EQ(r.rowCount, c.payments + 1);
        // Every schedule ends at exactly zero, its last principal paying
        // the balance before it.
        const ScheduleRow& last = r.schedule[r.gridRows];
        EXPECT_EQ(last[ColBalance], Money{}) << c.frequency;
        EXPECT_EQ(last[ColPrincipal], r.schedule[r.gridRows - 1][ColBalance]) << c.frequency;
        EXPECT_EQ(last[ColCumulativePrincipal], Money::fromInteger(100000)) << c.frequency;
        EXPECT_EQ(r.totalPaid, last[ColCumulativeInterest] + last[ColCumulativePrincipal]);
    }
}

TEST(Schedule, FirstMonthlyRowAndNoSavingsForPlainMonthlyPayments) {
    ScheduleResult r = CalculateSchedule(mortgage());
    ASSERT_TRUE(r.succeeded());
    const ScheduleRow& first = r.schedule[1];
    EXPECT_EQ(cents(first[ColInterest]), "843.75");
    EXPECT_EQ(cents(first[ColPrincipal]), "73.78");
    EXPECT_EQ(cents(first[ColBalance]), "99926.22");
    EXPECT_EQ(first[ColNumber], Money::fromInteger(1));
    EXPECT_EQ(first[ColTermYear], Money::fromInteger(1));
    EXPECT_EQ(r.schedule[13][ColTermYear], Money::fromInteger(2));
    EXPECT_EQ(r.interestSavings, 0);
    EXPECT_EQ(r.daysInYearText, "Normal");
    EXPECT_EQ(r.rateFactorText, "0.0084375");
    EXPECT_EQ(r.paymentsPerYearText, "          12");
    EXPECT_EQ(r.termInYears, 25.0f);
}

TEST(Schedule, AcceleratedPaymentsSaveInterest) {
    ScheduleResult monthly = CalculateSchedule(mortgage());
    ScheduleResult accelerated = CalculateSchedule(mortgage(" Biweekly(Acc)"));
    EXPECT_GT(accelerated.interestSavings, 50000);
    EXPECT_NEAR(accelerated.interestSavings,
                monthly.monthlyBaselineTotal - accelerated.totalPaid.toDouble(), 1e-6);
}

TEST(Schedule, DaysInYearLabel) {
    ScheduleInput in = mortgage("      2 Weeks");
    EXPECT_EQ(CalculateSchedule(in).daysInYearText, "365");
    in.dayCount = DayCountRow(0);
    EXPECT_EQ(CalculateSchedule(in).daysInYearText, "365.25");
    in.dayCount = DayCountRow(6);
    ScheduleResult r360 = CalculateSchedule(in);
    EXPECT_EQ(r360.daysInYearText, "360");
    // The day count changes the interest, never the payment.
    EXPECT_EQ(r360.payment, CalculateSchedule(mortgage("      2 Weeks")).payment);
    in = mortgage();
    in.dayCount = DayCountRow(0);
    EXPECT_EQ(CalculateSchedule(in).daysInYearText, "Normal");
}

TEST(Schedule, PersonalLoanTermsInMonths) {
    ScheduleInput loan = mortgage();
    loan.principal = Money::fromInteger(20000);
    loan.termYears = Money::fromInteger(4);
    ScheduleResult r = CalculateSchedule(loan);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(cents(r.payment), "508.45");
    EXPECT_EQ(r.paymentsRecorded, 48);
    EXPECT_EQ(FormatNumber(years(r) * 12, "###.00"), "48.00");

    loan.termYears = Money::fromDouble(50.0 / 12);
    EXPECT_EQ(loan.termYears.units(), 41667);
    r = CalculateSchedule(loan);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.paymentsRecorded, 50);
    EXPECT_EQ(r.schedule[50][ColBalance], Money{});
}

TEST(Schedule, YearlyTableCountsAStartedYearAsAWholeYear) {
    ScheduleInput in = mortgage("      1 Week");
    in.tableKind = TableKind::Yearly;
    ScheduleResult yearly = CalculateSchedule(in);
    ScheduleResult perPayment = CalculateSchedule(mortgage("      1 Week"));
    ASSERT_TRUE(yearly.succeeded());
    EXPECT_EQ(yearly.paymentsRecorded, 1270);
    EXPECT_EQ(yearly.gridRows, 25);
    EXPECT_EQ(yearly.rowCount, 24); // nearest integer to 24.42
    Money interest, principal;
    for (int y = 1; y <= 25; ++y) {
        EXPECT_EQ(yearly.schedule[y][ColNumber], Money::fromInteger(y));
        interest += yearly.schedule[y][ColInterest];
        principal += yearly.schedule[y][ColPrincipal];
    }
    // Year 1 holds payments 1..52; the last row the part-year 1249..1270.
    Money firstYear;
    for (int k = 1; k <= 52; ++k)
        firstYear += perPayment.schedule[k][ColInterest];
    EXPECT_EQ(yearly.schedule[1][ColInterest], firstYear);
    EXPECT_EQ(yearly.schedule[1][ColBalance], perPayment.schedule[52][ColBalance]);
    EXPECT_EQ(yearly.schedule[25][ColBalance], Money{});
    // The yearly sums add rounded parts; the running totals are rounded once.
    EXPECT_NEAR(interest.toDouble(), perPayment.schedule[1270][ColCumulativeInterest].toDouble(),
                0.01);
    EXPECT_NEAR(principal.toDouble(), 100000, 0.01);
    EXPECT_EQ(yearly.totalPaid, perPayment.totalPaid);
    EXPECT_EQ(yearly.yearTotals[25][ColNumber], Money::fromInteger(25));
}

DayNumber day(int y, int m, int d) {
    return *DayNumberOf({y, m, d});
}

std::vector<std::string> dates(const ScheduleResult& r, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k)
        out.push_back(IsoDateText(static_cast<DayNumber>(r.schedule[k][ColDate].units() / 10000)));
    return out;
}

TEST(Schedule, PaymentDates) {
    using Dates = std::vector<std::string>;
    ScheduleInput in = mortgage();
    in.showDates = true;
    in.firstPayDate = day(2023, 1, 31);
    EXPECT_EQ(dates(CalculateSchedule(in), 5),
              (Dates{"2023-01-31", "2023-02-28", "2023-03-31", "2023-04-30", "2023-05-31"}));

    in.frequencyEntry = "  Semimonthly";
    in.firstPayDate = day(2023, 1, 15);
    EXPECT_EQ(dates(CalculateSchedule(in), 4),
              (Dates{"2023-01-15", "2023-01-29", "2023-02-15", "2023-03-01"}));

    in.frequencyEntry = "   Weekly(Acc)";
    EXPECT_EQ(dates(CalculateSchedule(in), 3), (Dates{"2023-01-15", "2023-01-22", "2023-01-29"}));

    in.frequencyEntry = "      2 Weeks";
    EXPECT_EQ(dates(CalculateSchedule(in), 2), (Dates{"2023-01-15", "2023-01-29"}));

    // A yearly table dates each year by its first payment.
    in.tableKind = TableKind::Yearly;
    in.firstPayDate = day(2024, 2, 29);
    ScheduleResult yearly = CalculateSchedule(in);
    ASSERT_TRUE(yearly.succeeded());
    EXPECT_EQ(dates(yearly, 2), (Dates{"2024-02-29", "2025-02-28"}));
}

TEST(Schedule, AdditionalPayments) {
    ScheduleResult plain = CalculateSchedule(mortgage());

    // Added to the principal of the year's first payment: shortens the loan.
    ScheduleInput in = mortgage();
    in.extraPayments.setAmount(3, Money::fromInteger(10000));
    ScheduleResult applied = CalculateSchedule(in);
    ASSERT_TRUE(applied.succeeded());
    EXPECT_EQ(applied.appliedExtraCount, 1);
    EXPECT_LT(applied.paymentsRecorded, 300);
    EXPECT_GT(applied.interestSavings, 0);
    EXPECT_EQ(applied.schedule[24][ColBalance], plain.schedule[24][ColBalance]);
    const Money regular =
        Money::fromDouble(plain.payment - plain.schedule[25][ColInterest].toDouble());
    EXPECT_GT(applied.schedule[25][ColPrincipal], Money::fromInteger(10000));
    EXPECT_LT(applied.schedule[25][ColPrincipal] - Money::fromInteger(10000) - regular,
              Money::fromUnits(2));
    EXPECT_EQ(applied.schedule[applied.gridRows][ColBalance], Money{});

    // Too large: at least the whole principal in year 1 is ignored.
    in = mortgage();
    in.extraPayments.setAmount(1, Money::fromInteger(100000));
    ScheduleResult ignored = CalculateSchedule(in);
    EXPECT_EQ(ignored.appliedExtraCount, 0);
    EXPECT_EQ(ignored.paymentsRecorded, 300);
    EXPECT_NEAR(ignored.totalPaid.toDouble(), plain.totalPaid.toDouble(), 0.01);

    // Beyond the payoff: an accelerated loan ends in year 19, year 20 never comes.
    in = mortgage(" Biweekly(Acc)");
    in.extraPayments.setAmount(20, Money::fromInteger(5000));
    ScheduleResult beyond = CalculateSchedule(in);
    ScheduleResult accelerated = CalculateSchedule(mortgage(" Biweekly(Acc)"));
    EXPECT_EQ(beyond.appliedExtraCount, 0);
    EXPECT_EQ(beyond.paymentsRecorded, accelerated.paymentsRecorded);
    EXPECT_EQ(beyond.totalPaid, accelerated.totalPaid);
}

TEST(Schedule, LargestCaseFitsTheTable) {
    ScheduleInput in = mortgage("      1 Week");
    in.termYears = Money::fromInteger(40);
    in.ratePercent = Money::fromInteger(1);
    in.showDates = true;
    in.firstPayDate = day(2027, 1, 1);
    ScheduleResult r = CalculateSchedule(in);
    ASSERT_TRUE(r.succeeded());
    EXPECT_LE(r.paymentsRecorded, 2080);
    EXPECT_GE(r.paymentsRecorded, 2079);
}

TEST(Schedule, FailuresSayWhichMessageAndHowFarTheyGot) {
    struct Case {
        const char* name;
        void (*change)(ScheduleInput&);
        CalculationError error;
        CalculationStage stage;
    };
    const Case cases[] = {
        {"zero rate", [](ScheduleInput& in) { in.ratePercent = Money{}; },
         CalculationError::WrongEntry, CalculationStage::RatesKnown},
        {"zero term", [](ScheduleInput& in) { in.termYears = Money{}; },
         CalculationError::WrongEntry, CalculationStage::RatesKnown},
        {"zero principal", [](ScheduleInput& in) { in.principal = Money{}; },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"41 years", [](ScheduleInput& in) { in.termYears = Money::fromInteger(41); },
         CalculationError::TermLimit, CalculationStage::Started},
        {"overflow", [](ScheduleInput& in) { in.principal = Money::fromInteger(900000000000000); },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"more rows than the table holds",
         [](ScheduleInput& in) {
             in.termYears = Money::fromUnits(409000);
             in.ratePercent = Money::fromInteger(1);
             in.frequencyEntry = "      1 Week";
         },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"dates without a first date", [](ScheduleInput& in) { in.showDates = true; },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"unknown list text", [](ScheduleInput& in) { in.frequencyEntry = "Monthly"; },
         CalculationError::WrongEntry, CalculationStage::Started},
        {"negative term", [](ScheduleInput& in) { in.termYears = Money::fromInteger(-5); },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
    };
    for (const Case& c : cases) {
        ScheduleInput in = mortgage();
        c.change(in);
        ScheduleResult r = CalculateSchedule(in);
        EXPECT_FALSE(r.succeeded()) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_EQ(r.stage, c.stage) << c.name;
        EXPECT_EQ(r.rowCount, 0) << c.name;
    }
}

TEST(Schedule, ZeroRateStillShowsTheRateTexts) {
    ScheduleInput in = mortgage();
    in.ratePercent = Money{};
    ScheduleResult r = CalculateSchedule(in);
    EXPECT_EQ(r.daysInYearText, "Normal");
    EXPECT_EQ(r.rateFactorText, "0");
    EXPECT_TRUE(r.paymentsPerYearText.empty());
}

} // namespace
