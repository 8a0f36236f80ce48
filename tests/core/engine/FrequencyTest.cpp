/*
 * Checks the arithmetic that turns a yearly rate, a compounding and a payment frequency into the
 * rate and the share of one payment. The tests take a day count from DayCountRow, pass it to
 * FrequencyRuleOf, and feed the rule's ratePeriods to PeriodicRate. Rates are compared after
 * Round8, since the expected figures are given to eight decimals. The tests share only constant
 * data and two small predicates, so they can run in any order.
 */
#include "engine/Frequency.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace fernmoor;

using Frequency = PaymentFrequency;

// Kept as a float on purpose: the same rate held as a double is a slightly different number, and
// the results would shift in their last digits.
const float Rate10125 = AnnualRateFraction(10.125);

// The frequencies whose payments are a fixed number of days apart. Only their rates may depend on
// the day count.
bool dayBased(Frequency f) {
    return f != Frequency::Monthly && f != Frequency::SemiMonthly;
}
// These plans pay half or a quarter of the monthly payment 26 or 52 times a year, which comes to
// 13 monthly payments instead of 12.
bool accelerated(Frequency f) {
    return f == Frequency::BiweeklyAccelerated || f == Frequency::WeeklyAccelerated;
}

TEST(Frequency, RateFractionIsHeldInSinglePrecision) {
    EXPECT_EQ(Rate10125, 0.10125f);
    // The float nearest to 0.10125 lies about 3e-10 above it, so widening it to double does not
    // give the double 0.10125.
    EXPECT_NEAR(static_cast<double>(Rate10125), 0.1012500003, 1e-10);
    EXPECT_NE(static_cast<double>(Rate10125), 0.10125);
}

TEST(Frequency, MonthlyRatesOfEveryCompoundingAt10125) {
    // Semi-annual as an example: half the yearly rate is 0.050625, and the sixth root of 1.050625
    // less 1 is 0.00826484 a month. Monthly compounding is the plain division 0.10125 / 12 =
    // 0.0084375.
    const std::pair<Compounding, double> cases[] = {
        {Compounding::Monthly, 0.0084375},    {Compounding::Bimonthly, 0.0084022},
        {Compounding::Quarterly, 0.00833277}, {Compounding::SemiAnnual, 0.00826484},
        {Compounding::Annual, 0.00806954},
    };
    for (const auto& [compounding, expected] : cases) {
        auto n = CompoundingPeriodsOf(compounding);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(Round8(MonthlyRate(Rate10125, *n)), expected) << *n;
    }
}

TEST(Frequency, PeriodicRatesFor365Days) {
    const DayCount days = DayCountRow(NormalDayCountIndex);
    struct Case {
        Compounding compounding;
        Frequency frequency;
        double expected;
    };
    // Two weeks with monthly compounding: 365 / 14 = 26.07142857 periods a year, and 1.0084375 to
    // the power 12 / 26.07142857, less 1, is 0.00387476. The accelerated plans have the rates of
    // their plain counterparts, as only their payment differs.
    const Case cases[] = {
        {Compounding::Monthly, Frequency::SemiMonthly, 0.00420989},
        {Compounding::Monthly, Frequency::TwoWeeks, 0.00387476},
        {Compounding::Monthly, Frequency::OneWeek, 0.00193551},
        {Compounding::SemiAnnual, Frequency::SemiMonthly, 0.00412392},
        {Compounding::SemiAnnual, Frequency::TwoWeeks, 0.00379564},
        {Compounding::SemiAnnual, Frequency::OneWeek, 0.00189602},
        {Compounding::Monthly, Frequency::BiweeklyAccelerated, 0.00387476},
        {Compounding::Monthly, Frequency::WeeklyAccelerated, 0.00193551},
        {Compounding::Monthly, Frequency::Monthly, 0.0084375},
    };
    for (const Case& c : cases) {
        auto rule = FrequencyRuleOf(c.frequency, days);
        ASSERT_TRUE(rule.has_value());
        double rate =
            PeriodicRate(Rate10125, *CompoundingPeriodsOf(c.compounding), rule->ratePeriods);
        EXPECT_EQ(Round8(rate), c.expected) << static_cast<int>(c.frequency);
    }
}

TEST(Frequency, SemiannualMonthlyIsTheCanadianRate) {
    // The expected value must start from the same float. From the double 0.10125 it would be off
    // by far more than the few last-place units EXPECT_DOUBLE_EQ allows.
    double r = Rate10125;
    EXPECT_DOUBLE_EQ(MonthlyRate(Rate10125, 2), std::pow(1 + r / 2, 1.0 / 6) - 1);
}

TEST(Frequency, CompoundingPeriodsDivideTheYearIntoWholeMonths) {
    for (Compounding c : AllCompoundings) {
        auto n = CompoundingPeriodsOf(c);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(12 % *n, 0) << *n;
    }
    // A value outside the enumeration gives an empty optional, so callers have to test the result
    // before using it.
    EXPECT_FALSE(CompoundingPeriodsOf(static_cast<Compounding>(5)).has_value());
}

