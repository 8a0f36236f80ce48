#pragma once
// Command-line arguments of fernmoor-table, read into the calculation's input.

#include "engine/Schedule.h"
#include "present/Report.h"
#include "present/TablePresentation.h"

#include <optional>
#include <string>
#include <vector>

namespace fernmoor {

enum class OutputFormat { Text, Csv, Json, Report };

/// What the printed report needs beyond the calculation.
struct ReportOptions {
    std::string heading; ///< the report's heading line
    /// StandardFontPageLength for the printer's standard font, or CourierNewPageLength.
    int linesPerPage = StandardFontPageLength;
};

struct TableRequest {
    ScheduleInput input;
    PresentationOptions presentation;
    ReportOptions report;
    OutputFormat format = OutputFormat::Text;
    bool helpRequested = false;
};

struct ParsedArguments {
    std::optional<TableRequest> request;
    std::string error; ///< why the arguments were refused
};

ParsedArguments ParseTableArguments(const std::vector<std::string>& arguments);

extern const char* const TableUsage;

} // namespace fernmoor
