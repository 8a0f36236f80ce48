#pragma once
// fernmoor-table: the amortization schedule on the command line, for scripts
// and spreadsheets. Same engine and same texts as the table windows. The
// commands: the table itself, solve (the value that meets a target),
// compare (the comparisons window's presses) and batch (many runs, one JSON
// line each).

#include "tools/table/ToolOutput.h"

#include <string>
#include <vector>

namespace fernmoor {

/// Runs one command: the table, or the one its first argument names
/// ("solve", "compare"). Exit codes: 0 success, 1 the calculation failed,
/// 2 bad arguments; the caller adds 3 when the output cannot be written.
ToolResult RunTableTool(const std::vector<std::string>& arguments);

/// True when the first argument is "batch".
bool IsBatchCommand(const std::vector<std::string>& arguments);

/// Runs "batch" (its arguments after the word): reads runs from `inFd`,
/// writes JSON lines to `outFd` as they are ready, in input order. Returns
/// the exit status: 0 every line succeeded, 1 some calculation failed, 2 some
/// line had bad options (or the batch's own options were bad), 3 the output
/// could not be written.
int RunBatchTool(const std::vector<std::string>& arguments, int inFd, int outFd, int errFd);

/// The program's version, as --version prints it: "fernmoor-table VERSION\n".
std::string VersionText();

} // namespace fernmoor
