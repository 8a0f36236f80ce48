/*
 * Runs CalculateSchedule on variations of one mortgage and checks the payment, the rows, the
 * dates, the additional payments and the failures. Most tests take the input from mortgage(),
 * change a few fields and calculate again. In a result, schedule[1] is the first payment or year
 * and schedule[gridRows] the last. Rows mean something only after success; a failed result is
 * judged by its error and stage. Money values are compared exactly where the engine must lose
 * nothing, and as two-decimal text where cents are enough.
 */
#include "engine/Schedule.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace fernmoor;

using Frequency = PaymentFrequency;

// The worked example: 100,000.00 at 10.125 % over 25 years, monthly
// compounding, 365 days, one row per payment, no additional payments.
ScheduleInput mortgage(Frequency frequency = Frequency::Monthly) {
    ScheduleInput in;
    in.principal = Money::fromInteger(100000);
    // Units are ten-thousandths of a percent here, so 101250 is 10.125 %. Fields not set in this
    // function keep the defaults of ScheduleInput, and a test that needs dates has to switch them
    // on.
    in.ratePercent = Money::fromUnits(101250);
    in.termYears = Money::fromInteger(25);
    in.compounding = Compounding::Monthly;
    in.frequency = frequency;
    in.dayCount = DayCountRow(NormalDayCountIndex);
    in.tableKind = TableKind::PerPayment;
    return in;
}

std::string twoDecimals(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", x);
    return text;
}
// Two overloads, because the payment is an unrounded double while the amounts in the rows are
// Money.
std::string cents(Money m) {
    return twoDecimals(m.toDouble());
}
std::string cents(double x) {
    return twoDecimals(x);
}
// For successful results only: a calculation that stops early can leave periodsPerYear at 0.
// Example: 1270 weekly payments / 52 = 24.42 years.
double years(const ScheduleResult& r) {
    return double(r.paymentsRecorded) / r.periodsPerYear;
}

TEST(Schedule, WorkedExampleForEveryFrequency) {
    struct Case {
        Frequency frequency;
        const char* payment;
        int payments;
        const char* years;
    };
    // The shares are taken from the unrounded monthly payment: 917.53 * 12 / 26 would round to
    // 423.48, but the two-week payment is 423.47. The loans paid more often end early because
    // principal is repaid sooner, and the accelerated ones also pay a thirteenth monthly payment
    // each year.
    const Case cases[] = {
        {Frequency::Monthly, "917.53", 300, "25.00"},
        {Frequency::SemiMonthly, "458.76", 595, "24.79"},
        {Frequency::TwoWeeks, "423.47", 638, "24.54"},
        {Frequency::OneWeek, "211.74", 1270, "24.42"},
        {Frequency::BiweeklyAccelerated, "458.76", 482, "18.54"},
        {Frequency::WeeklyAccelerated, "229.38", 961, "18.48"},
    };
    for (const Case& c : cases) {
        ScheduleResult r = CalculateSchedule(mortgage(c.frequency));
        ASSERT_TRUE(r.succeeded()) << static_cast<int>(c.frequency);
        EXPECT_EQ(cents(r.payment), c.payment) << static_cast<int>(c.frequency);
        EXPECT_EQ(r.paymentsRecorded, c.payments) << static_cast<int>(c.frequency);
        EXPECT_EQ(twoDecimals(years(r)), c.years) << static_cast<int>(c.frequency);
        EXPECT_EQ(r.gridRows, c.payments);
        // In a per-payment table rowCount is one more than gridRows. That does not hold for yearly
        // tables, so gridRows is the index to use for the last row.
        EXPECT_EQ(r.rowCount, c.payments + 1);
        // Every schedule ends at exactly zero, its last principal paying
        // the balance before it.
        const ScheduleRow& last = r.schedule[r.gridRows];
        EXPECT_EQ(last.balance, Money{}) << static_cast<int>(c.frequency);
        // The last payment is not a regular one: its principal is whatever balance is left, which
        // is how the schedule reaches exactly zero.
        EXPECT_EQ(last.principal, r.schedule[r.gridRows - 1].balance)
            << static_cast<int>(c.frequency);
        // Exact although each row is rounded, so rounding differences must not pile up in the
        // running total.
        EXPECT_EQ(last.cumulativePrincipal, Money::fromInteger(100000))
            << static_cast<int>(c.frequency);
        EXPECT_EQ(r.totalPaid, last.cumulativeInterest + last.cumulativePrincipal);
    }
}

