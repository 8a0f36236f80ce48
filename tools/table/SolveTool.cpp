/*
 * Finds the value of one loan input that meets a target by calculating schedules for trial values
 * and halving the range between one that meets it and one that does not. RunSolveTool parses the
 * arguments, SolveOutput calls Solve, and Solve picks the search for the target. The searches try
 * values through Search::meets, which puts a value in with WithSolvedValue and judges the schedule
 * with MeetsTarget. Halving relies on the target changing between met and unmet at most once over
 * the range. The answer is put in and calculated once more with the request's own table settings
 * before it is printed.
 */
#include "tools/table/SolveTool.h"

#include "format/NumberFormat.h"
#include "present/TableEntry.h"
#include "tools/table/TableTool.h"

#include <algorithm>

namespace fernmoor {

namespace {

// Searches count in whole steps, so trial values fall exactly on the grid: 5.125 % is 51250
// ten-thousandths, or step 5125.
constexpr std::int64_t RateStep = 10;                         // 0.001 % in ten-thousandths
constexpr std::int64_t CentStep = 100;                        // one cent in ten-thousandths
constexpr std::int64_t MaxRateSteps = 100000;                 // 100 %
constexpr std::int64_t MaxPrincipalCents = 1'000'000'000'000; // ten billion

std::string amountText(Money value) {
    return FormatNumber(value, "###,,##0.00");
}

// The searches run per payment without dates: the payoff and the payment do
// not depend on how the table is shown.
class Search {
public:
    explicit Search(const TableRequest& request) : request_(request) {}

    // A value whose calculation fails counts as not meeting the target, the same as one that
    // misses it.
    bool meets(Money value) {
        ++calculations;
        return MeetsTarget(*request_.solve, CalculateSchedule(searchInput(value)));
    }

    /// What is left to pay at the first payment of `year` with no additional
    /// payment from then on (an amount is applied only while it is less);
    /// nothing when the loan ends before, or 0 when the calculation fails.
    std::optional<Money> leftAtYear(int year) {
        const ScheduleInput input = searchInput(Money{});
        ++calculations;
        const ScheduleResult result = CalculateSchedule(input);
        if (!result.succeeded())
            return Money{};
        // Year 3 with 12 payments a year gives 24, so entry 24 of the schedule is read below. For
        // year 1 nothing has been paid yet and the whole principal is left.
        const int before = (year - 1) * result.periodsPerYear;
        if (before == 0)
            return input.principal;
        if (before >= result.gridRows)
            return std::nullopt;
        const ScheduleRow& row = result.schedule[static_cast<std::size_t>(before)];
        return row.balance - row.principal;
    }

    int calculations = 0;

private:
    ScheduleInput searchInput(Money value) const {
        // The overrides must follow WithSolvedValue, whose copy brings along the request's own
        // table settings.
        ScheduleInput input = WithSolvedValue(request_, value).input;
        input.tableKind = TableKind::PerPayment;
        input.showDates = false;
        input.withMonthlyBaseline = false;
        return input;
    }

    // Held by reference, so the request must outlive the search.
    const TableRequest& request_;
};

// The last step in lo..hi at which `meets` holds, given it holds at lo and
// not past some point (meets falls from true to false once).
template <class Meets> std::int64_t lastMeeting(std::int64_t lo, std::int64_t hi, Meets meets) {
    if (meets(hi))
        return hi;
    // From here lo meets and hi does not, and each pass keeps it so until they are neighbours.
    // With 1..10 and 6 the last to meet, the tries are 10, 5, 7 and 6.
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (meets(mid) ? lo : hi) = mid;
    }
    return lo;
}

// The first step in lo..hi at which `meets` holds, given it holds at hi.
template <class Meets> std::int64_t firstMeeting(std::int64_t lo, std::int64_t hi, Meets meets) {
    if (meets(lo))
        return lo;
    // The mirror case: lo fails and hi meets. hi is never tested here, so a caller that has not
    // checked it could get back a value that does not meet the target.
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (meets(mid) ? hi : lo) = mid;
    }
    return hi;
}

