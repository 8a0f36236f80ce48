#pragma once
// Command-line arguments of fernmoor-table and fernmoor-table solve, read
// into the calculation's input.

#include "engine/Schedule.h"
#include "present/TablePresentation.h"
#include "tools/table/ToolOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace fernmoor {

/// What `solve --for` looks for.
enum class SolveFor { Rate, Years, Principal, Extra, Lump };

struct SolveRequest {
    SolveFor target = SolveFor::Rate;
    Money payment;     ///< --payment: the highest payment, as shown to the cent
    int paidOffBy = 0; ///< --paid-off-by: the year the loan must end in
    int fromYear = 1;  ///< --from-year: the first year of the yearly amount
    int inYear = 0;    ///< --in-year: the year of the single amount
};

struct TableRequest {
    ScheduleInput input;
    PresentationOptions presentation;
    /// The term in the unit it was given in: years, or months with --months.
    Money term = Money::fromInteger(25);
    std::vector<YearAmount> extras; ///< --extra as given, numbered into the input
    ReportOptions report;
    OutputFormat format = OutputFormat::Text;
    bool helpRequested = false;
    bool versionRequested = false;
    std::optional<SolveRequest> solve; ///< solve only
};

struct ParsedArguments {
    std::optional<TableRequest> request;
    std::string error; ///< why the arguments were refused
};

/// The arguments of the table command.
ParsedArguments ParseTableArguments(const std::vector<std::string>& arguments);
/// The arguments after "solve": the table's and what to solve for.
ParsedArguments ParseSolveArguments(const std::vector<std::string>& arguments);

/// The years holding an amount among those the term numbers, as the
/// additional payments dialog counts them.
int ExtraPaymentCount(const ScheduleInput& input);

/// The names --for takes, in SolveFor order.
inline constexpr std::array<std::string_view, 5> SolveForNames{"rate", "years", "principal",
                                                               "extra", "lump"};

extern const char* const TableUsage;
extern const char* const SolveUsage;

} // namespace fernmoor
