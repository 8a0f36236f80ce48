#pragma once
// fernmoor-table: the amortization schedule on the command line, for scripts
// and spreadsheets. Same engine and same texts as the table windows.

#include <iosfwd>
#include <string>
#include <vector>

namespace fernmoor {

/// Exit codes: 0 success, 1 the calculation failed, 2 bad arguments.
int RunTableTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace fernmoor
