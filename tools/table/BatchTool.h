#pragma once
// fernmoor-table batch: many runs in one process, one per input line, each
// answered by one line of JSON in the order of the input.

#include "tools/table/ToolOutput.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fernmoor {

extern const char* const BatchUsage;

/// The words of a line as a shell splits them: blanks separate, single
/// quotes keep everything, double quotes keep everything but a backslash
/// before " \ $ or `, and a backslash outside quotes keeps the next
/// character. Nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line);

/// One batch line as its JSON line (newline included) and its status: 0 the
/// run succeeded, 1 its calculation failed or no value met its target, 2 its
/// options were refused. `err` gets the failure's message.
ToolResult RunBatchLine(std::string_view line, int lineNumber);

} // namespace fernmoor
