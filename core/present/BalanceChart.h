#pragma once
// The series of the balance chart: one bar per year of the loan, the balance
// at the start of that year, read from the schedule of a calculation. The
// graph window draws it and fernmoor-table lists it, from the same rows.

#include "engine/Schedule.h"
#include "money/Money.h"

#include <string>
#include <vector>

namespace fernmoor {

/// The rows of the chart table the charts draw from (the balance chart
/// builds them; the comparison window prepares its own).
constexpr int MaxChartRow = 45;

/// One point of a chart: the text under its bar (or its legend entry) and its value.
struct ChartRow {
    std::string label;
    Money value;

    friend bool operator==(const ChartRow&, const ChartRow&) = default;
};

/// The points a chart of `rowCount` rows draws: a single row draws two, so
/// that a one-year loan shows its start and its end.
int ChartPointCount(int rowCount);

/// What the balance chart is built from: a calculation's schedule and terms.
struct BalanceChartSource {
    std::vector<ScheduleRow> schedule; ///< row k is schedule row k; row 0 is unused
    Money principal;
    float termInYears = 0; ///< payments / payments per year, single precision
    int periodsPerYear = 0;
    TableKind tableKind = TableKind::Yearly;
};

BalanceChartSource BalanceChartSourceOf(const ScheduleResult& result, const ScheduleInput& input);

struct BalancePoint {
    int label = 0; ///< the year
    Money balance; ///< at the start of that year

    friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

struct BalanceChartData {
    /// Chart rows 1..years + 1 (rows[0] is row 1): row i carries label i and
    /// the balance at the start of year i; row 1 holds the principal.
    std::vector<BalancePoint> rows;
    int rowCount = 0; ///< the years: the number of bars
};

/// The balance at the start of each year. Every started year counts (a
/// fraction of at least 0.01 of a year adds a year). A per-payment schedule
/// gives year y the balance after payment y x periods per year, or the
/// first balance below 1 in the year's payments (consecutive years share
/// their boundary payment); rows past the end of the schedule hold 0.
BalanceChartData BuildBalanceChartData(const BalanceChartSource& source);

/// The rows as the chart writes them: the label as text, "1", "2", ...
std::vector<ChartRow> ChartRowsOf(const BalanceChartData& data);

} // namespace fernmoor
