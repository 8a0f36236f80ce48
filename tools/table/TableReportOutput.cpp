#include "tools/table/TableReportOutput.h"

#include "present/TableReport.h"

#include <ostream>

namespace fernmoor {

int WriteTableReport(const TableRequest& request, const ScheduleResult& result, std::ostream& out,
                     std::ostream& err) {
    const ScheduleInput& input = request.input;
    const PresentationOptions& options = request.presentation;
    const TablePresentation shown = PresentSchedule(result, input, options);
    // The dates are ISO dates, as in the other formats.
    const Report pages = BuildTableReport(
        {input, result, shown, options, request.report.heading, request.report.linesPerPage});
    if (pages.empty()) {
        err << NoDataToPrintMessage << "\n";
        return 1;
    }
    out << ReportText(pages);
    return result.succeeded() ? 0 : 1;
}

} // namespace fernmoor