TEST(Schedule, FirstMonthlyRowAndNoSavingsForPlainMonthlyPayments) {
    ScheduleResult r = CalculateSchedule(mortgage());
    ASSERT_TRUE(r.succeeded());
    const ScheduleRow& first = r.schedule[1];
    // 100,000 * 0.0084375 = 843.75 interest; 917.53 - 843.75 = 73.78 goes to principal, and
    // 99,926.22 remains.
    EXPECT_EQ(cents(first.interest), "843.75");
    EXPECT_EQ(cents(first.principal), "73.78");
    EXPECT_EQ(cents(first.balance), "99926.22");
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.termYear, 1);
    // Twelve payments fill year 1, so payment 13 opens year 2.
    EXPECT_EQ(r.schedule[13].termYear, 2);
    // Savings are measured against the plain monthly loan, which is this very loan, so the
    // difference has to be exactly 0.
    EXPECT_EQ(r.interestSavings, 0);
    EXPECT_TRUE(r.normalInterestYear);
    EXPECT_EQ(Round8(r.periodicRate), 0.0084375);
    EXPECT_EQ(r.periodsPerYear, 12);
    EXPECT_EQ(r.termInYears, 25.0f);
}

TEST(Schedule, AcceleratedPaymentsSaveInterest) {
    ScheduleResult monthly = CalculateSchedule(mortgage());
    ScheduleResult accelerated = CalculateSchedule(mortgage(Frequency::BiweeklyAccelerated));
    EXPECT_GT(accelerated.interestSavings, 50000);
    // The baseline total comes from the other result: about 275,260 for 300 monthly payments,
    // against roughly 221,000 for the accelerated plan. One side is a double and the other Money,
    // hence the small tolerance.
    EXPECT_NEAR(accelerated.interestSavings,
                monthly.monthlyBaselineTotal - accelerated.totalPaid.toDouble(), 1e-6);
}

TEST(Schedule, DayCountChangesTheInterestYearNeverThePayment) {
    ScheduleInput in = mortgage(Frequency::TwoWeeks);
    ScheduleResult r365 = CalculateSchedule(in);
    EXPECT_FALSE(r365.normalInterestYear);
    EXPECT_EQ(r365.daysInYear, 365.0f);
    in.dayCount = DayCountRow(6);
    ScheduleResult r360 = CalculateSchedule(in);
    EXPECT_EQ(r360.daysInYear, 360.0f);
    // The day count changes the number of interest periods, 365 / 14 = 26.07 against 360 / 14 =
    // 25.71, and with it the rate. The payment is a fixed share of the monthly payment and must
    // not move.
    EXPECT_NE(r360.periodicRate, r365.periodicRate);
    EXPECT_EQ(r360.payment, r365.payment);
    in = mortgage();
    in.dayCount = DayCountRow(0);
    // Monthly payments keep the normal interest year even with the 365.25-day row.
    EXPECT_TRUE(CalculateSchedule(in).normalInterestYear);
}

TEST(Schedule, PersonalLoanTermsInMonths) {
    ScheduleInput loan = mortgage();
    loan.principal = Money::fromInteger(20000);
    loan.termYears = Money::fromInteger(4);
    ScheduleResult r = CalculateSchedule(loan);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(cents(r.payment), "508.45");
    EXPECT_EQ(r.paymentsRecorded, 48);
    EXPECT_EQ(twoDecimals(years(r) * 12), "48.00");

    // Months become years with four decimals: 50 / 12 is held as 4.1667, which is 50.0004 months
    // when turned back. The tiny excess must not produce a 51st payment.
    loan.termYears = Money::fromDouble(50.0 / 12);
    EXPECT_EQ(loan.termYears.units(), 41667);
    r = CalculateSchedule(loan);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.paymentsRecorded, 50);
    EXPECT_EQ(r.schedule[50].balance, Money{});
}

