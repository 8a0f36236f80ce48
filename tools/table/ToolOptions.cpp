/*
 * Reads the options in two steps. ReadOptions checks the words against a rule table and collects
 * name and value pairs without interpreting the values; ApplySharedOption then converts one pair
 * at a time into SharedOptions, using the small readers for numbers and YEAR=AMOUNT and the name
 * maps for choices. Extra payments are only collected there, because whether a year exists depends
 * on the term, which NumberedExtraPayments checks later. Functions that return an optional string
 * give the refusal text, and nothing means success.
 */
#include "tools/table/ToolOptions.h"

#include "format/NumberFormat.h"
#include "money/Rounding.h"

#include <algorithm>
#include <charconv>

namespace fernmoor {

const std::map<std::string, int, std::less<>> DayCountNames{
    {"365.25", 0}, {"365", 1}, {"364", 2}, {"363", 3}, {"362", 4}, {"361", 5}, {"360", 6}};

// Searches the map backwards, from index to name; an index outside the table gives "365". The view
// points into the map's key, so it stays valid while the program runs.
std::string_view DayCountName(int index) {
    for (const auto& [name, row] : DayCountNames) {
        if (row == index)
            return name;
    }
    return "365";
}

namespace {

const std::map<std::string, OutputFormat, std::less<>> FormatNames{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
    {"json", OutputFormat::Json},
    {"report", OutputFormat::Report}};
const std::map<std::string, int, std::less<>> PrinterFontNames{{"standard", StandardFontPageLength},
                                                               {"courier", CourierNewPageLength}};

const OptionRule* ruleOf(std::span<const OptionRule> rules, std::string_view name) {
    const auto it = std::find_if(rules.begin(), rules.end(),
                                 [&](const OptionRule& rule) { return rule.name == name; });
    return it == rules.end() ? nullptr : &*it;
}

} // namespace

// Stops at the first refusal, leaving in `given` what was read before it. Entries already in
// `given` count as earlier uses of an option.
std::optional<std::string> ReadOptions(std::span<const std::string> arguments,
                                       std::span<const OptionRule> rules,
                                       std::vector<GivenOption>& given) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits, so "--extra=5=100" becomes the name "--extra" and the value
        // "5=100". Words without the leading "--" are matched whole.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != name.npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const OptionRule* rule = ruleOf(rules, name);
        if (!rule)
            return "unknown argument " + std::string(name);
        // Compares with the rule's name, which is also what gets stored. The stored view therefore
        // depends on the rules' text, not on `arguments`.
        const bool repeated = std::any_of(
            given.begin(), given.end(), [&](const GivenOption& g) { return g.name == rule->name; });
        if (repeated && !rule->repeats)
            return std::string(name) + " is given more than once";
        if (!rule->takesValue) {
            if (inlineValue)
                return std::string(name) + " takes no value";
            given.push_back({rule->name, {}});
        } else if (inlineValue) {
            given.push_back({rule->name, std::string(*inlineValue)});
        } else if (i + 1 < arguments.size()) {
            // The next word is taken as the value whatever it looks like, even when it starts with
            // "--". The increment keeps the loop from reading it again as an option.
            given.push_back({rule->name, arguments[++i]});
        } else {
            return "missing value for " + std::string(name);
        }
    }
    return std::nullopt;
}

// Accepts "12", "12.5", ".5" and "5."; refuses "", ".", "1.2.3", "-1" and "1e5". The characters
// are checked before the conversion, so signs and exponents never reach TextToNumber.
std::optional<double> ReadDecimal(std::string_view text) {
    bool digits = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return TextToNumber(text);
}

std::optional<Money> ReadAmount(std::string_view text) {
    const std::optional<double> value = ReadDecimal(text);
    return value ? Money::tryFromDouble(*value) : std::nullopt;
}

std::optional<int> ReadWholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars would accept a leading minus, so the first character must be a digit. `stop !=
    // end` refuses trailing text such as "12a", and `ec` catches values too large for an int.
    if (text.empty() || text[0] < '0' || text[0] > '9' || ec != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<YearAmount> ReadYearAmount(std::string_view text) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> year = ReadWholeNumber(text.substr(0, eq));
    const std::optional<Money> amount = ReadAmount(text.substr(eq + 1));
    if (!year || !amount)
        return std::nullopt;
    return YearAmount{*year, *amount};
}

// Starts from fresh payments, so earlier contents of `payments` are lost. On a refusal the amounts
// before the bad year are already set.
std::optional<std::string> NumberedExtraPayments(Money termYears,
                                                 const std::vector<YearAmount>& extras,
                                                 ExtraPayments& payments) {
    const double years = termYears.toDouble();
    // The cap is applied before the cast, so a huge term cannot overflow the int. A term of 2.5
    // years shows 2 and 3.5 shows 4; zero or less shows none, which makes every extra a refusal.
    const int shown =
        years > 0 ? static_cast<int>(RoundHalfEven(std::min(years, double(ExtraPayments::MaxYear))))
                  : 0;
    payments = ExtraPayments();
    payments.numberYears(shown);
    for (const YearAmount& extra : extras) {
        if (extra.year < 1 || extra.year > shown)
            return " Year number does not exist. (year " + std::to_string(extra.year) + ")";
        payments.setAmount(extra.year, extra.amount);
    }
    return std::nullopt;
}

const std::vector<OptionRule>& SharedOptionRules() {
    static const std::vector<OptionRule> rules{
        {"--help", false}, {"-h", false}, {"--version", false}, {"--days"},
        {"--format"},      {"--heading"}, {"--printer-font"},   {"--extra", true, true}};
    return rules;
}

// `applied` stays true when a shared option's value is refused, so a caller needs both it and the
// returned text to tell a bad value from an option that is not shared.
std::optional<std::string> ApplySharedOption(const GivenOption& option, SharedOptions& shared,
                                             bool& applied) {
    applied = true;
    const std::string_view name = option.name;
    const std::string& value = option.value;
    // Generic because the maps hold different value types. A name that is not found leaves the
    // target as it was.
    auto choice = [&](const auto& names, auto& target,
                      const char* what) -> std::optional<std::string> {
        const auto it = names.find(value);
        if (it == names.end())
            return std::string("unknown ") + what + ": " + value;
        target = it->second;
        return std::nullopt;
    };
    if (name == "--help" || name == "-h") {
        shared.help = true;
    } else if (name == "--version") {
        shared.version = true;
    } else if (name == "--days") {
        return choice(DayCountNames, shared.dayCountIndex, "day count");
    } else if (name == "--format") {
        return choice(FormatNames, shared.format, "format");
    } else if (name == "--heading") {
        shared.report.heading = value;
    } else if (name == "--printer-font") {
        return choice(PrinterFontNames, shared.report.linesPerPage, "printer font");
    } else if (name == "--extra") {
        const std::optional<YearAmount> extra = ReadYearAmount(value);
        if (!extra)
            return "--extra wants YEAR=AMOUNT: " + value;
        shared.extras.push_back(*extra);
    } else {
        applied = false;
    }
    return std::nullopt;
}

} // namespace fernmoor
