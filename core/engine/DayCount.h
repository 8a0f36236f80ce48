#pragma once
// The interest-year day count: how many days the interest year has, and the
// bi-weekly and weekly periods per year that follow from it.

namespace fernmoor {

struct DayCount {
    int index = 1;             ///< row of the day-count table, 0..6
    float daysInYear = 365.0f; ///< held in single precision
    double biweeklyPeriods = 26.07142857;
    double weeklyPeriods = 52.14285714;
};

constexpr int DayCountRows = 7;
constexpr int NormalDayCountIndex = 1;

/// Row `index` (0 = 365.25 days ... 6 = 360 days) of the day-count table;
/// an index outside 0..6 gives the normal 365-day row.
DayCount DayCountRow(int index);

} // namespace fernmoor
