#pragma once
// fernmoor-table --format report: the table's printed report as text, the
// same lines the windows print.

#include "tools/table/TableArguments.h"
#include "tools/table/ToolOutput.h"

namespace fernmoor {

/// The report of `result`; when there is nothing to print, the windows'
/// message on standard error instead. Exit code: 0 printed, 1 nothing to
/// print or the calculation failed.
ToolResult WriteTableReport(const TableRequest& request, const ScheduleResult& result);

} // namespace fernmoor