TEST(Schedule, YearlyTableCountsAStartedYearAsAWholeYear) {
    ScheduleInput in = mortgage(Frequency::OneWeek);
    in.tableKind = TableKind::Yearly;
    ScheduleResult yearly = CalculateSchedule(in);
    ScheduleResult perPayment = CalculateSchedule(mortgage(Frequency::OneWeek));
    ASSERT_TRUE(yearly.succeeded());
    EXPECT_EQ(yearly.paymentsRecorded, 1270);
    // 24 full years and a started one make 25 rows, whereas rowCount is 24. A loop bounded by
    // rowCount would miss the last year.
    EXPECT_EQ(yearly.gridRows, 25);
    EXPECT_EQ(yearly.rowCount, 24); // nearest integer to 24.42
    Money interest, principal;
    for (int y = 1; y <= 25; ++y) {
        EXPECT_EQ(yearly.schedule[y].number, y);
        interest += yearly.schedule[y].interest;
        principal += yearly.schedule[y].principal;
    }
    // Year 1 holds payments 1..52; the last row the part-year 1249..1270.
    Money firstYear;
    for (int k = 1; k <= 52; ++k)
        firstYear += perPayment.schedule[k].interest;
    // Both sides add the same rounded amounts, so the year's interest must match to the last unit,
    // and the year's balance is the one after payment 52.
    EXPECT_EQ(yearly.schedule[1].interest, firstYear);
    EXPECT_EQ(yearly.schedule[1].balance, perPayment.schedule[52].balance);
    EXPECT_EQ(yearly.schedule[25].balance, Money{});
    // The yearly sums add rounded parts; the running totals are rounded once.
    EXPECT_NEAR(interest.toDouble(), perPayment.schedule[1270].cumulativeInterest.toDouble(), 0.01);
    EXPECT_NEAR(principal.toDouble(), 100000, 0.01);
    // The kind of table only groups the payments; the total paid must not depend on it.
    EXPECT_EQ(yearly.totalPaid, perPayment.totalPaid);
    EXPECT_EQ(yearly.yearTotals[25].number, 25);
}

// A loan so small that its balance shows 0 a payment before the last one
// recorded (a last payment below a ten-thousandth): the yearly table ends in
// the year the balance reached 0, with no empty year after it whose running
// totals would read 0.
TEST(Schedule, YearlyTableEndsInTheYearTheBalanceShowsZero) {
    ScheduleInput in = mortgage(Frequency::SemiMonthly);
    // 0.2707 spread over 600 payments is about 4.5 units each, so small that rounding to
    // ten-thousandths decides when the balance shows 0.
    in.principal = Money::fromUnits(2707);
    in.ratePercent = Money::fromUnits(2707);
    in.compounding = Compounding::SemiAnnual;
    in.tableKind = TableKind::Yearly;
    in.showDates = true;
    in.firstPayDate = 250780;
    // More than is left: not applied, but they are how the fuzzer met it.
    in.extraPayments.setAmount(20, Money::fromUnits(704368386295));
    in.extraPayments.setAmount(22, Money::fromUnits(84349789091));
    const ScheduleResult r = CalculateSchedule(in);
    ASSERT_TRUE(r.succeeded());
    // The case tests something only while there is a payment beyond 25 * 24 = 600. This one would
    // open year 26, yet the table has to stop at 25 rows.
    ASSERT_EQ(r.paymentsRecorded, 601); // 25 years and one payment
    ASSERT_EQ(r.gridRows, 25);
    Money principal;
    for (int y = 1; y <= r.gridRows; ++y)
        principal += r.schedule[y].principal;
    const ScheduleRow& last = r.schedule[r.gridRows];
    EXPECT_EQ(last.balance, Money{});
    EXPECT_NEAR(last.cumulativePrincipal.toDouble(), in.principal.toDouble(), 0.001);
    // The yearly parts must still add up to the loan, so nothing may be lost with the year that is
    // left out. Each of the 25 rows is rounded, hence the tolerance.
    EXPECT_NEAR(principal.toDouble(), in.principal.toDouble(), 0.01);
}

// For valid dates only, as the optional is used without a test.
DayNumber day(int y, int m, int d) {
    return *DayNumberOf({y, m, d});
}

