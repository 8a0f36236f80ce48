#pragma once
// The tables as CSV text, for spreadsheets: the schedule with plain numbers
// (two decimals, no grouping or currency symbol) and the comparison rows
// with the texts the window shows. Lines end with CR LF. fernmoor-table
// writes the same files, and the windows save them from their grids.

#include "engine/Schedule.h"
#include "present/Comparison.h"

#include <string>

namespace fernmoor {

/// The schedule rows of a calculation that reached its table: a header line,
/// then one line per row (the date, or the payment and year numbers, or the
/// year number, then interest, principal, balance and the running totals).
std::string TableCsv(const ScheduleResult& result, const ScheduleInput& input);

/// The comparison rows, and after a blank line the additional payments
/// applied in each (row, year, amount) when there are any.
std::string ComparisonCsv(const ComparisonModel& model);

} // namespace fernmoor
