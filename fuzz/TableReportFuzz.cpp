// The table report builder: any calculation, heading and page length give
// pages that hold no more lines than a sheet takes, show no non-number, and
// nothing at all exactly when there is no table to print.
#include "FuzzChecks.h"

#include "present/TableReport.h"

using namespace fernmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const ScheduleInput input = fuzz::fuzzedScheduleInput(in);
    const ScheduleResult result = CalculateSchedule(input);
    PresentationOptions options;
    options.termUnit = in.ConsumeBool() ? TermUnit::Years : TermUnit::Months;
    options.extraPaymentCount = in.ConsumeIntegralInRange(0, 45);
    const TablePresentation shown = PresentSchedule(result, input, options);
    const int linesPerPage = in.ConsumeBool() ? StandardFontPageLength : CourierNewPageLength;
    // Headings as typed, control characters and a line too long among them;
    // none reads as a non-number itself.
    const std::string Headings[] = {"",
                                    "Smith residence",
                                    "\x1b[31m\x07 bell",
                                    std::string(300, 'x'),
                                    "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac",
                                    "a\r\nb"};
    const TableReportRequest request{
        input, result, shown, options, in.PickValueInArray(Headings), linesPerPage};
    const Report report = BuildTableReport(request);

    fuzz::check(report.empty() == !shown.hasTable, "report and table disagree");
    fuzz::checkReportTexts(report);
    // The longest page the printer takes on one sheet.
    constexpr int LinesPerSheet = 62;
    for (const ReportPage& page : report)
        fuzz::check(static_cast<int>(page.lines.size()) <= LinesPerSheet,
                    "page longer than a sheet", std::to_string(page.lines.size()));
    (void)ReportText(report);
    return 0;
}
