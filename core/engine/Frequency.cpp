/*
 * Turns the chosen compounding, payment frequency and day count into the period counts, payment
 * share, date steps and rates a schedule is calculated from. A rule's ratePeriods feeds
 * PeriodicRate, and AnnualRateFraction supplies the fraction both rate functions take. An enum
 * value no case matches yields nullopt, which the schedule calculation reports as an error.
 */
#include "engine/Frequency.h"

#include <cmath>

namespace fernmoor {

std::optional<int> CompoundingPeriodsOf(Compounding compounding) {
    switch (compounding) {
    case Compounding::Monthly:
        return 12;
    case Compounding::Bimonthly:
        return 6;
    case Compounding::Quarterly:
        return 3;
    case Compounding::SemiAnnual:
        return 2;
    case Compounding::Annual:
        return 1;
    }
    return std::nullopt;
}

std::optional<FrequencyRule> FrequencyRuleOf(PaymentFrequency frequency, const DayCount& dayCount) {
    const double biweekly = dayCount.biweeklyPeriods;
    const double weekly = dayCount.weeklyPeriods;
    // clang-format off
    switch (frequency) {
    case PaymentFrequency::Monthly:
        // Step and first offset cancel (1 - 1), so the first payment falls on the first date
        // itself.
        return FrequencyRule{12, 12, 1, 1, 12, true, true, DateUnit::Month, 1, -1};
    case PaymentFrequency::SemiMonthly:
        return FrequencyRule{24, 24, 1, 2, 26, false, false, DateUnit::Month, 1, -1};
    case PaymentFrequency::TwoWeeks:
        // Twelve monthly payments spread over 26: 1300 a month becomes 600. Interest periods
        // follow the day count instead, 26.07142857 for 365 days.
        return FrequencyRule{26, biweekly, 12, 26, 26, false, false, DateUnit::Day, 14, -14};
    case PaymentFrequency::OneWeek:
        return FrequencyRule{52, weekly, 12, 52, 52, false, false, DateUnit::Day, 7, -7};
    case PaymentFrequency::BiweeklyAccelerated:
        // Half of 1300 is 650, and 26 of those make thirteen monthly payments a year.
        return FrequencyRule{26, biweekly, 1, 2, 26, false, false, DateUnit::Day, 14, -14};
    case PaymentFrequency::WeeklyAccelerated:
        return FrequencyRule{52, weekly, 1, 4, 52, false, false, DateUnit::Day, 7, -7};
    }
    // clang-format on
    return std::nullopt;
}

float AnnualRateFraction(double ratePercent) {
    return static_cast<float>(ratePercent / 100);
}

double MonthlyRate(float rateFraction, int compoundingPeriods) {
    // A double, so n / 12 keeps its fraction; in integers 2 / 12 would be 0, and so would the
    // rate.
    double n = compoundingPeriods;
    return std::pow(1 + rateFraction / n, n / 12) - 1;
}

double PeriodicRate(float rateFraction, int compoundingPeriods, double ratePeriods) {
    double n = compoundingPeriods;
    return std::pow(1 + rateFraction / n, n / ratePeriods) - 1;
}

} // namespace fernmoor
