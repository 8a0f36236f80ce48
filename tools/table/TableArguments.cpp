/*
 * Turns the argument strings of the table and solve commands into a TableRequest, or into the
 * message that says why they were refused. ReadOptions checks the strings against a rule list,
 * apply then stores each option, and read finishes the request once all are in. The additional
 * payments wait until then because --extra may stand before --years or --months, and numbering
 * them needs the final term. The solve checks come last, as they look at those numbered years. The
 * first refusal ends the reading and is returned without a request.
 */
#include "tools/table/TableArguments.h"

#include "present/ListEntries.h"
#include "present/MortgageDefaults.h"
#include "present/TableEntry.h"

#include <algorithm>

namespace fernmoor {

// Repeats by hand what the code holds elsewhere: option names, defaults and the JSON members
// written by AppendTableJson. A change there needs the same change here.
const char* const TableUsage =
    "usage: fernmoor-table [--principal AMOUNT] [--rate PERCENT] [--years N | --months N]\n"
    "         [--compounding monthly|bimonthly|quarterly|semiannual|annual]\n"
    "         [--frequency monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc]\n"
    "         [--days 365.25|365|364|363|362|361|360] [--annual] [--first-date YYYY-MM-DD]\n"
    "         [--extra YEAR=AMOUNT]... [--format text|csv|json|report]\n"
    "         [--heading TEXT] [--printer-font standard|courier] [--version]\n"
    "       fernmoor-table solve ...    the value that meets a target (solve --help)\n"
    "       fernmoor-table compare ...  the comparisons window's presses (compare --help)\n"
    "       fernmoor-table batch ...    many runs, a JSON line each (batch --help)\n"
    "Defaults: 100000 at 10.125 %, 25 years, monthly compounding, monthly payments,\n"
    "365 days, one row per payment, payment numbers. Amounts and rates are digits with\n"
    "at most one point. Each option is given once; only --extra repeats.\n"
    "The report is the printed table: pages of 53 lines (standard) or 58 (courier),\n"
    "a form feed between them, the heading empty unless given.\n"
    "The JSON (\"format\": \"fernmoor-table 2\") is one object:\n"
    "  ok, error (null or the message),\n"
    "  inputs: principal, rate_percent, years or months, compounding, frequency,\n"
    "    days_in_year, table (per-payment|yearly), first_date (null or YYYY-MM-DD),\n"
    "    extras [{year, amount}],\n"
    "  summary: payment, payments_per_year, periodic_rate, years_to_final_payment\n"
    "    (months_to_final_payment for --months), total_paid, total_interest,\n"
    "    interest_saved, balance_left, applied_extras [{year, amount}]\n"
    "    (a member the calculation did not reach is null),\n"
    "  rows [{number, year, date, interest, principal, balance, cumulative_interest,\n"
    "    cumulative_principal}], chart [{year, balance}],\n"
    "  display: the window's texts: result_cells {days_in_year, interest_rate_factor,\n"
    "    payments_each_year, payment, years_to_final_payment, total_paid,\n"
    "    interest_saved}, first_column_header, grid_rows [{label, interest, principal,\n"
    "    balance, cumulative_interest, cumulative_principal}], total_row (the same\n"
    "    names), additional_payments [{year, amount}].\n"
    "  Amounts are exact numbers of at most four decimals.\n"
    "A failure's message goes to standard error (the text format keeps what was\n"
    "calculated on standard output).\n"
    "Exit status: 0 done, 1 the calculation failed, 2 bad arguments,\n"
    "3 the output could not be written.\n";

// The option combinations follow the wanted and allowed lists in checkSolve, and the default of
// --from-year is the one in SolveRequest.
const char* const SolveUsage =
    "usage: fernmoor-table solve --for rate|years|principal --payment AMOUNT [TABLE OPTIONS]\n"
    "       fernmoor-table solve --for extra --paid-off-by YEAR [--from-year YEAR]\n"
    "         [TABLE OPTIONS]\n"
    "       fernmoor-table solve --for lump --paid-off-by YEAR --in-year YEAR [TABLE OPTIONS]\n"
    "       fernmoor-table solve --version\n"
    "Finds the value that meets the target, checked by calculating it, then prints\n"
    "the answer and the whole calculation for it in the --format asked for:\n"
    "  rate       the highest rate, to 0.001 %, whose payment is at most AMOUNT\n"
    "  years      the fewest whole years (1 to 40; months 1 to 480 when --months is\n"
    "             given, its value replaced) whose payment is at most AMOUNT\n"
    "  principal  the largest principal, to the cent, whose payment is at most AMOUNT\n"
    "  extra      the smallest amount, to the cent, paid in each year from --from-year\n"
    "             (default 1) to --paid-off-by that ends the loan within that year\n"
    "  lump       the smallest single amount in --in-year that ends the loan within\n"
    "             --paid-off-by years\n"
    "The payment is the payment as shown, to the cent. TABLE OPTIONS are those of\n"
    "fernmoor-table (see fernmoor-table --help). The JSON adds\n"
    "\"solved\": {\"for\": NAME, \"value\": NUMBER}.\n"
    "Exit status: 0 solved, 1 no value in range meets the target (the reason on\n"
    "standard error), 2 bad arguments, 3 the output could not be written.\n";

namespace {

// A rule here only lets an option be read; apply also needs a branch that stores it.
const std::vector<OptionRule> TableRules = [] {
    std::vector<OptionRule> rules = SharedOptionRules();
    rules.insert(rules.end(), {{"--principal"},
                               {"--rate"},
                               {"--years", true, true},
                               {"--months", true, true},
                               {"--compounding"},
                               {"--frequency"},
                               {"--annual", false},
                               {"--first-date"}});
    return rules;
}();

// Must stay below TableRules: both lists are built at start-up in the order they are defined, and
// this one copies the other.
const std::vector<OptionRule> SolveRules = [] {
    std::vector<OptionRule> rules = TableRules;
    rules.insert(rules.end(),
                 {{"--for"}, {"--payment"}, {"--paid-off-by"}, {"--from-year"}, {"--in-year"}});
    return rules;
}();

// Reads the options into a request; the additional payments are applied
// once the term is known.
class ArgumentReader {
public:
    // Options that are not given keep these defaults. request_.term has a default of its own, 25,
    // which has to agree with the term set here, since applyTerm changes both only when a term is
    // given.
    ArgumentReader() { request_.input = DefaultMortgageInput(); }

