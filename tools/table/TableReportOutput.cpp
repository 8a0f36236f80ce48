/*
 * Presents the schedule, lays it out as the printed report and returns the text with an exit
 * status.
 */
#include "tools/table/TableReportOutput.h"

#include "present/TableReport.h"

namespace fernmoor {

ToolResult WriteTableReport(const TableRequest& request, const ScheduleResult& result) {
    const ScheduleInput& input = request.input;
    const PresentationOptions& options = request.presentation;
    const TablePresentation shown = PresentSchedule(result, input, options);
    // The dates are ISO dates, as in the other formats.
    std::string text = TableReportText(
        {input, result, shown, options, request.report.heading, request.report.linesPerPage});
    // Empty text is the sign that there was nothing to print.
    if (text.empty())
        return {1, {}, std::string(NoDataToPrintMessage) + "\n"};
    // A failed calculation can still have text; it is then returned with status 1.
    return {result.succeeded() ? 0 : 1, std::move(text), {}};
}

} // namespace fernmoor
