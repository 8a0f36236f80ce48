// The engine with the presentation, over its whole input space: principal,
// rate, term, both lists, the day count, the table kind, dates and
// additional payments. A calculation fails only as a value; a success ends
// at balance 0 or with the balance its last row states, carried row to row;
// its cumulative columns are the sums of the rows; no text shows a
// non-number.
#include "FuzzChecks.h"

#include "present/TablePresentation.h"

#include <cmath>

using namespace fernmoor;

namespace {

// Money sums are exact; the running totals are kept unrounded, so they may
// differ from the sum of the rounded rows by half a unit a payment.
int paymentsUpTo(const ScheduleResult& r, const ScheduleInput& input, int row) {
    // A yearly row covers many payments, so it gets the count of the whole loan, an upper bound
    // that is generous for early rows. A per-payment row k covers exactly k.
    return input.tableKind == TableKind::Yearly ? r.paymentsRecorded : row;
}
// Allows one unit a payment plus two, or a relative gap for amounts so large that doubles lose
// units. With 12 payments 14 units pass, which is 0.0014. The relative part is measured on b, so
// the reference value goes second. Subtracting as doubles avoids overflow of an integer
// difference.
bool near(Money a, Money b, int payments) {
    const double gap = std::fabs(static_cast<double>(a.units()) - static_cast<double>(b.units()));
    return gap <= payments + 2.0 || gap <= 1e-12 * std::fabs(static_cast<double>(b.units()));
}

// Arguments are evaluated before check looks at its condition, so this runs for rows that pass as
// well, and k must be a valid index every time.
std::string describe(const ScheduleResult& r, const ScheduleInput& input, int k) {
    const ScheduleRow& row = r.schedule[static_cast<std::size_t>(k)];
    return "row " + std::to_string(k) + " of " + std::to_string(r.gridRows) +
           (input.tableKind == TableKind::Yearly ? " yearly" : " per payment") + ", principal " +
           input.principal.toExactString() + " rate " + input.ratePercent.toExactString() +
           " term " + input.termYears.toExactString() + " frequency " +
           std::to_string(static_cast<int>(input.frequency)) + " payments " +
           std::to_string(r.paymentsRecorded) + "; row: interest " + row.interest.toExactString() +
           " principal " + row.principal.toExactString() + " balance " +
           row.balance.toExactString() + " cumulative " + row.cumulativeInterest.toExactString() +
           " " + row.cumulativePrincipal.toExactString();
}

// Adds up the rows itself and holds each row's running totals and balance against those sums, so
// the first row that drifts is the one reported.
void checkRows(const ScheduleResult& r, const ScheduleInput& input) {
    const int last = r.gridRows;
    // Must come before the loop, which indexes the schedule unchecked. Table rows start at index
    // 1, so the last one needs a schedule of at least gridRows + 1 entries.
    fuzz::check(last >= 1 && last < static_cast<int>(r.schedule.size()), "grid rows out of table");
    Money interest;
    Money principal;
    for (int k = 1; k <= last; ++k) {
        const ScheduleRow& row = r.schedule[static_cast<std::size_t>(k)];
        interest += row.interest;
        principal += row.principal;
        const int payments = paymentsUpTo(r, input, k);
        fuzz::check(near(row.cumulativeInterest, interest, payments),
                    "cumulative interest is not the sum",
                    describe(r, input, k) + " sum " + interest.toExactString());
        fuzz::check(near(row.cumulativePrincipal, principal, payments),
                    "cumulative principal is not the sum",
                    describe(r, input, k) + " sum " + principal.toExactString());
        // Uses the sum built here, not the row's own cumulative column: 1,000 borrowed and 100
        // repaid must leave 900, within the allowance.
        fuzz::check(near(row.balance, input.principal - principal, payments),
                    "balance is not the principal less the principal paid", describe(r, input, k));
    }
    const Money end = r.schedule[static_cast<std::size_t>(last)].balance;
    // A positive balance may remain at the end. Below zero only the rounding allowance counts, as
    // the relative part of near vanishes against zero: after 12 single payments -0.0014 passes and
    // -0.0015 does not.
    fuzz::check(end >= Money{} || near(end, Money{}, paymentsUpTo(r, input, last)),
                "ends below zero", describe(r, input, last));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const ScheduleInput input = fuzz::fuzzedScheduleInput(in);
    const ScheduleResult result = CalculateSchedule(input);
    if (result.succeeded()) {
        fuzz::check(result.error == CalculationError::None, "success with an error");
        fuzz::check(std::isfinite(result.payment) && result.payment > 0, "payment");
        // May be 0 although checkRows demands at least one grid row, and may exceed the grid rows
        // by one.
        fuzz::check(result.rowCount >= 0 && result.rowCount <= result.gridRows + 1, "row count");
        checkRows(result, input);
    } else {
        // Relies on the order of the stages: a calculation that got as far as its totals must not
        // report failure.
        fuzz::check(result.stage < CalculationStage::TotalsKnown, "failure at the end");
    }

    PresentationOptions options;
    options.termUnit = in.ConsumeBool() ? TermUnit::Years : TermUnit::Months;
    const char* const Symbols[] = {"$", "", "EUR ", "\xe2\x82\xac", "kr", "$$$$"};
    options.currencySymbol = in.PickValueInArray(Symbols);
    options.extraPaymentCount = in.ConsumeIntegralInRange(0, 45);
    // Failed calculations are presented too, so the text checks below also cover what is shown
    // without a result.
    const TablePresentation shown = PresentSchedule(result, input, options);
    const ResultCells& c = shown.cells;
    // Holds pointers, so the cells are checked in place without copying the strings.
    for (const std::string* cell : {&c.daysInYear, &c.rateFactor, &c.paymentsPerYear, &c.payment,
                                    &c.toFinalPayment, &c.totalPaid, &c.interestSavings})
        fuzz::check(fuzz::showsNoNonNumber(*cell), "result cell shows a non-number", *cell);
    for (const GridLine& row : shown.rows)
        for (const std::string& cell : row)
            fuzz::check(fuzz::showsNoNonNumber(cell), "grid cell shows a non-number", cell);
    for (const std::string& cell : shown.totalRow.cells)
        fuzz::check(fuzz::showsNoNonNumber(cell), "total cell shows a non-number", cell);
    const int shownRows = ShownRowCount(shown, result, input.tableKind);
    // Equality binds tighter than the or: with a row count above 0, no rows are shown exactly when
    // there is no table. A row count of 0 is exempt, since a table can exist whose count rounded
    // down to nothing.
    fuzz::check((shownRows == 0) == !shown.hasTable || result.rowCount == 0,
                "rows to print without a table");
    return 0;
}