// Starts at row 1, the first payment or year. The count must not exceed the rows of a successful
// result, because nothing here checks it.
std::vector<std::string> dates(const ScheduleResult& r, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k)
        out.push_back(IsoDateText(r.schedule[k].day));
    return out;
}

TEST(Schedule, PaymentDates) {
    using Dates = std::vector<std::string>;
    ScheduleInput in = mortgage();
    in.showDates = true;
    // Each date is counted from the first one and not from the one before: after February 28 the
    // schedule returns to March 31, where steps from the previous date would stay on the 28th.
    in.firstPayDate = day(2023, 1, 31);
    EXPECT_EQ(dates(CalculateSchedule(in), 5),
              (Dates{"2023-01-31", "2023-02-28", "2023-03-31", "2023-04-30", "2023-05-31"}));

    in.frequency = Frequency::SemiMonthly;
    // The second payment of a month comes 14 days after the first, so January 15 is followed by
    // the 29th and February 15 by March 1.
    in.firstPayDate = day(2023, 1, 15);
    EXPECT_EQ(dates(CalculateSchedule(in), 4),
              (Dates{"2023-01-15", "2023-01-29", "2023-02-15", "2023-03-01"}));

    in.frequency = Frequency::WeeklyAccelerated;
    EXPECT_EQ(dates(CalculateSchedule(in), 3), (Dates{"2023-01-15", "2023-01-22", "2023-01-29"}));

    in.frequency = Frequency::TwoWeeks;
    EXPECT_EQ(dates(CalculateSchedule(in), 2), (Dates{"2023-01-15", "2023-01-29"}));

    // A yearly table dates each year by its first payment.
    in.tableKind = TableKind::Yearly;
    // The second row lies one calendar year on, with February 29 brought back to the 28th.
    // Counting 26 steps of two weeks would give 2025-02-27 instead.
    in.firstPayDate = day(2024, 2, 29);
    ScheduleResult yearly = CalculateSchedule(in);
    ASSERT_TRUE(yearly.succeeded());
    EXPECT_EQ(dates(yearly, 2), (Dates{"2024-02-29", "2025-02-28"}));
}

// Dates in a table that would run past 9999-12-31: a loan repaid before it
// gets there keeps every date, one still running fails as a wrong entry.
TEST(Schedule, PaymentDatesNearTheLastSupportedYear) {
    ScheduleInput in = mortgage(Frequency::OneWeek);
    in.showDates = true;
    in.termYears = Money::fromInteger(10);
    // Ten years of weekly payments from here would run to about 10005, but only some five years of
    // dates are left.
    in.firstPayDate = day(9995, 1, 1);
    in.extraPayments.setAmount(2, Money::fromInteger(80000)); // repaid in year 2
    ScheduleResult repaid = CalculateSchedule(in);
    ASSERT_TRUE(repaid.succeeded());
    // Two years hold at most 104 weekly payments, so fewer than 105 rows means the loan was repaid
    // in year 2, well before the last date.
    ASSERT_LT(repaid.gridRows, 105);
    for (int k = 1; k <= repaid.gridRows; ++k)
        ASSERT_EQ(repaid.schedule[k].day, day(9995, 1, 1) + 7 * (k - 1)) << k;

    // Without the additional payment the same loan outlasts the calendar. The stage shows that the
    // payment had already been worked out when the table failed.
    in.extraPayments = ExtraPayments{};
    ScheduleResult running = CalculateSchedule(in);
    EXPECT_EQ(running.error, CalculationError::WrongEntry);
    EXPECT_EQ(running.stage, CalculationStage::PaymentKnown);
}

