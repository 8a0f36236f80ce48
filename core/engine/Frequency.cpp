#include "engine/Frequency.h"

#include "money/Rounding.h"

#include <cmath>

namespace fernmoor {

std::optional<int> CompoundingPeriodsOf(std::string_view entry) {
    constexpr std::array<int, 5> periods{12, 6, 3, 2, 1};
    for (std::size_t i = 0; i < CompoundingEntries.size(); ++i) {
        if (entry == CompoundingEntries[i])
            return periods[i];
    }
    return std::nullopt;
}

std::optional<FrequencyRule> FrequencyRuleOf(std::string_view entry, const DayCount& dayCount) {
    const double biweekly = dayCount.biweeklyPeriods;
    const double weekly = dayCount.weeklyPeriods;
    const std::array<FrequencyRule, 6> rules{{
        {FrequencyEntries[0], 12, 12, 1, 1, 12, true, true, DateUnit::Month, 1, -1},
        {FrequencyEntries[1], 24, 24, 1, 2, 26, false, false, DateUnit::Month, 1, -1},
        {FrequencyEntries[2], 26, biweekly, 12, 26, 26, false, false, DateUnit::Day, 14, -14},
        {FrequencyEntries[3], 52, weekly, 12, 52, 52, false, false, DateUnit::Day, 7, -7},
        {FrequencyEntries[4], 26, biweekly, 1, 2, 26, false, false, DateUnit::Day, 14, -14},
        {FrequencyEntries[5], 52, weekly, 1, 4, 52, false, false, DateUnit::Day, 7, -7},
    }};
    for (const FrequencyRule& rule : rules) {
        if (rule.entry == entry)
            return rule;
    }
    return std::nullopt;
}

float AnnualRateFraction(double ratePercent) {
    return static_cast<float>(ratePercent / 100);
}

double MonthlyRate(float rateFraction, int compoundingPeriods) {
    double n = compoundingPeriods;
    return std::pow(1 + rateFraction / n, n / 12) - 1;
}

double PeriodicRate(float rateFraction, int compoundingPeriods, double ratePeriods) {
    double n = compoundingPeriods;
    return std::pow(1 + rateFraction / n, n / ratePeriods) - 1;
}

} // namespace fernmoor
