/*
 * Turns the words after "compare" into a request: a list of presses, each holding just the inputs
 * it changes, plus the settings common to them all. The option reader first checks the words
 * against the rules and lists the options; these are then applied in order, the shared ones by the
 * common helper and the rest here. A row's text is split again into KEY=VALUE items. The first
 * problem found ends the parse with its reason and no request.
 */
#include "tools/table/CompareArguments.h"

#include "present/ListEntries.h"

#include <set>

namespace fernmoor {

const char* const CompareUsage =
    "usage: fernmoor-table compare --row ITEMS [--row ITEMS]... [--extra YEAR=AMOUNT]...\n"
    "         [--days 365.25|365|364|363|362|361|360]\n"
    "         [--default-compounding monthly|bimonthly|quarterly|semiannual|annual]\n"
    "         [--format text|csv|json|report] [--heading TEXT]\n"
    "         [--printer-font standard|courier] [--version]\n"
    "Each --row presses Calculate once. ITEMS are comma-separated KEY=VALUE pairs:\n"
    "  principal=AMOUNT rate=PERCENT years=N compounding=NAME frequency=NAME\n"
    "  extras=YEAR=AMOUNT;YEAR=AMOUNT (replaces the additional payments; extras= erases them)\n"
    "A key left out keeps the previous row's value; the first row starts from 100000\n"
    "at 10.125 % over 25 years, monthly payments, the default compounding (monthly).\n"
    "An empty --row \"\" presses Calculate with the current inputs. --extra sets payments in\n"
    "force from the first row. Refused presses write their message to standard error.\n"
    "The JSON (\"format\": \"fernmoor-table 2\") is one object: ok, error, inputs\n"
    "{days_in_year, default_compounding, extras}, presses [{press, outcome, message}],\n"
    "rows [{row, principal, rate_percent, years, compounding, frequency, payments_per_year,\n"
    "payment, years_to_final_payment, total_interest, applied_extras [{year, amount}]}],\n"
    "chart [{row, total_interest}] and display {rows [{scenario, period, retired,\n"
    "per_year, mortgage, rate, payment, total_interest}], additional_payments [{row,\n"
    "payments [{year, amount}]}]}.\n"
    "Exit status: 0 rows to show or print, 1 nothing to print, 2 bad arguments,\n"
    "3 the output could not be written.\n";

namespace {

// Keeps empty parts and returns at least one: "a,,b" gives three parts, and an empty text gives
// one empty part. The views point into `text`. The loop goes one step past the end so that the
// last part is closed like the others.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The shared rules come first and the two options special to this command are added, so an option
// new to the shared set is accepted here too.
const std::vector<OptionRule> CompareRules = [] {
    std::vector<OptionRule> rules = SharedOptionRules();
    rules.insert(rules.end(), {{"--row", true, true}, {"--default-compounding"}});
    return rules;
}();

// Reads one --row ITEMS text; returns why it was refused, or nothing.
std::optional<std::string> readRow(std::string_view items, RowPress& row) {
    if (items.empty())
        return std::nullopt;
    std::set<std::string> given;
    for (std::string_view item : split(items, ',')) {
        // Splits at the first "=", so "extras=3=500" has the key "extras" and the value "3=500".
        // An item without one, such as the empty item after a trailing comma, is refused.
        const auto eq = item.find('=');
        if (eq == std::string_view::npos)
            return "--row item wants KEY=VALUE: " + std::string(item);
        const std::string key(item.substr(0, eq));
        const std::string_view value = item.substr(eq + 1);
        // insert() reports whether the key was new, so a repeated key is refused rather than
        // letting the last one win.
        if (!given.insert(key).second)
            return "--row key given twice: " + key;
        if (key == "principal" || key == "rate") {
            const std::optional<Money> amount = ReadAmount(value);
            if (!amount)
                return "not a number for " + key + ": " + std::string(value);
            (key == "principal" ? row.principal : row.ratePercent) = *amount;
        } else if (key == "years") {
            const std::optional<int> years = ReadWholeNumber(value);
            // 999 is the highest term accepted here; a larger one gets the same message as text
            // that is no number.
            if (!years || *years > 999)
                return "years wants a whole number: " + std::string(value);
            row.termYears = Money::fromInteger(*years);
        } else if (key == "compounding") {
            // The field is assigned before it is tested; a name that is not found leaves it unset,
            // and the row is then refused.
            row.compounding = CompoundingOfName(value);
            if (!row.compounding)
                return "unknown compounding: " + std::string(value);
        } else if (key == "frequency") {
            row.frequency = FrequencyOfName(value);
            if (!row.frequency)
                return "unknown frequency: " + std::string(value);
        } else if (key == "extras") {
            // An empty list that is present differs from no list: "extras=" erases the payments,
            // while leaving the key out keeps them. For "extras=3=500;5=1000" the list gets two
            // entries.
            row.extras.emplace();
            if (value.empty())
                continue;
            for (std::string_view part : split(value, ';')) {
                const std::optional<YearAmount> extra = ReadYearAmount(part);
                if (!extra)
                    return "extras wants YEAR=AMOUNT;YEAR=AMOUNT: " + std::string(value);
                row.extras->push_back(*extra);
            }
        } else {
            return "unknown --row key: " + key;
        }
    }
    return std::nullopt;
}

} // namespace

// The request is set on success and missing on refusal, so callers test it before reading anything
// else. Rows keep the order in which they were given, since each builds on the one before.
ParsedCompareArguments ParseCompareArguments(const std::vector<std::string>& arguments) {
    auto fail = [](std::string why) {
        return ParsedCompareArguments{std::nullopt, std::move(why)};
    };
    std::vector<GivenOption> given;
    if (auto refused = ReadOptions(arguments, CompareRules, given))
        return fail(*refused);
    CompareRequest request;
    SharedOptions shared;
    for (const GivenOption& option : given) {
        bool applied = false;
        // `applied` tells whether the option was a shared one; a refusal counts only then.
        // Otherwise the option falls through to the branches below.
        if (auto refused = ApplySharedOption(option, shared, applied); applied) {
            if (refused)
                return fail(*refused);
        } else if (option.name == "--row") {
            RowPress row;
            if (std::optional<std::string> refused = readRow(option.value, row))
                return fail(*refused);
            request.rows.push_back(std::move(row));
        } else {
            // Of the accepted options only --default-compounding is left by now, so a new rule
            // needs its own branch before this one.
            const std::optional<Compounding> compounding = CompoundingOfName(option.value);
            if (!compounding)
                return fail("unknown compounding: " + option.value);
            // Stored as the enumerator's number because the setting is an index, which the JSON
            // output later uses to look up the name.
            request.defaultCompounding = static_cast<int>(*compounding);
        }
    }
    request.extras = shared.extras;
    request.dayCountIndex = shared.dayCountIndex;
    request.format = shared.format;
    request.report = shared.report;
    request.helpRequested = shared.help;
    request.versionRequested = shared.version;
    // Asking for help or the version needs no row; any other call without one would have nothing
    // to press.
    if (request.rows.empty() && !request.helpRequested && !request.versionRequested)
        return fail("give at least one --row");
    return {request, {}};
}

} // namespace fernmoor
