#include "tools/table/CompareArguments.h"

#include "format/NumberFormat.h"
#include "present/ListEntries.h"
#include "tools/table/ArgumentNames.h"

#include <charconv>
#include <map>
#include <set>

namespace fernmoor {

const char* const CompareUsage =
    "usage: fernmoor-table compare --row ITEMS [--row ITEMS]... [--extra YEAR=AMOUNT]...\n"
    "         [--days 365.25|365|364|363|362|361|360]\n"
    "         [--default-compounding monthly|bimonthly|quarterly|semiannual|annual]\n"
    "         [--format text|csv|json|report] [--heading TEXT]\n"
    "         [--printer-font standard|courier]\n"
    "Each --row presses Calculate once. ITEMS are comma-separated KEY=VALUE pairs:\n"
    "  principal=AMOUNT rate=PERCENT years=N compounding=NAME frequency=NAME\n"
    "  extras=YEAR=AMOUNT;YEAR=AMOUNT (replaces the additional payments; extras= erases them)\n"
    "A key left out keeps the previous row's value; the first row starts from 100000\n"
    "at 10.125 % over 25 years, monthly payments, the default compounding (monthly).\n"
    "An empty --row "
    " presses Calculate with the current inputs. --extra sets payments in\n"
    "force from the first row. Refused presses write their message to standard error.\n"
    "Exit status: 0 rows to show or print, 1 nothing to print, 2 bad arguments.\n";

namespace {

// A typed amount: digits and at most one point, as the value boxes take them.
std::optional<Money> typedAmount(std::string_view text) {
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
    return Money::tryFromDouble(TextToNumber(text));
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<YearAmount> yearAmount(std::string_view text) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> year = wholeNumber(text.substr(0, eq));
    const std::optional<Money> amount = typedAmount(text.substr(eq + 1));
    if (!year || !amount)
        return std::nullopt;
    return YearAmount{*year, *amount};
}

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

// The options that take a value.
const std::set<std::string> ValueOptions{
    "--row",    "--extra",   "--days",        "--default-compounding",
    "--format", "--heading", "--printer-font"};

// Reads one --row ITEMS text; returns why it was refused, or nothing.
std::optional<std::string> readRow(std::string_view items, RowPress& row) {
    if (items.empty())
        return std::nullopt;
    std::set<std::string> given;
    for (std::string_view item : split(items, ',')) {
        const auto eq = item.find('=');
        if (eq == std::string_view::npos)
            return "--row item wants KEY=VALUE: " + std::string(item);
        const std::string key(item.substr(0, eq));
        const std::string_view value = item.substr(eq + 1);
        if (!given.insert(key).second)
            return "--row key given twice: " + key;
        if (key == "principal" || key == "rate") {
            const std::optional<Money> amount = typedAmount(value);
            if (!amount)
                return "not a number for " + key + ": " + std::string(value);
            (key == "principal" ? row.principal : row.ratePercent) = *amount;
        } else if (key == "years") {
            const std::optional<int> years = wholeNumber(value);
            if (!years || *years > 999)
                return "years wants a whole number: " + std::string(value);
            row.termYears = Money::fromInteger(*years);
        } else if (key == "compounding") {
            row.compounding = CompoundingOfName(value);
            if (!row.compounding)
                return "unknown compounding: " + std::string(value);
        } else if (key == "frequency") {
            row.frequency = FrequencyOfName(value);
            if (!row.frequency)
                return "unknown frequency: " + std::string(value);
        } else if (key == "extras") {
            row.extras.emplace();
            if (value.empty())
                continue;
            for (std::string_view part : split(value, ';')) {
                const std::optional<YearAmount> extra = yearAmount(part);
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

ParsedCompareArguments ParseCompareArguments(const std::vector<std::string>& arguments) {
    auto fail = [](std::string why) {
        return ParsedCompareArguments{std::nullopt, std::move(why)};
    };
    CompareRequest request;
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            if (inlineValue)
                return fail(name + " takes no value");
            request.helpRequested = true;
            continue;
        }
        if (!ValueOptions.count(name))
            return fail("unknown argument " + name);
        std::string value;
        if (inlineValue)
            value = *inlineValue;
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return fail("missing value for " + name);
        const bool repeatable = name == "--row" || name == "--extra";
        if (!repeatable && !given.insert(name).second)
            return fail(name + " is given more than once");

        if (name == "--row") {
            RowPress row;
            if (std::optional<std::string> refused = readRow(value, row))
                return fail(*refused);
            request.rows.push_back(std::move(row));
        } else if (name == "--extra") {
            const std::optional<YearAmount> extra = yearAmount(value);
            if (!extra)
                return fail("--extra wants YEAR=AMOUNT: " + value);
            request.extras.push_back(*extra);
        } else if (name == "--days") {
            const auto it = DayCountNames.find(value);
            if (it == DayCountNames.end())
                return fail("unknown day count: " + value);
            request.dayCountIndex = it->second;
        } else if (name == "--default-compounding") {
            const std::optional<Compounding> compounding = CompoundingOfName(value);
            if (!compounding)
                return fail("unknown compounding: " + value);
            request.defaultCompounding = static_cast<int>(*compounding);
        } else if (name == "--format") {
            const auto it = FormatNames.find(value);
            if (it == FormatNames.end())
                return fail("unknown format: " + value);
            request.format = it->second;
        } else if (name == "--heading") {
            request.report.heading = value;
        } else if (name == "--printer-font") {
            const auto it = PrinterFontNames.find(value);
            if (it == PrinterFontNames.end())
                return fail("unknown printer font: " + value);
            request.report.linesPerPage = it->second;
        } else {
            return fail("unknown argument " + name);
        }
    }
    if (request.rows.empty() && !request.helpRequested)
        return fail("give at least one --row");
    return {request, {}};
}

} // namespace fernmoor
