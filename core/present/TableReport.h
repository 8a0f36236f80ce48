#pragma once
// The printed report of the mortgage tables and personal loan tables
// windows: the heading, the inputs, the results, the table rows with page
// breaks and repeated column headings, the totals and the applied
// additional payments, as pages of lines.

#include "engine/Schedule.h"
#include "present/Report.h"
#include "present/TablePresentation.h"

#include <functional>
#include <string>

namespace fernmoor {

struct TableReportRequest {
    const ScheduleInput* input = nullptr;     ///< what the window calculated
    const ScheduleResult* result = nullptr;   ///< its result
    const TablePresentation* shown = nullptr; ///< the texts shown for it (PresentSchedule)
    TermUnit termUnit = TermUnit::Years;      ///< Years: mortgage report; Months: loan report
    std::string currencySymbol;
    std::string heading;         ///< the typed heading
    int linesPerPage = 53;       ///< 53 or 58, as the printer set-up left it
    std::string termText;        ///< the text of InTerm as shown
    std::string compoundingText; ///< the compounding entry as shown
    std::string frequencyText;   ///< the frequency entry as shown
    /// Short date text of a payment date; ISO dates when not given.
    std::function<std::string(DayNumber)> dateText;
};

/// The report's pages; empty when there is nothing to print (no table was
/// calculated, or a pointer of the request is missing). A table that was
/// calculated is printed even when its row count rounds to 0 (a yearly table
/// of a loan shorter than half a year).
Report BuildTableReport(const TableReportRequest& request);

/// The message shown (or written) when there is nothing to print.
inline constexpr const char* NoDataToPrintMessage = " No data to Print. Calculate.";

} // namespace fernmoor
