#pragma once
// fernmoor-table solve: the value of one input that meets a target (a
// payment at most so much, a loan ended by a year), found by a monotone
// search over the unit its box holds and checked by calculating it.

#include "tools/table/TableOutputs.h"

#include <optional>
#include <string>
#include <vector>

namespace fernmoor {

struct SolveAnswer {
    std::optional<Money> value; ///< nothing when no value in range meets the target
    std::string why;            ///< then: why not
    int calculations = 0;       ///< the calculations the search ran
};

/// Searches for the value `request.solve` asks for.
SolveAnswer Solve(const TableRequest& request);

/// `request` with the solved value put in (the rate, the term, the
/// principal, or the additional payments of the years it covers).
TableRequest WithSolvedValue(const TableRequest& request, Money value);

/// True when `result` meets the target of `solve`.
bool MeetsTarget(const SolveRequest& solve, const ScheduleResult& result);

/// The payment as shown, to the cent; nothing when it cannot be shown.
std::optional<Money> ShownPayment(const ScheduleResult& result);

/// Solves the request and prints the answer with its calculation.
ToolResult SolveOutput(const TableRequest& request, const JsonContext& context);

/// Runs the arguments after "solve".
ToolResult RunSolveTool(const std::vector<std::string>& arguments);

} // namespace fernmoor
