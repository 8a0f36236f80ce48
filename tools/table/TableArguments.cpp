#include "tools/table/TableArguments.h"

#include "format/NumberFormat.h"
#include "present/ListEntries.h"
#include "present/MortgageDefaults.h"
#include "present/TableEntry.h"
#include "tools/table/ArgumentNames.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace fernmoor {

const char* const TableUsage =
    "usage: fernmoor-table [--principal AMOUNT] [--rate PERCENT] [--years N | --months N]\n"
    "         [--compounding monthly|bimonthly|quarterly|semiannual|annual]\n"
    "         [--frequency monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc]\n"
    "         [--days 365.25|365|364|363|362|361|360] [--annual] [--first-date YYYY-MM-DD]\n"
    "         [--extra YEAR=AMOUNT]... [--format text|csv|json|report]\n"
    "         [--heading TEXT] [--printer-font standard|courier]\n"
    "Defaults: 100000 at 10.125 %, 25 years, monthly compounding, monthly payments,\n"
    "365 days, one row per payment, payment numbers.\n"
    "The report is the printed table: pages of 53 lines (standard) or 58 (courier),\n"
    "a form feed between them, the heading empty unless given.\n";

namespace {

// A plain decimal number: optional sign, digits and at most one point.
std::optional<double> strictNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return TextToNumber(text);
}

std::optional<Money> strictMoney(const std::string& text) {
    auto value = strictNumber(text);
    return value ? Money::tryFromDouble(*value) : std::nullopt;
}

struct ExtraArgument {
    int year;
    Money amount;
};

// One argument split into its option name and a value written as --name=value.
struct Option {
    std::string name;
    std::optional<std::string> inlineValue;
};

Option splitOption(const std::string& argument) {
    if (auto eq = argument.find('='); argument.rfind("--", 0) == 0 && eq != std::string::npos)
        return {argument.substr(0, eq), argument.substr(eq + 1)};
    return {argument, std::nullopt};
}

bool isFlag(const std::string& name) {
    return name == "--help" || name == "-h" || name == "--annual";
}

std::optional<ExtraArgument> extraArgument(const std::string& value) {
    auto eq = value.find('=');
    int year = 0;
    auto yearText = value.substr(0, eq);
    auto [end, ec] = std::from_chars(yearText.data(), yearText.data() + yearText.size(), year);
    auto amount = eq == std::string::npos ? std::nullopt : strictMoney(value.substr(eq + 1));
    if (ec != std::errc() || end != yearText.data() + yearText.size() || !amount ||
        *amount < Money{})
        return std::nullopt;
    return ExtraArgument{year, *amount};
}

// Reads the options into a request; the additional payments are applied
// once the term is known.
class ArgumentReader {
public:
    ArgumentReader() { request_.input = DefaultMortgageInput(); }

    ParsedArguments read(const std::vector<std::string>& arguments);

private:
    // Applies one option with its value; returns why it was refused, or nothing.
    std::optional<std::string> apply(const std::string& name, const std::string& value);
    std::optional<std::string> applyTerm(const std::string& name, const std::string& value);
    std::optional<std::string> applyExtras();

    TableRequest request_;
    std::vector<ExtraArgument> extras_;
    bool termGiven_ = false;
    std::set<std::string> given_; ///< the single-value options read so far
};

