#include "tools/table/TableArguments.h"

#include "engine/Frequency.h"
#include "format/NumberFormat.h"
#include "present/MortgageDefaults.h"

#include <charconv>
#include <map>

namespace fernmoor {

const char* const TableUsage =
    "usage: fernmoor-table [--principal AMOUNT] [--rate PERCENT] [--years N | --months N]\n"
    "         [--compounding monthly|bimonthly|quarterly|semiannual|annual]\n"
    "         [--frequency monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc]\n"
    "         [--days 365.25|365|364|363|362|361|360] [--annual] [--first-date YYYY-MM-DD]\n"
    "         [--extra YEAR=AMOUNT]... [--format text|csv|json]\n"
    "Defaults: 100000 at 10.125 %, 25 years, monthly compounding, monthly payments,\n"
    "365 days, one row per payment, payment numbers.\n";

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

const std::map<std::string, int> CompoundingNames{
    {"monthly", 0}, {"bimonthly", 1}, {"quarterly", 2}, {"semiannual", 3}, {"annual", 4}};
const std::map<std::string, int> FrequencyNames{{"monthly", 0},      {"semimonthly", 1},
                                                {"2weeks", 2},       {"1week", 3},
                                                {"biweekly-acc", 4}, {"weekly-acc", 5}};
const std::map<std::string, int> DayCountNames{{"365.25", 0}, {"365", 1}, {"364", 2}, {"363", 3},
                                               {"362", 4},    {"361", 5}, {"360", 6}};
const std::map<std::string, OutputFormat> FormatNames{
    {"text", OutputFormat::Text}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};

struct ExtraArgument {
    int year;
    Money amount;
};

} // namespace

ParsedArguments ParseTableArguments(const std::vector<std::string>& arguments) {
    TableRequest request;
    request.input = DefaultMortgageInput();
    ScheduleInput& in = request.input;

    std::vector<ExtraArgument> extras;
    bool termGiven = false;
    auto fail = [](std::string why) { return ParsedArguments{std::nullopt, std::move(why)}; };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            request.helpRequested = true;
            continue;
        }
        if (name == "--annual") {
            in.tableKind = TableKind::Yearly;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return fail(name.rfind("--", 0) == 0 ? "missing value for " + name
                                                 : "unknown argument " + name);
        }

        auto choose = [&](const auto& names, auto& target) {
            auto it = names.find(value);
            if (it == names.end())
                return false;
            target = it->second;
            return true;
        };
        if (name == "--principal" || name == "--rate") {
            auto amount = strictMoney(value);
            if (!amount)
                return fail("not a number for " + name + ": " + value);
            (name == "--principal" ? in.principal : in.ratePercent) = *amount;
        } else if (name == "--years" || name == "--months") {
            if (termGiven)
                return fail("give either --years or --months, once");
            termGiven = true;
            auto number = strictNumber(value);
            if (!number)
                return fail("not a number for " + name + ": " + value);
            bool months = name == "--months";
            auto term = Money::tryFromDouble(months ? *number / 12 : *number);
            if (!term)
                return fail("term out of range: " + value);
            in.termYears = *term;
            request.presentation.termUnit = months ? TermUnit::Months : TermUnit::Years;
        } else if (name == "--compounding") {
            int index = 0;
            if (!choose(CompoundingNames, index))
                return fail("unknown compounding: " + value);
            in.compoundingEntry = std::string(CompoundingEntries[index]);
        } else if (name == "--frequency") {
            int index = 0;
            if (!choose(FrequencyNames, index))
                return fail("unknown frequency: " + value);
            in.frequencyEntry = std::string(FrequencyEntries[index]);
        } else if (name == "--days") {
            int index = 0;
            if (!choose(DayCountNames, index))
                return fail("unknown day count: " + value);
            in.dayCount = DayCountRow(index);
        } else if (name == "--first-date") {
            in.firstPayDate = ParseIsoDate(value);
            if (!in.firstPayDate)
                return fail("not a date (YYYY-MM-DD): " + value);
            in.showDates = true;
        } else if (name == "--extra") {
            auto eq = value.find('=');
            int year = 0;
            auto yearText = value.substr(0, eq);
            auto [end, ec] =
                std::from_chars(yearText.data(), yearText.data() + yearText.size(), year);
            auto amount =
                eq == std::string::npos ? std::nullopt : strictMoney(value.substr(eq + 1));
            if (ec != std::errc() || end != yearText.data() + yearText.size() || !amount ||
                *amount < Money{})
                return fail("--extra wants YEAR=AMOUNT: " + value);
            extras.push_back({year, *amount});
        } else if (name == "--format") {
            if (!choose(FormatNames, request.format))
                return fail("unknown format: " + value);
        } else {
            return fail("unknown argument " + name);
        }
    }

    // The additional payments as the dialog leaves them: years 1..n numbered,
    // the count of years holding an amount.
    const int termYears = ToInt16(in.termYears.toDouble()).value_or(0);
    const int numbered = std::clamp(termYears, 0, MaxYearRow);
    in.extraPayments.numberYears(numbered);
    for (const ExtraArgument& extra : extras) {
        if (extra.year < 1 || extra.year > numbered)
            return fail(" Year number does not exist. (--extra " + std::to_string(extra.year) +
                        ")");
        in.extraPayments.setAmount(extra.year, extra.amount);
    }
    request.presentation.extraPaymentCount = in.extraPayments.countWithAmount(numbered);
    return {request, {}};
}

} // namespace fernmoor
