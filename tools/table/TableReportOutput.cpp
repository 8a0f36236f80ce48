#include "tools/table/TableReportOutput.h"

#include "format/NumberFormat.h"
#include "present/ListEntries.h"
#include "present/TableReport.h"

namespace fernmoor {

ToolResult WriteTableReport(const TableRequest& request, const ScheduleResult& result) {
    const ScheduleInput& input = request.input;
    const PresentationOptions& options = request.presentation;
    const TablePresentation shown = PresentSchedule(result, input, options);
    const bool months = options.termUnit == TermUnit::Months;

    TableReportRequest report;
    report.input = &input;
    report.result = &result;
    report.shown = &shown;
    report.termUnit = options.termUnit;
    report.currencySymbol = options.currencySymbol;
    report.heading = request.report.heading;
    report.linesPerPage = request.report.linesPerPage;
    // The term as the term box would show it: whole years, or months.
    report.termText = FormatNumber(input.termYears.toDouble() * (months ? 12 : 1), "###");
    report.compoundingText = std::string(CompoundingEntry(input.compounding));
    report.frequencyText = std::string(FrequencyEntry(input.frequency));
    report.dateText = options.dateText; // ISO dates, as in the other formats

    const Report pages = BuildTableReport(report);
    if (pages.empty())
        return {1, {}, std::string(NoDataToPrintMessage) + "\n"};
    return {result.succeeded() ? 0 : 1, ReportText(pages), {}};
}

} // namespace fernmoor
