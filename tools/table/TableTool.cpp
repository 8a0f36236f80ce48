/*
 * Turns a command line into a finished ToolResult without writing anything itself. A first word of
 * "compare" or "solve" hands the remaining arguments to that command. Otherwise the arguments are
 * parsed, help and version are answered early, and the schedule is calculated and passed to
 * TableOutput, which renders it in the requested format. Exit code and messages travel in the
 * result, so the caller alone does the delivery.
 */
#include "tools/table/TableTool.h"

#include "FernmoorVersion.h"
#include "format/NumberFormat.h"
#include "present/CalculationMessages.h"
#include "present/CsvTexts.h"
#include "tools/table/CompareTool.h"
#include "tools/table/SolveTool.h"
#include "tools/table/TableArguments.h"
#include "tools/table/TableOutputs.h"
#include "tools/table/TableReportOutput.h"

namespace fernmoor {

std::string VersionText() {
    return std::string("fernmoor-table ") + FernmoorVersion + "\n";
}

std::string SolvedValueText(const SolvedValue& solved) {
    switch (solved.target) {
    case SolveFor::Rate:
        return FormatNumber(solved.value, "0.000");
    case SolveFor::Years:
        return FormatNumber(solved.value, "0");
    default:
        return FormatNumber(solved.value, "0.00");
    }
}

// A solved value is put ahead of the table in CSV, report and text; JSON gets it through `context`
// instead. A failed calculation still goes through the chosen format, with code 1 and its message
// in `err`.
ToolResult TableOutput(const TableRequest& request, const ScheduleResult& result,
                       const JsonContext& context) {
    ToolResult run;
    run.code = result.succeeded() ? 0 : 1;
    if (!result.succeeded())
        run.err = std::string(CalculationErrorMessage(result.error)) + "\n";
    std::string answer;
    if (context.solved) {
        // The enum value is the index into SolveForNames, so the names must stay in the order of
        // SolveFor.
        answer = "Solved for " +
                 std::string(SolveForNames[static_cast<std::size_t>(context.solved->target)]) +
                 ": " + SolvedValueText(*context.solved);
    }
    switch (request.format) {
    case OutputFormat::Csv:
        // CSV prints plain numbers: it needs none of the display texts.
        if (context.solved)
            run.out = "For,Value\r\n" +
                      std::string(SolveForNames[static_cast<std::size_t>(context.solved->target)]) +
                      "," + SolvedValueText(*context.solved) + "\r\n\r\n";
        // After a failure the CSV holds at most the solved value, never a partial table.
        if (result.succeeded())
            run.out += TableCsv(result, request.input);
        return run;
    case OutputFormat::Report: {
        ToolResult report = WriteTableReport(request, result);
        if (context.solved && !report.out.empty())
            report.out = answer + "\n\n" + report.out;
        // Nothing to print says so, as the print button does; a report of a
        // calculation that stopped on the way carries the calculation's message.
        if (!result.succeeded() && !report.out.empty())
            report.err = run.err + report.err;
        // The exit code here is the one WriteTableReport set, not `run.code`.
        return report;
    }
    case OutputFormat::Json:
    case OutputFormat::Text:
        break;
    }
    const TablePresentation shown = PresentSchedule(result, request.input, request.presentation);
    if (request.format == OutputFormat::Json) {
        AppendTableJson(run.out, request, result, shown, context);
    } else {
        if (context.solved)
            run.out = answer + "\n\n";
        AppendTableText(run.out, request, result, shown);
    }
    return run;
}

bool IsBatchCommand(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == "batch";
}

ScheduleResult CalculateTable(const ScheduleInput& input) {
    return CalculateSchedule(input);
}

ToolResult RunTableTool(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == "compare")
        return RunCompareTool({arguments.begin() + 1, arguments.end()});
    if (!arguments.empty() && arguments.front() == "solve")
        return RunSolveTool({arguments.begin() + 1, arguments.end()});
    const ParsedArguments parsed = ParseTableArguments(arguments);
    if (!parsed.request)
        return {2, {}, "fernmoor-table: " + parsed.error + "\n" + TableUsage};
    const TableRequest& request = *parsed.request;
    // Help is tested first, so a request for both prints the usage. Neither reaches the
    // calculation.
    if (request.helpRequested)
        return {0, TableUsage, {}};
    if (request.versionRequested)
        return {0, VersionText(), {}};
    return TableOutput(request, CalculateTable(request.input), {});
}

} // namespace fernmoor
