#pragma once
// Command-line arguments of fernmoor-table compare: the presses of the
// comparisons window's "Calculate", each with the inputs it changes.

#include "engine/Frequency.h"
#include "money/Money.h"
#include "tools/table/ToolOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace fernmoor {

/// One --row: the inputs it changes before its press (the others keep the
/// previous row's values).
struct RowPress {
    std::optional<Money> principal;
    std::optional<Money> ratePercent;
    std::optional<Money> termYears;
    std::optional<Compounding> compounding;
    std::optional<PaymentFrequency> frequency;
    /// Replaces the additional payments from this row on; empty erases them.
    std::optional<std::vector<YearAmount>> extras;
};

struct CompareRequest {
    std::vector<RowPress> rows;
    std::vector<YearAmount> extras; ///< --extra: in force from the first row
    int dayCountIndex = NormalDayCountIndex;
    int defaultCompounding = 0; ///< the setting: 0 Monthly .. 4 Annual
    OutputFormat format = OutputFormat::Text;
    ReportOptions report;
    bool helpRequested = false;
    bool versionRequested = false;
};

struct ParsedCompareArguments {
    std::optional<CompareRequest> request;
    std::string error; ///< why the arguments were refused
};

/// Reads the arguments after "compare".
ParsedCompareArguments ParseCompareArguments(const std::vector<std::string>& arguments);

extern const char* const CompareUsage;

} // namespace fernmoor
