#pragma once
// The compounding period and the payment frequency as the calculation sees
// them: compounding periods per year, each frequency's rule, and the rates.

#include "engine/DayCount.h"
#include "money/Rounding.h"

#include <array>
#include <optional>

namespace fernmoor {

/// How often interest is compounded, in the order the windows list it.
enum class Compounding { Monthly, Bimonthly, Quarterly, SemiAnnual, Annual };

/// How often (and how) the borrower pays, in the order the windows list it.
enum class PaymentFrequency {
    Monthly,
    SemiMonthly,
    TwoWeeks,
    OneWeek,
    BiweeklyAccelerated, ///< half the monthly payment, 26 times a year
    WeeklyAccelerated,   ///< a quarter of the monthly payment, 52 times a year
};

inline constexpr std::array<Compounding, 5> AllCompoundings{
    Compounding::Monthly, Compounding::Bimonthly, Compounding::Quarterly, Compounding::SemiAnnual,
    Compounding::Annual};

inline constexpr std::array<PaymentFrequency, 6> AllFrequencies{
    PaymentFrequency::Monthly,
    PaymentFrequency::SemiMonthly,
    PaymentFrequency::TwoWeeks,
    PaymentFrequency::OneWeek,
    PaymentFrequency::BiweeklyAccelerated,
    PaymentFrequency::WeeklyAccelerated};

enum class DateUnit { Month, Day };

/// The most payments a frequency makes in a year (the weekly ones).
inline constexpr int MaxPeriodsPerYear = 52;

/// What a payment frequency fixes.
struct FrequencyRule {
    int periodsPerYear = 0;  ///< payments per year
    double ratePeriods = 0;  ///< rate periods per year (day-count dependent for weeks)
    int shareMultiplier = 1; ///< payment = monthly payment x multiplier / divisor
    int shareDivisor = 1;
    int loopPeriods = 0;             ///< upper bound of payments per year of term
    bool usesMonthlyRate = false;    ///< interest at the monthly rate, else the periodic one
    bool normalInterestYear = false; ///< the day count plays no part (shown as "Normal")
    DateUnit dateUnit = DateUnit::Month;
    int dateStep = 1;
    int firstDateOffset = -1;
};

/// Compounding periods per year; nothing for a value outside the enum.
std::optional<int> CompoundingPeriodsOf(Compounding compounding);

/// The rule of a frequency, with its rate periods taken from the day count;
/// nothing for a value outside the enum.
std::optional<FrequencyRule> FrequencyRuleOf(PaymentFrequency frequency, const DayCount& dayCount);

/// The annual rate percent as the single-precision fraction the model uses.
float AnnualRateFraction(double ratePercent);

/// Effective rate per month: (1 + r/n)^(n/12) - 1.
double MonthlyRate(float rateFraction, int compoundingPeriods);

/// Effective rate per payment period: (1 + r/n)^(n/ratePeriods) - 1.
double PeriodicRate(float rateFraction, int compoundingPeriods, double ratePeriods);

} // namespace fernmoor
