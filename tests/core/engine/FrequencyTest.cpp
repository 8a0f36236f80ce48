#include "engine/Frequency.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace fernmoor;

const float Rate10125 = AnnualRateFraction(10.125);

TEST(Frequency, RateFractionIsHeldInSinglePrecision) {
    EXPECT_EQ(Rate10125, 0.10125f);
    EXPECT_NEAR(static_cast<double>(Rate10125), 0.1012500003, 1e-10);
    EXPECT_NE(static_cast<double>(Rate10125), 0.10125);
}

TEST(Frequency, MonthlyRatesOfEveryCompoundingAt10125) {
    const std::pair<std::string_view, double> cases[] = {
        {"      Monthly", 0.0084375},  {"    Bimonthly", 0.0084022},  {"    Quarterly", 0.00833277},
        {"   Semiannual", 0.00826484}, {"       Annual", 0.00806954},
    };
    for (const auto& [entry, expected] : cases) {
        auto n = CompoundingPeriodsOf(entry);
        ASSERT_TRUE(n.has_value()) << entry;
        EXPECT_EQ(Round8(MonthlyRate(Rate10125, *n)), expected) << entry;
    }
}

TEST(Frequency, PeriodicRatesFor365Days) {
    const DayCount days = DayCountRow(NormalDayCountIndex);
    struct Case {
        std::string_view compounding;
        std::string_view frequency;
        double expected;
    };
    const Case cases[] = {
        {"      Monthly", "  Semimonthly", 0.00420989},
        {"      Monthly", "      2 Weeks", 0.00387476},
        {"      Monthly", "      1 Week", 0.00193551},
        {"   Semiannual", "  Semimonthly", 0.00412392},
        {"   Semiannual", "      2 Weeks", 0.00379564},
        {"   Semiannual", "      1 Week", 0.00189602},
        {"      Monthly", " Biweekly(Acc)", 0.00387476},
        {"      Monthly", "   Weekly(Acc)", 0.00193551},
        {"      Monthly", "      Monthly", 0.0084375},
    };
    for (const Case& c : cases) {
        auto rule = FrequencyRuleOf(c.frequency, days);
        ASSERT_TRUE(rule.has_value()) << c.frequency;
        double rate =
            PeriodicRate(Rate10125, *CompoundingPeriodsOf(c.compounding), rule->ratePeriods);
        EXPECT_EQ(Round8(rate), c.expected) << c.compounding << c.frequency;
    }
}

TEST(Frequency, SemiannualMonthlyIsTheCanadianRate) {
    double r = Rate10125;
    EXPECT_DOUBLE_EQ(MonthlyRate(Rate10125, 2), std::pow(1 + r / 2, 1.0 / 6) - 1);
}

TEST(Frequency, DayCountChangesOnlyTheDayBasedRates) {
    const DayCount normal = DayCountRow(1);
    const DayCount short360 = DayCountRow(6);
    for (std::string_view entry : FrequencyEntries) {
        auto a = FrequencyRuleOf(entry, normal);
        auto b = FrequencyRuleOf(entry, short360);
        bool dayBased = entry != "      Monthly" && entry != "  Semimonthly";
        double rateA = PeriodicRate(Rate10125, 12, a->ratePeriods);
        double rateB = PeriodicRate(Rate10125, 12, b->ratePeriods);
        EXPECT_EQ(rateA != rateB, dayBased) << entry;
        EXPECT_EQ(a->shareMultiplier, b->shareMultiplier);
        EXPECT_EQ(a->shareDivisor, b->shareDivisor);
    }
}

TEST(Frequency, FrequencyTableColumns) {
    const DayCount days = DayCountRow(1);
    struct Case {
        std::string_view entry;
        int perYear, loop, step, offset;
        double ratePeriods;
        DateUnit unit;
    };
    const Case cases[] = {
        {"      Monthly", 12, 12, 1, -1, 12, DateUnit::Month},
        {"  Semimonthly", 24, 26, 1, -1, 24, DateUnit::Month},
        {"      2 Weeks", 26, 26, 14, -14, 26.07142857, DateUnit::Day},
        {"      1 Week", 52, 52, 7, -7, 52.14285714, DateUnit::Day},
        {" Biweekly(Acc)", 26, 26, 14, -14, 26.07142857, DateUnit::Day},
        {"   Weekly(Acc)", 52, 52, 7, -7, 52.14285714, DateUnit::Day},
    };
    for (const Case& c : cases) {
        auto rule = FrequencyRuleOf(c.entry, days);
        ASSERT_TRUE(rule.has_value());
        EXPECT_EQ(rule->periodsPerYear, c.perYear) << c.entry;
        EXPECT_EQ(rule->loopPeriods, c.loop) << c.entry;
        EXPECT_EQ(rule->dateStep, c.step) << c.entry;
        EXPECT_EQ(rule->firstDateOffset, c.offset) << c.entry;
        EXPECT_EQ(rule->ratePeriods, c.ratePeriods) << c.entry;
        EXPECT_EQ(rule->dateUnit, c.unit) << c.entry;
        EXPECT_EQ(rule->usesMonthlyRate, c.entry == "      Monthly");
    }
}

TEST(Frequency, EntriesMatchOnlyByTheirFullText) {
    EXPECT_FALSE(CompoundingPeriodsOf("Monthly").has_value());
    EXPECT_FALSE(FrequencyRuleOf("Monthly", DayCountRow(1)).has_value());
    EXPECT_FALSE(FrequencyRuleOf("", DayCountRow(1)).has_value());
}

TEST(Frequency, RoundingToEightDecimalsRoundsUpTheNinth) {
    EXPECT_EQ(Round8(0.008264837633), 0.00826484);
    EXPECT_EQ(Round8(0.004209894), 0.00420989);
    EXPECT_EQ(Round8(0), 0);
}

TEST(DayCountTable, RowsAndFallback) {
    EXPECT_EQ(DayCountRow(0).daysInYear, 365.25f);
    EXPECT_EQ(DayCountRow(0).biweeklyPeriods, 26.08928571);
    EXPECT_EQ(DayCountRow(2).weeklyPeriods, 52.0);
    EXPECT_EQ(DayCountRow(6).biweeklyPeriods, 25.71428571);
    EXPECT_EQ(DayCountRow(6).weeklyPeriods, 51.42857143);
    EXPECT_EQ(DayCountRow(7).daysInYear, 365.0f);
    EXPECT_EQ(DayCountRow(-1).index, 1);
}

} // namespace