SolveAnswer solveRate(const TableRequest& request, Search& search) {
    auto meets = [&](std::int64_t steps) {
        return search.meets(Money::fromUnits(steps * RateStep));
    };
    // The payment rises with the rate, so if the lowest step is too dear no other will do.
    // Otherwise the answer is the highest rate that still fits.
    if (!meets(1))
        return {std::nullopt,
                "no rate from 0.001 % gives a payment of at most " +
                    amountText(request.solve->payment),
                search.calculations};
    const std::int64_t steps = lastMeeting(1, MaxRateSteps, meets);
    return {Money::fromUnits(steps * RateStep), {}, search.calculations};
}

SolveAnswer solveYears(const TableRequest& request, Search& search) {
    const TermUnit unit = request.presentation.termUnit;
    const int limit = TermLimit(unit);
    auto meets = [&](std::int64_t n) { return search.meets(Money::fromInteger(n)); };
    // A longer term lowers the payment, so the longest is tried first and the answer is the
    // shortest term that fits, counted in months or years as the request has it.
    if (!meets(limit))
        return {std::nullopt,
                std::string("no term up to ") + std::to_string(limit) +
                    (unit == TermUnit::Months ? " months" : " years") +
                    " gives a payment of at most " + amountText(request.solve->payment),
                search.calculations};
    return {Money::fromInteger(firstMeeting(1, limit, meets)), {}, search.calculations};
}

SolveAnswer solvePrincipal(const TableRequest& request, Search& search) {
    auto meets = [&](std::int64_t cents) {
        return search.meets(Money::fromUnits(cents * CentStep));
    };
    if (!meets(1))
        return {std::nullopt,
                "no principal from 0.01 gives a payment of at most " +
                    amountText(request.solve->payment),
                search.calculations};
    // The payment grows in proportion to the principal: one calculation
    // places the answer, a narrow bracket around it takes the rest.
    TableRequest probe = request;
    probe.input.principal = Money::fromInteger(100000);
    // This calculation bypasses meets(), so it is counted by hand.
    ++search.calculations;
    const ScheduleResult result = CalculateSchedule(probe.input);
    std::int64_t lo = 1, hi = MaxPrincipalCents;
    if (result.succeeded() && result.payment > 0) {
        // 100000 is 10,000,000 cents. If it costs 500 a payment and the target is 1000, the guess
        // is 20,000,000 cents, and the bracket runs about half a percent to either side.
        const double guess =
            10'000'000.0 * request.solve->payment.toDouble() / result.payment; // in cents
        const auto low = static_cast<std::int64_t>(guess * 0.995) - 1;
        const auto high = static_cast<std::int64_t>(guess * 1.005) + 2;
        // An end of the bracket moves only when a calculation confirms it. If the guess is off,
        // the search falls back on the wide range and is slower but still right.
        if (low > 1 && meets(low))
            lo = low;
        if (high > lo && high < hi && !meets(high))
            hi = high;
    }
    const std::int64_t cents = lastMeeting(lo, hi, meets);
    return {Money::fromUnits(cents * CentStep), {}, search.calculations};
}

SolveAnswer solveAmount(const TableRequest& request, Search& search) {
    const SolveRequest& solve = *request.solve;
    const int first = solve.target == SolveFor::Extra ? solve.fromYear : solve.inYear;
    auto meets = [&](std::int64_t cents) {
        return search.meets(Money::fromUnits(cents * CentStep));
    };
    const std::string target = "within " + std::to_string(solve.paidOffBy) + " years";
    // No payment at all may already be enough; the answer is then 0, not a failure.
    if (meets(0))
        return {Money{}, {}, search.calculations};
    // An amount is applied only while it is less than what is left to pay.
    const std::optional<Money> left = search.leftAtYear(first);
    // An empty left does not equal Money{}, so a loan that ended earlier passes this test and gets
    // its own message below.
    if (left == Money{})
        return {std::nullopt, "the calculation fails without the additional payment",
                search.calculations};
    if (!left || *left <= Money::fromUnits(CentStep))
        return {std::nullopt, "the loan has nothing left to pay in year " + std::to_string(first),
                search.calculations};
    // The most whole cents strictly below what is left: 500.00 is 5,000,000 units, which gives
    // 49,999 cents or 499.99. The check above makes this at least one cent.
    const std::int64_t largest = (left->units() - 1) / CentStep;
    if (!meets(largest))
        return {std::nullopt, "no additional payment ends the loan " + target, search.calculations};
    const std::int64_t cents = firstMeeting(0, largest, meets);
    return {Money::fromUnits(cents * CentStep), {}, search.calculations};
}

} // namespace

