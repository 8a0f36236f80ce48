#pragma once
// The printed report of the mortgage tables and personal loan tables
// windows: the heading, the inputs, the results, the table rows with page
// breaks and repeated column headings, the totals and the applied
// additional payments, as pages of lines.

#include "engine/Schedule.h"
#include "present/Report.h"
#include "present/TablePresentation.h"

#include <string>

namespace fernmoor {

/// One calculation as its window shows it, and what the printout adds.
struct TableReportRequest {
    const ScheduleInput& input;     ///< what the window calculated
    const ScheduleResult& result;   ///< its result
    const TablePresentation& shown; ///< PresentSchedule(result, input, options)
    /// What the texts were shown with: the term unit (Years: the mortgage
    /// report, Months: the loan report), the currency symbol and the dates
    /// (ISO dates when no date text is given).
    const PresentationOptions& options;
    std::string heading;                       ///< the typed heading
    int linesPerPage = StandardFontPageLength; ///< as the printer set-up chose it
};

/// The report's pages; empty when there is nothing to print (no table was
/// calculated). A table that was calculated is printed even when its row
/// count rounds to 0 (a yearly table of a loan shorter than half a year).
Report BuildTableReport(const TableReportRequest& request);
/// The same report as plain text, as ReportText(BuildTableReport(request))
/// writes it, built straight into the text; empty when there is nothing to print.
std::string TableReportText(const TableReportRequest& request);

} // namespace fernmoor
