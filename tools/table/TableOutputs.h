#pragma once
// The outputs of one table calculation in each format, shared by the table
// command, solve and batch.

#include "tools/table/TableArguments.h"
#include "tools/table/ToolOutput.h"

#include <optional>

namespace fernmoor {

/// The answer of a solve, shown before its calculation.
struct SolvedValue {
    SolveFor target = SolveFor::Rate;
    Money value; ///< in the unit of its box: percent, years or months, an amount
};

/// What the JSON carries beyond the calculation.
struct JsonContext {
    int lineDepth = 2;                 ///< 0: one line (JSON Lines)
    std::optional<int> line;           ///< batch: the input line
    std::optional<SolvedValue> solved; ///< solve: the answer
};

/// The calculation the tool runs: the input's, with the applied additional
/// payments listed.
ScheduleResult CalculateTable(const ScheduleInput& input);

class JsonWriter;
/// `list` as [{"year", "amount"}].
void WriteYearAmounts(JsonWriter& json, const std::vector<YearAmount>& list);

/// The version 2 JSON of a calculation, as far as it got.
void AppendTableJson(std::string& out, const TableRequest& request, const ScheduleResult& result,
                     const TablePresentation& shown, const JsonContext& context);

/// The text format: the inputs, the result cells, the table, its totals and
/// the applied additional payments; the message of a failure.
void AppendTableText(std::string& out, const TableRequest& request, const ScheduleResult& result,
                     const TablePresentation& shown);

/// The calculation of `request` in its format, with the exit status: 0 done,
/// 1 the calculation failed (its message on standard error).
ToolResult TableOutput(const TableRequest& request, const ScheduleResult& result,
                       const JsonContext& context);

/// The answer as solve prints it: "6.125", "17", "250000.00".
std::string SolvedValueText(const SolvedValue& solved);

} // namespace fernmoor
