#pragma once
// The printed comparison: the heading, the title, the column headings, one
// line per scenario row and, when rows applied additional payments, a
// second table of the years and amounts applied, five rows' pairs across,
// with page breaks that repeat its title.

#include "present/Comparison.h"
#include "present/Report.h"

#include <string>

namespace fernmoor {

/// The report's pages; empty when the rows are withheld (no calculation
/// since the last input change) and there is nothing to print.
/// `linesPerPage` is the page length the printer set-up chose.
Report BuildComparisonReport(const ComparisonModel& model, const std::string& heading,
                             int linesPerPage);

} // namespace fernmoor