TEST(Schedule, AdditionalPayments) {
    ScheduleResult plain = CalculateSchedule(mortgage());

    // Added to the principal of the year's first payment: shortens the loan.
    ScheduleInput in = mortgage();
    // Year 3 starts with payment 2 * 12 + 1 = 25, so rows up to 24 must equal those of the plain
    // loan, and row 25 is the first to differ.
    in.extraPayments.setAmount(3, Money::fromInteger(10000));
    ScheduleResult applied = CalculateSchedule(in);
    ASSERT_TRUE(applied.succeeded());
    EXPECT_EQ(applied.appliedExtraCount, 1);
    EXPECT_LT(applied.paymentsRecorded, 300);
    EXPECT_GT(applied.interestSavings, 0);
    EXPECT_EQ(applied.schedule[24].balance, plain.schedule[24].balance);
    // The principal that payment 25 would have without the extra amount. The payment is unrounded
    // and the row is rounded, so the comparison below leaves room for a unit.
    const Money regular = Money::fromDouble(plain.payment - plain.schedule[25].interest.toDouble());
    EXPECT_GT(applied.schedule[25].principal, Money::fromInteger(10000));
    EXPECT_LT(applied.schedule[25].principal - Money::fromInteger(10000) - regular,
              Money::fromUnits(2));
    EXPECT_EQ(applied.schedule[applied.gridRows].balance, Money{});

    // Too large: at least the whole principal in year 1 is ignored.
    in = mortgage();
    in.extraPayments.setAmount(1, Money::fromInteger(100000));
    ScheduleResult ignored = CalculateSchedule(in);
    EXPECT_EQ(ignored.appliedExtraCount, 0);
    EXPECT_EQ(ignored.paymentsRecorded, 300);
    EXPECT_NEAR(ignored.totalPaid.toDouble(), plain.totalPaid.toDouble(), 0.01);

    // Beyond the payoff: an accelerated loan ends in year 19, year 20 never comes.
    in = mortgage(Frequency::BiweeklyAccelerated);
    in.extraPayments.setAmount(20, Money::fromInteger(5000));
    ScheduleResult beyond = CalculateSchedule(in);
    ScheduleResult accelerated = CalculateSchedule(mortgage(Frequency::BiweeklyAccelerated));
    // An amount meant for a year the loan never reaches is neither applied nor counted, and it
    // leaves the schedule as it was.
    EXPECT_EQ(beyond.appliedExtraCount, 0);
    EXPECT_EQ(beyond.paymentsRecorded, accelerated.paymentsRecorded);
    EXPECT_EQ(beyond.totalPaid, accelerated.totalPaid);
}

// A comparison row: per payment, no dates, no baseline. The schedule itself
// is the table windows' one, and both list the applied additional payments.
TEST(Schedule, ComparisonRowOptions) {
    for (Frequency frequency : AllFrequencies) {
        ScheduleInput table = mortgage(frequency);
        table.extraPayments.numberYears(25);
        table.extraPayments.setAmount(3, Money::fromInteger(1000));
        table.extraPayments.setAmount(4, Money{}); // 0 is no payment
        // 2,500.0505 uses all four decimals, so the list of applied payments would show any
        // rounding to cents.
        table.extraPayments.setAmount(5, Money::fromUnits(25000505));
        table.extraPayments.setAmount(7, Money::fromInteger(200000)); // more than is left
        ScheduleInput row = table;
        // The baseline serves only to work out the savings. Leaving it out must not change a
        // single row, which the exact comparison of the two schedules checks.
        row.withMonthlyBaseline = false;
        const ScheduleResult full = CalculateSchedule(table);
        const ScheduleResult compared = CalculateSchedule(row);
        ASSERT_TRUE(compared.succeeded()) << static_cast<int>(frequency);
        EXPECT_EQ(compared.schedule, full.schedule);
        EXPECT_EQ(compared.payment, full.payment);
        EXPECT_EQ(compared.termInYears, full.termInYears);
        EXPECT_EQ(compared.totalPaid, full.totalPaid);
        EXPECT_GT(full.interestSavings, 0);
        // Zero because there is nothing to compare with, not because the additional payments save
        // nothing: the full calculation just above reports savings.
        EXPECT_EQ(compared.interestSavings, 0);
        // Years 4 and 7 are missing from the list: the first amount is zero and the second is more
        // than the remaining balance.
        const std::vector<AppliedExtra> listed{{3, 3, Money::fromInteger(1000)},
                                               {5, 5, Money::fromUnits(25000505)}};
        EXPECT_EQ(compared.appliedExtras, listed) << static_cast<int>(frequency);
        EXPECT_EQ(full.appliedExtras, listed) << static_cast<int>(frequency);
        EXPECT_EQ(compared.appliedExtraCount, 2);
        // The interest summed unrounded, before its conversion to money.
        const ScheduleRow& last = compared.schedule[compared.gridRows];
        EXPECT_NEAR(compared.loopInterest, last.cumulativeInterest.toDouble(), 0.01);
    }
}

