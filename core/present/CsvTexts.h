#pragma once
// The tables as CSV text, for spreadsheets: the schedule with plain numbers
// (two decimals, no grouping or currency symbol) and the comparison rows
// with the texts the window shows. Lines end with CR LF. fernmoor-table
// writes them and the windows save them, so both give the same file.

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

/// An amount to the cent, rounded half away from zero, no grouping: "-0.05",
/// "1234.50" (what the display pattern "0.00" gives).
void AppendCents(std::string& out, Money value);

} // namespace fernmoor