// Rules every frequency obeys, for every day count.
TEST(Frequency, EveryFrequencyFitsItsYear) {
    for (int index = 0; index < DayCountRows; ++index) {
        const DayCount days = DayCountRow(index);
        for (Frequency f : AllFrequencies) {
            auto rule = FrequencyRuleOf(f, days);
            ASSERT_TRUE(rule.has_value());
            const int n = rule->periodsPerYear;
            // Adds the frequency and the day count to a failure message, which would otherwise not
            // tell which pass of the two loops failed.
            SCOPED_TRACE(testing::Message()
                         << "frequency " << static_cast<int>(f) << ", days " << days.daysInYear);
            // The payments of a year span the year: twelve months, or the
            // whole weeks of a year (364 days); semi-monthly pays twice a month.
            if (rule->dateUnit == DateUnit::Month)
                EXPECT_EQ(n * rule->dateStep, f == Frequency::SemiMonthly ? 24 : 12);
            else
                EXPECT_EQ(n * rule->dateStep, 364);
            // One step back from the first date: adding one step for payment 1 then comes to an
            // offset of zero.
            EXPECT_EQ(rule->firstDateOffset, -rule->dateStep);
            // Rate periods: the payments per year, or the day count's
            // periods of the payment's length for the day-based ones.
            if (dayBased(f))
                EXPECT_EQ(rule->ratePeriods, Round8(double(days.daysInYear) / rule->dateStep));
            else
                EXPECT_EQ(rule->ratePeriods, n);
            // A year's payments add up to twelve monthly payments, thirteen
            // for the accelerated plans.
            EXPECT_EQ(n * rule->shareMultiplier, (accelerated(f) ? 13 : 12) * rule->shareDivisor);
            EXPECT_GE(rule->loopPeriods, n);
            // Monthly payments alone use the monthly rate directly and keep the normal interest
            // year, whatever the day count.
            EXPECT_EQ(rule->usesMonthlyRate, f == Frequency::Monthly);
            EXPECT_EQ(rule->normalInterestYear, f == Frequency::Monthly);
        }
    }
    EXPECT_FALSE(FrequencyRuleOf(static_cast<Frequency>(6), DayCountRow(1)).has_value());
}

TEST(Frequency, DayCountChangesOnlyTheDayBasedRates) {
    const DayCount normal = DayCountRow(1);
    const DayCount short360 = DayCountRow(6);
    for (Frequency f : AllFrequencies) {
        auto a = FrequencyRuleOf(f, normal);
        auto b = FrequencyRuleOf(f, short360);
        double rateA = PeriodicRate(Rate10125, 12, a->ratePeriods);
        double rateB = PeriodicRate(Rate10125, 12, b->ratePeriods);
        // Exact comparison works here: equal ratePeriods give identical results, while 365 and 360
        // days give different periods, 26.07 and 25.71 for two weeks.
        EXPECT_EQ(rateA != rateB, dayBased(f)) << static_cast<int>(f);
        EXPECT_EQ(a->shareMultiplier, b->shareMultiplier);
        EXPECT_EQ(a->shareDivisor, b->shareDivisor);
    }
}

TEST(Frequency, RoundingToEightDecimalsRoundsUpTheNinth) {
    // The ninth decimal decides: 0.00826483|7 goes up to 0.00826484, while 0.00420989|4 below
    // stays at 0.00420989.
    EXPECT_EQ(Round8(0.008264837633), 0.00826484);
    EXPECT_EQ(Round8(0.004209894), 0.00420989);
    EXPECT_EQ(Round8(0), 0);
}

// The day-count table: each row's periods are its days over 14 and over 7,
// to eight decimals; the rows run from 365.25 days down one day at a time.
TEST(DayCountTable, PeriodsFollowTheDays) {
    EXPECT_EQ(DayCountRow(0).daysInYear, 365.25f);
    for (int index = 0; index < DayCountRows; ++index) {
        const DayCount row = DayCountRow(index);
        EXPECT_EQ(row.index, index);
        // Row 0, with its 365.25 days, stands outside the one-day steps: row 1 has 366 - 1 = 365
        // days and row 6 has 360.
        if (index > 0) {
            EXPECT_EQ(row.daysInYear, 366.0f - index) << index;
        }
        EXPECT_EQ(row.biweeklyPeriods, Round8(row.daysInYear / 14.0)) << index;
        EXPECT_EQ(row.weeklyPeriods, Round8(row.daysInYear / 7.0)) << index;
    }
    EXPECT_EQ(DayCountRow(NormalDayCountIndex).daysInYear, 365.0f);
    // An index past either end falls back to the normal 365-day row, so DayCountRow gives a usable
    // row for a bad index too.
    EXPECT_EQ(DayCountRow(7).index, NormalDayCountIndex);
    EXPECT_EQ(DayCountRow(-1).index, NormalDayCountIndex);
}

} // namespace