    ParsedArguments read(const std::vector<std::string>& arguments, bool solve);

private:
    // Applies one option; returns why it was refused, or nothing.
    std::optional<std::string> apply(const GivenOption& option);
    std::optional<std::string> applyTerm(std::string_view name, const std::string& value);
    std::optional<std::string> applySolve(std::string_view name, const std::string& value);
    std::optional<std::string> checkSolve() const;

    TableRequest request_;
    SharedOptions shared_;
    // Shared by --years and --months, so that one of each is refused as well as two of the same.
    bool termGiven_ = false;
    // The solve options in the order given. checkSolve needs the names because a stored value does
    // not tell whether it was given: fromYear is 1 either way. The views are used only inside
    // read, while the option list they came from still exists.
    std::vector<std::string_view> solveGiven_;
};

ParsedArguments ArgumentReader::read(const std::vector<std::string>& arguments, bool solve) {
    auto fail = [](std::string why) { return ParsedArguments{std::nullopt, std::move(why)}; };
    std::vector<GivenOption> given;
    if (auto refused = ReadOptions(arguments, solve ? SolveRules : TableRules, given))
        return fail(*refused);
    // applySolve dereferences this, so it has to exist before the loop. For the table command it
    // stays empty.
    if (solve)
        request_.solve.emplace();
    for (const GivenOption& option : given) {
        if (auto refused = apply(option))
            return fail(*refused);
    }
    request_.input.dayCount = DayCountRow(shared_.dayCountIndex);
    request_.format = shared_.format;
    request_.report = shared_.report;
    request_.helpRequested = shared_.help;
    request_.versionRequested = shared_.version;
    request_.extras = shared_.extras;
    ScheduleInput& in = request_.input;
    // Fills the input's payments from the list as given; request_.extras keeps that list
    // unchanged. It needs the termYears that applyTerm may have set in the loop.
    if (auto refused = NumberedExtraPayments(in.termYears, shared_.extras, in.extraPayments))
        return fail(*refused);
    // Counts the payments just numbered, so it cannot move above that step.
    request_.presentation.extraPaymentCount = ExtraPaymentCount(in);
    // A request for help or the version is let through without --for and the options it wants.
    if (solve && !request_.helpRequested && !request_.versionRequested) {
        if (auto refused = checkSolve())
            return fail(*refused);
    }
    return {request_, {}};
}

std::optional<std::string> ArgumentReader::apply(const GivenOption& option) {
    bool shared = false;
    // The test is on `shared`, not on `refused`: a shared option ends here whether it was stored
    // or refused, and only the others go on to the names below.
    if (auto refused = ApplySharedOption(option, shared_, shared); shared)
        return refused;
    ScheduleInput& in = request_.input;
    const std::string_view name = option.name;
    const std::string& value = option.value;
    if (name == "--principal" || name == "--rate") {
        const std::optional<Money> amount = ReadAmount(value);
        if (!amount)
            return "not a number for " + std::string(name) + ": " + value;
        (name == "--principal" ? in.principal : in.ratePercent) = *amount;
    } else if (name == "--years" || name == "--months") {
        return applyTerm(name, value);
    } else if (name == "--compounding") {
        const std::optional<Compounding> compounding = CompoundingOfName(value);
        if (!compounding)
            return "unknown compounding: " + value;
        in.compounding = *compounding;
    } else if (name == "--frequency") {
        const std::optional<PaymentFrequency> frequency = FrequencyOfName(value);
        if (!frequency)
            return "unknown frequency: " + value;
        in.frequency = *frequency;
    } else if (name == "--annual") {
        in.tableKind = TableKind::Yearly;
    } else if (name == "--first-date") {
        in.firstPayDate = ParseIsoDate(value);
        if (!in.firstPayDate)
            return "not a date (YYYY-MM-DD): " + value;
        // Giving a first date is also what turns the date column on.
        in.showDates = true;
    } else {
        // Takes every name not matched above. An option added to TableRules without a branch here
        // would reach applySolve in the table command, where there is no solve request to
        // dereference.
        return applySolve(name, value);
    }
    return std::nullopt;
}

// Stores the term twice: in years for the calculation and in its own unit for the output. With
// --months 300, termYears becomes 300 / 12 = 25, term stays 300 and the unit is months.
std::optional<std::string> ArgumentReader::applyTerm(std::string_view name,
                                                     const std::string& value) {
    if (termGiven_)
        return "give either --years or --months, once";
    termGiven_ = true;
    const std::optional<double> number = ReadDecimal(value);
    if (!number)
        return "not a number for " + std::string(name) + ": " + value;
    const bool months = name == "--months";
    // The loan window turns a longer term into its limit with this message;
    // the engine itself would take up to 491 months.
    if (months && *number > TermLimit(TermUnit::Months))
        return TermLimitText(TermUnit::Months);
    // The division is done on the double, before the conversion to Money. Both conversions are
    // checked before anything is stored, so a refused term leaves the request's values as they
    // were.
    const std::optional<Money> term = Money::tryFromDouble(months ? *number / 12 : *number);
    const std::optional<Money> given = Money::tryFromDouble(*number);
    if (!term || !given)
        return "term out of range: " + value;
    request_.input.termYears = *term;
    request_.term = *given;
    request_.presentation.termUnit = months ? TermUnit::Months : TermUnit::Years;
    return std::nullopt;
}

std::optional<std::string> ArgumentReader::applySolve(std::string_view name,
                                                      const std::string& value) {
    SolveRequest& solve = *request_.solve;
    solveGiven_.push_back(name);
    if (name == "--for") {
        // The position of the name is cast to the enum: "years" is at index 1 and gives
        // SolveFor::Years. SolveForNames and SolveFor must therefore keep the same order.
        const auto it = std::find(SolveForNames.begin(), SolveForNames.end(), value);
        if (it == SolveForNames.end())
            return "unknown --for: " + value;
        solve.target = static_cast<SolveFor>(it - SolveForNames.begin());
    } else if (name == "--payment") {
        const std::optional<Money> amount = ReadAmount(value);
        if (!amount)
            return "not a number for --payment: " + value;
        solve.payment = *amount;
    } else {
        // Serves the three year options, with --in-year as the last case, so another option that
        // is not a year needs its own branch above. Only the lower bound is tested here; the term
        // may still change with a later option.
        const std::optional<int> year = ReadWholeNumber(value);
        if (!year || *year < 1)
            return std::string(name) + " wants a year from 1: " + value;
        (name == "--paid-off-by" ? solve.paidOffBy
         : name == "--from-year" ? solve.fromYear
                                 : solve.inYear) = *year;
    }
    return std::nullopt;
}

// Each target takes its own options and no other.
std::optional<std::string> ArgumentReader::checkSolve() const {
    const SolveRequest& solve = *request_.solve;
    auto given = [&](std::string_view name) {
        return std::find(solveGiven_.begin(), solveGiven_.end(), name) != solveGiven_.end();
    };
    if (!given("--for"))
        return "solve wants --for rate|years|principal|extra|lump";
    // Wanted options must be given, allowed ones may be. They differ only for extra, where
    // --from-year can be left out and stays 1.
    std::vector<std::string_view> wanted;
    std::vector<std::string_view> allowed;
    switch (solve.target) {
    case SolveFor::Rate:
    case SolveFor::Years:
    case SolveFor::Principal:
        wanted = allowed = {"--payment"};
        break;
    case SolveFor::Extra:
        wanted = {"--paid-off-by"};
        allowed = {"--paid-off-by", "--from-year"};
        break;
    case SolveFor::Lump:
        wanted = allowed = {"--paid-off-by", "--in-year"};
        break;
    }
    const std::string target(SolveForNames[static_cast<std::size_t>(solve.target)]);
    // What is missing is reported before what is too much: --for extra --payment 500 is told that
    // it wants --paid-off-by, not that it takes no --payment.
    for (std::string_view name : wanted) {
        if (!given(name))
            return "--for " + target + " wants " + std::string(name);
    }
    for (std::string_view name : solveGiven_) {
        if (name != "--for" && std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            return "--for " + target + " takes no " + std::string(name);
    }
    if (solve.target == SolveFor::Extra || solve.target == SolveFor::Lump) {
        // A result of 0 means that the term does not number this year; the value is used for
        // nothing else.
        const int years = request_.input.extraPayments.yearNumber(solve.paidOffBy);
        if (years == 0)
            return "--paid-off-by " + std::to_string(solve.paidOffBy) +
                   ": the term has no such year";
        // The first year of payment may equal the last: --in-year 5 with --paid-off-by 5 passes, 6
        // with 5 is refused.
        const int first = solve.target == SolveFor::Extra ? solve.fromYear : solve.inYear;
        if (first > solve.paidOffBy)
            return std::string(solve.target == SolveFor::Extra ? "--from-year" : "--in-year") +
                   " is after --paid-off-by";
    }
    return std::nullopt;
}

} // namespace

// A term that ToInt16 cannot convert counts as 0 years and a negative one is raised to 0, so both
// give the count for no years. Longer terms are cut to MaxYearRow.
int ExtraPaymentCount(const ScheduleInput& input) {
    const int years = ToInt16(input.termYears.toDouble()).value_or(0);
    return input.extraPayments.countWithAmount(std::clamp(years, 0, MaxYearRow));
}

// Each call uses a new reader, because a reader keeps the term flag and the values of its run.
ParsedArguments ParseTableArguments(const std::vector<std::string>& arguments) {
    return ArgumentReader().read(arguments, false);
}

ParsedArguments ParseSolveArguments(const std::vector<std::string>& arguments) {
    return ArgumentReader().read(arguments, true);
}

} // namespace fernmoor