std::optional<Money> ShownPayment(const ScheduleResult& result) {
    if (!result.reached(CalculationStage::PaymentKnown))
        return std::nullopt;
    // Formatting and reading back compares the amount the user sees: a payment of 1000.004 shows
    // as 1000.00 and meets a target of 1000.
    return ReadAmount(FormatNumber(result.payment, "0.00"));
}

bool MeetsTarget(const SolveRequest& solve, const ScheduleResult& result) {
    if (!result.succeeded())
        return false;
    switch (solve.target) {
    case SolveFor::Rate:
    case SolveFor::Years:
    case SolveFor::Principal: {
        const std::optional<Money> shown = ShownPayment(result);
        return shown && *shown <= solve.payment;
    }
    case SolveFor::Extra:
    case SolveFor::Lump:
        break;
    }
    // A loan to be paid off by year 10 with 12 payments a year may record 120 payments; 121 miss
    // the target.
    return result.paymentsRecorded <= solve.paidOffBy * result.periodsPerYear;
}

// Works on a copy and leaves the request as it was, so the searches can call it for one trial
// value after another. request.solve must be set.
TableRequest WithSolvedValue(const TableRequest& request, Money value) {
    TableRequest solved = request;
    ScheduleInput& in = solved.input;
    const SolveRequest& solve = *request.solve;
    switch (solve.target) {
    case SolveFor::Rate:
        in.ratePercent = value;
        break;
    case SolveFor::Principal:
        in.principal = value;
        break;
    case SolveFor::Years: {
        const bool months = request.presentation.termUnit == TermUnit::Months;
        solved.term = value;
        // The term keeps the unit it was given in while the calculation takes years: 90 months
        // become 7.5.
        in.termYears = months ? Money::fromDouble(value.toDouble() / 12) : value;
        if (NumberedExtraPayments(in.termYears, solved.extras, in.extraPayments))
            in.termYears = Money{}; // a term without the years of its payments
        break;
    }
    case SolveFor::Extra:
    case SolveFor::Lump: {
        const int first = solve.target == SolveFor::Extra ? solve.fromYear : solve.inYear;
        const int last = solve.target == SolveFor::Extra ? solve.paidOffBy : solve.inYear;
        // Extra gives every year from fromYear to paidOffBy the same amount; for Lump both ends
        // are inYear, so one year is set.
        for (int y = first; y <= last; ++y)
            in.extraPayments.setAmount(y, value);
        break;
    }
    }
    // Counted last, because the term or the payments may just have changed.
    solved.presentation.extraPaymentCount = ExtraPaymentCount(in);
    return solved;
}

SolveAnswer Solve(const TableRequest& request) {
    Search search(request);
    switch (request.solve->target) {
    case SolveFor::Rate:
        return solveRate(request, search);
    case SolveFor::Years:
        return solveYears(request, search);
    case SolveFor::Principal:
        return solvePrincipal(request, search);
    case SolveFor::Extra:
    case SolveFor::Lump:
        break;
    }
    return solveAmount(request, search);
}

ToolResult SolveOutput(const TableRequest& request, const JsonContext& context) {
    const SolveAnswer answer = Solve(request);
    if (!answer.value)
        return {1, {}, "fernmoor-table solve: " + answer.why + "\n"};
    const TableRequest solved = WithSolvedValue(request, *answer.value);
    const ScheduleResult result = CalculateTable(solved.input);
    // The search ran per payment without dates; this tests the very result that is about to be
    // printed, and a mismatch ends with exit code 1 instead of a table.
    if (!MeetsTarget(*request.solve, result))
        return {1, {}, "fernmoor-table solve: the answer does not hold in its calculation\n"};
    JsonContext withAnswer = context;
    withAnswer.solved = SolvedValue{request.solve->target, *answer.value};
    return TableOutput(solved, result, withAnswer);
}

ToolResult RunSolveTool(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseSolveArguments(arguments);
    if (!parsed.request)
        return {2, {}, "fernmoor-table solve: " + parsed.error + "\n" + SolveUsage};
    const TableRequest& request = *parsed.request;
    // Help and version must return before SolveOutput, since Solve reads request.solve without
    // checking that it is set.
    if (request.helpRequested)
        return {0, SolveUsage, {}};
    if (request.versionRequested)
        return {0, VersionText(), {}};
    return SolveOutput(request, {});
}

} // namespace fernmoor
