#pragma once
// fernmoor-table compare: the mortgage comparisons window's presses from the
// command line, with the same rows, lower-grid pairs and printout.

#include "tools/table/ToolOutput.h"

#include <string>
#include <vector>

namespace fernmoor {

/// Runs the arguments after "compare". Exit codes: 0 rows to show or print,
/// 1 nothing to print (the last press was refused or failed), 2 bad arguments.
ToolResult RunCompareTool(const std::vector<std::string>& arguments);

} // namespace fernmoor
