#pragma once
// The value names both fernmoor-table commands accept for the day count,
// the output format and the printer font.

#include "tools/table/TableArguments.h"

#include <map>
#include <string>

namespace fernmoor {

/// --days: the day-count setting's index.
extern const std::map<std::string, int> DayCountNames;
/// --format.
extern const std::map<std::string, OutputFormat> FormatNames;
/// --printer-font: the lines per page of each printer font.
extern const std::map<std::string, int> PrinterFontNames;

} // namespace fernmoor
