#pragma once
// The command-line grammar every fernmoor-table command shares: options as
// "--name value" or "--name=value", flags that take no value, each option
// once unless it repeats, and the values' forms (amounts as the value boxes
// take them, whole numbers, YEAR=AMOUNT, named choices).

#include "engine/ExtraPayments.h"
#include "money/Money.h"
#include "present/Report.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fernmoor {

enum class OutputFormat { Text, Csv, Json, Report };

/// What the printed report needs beyond the calculation.
struct ReportOptions {
    std::string heading; ///< the report's heading line
    /// StandardFontPageLength for the printer's standard font, or CourierNewPageLength.
    int linesPerPage = StandardFontPageLength;
};

struct OptionRule {
    std::string_view name;
    bool takesValue = true;
    bool repeats = false;
};

struct GivenOption {
    std::string_view name; ///< the rule's name
    std::string value;     ///< empty for a flag
};

/// Reads `arguments` against `rules`, in order. Refuses an unknown word, a
/// value given to a flag, a missing value and a second use of an option
/// that does not repeat; returns why, or nothing.
std::optional<std::string> ReadOptions(std::span<const std::string> arguments,
                                       std::span<const OptionRule> rules,
                                       std::vector<GivenOption>& given);

/// A plain decimal number: digits with at most one point, no sign, as the
/// value boxes take them.
std::optional<double> ReadDecimal(std::string_view text);
/// ReadDecimal as an amount of four decimals; nothing when out of range.
std::optional<Money> ReadAmount(std::string_view text);
/// Digits only.
std::optional<int> ReadWholeNumber(std::string_view text);

struct YearAmount {
    int year = 0;
    Money amount;
    friend bool operator==(const YearAmount&, const YearAmount&) = default;
};

/// "YEAR=AMOUNT".
std::optional<YearAmount> ReadYearAmount(std::string_view text);

/// The additional payments as the dialog leaves them for a term: the years
/// it shows numbered (whole years, a half to even, at most 45) and each
/// amount set. Returns why a year does not exist, or nothing.
std::optional<std::string> NumberedExtraPayments(Money termYears,
                                                 const std::vector<YearAmount>& extras,
                                                 ExtraPayments& payments);

/// The options both the table and the comparison accept, read into one place.
struct SharedOptions {
    int dayCountIndex = 1; ///< the 365-day row
    OutputFormat format = OutputFormat::Text;
    ReportOptions report;
    std::vector<YearAmount> extras; ///< --extra, in order
    bool help = false;
    bool version = false;
};

/// The rules of the shared options.
const std::vector<OptionRule>& SharedOptionRules();

/// Applies `option` when it is a shared one: nothing applied when it is not
/// (`applied` false), else why its value was refused, or nothing.
std::optional<std::string> ApplySharedOption(const GivenOption& option, SharedOptions& shared,
                                             bool& applied);

/// --days: the day-count setting's index.
extern const std::map<std::string, int, std::less<>> DayCountNames;
/// The --days name of a day-count index ("365.25" .. "360").
std::string_view DayCountName(int index);

} // namespace fernmoor