TEST(Schedule, LargestCaseFitsTheTable) {
    ScheduleInput in = mortgage(Frequency::OneWeek);
    in.termYears = Money::fromInteger(40);
    // A low rate keeps the payment count close to the full 40 * 52 = 2080, since paying weekly
    // then shortens the loan very little. At 10.125 % it would end much sooner and leave the table
    // partly empty.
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
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not compile here.
        CalculationError error;
        CalculationStage stage;
    };
    // The stage tells how far the calculation got. The term limit and values outside the lists
    // stop it at the start, a zero rate or term once the rates are known, and the other cases only
    // after the payment.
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
             // 40.9 years pass the term limit that stops 41, but 40.9 * 52 is about 2127 weekly
             // payments, more than the 2080 of the longest 40-year loan.
             in.termYears = Money::fromUnits(409000);
             in.ratePercent = Money::fromInteger(1);
             in.frequency = Frequency::OneWeek;
         },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"dates without a first date", [](ScheduleInput& in) { in.showDates = true; },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"frequency outside the list",
         [](ScheduleInput& in) { in.frequency = static_cast<Frequency>(6); },
         CalculationError::WrongEntry, CalculationStage::Started},
        {"compounding outside the list",
         [](ScheduleInput& in) { in.compounding = static_cast<Compounding>(-1); },
         CalculationError::WrongEntry, CalculationStage::Started},
        {"payment below the first interest, 99 % annual compounding",
         [](ScheduleInput& in) {
             // About 5.9 % interest a month for 480 months: 1.99 to the power -40 is near 1e-12,
             // so practically the whole payment is interest and the balance would not fall.
             in.ratePercent = Money::fromInteger(99);
             in.termYears = Money::fromInteger(40);
             in.compounding = Compounding::Annual;
         },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"payment equal to the first interest, 50 %",
         [](ScheduleInput& in) {
             // Here the first payment's principal would be about 0.00001, less than the smallest
             // Money unit of 0.0001, so payment and interest come out equal.
             in.ratePercent = Money::fromInteger(50);
             in.termYears = Money::fromInteger(40);
         },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
        {"negative term", [](ScheduleInput& in) { in.termYears = Money::fromInteger(-5); },
         CalculationError::WrongEntry, CalculationStage::PaymentKnown},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh input, so one change cannot carry over into the next case.
        ScheduleInput in = mortgage();
        c.change(in);
        ScheduleResult r = CalculateSchedule(in);
        EXPECT_FALSE(r.succeeded()) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_EQ(r.stage, c.stage) << c.name;
        // A failed calculation reports no rows, whatever stage it reached.
        EXPECT_EQ(r.rowCount, 0) << c.name;
    }
}

// At a high rate the payment still repays the loan as long as it covers
// the first interest: the balance falls from the first payment on.
TEST(Schedule, HighRatesThatStillRepayTheLoan) {
    ScheduleInput in = mortgage();
    in.ratePercent = Money::fromInteger(30);
    in.termYears = Money::fromInteger(40);
    ScheduleResult r = CalculateSchedule(in);
    ASSERT_TRUE(r.succeeded());
    // At 2.5 % a month the interest is 2,500.00 and the first principal only about 0.02. That is
    // still above the smallest unit, so the loan is accepted and repaid in full.
    EXPECT_GT(r.schedule[1].principal, Money{});
    EXPECT_EQ(r.schedule[r.gridRows].balance, Money{});
}

TEST(Schedule, ZeroRateStillGivesTheRates) {
    ScheduleInput in = mortgage();
    in.ratePercent = Money{};
    ScheduleResult r = CalculateSchedule(in);
    // The calculation still fails, but the interest-year flag is already set for a caller to show.
    // periodsPerYear stays 0, so years() must not be used on this result.
    EXPECT_EQ(r.stage, CalculationStage::RatesKnown);
    EXPECT_TRUE(r.normalInterestYear);
    EXPECT_EQ(r.periodicRate, 0);
    EXPECT_EQ(r.periodsPerYear, 0);
}

} // namespace
