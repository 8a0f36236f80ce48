#pragma once
// How the two list choices of a calculating window turn into numbers: the
// compounding periods per year, the payment frequency's rule, and the rates.

#include "engine/DayCount.h"
#include "money/Rounding.h"

#include <array>
#include <optional>
#include <string_view>

namespace fernmoor {

/// The compounding list, in the order the windows show it.
inline constexpr std::array<std::string_view, 5> CompoundingEntries{
    "      Monthly", "    Bimonthly", "    Quarterly", "   Semiannual", "       Annual"};

/// The payment frequency list, in the order the windows show it.
inline constexpr std::array<std::string_view, 6> FrequencyEntries{
    "      Monthly", "  Semimonthly",  "      2 Weeks",
    "      1 Week",  " Biweekly(Acc)", "   Weekly(Acc)"};

enum class DateUnit { Month, Day };

/// One row of the payment frequency table.
struct FrequencyRule {
    std::string_view entry;
    int periodsPerYear = 0;  ///< payments per year
    double ratePeriods = 0;  ///< rate periods per year (day-count dependent for weeks)
    int shareMultiplier = 1; ///< payment = monthly payment x multiplier / divisor
    int shareDivisor = 1;
    int loopPeriods = 0;          ///< upper bound of payments per year of term
    bool usesMonthlyRate = false; ///< interest at the monthly rate, else the periodic one
    bool daysLabelNormal = false; ///< the days-in-year label reads "Normal"
    DateUnit dateUnit = DateUnit::Month;
    int dateStep = 1;
    int firstDateOffset = -1;
};

/// Compounding periods per year of a compounding entry (matched by its full
/// text, blanks included); nothing for a text that is not an entry.
std::optional<int> CompoundingPeriodsOf(std::string_view entry);

/// The rule of a frequency entry, with its rate periods taken from the day
/// count; nothing for a text that is not an entry.
std::optional<FrequencyRule> FrequencyRuleOf(std::string_view entry, const DayCount& dayCount);

/// The annual rate percent as the single-precision fraction the model uses.
float AnnualRateFraction(double ratePercent);

/// Effective rate per month: (1 + r/n)^(n/12) - 1.
double MonthlyRate(float rateFraction, int compoundingPeriods);

/// Effective rate per payment period: (1 + r/n)^(n/ratePeriods) - 1.
double PeriodicRate(float rateFraction, int compoundingPeriods, double ratePeriods);

} // namespace fernmoor
