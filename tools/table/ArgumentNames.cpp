/*
 * Fills the lookup tables that turn an option's text into the setting it selects: an index, an
 * output format or a page length.
 */
#include "tools/table/ArgumentNames.h"

#include "present/Report.h"

namespace fernmoor {

// The index is the entry's position counted from the longest year down, so "360" gives 6.
const std::map<std::string, int> DayCountNames{{"365.25", 0}, {"365", 1}, {"364", 2}, {"363", 3},
                                               {"362", 4},    {"361", 5}, {"360", 6}};
const std::map<std::string, OutputFormat> FormatNames{{"text", OutputFormat::Text},
                                                      {"csv", OutputFormat::Csv},
                                                      {"json", OutputFormat::Json},
                                                      {"report", OutputFormat::Report}};
const std::map<std::string, int> PrinterFontNames{{"standard", StandardFontPageLength},
                                                  {"courier", CourierNewPageLength}};

} // namespace fernmoor