ParsedArguments ArgumentReader::read(const std::vector<std::string>& arguments) {
    auto fail = [](std::string why) { return ParsedArguments{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option option = splitOption(arguments[i]);
        const std::string& name = option.name;
        if (isFlag(name)) {
            if (option.inlineValue)
                return fail(name + " takes no value");
            if (name == "--annual")
                request_.input.tableKind = TableKind::Yearly;
            else
                request_.helpRequested = true;
            continue;
        }
        std::string value;
        if (option.inlineValue)
            value = *option.inlineValue;
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return fail(name.rfind("--", 0) == 0 ? "missing value for " + name
                                                 : "unknown argument " + name);
        // Only --extra repeats; a second term has its own message.
        const bool repeatable = name == "--extra" || name == "--years" || name == "--months";
        if (!repeatable && !given_.insert(name).second)
            return fail(name + " is given more than once");
        if (auto refused = apply(name, value))
            return fail(*refused);
    }
    if (auto refused = applyExtras())
        return fail(*refused);
    return {request_, {}};
}

std::optional<std::string> ArgumentReader::apply(const std::string& name,
                                                 const std::string& value) {
    ScheduleInput& in = request_.input;
    if (name == "--principal" || name == "--rate") {
        auto amount = strictMoney(value);
        if (!amount)
            return "not a number for " + name + ": " + value;
        (name == "--principal" ? in.principal : in.ratePercent) = *amount;
    } else if (name == "--years" || name == "--months") {
        return applyTerm(name, value);
    } else if (name == "--compounding") {
        auto compounding = CompoundingOfName(value);
        if (!compounding)
            return "unknown compounding: " + value;
        in.compounding = *compounding;
    } else if (name == "--frequency") {
        auto frequency = FrequencyOfName(value);
        if (!frequency)
            return "unknown frequency: " + value;
        in.frequency = *frequency;
    } else if (name == "--days") {
        auto it = DayCountNames.find(value);
        if (it == DayCountNames.end())
            return "unknown day count: " + value;
        in.dayCount = DayCountRow(it->second);
    } else if (name == "--first-date") {
        in.firstPayDate = ParseIsoDate(value);
        if (!in.firstPayDate)
            return "not a date (YYYY-MM-DD): " + value;
        in.showDates = true;
    } else if (name == "--extra") {
        auto extra = extraArgument(value);
        if (!extra)
            return "--extra wants YEAR=AMOUNT: " + value;
        extras_.push_back(*extra);
    } else if (name == "--format") {
        auto it = FormatNames.find(value);
        if (it == FormatNames.end())
            return "unknown format: " + value;
        request_.format = it->second;
    } else if (name == "--heading") {
        request_.report.heading = value;
    } else if (name == "--printer-font") {
        auto it = PrinterFontNames.find(value);
        if (it == PrinterFontNames.end())
            return "unknown printer font: " + value;
        request_.report.linesPerPage = it->second;
    } else {
        return "unknown argument " + name;
    }
    return std::nullopt;
}

std::optional<std::string> ArgumentReader::applyTerm(const std::string& name,
                                                     const std::string& value) {
    if (termGiven_)
        return "give either --years or --months, once";
    termGiven_ = true;
    auto number = strictNumber(value);
    if (!number)
        return "not a number for " + name + ": " + value;
    bool months = name == "--months";
    // The loan window turns a longer term into its limit with this message;
    // the engine itself would take up to 491 months.
    if (months && *number > TermLimit(TermUnit::Months))
        return TermLimitText(TermUnit::Months);
    auto term = Money::tryFromDouble(months ? *number / 12 : *number);
    if (!term)
        return "term out of range: " + value;
    request_.input.termYears = *term;
    request_.presentation.termUnit = months ? TermUnit::Months : TermUnit::Years;
    return std::nullopt;
}

// The additional payments as the dialog leaves them: years 1..n numbered,
// the count of years holding an amount.
std::optional<std::string> ArgumentReader::applyExtras() {
    ScheduleInput& in = request_.input;
    const int termYears = ToInt16(in.termYears.toDouble()).value_or(0);
    const int numbered = std::clamp(termYears, 0, MaxYearRow);
    in.extraPayments.numberYears(numbered);
    for (const ExtraArgument& extra : extras_) {
        if (extra.year < 1 || extra.year > numbered)
            return " Year number does not exist. (--extra " + std::to_string(extra.year) + ")";
        in.extraPayments.setAmount(extra.year, extra.amount);
    }
    request_.presentation.extraPaymentCount = in.extraPayments.countWithAmount(numbered);
    return std::nullopt;
}

} // namespace

ParsedArguments ParseTableArguments(const std::vector<std::string>& arguments) {
    return ArgumentReader().read(arguments);
}

} // namespace fernmoor
