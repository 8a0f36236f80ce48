/*
 * Turns a calculation's schedule into yearly balances for a chart. BalanceChartSourceOf gathers
 * the inputs, BuildBalanceChartData picks one balance per year, and ChartRowsOf turns the labels
 * into text.
 */
#include "present/BalanceChart.h"

#include "money/Rounding.h"

#include <algorithm>
#include <cstdint>

namespace fernmoor {

int ChartPointCount(int rowCount) {
    return rowCount == 1 ? 2 : std::max(rowCount, 0);
}

BalanceChartSource BalanceChartSourceOf(const ScheduleResult& result, const ScheduleInput& input) {
    return {result.schedule, input.principal, result.termInYears, result.periodsPerYear,
            input.tableKind};
}

// A term of 2.25 becomes 2.74 and rounds to 3 years, while 3.0 becomes 3.49 and stays 3. A term
// that ToInt16 refuses gives 0 years, leaving only the principal's row.
BalanceChartData BuildBalanceChartData(const BalanceChartSource& source) {
    // Any fraction of a year of at least 0.01 counts as a further year; the
    // chart table holds at most MaxChartRow rows.
    const int years = std::clamp<int>(
        ToInt16(static_cast<double>(source.termInYears) + 0.49).value_or(0), 0, MaxChartRow - 1);
    const Money one = Money::fromInteger(1);
    const auto balanceAfter = [&](std::int64_t row) {
        return row >= 0 && row < static_cast<std::int64_t>(source.schedule.size())
                   ? source.schedule[static_cast<std::size_t>(row)].balance
                   : Money{};
    };

    BalanceChartData data;
    data.rowCount = years;
    data.rows.resize(static_cast<std::size_t>(years) + 1);
    data.rows[0] = {1, source.principal};
    for (int y = 1; y <= years; ++y)
        data.rows[static_cast<std::size_t>(y)].label = y + 1;

    if (source.tableKind == TableKind::PerPayment) {
        const std::int64_t perYear = source.periodsPerYear;
        std::int64_t first = 1;
        std::int64_t last = perYear;
        for (int y = 1; y <= years; ++y) {
            BalancePoint& point = data.rows[static_cast<std::size_t>(y)];
            // Each pass overwrites the point, so the year's last payment wins unless a balance
            // below 1 stops the scan first.
            for (std::int64_t p = first; p <= last; ++p) {
                point.balance = balanceAfter(p);
                if (point.balance < one)
                    break;
            }
            // With 12 payments a year the scans cover 1..12, 12..24, 24..36; this step also runs
            // after an early stop.
            last += perYear;
            first = last - perYear;
        }
    } else {
        // Here one schedule row stands for one year, so no scan is needed.
        for (int r = 1; r <= years; ++r)
            data.rows[static_cast<std::size_t>(r)].balance = balanceAfter(r);
    }
    return data;
}

// Yields one row more than rowCount, since the opening principal has its own.
std::vector<ChartRow> ChartRowsOf(const BalanceChartData& data) {
    std::vector<ChartRow> rows;
    rows.reserve(data.rows.size());
    for (const BalancePoint& point : data.rows)
        rows.push_back({std::to_string(point.label), point.balance});
    return rows;
}

} // namespace fernmoor
