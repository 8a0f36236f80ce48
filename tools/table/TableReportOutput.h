#pragma once
// fernmoor-table --format report: the table's printed report as text, the
// same lines the windows print.

#include "tools/table/TableArguments.h"

#include <iosfwd>

namespace fernmoor {

/// Writes the report of `result` to `out`; when there is nothing to print,
/// the windows' message to `err` instead. Returns the exit code: 0 printed,
/// 1 nothing to print or the calculation failed.
int WriteTableReport(const TableRequest& request, const ScheduleResult& result, std::ostream& out,
                     std::ostream& err);

} // namespace fernmoor
