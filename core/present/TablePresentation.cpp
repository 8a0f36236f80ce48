/*
 * Turns a calculation's result into the texts of the cells, the grid and the listing, going only
 * as far as the calculation got. PresentSchedule tests the stages in order and returns early when
 * the table or the totals are not reached, which leaves the later texts empty. LineTexts builds
 * each row in place, and the total row and the additional payments follow once the totals are
 * known. Schedule rows are read from index 1, so row k of the schedule becomes rows[k - 1].
 */
#include "present/TablePresentation.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/ModelTexts.h"

#include <algorithm>

namespace fernmoor {

namespace {

constexpr DisplayPattern AmountPattern{"####,,###.00"};
constexpr DisplayPattern TotalPattern{"###,,###.00"};
constexpr DisplayPattern NumberPattern{"####"};
constexpr DisplayPattern YearPattern{"###"};

// The texts of one grid line. Converting it yields the line, so that
// emplacing it builds each cell straight in the table's storage from its
// figure. Resizing the table instead would zero every line and construct
// empty cells, and assigning the figures then copies each once more: on a
// long table that costs as much as the figures themselves.
struct LineTexts {
    // References only, as the object lives for a single emplace_back call. The date writer is
    // shared by all rows of the table.
    const ScheduleRow& row;
    const ScheduleInput& input;
    const PresentationOptions& options;
    IsoDateWriter& isoDates;

    std::string firstCell() const {
        if (input.showDates)
            return options.dateText ? options.dateText(row.day) : isoDates.text(row.day);
        std::string cell;
        AppendInteger(cell, row.number, NumberPattern, 4);
        // A yearly row is labelled by its number alone; other tables put the term year after it.
        if (input.tableKind != TableKind::Yearly)
            AppendInteger(cell, row.termYear, YearPattern, 8);
        return cell;
    }

    operator GridLine() const {
        return {firstCell(),
                FormatGroupedCents(row.interest),
                FormatGroupedCents(row.principal),
                FormatGroupedCents(row.balance),
                FormatGroupedCents(row.cumulativeInterest),
                FormatGroupedCents(row.cumulativePrincipal)};
    }
};

// The years whose additional payment the schedule applied, in year order.
void listExtraPayments(TablePresentation& out, const ScheduleResult& result) {
    // With 12 table rows the total row is grid row 14, this heading is row 16 and the first year
    // is row 18, which leaves an empty row between them.
    const int headingRow = result.gridRows + 4;
    out.extraListing.push_back(
        {headingRow, {"Additional ", "Payments  ", "Applied  ", "", "", ""}});
    out.extraReportLines = {"Additional  Payments     Applied", ""};
    // Ends one past the last listed row, which is also the number of rows needed, since the header
    // is row 0. With 12 table rows and 3 years the listing fills rows 18 to 20, and the grid needs
    // at least 21.
    int gridRow = result.gridRows + 6;
    for (const AppliedExtra& applied : result.appliedExtras) {
        const std::string year =
            RightAlignFigure(FormatInteger(applied.yearNumber, YearPattern), 3);
        const std::string formatted = FormatNumber(applied.amount, TotalPattern);
        out.extraListing.push_back({gridRow, {"Year  " + year, "", formatted, "", "", ""}});
        out.extraReportLines.push_back(" Year   " + year + std::string(10, ' ') +
                                       RightAlignFigure(formatted, 12));
        ++gridRow;
        ++out.extraLineCount;
    }
    // The grid always has room for every listed line.
    out.gridRowCount = std::max(out.gridRowCount, gridRow);
}

} // namespace

std::string FirstColumnHeader(TableKind kind, bool showDates, TermUnit unit) {
    // Dates take precedence over the table kind, as in LineTexts::firstCell, so that the header
    // matches what the column holds.
    if (showDates)
        return " Payment  Date";
    if (kind == TableKind::PerPayment)
        return unit == TermUnit::Months ? "  Payment   No.  Month" : "  Payment   No.  Year";
    return " Payment  Year";
}

TablePresentation PresentSchedule(const ScheduleResult& result, const ScheduleInput& input,
                                  const PresentationOptions& options) {
    TablePresentation out;
    const std::string& symbol = options.currencySymbol;
    if (result.reached(CalculationStage::RatesKnown)) {
        out.cells.daysInYear = DaysInYearText(result.normalInterestYear, result.daysInYear);
        out.cells.rateFactor = RateFactorText(result.periodicRate);
    }
    if (result.reached(CalculationStage::PaymentKnown)) {
        out.cells.paymentsPerYear = PaymentsPerYearText(result.periodsPerYear);
        out.cells.payment =
            RightAlignFigure(symbol + FormatNumber(result.payment, TotalPattern), 12);
    }
    if (result.reached(CalculationStage::TermKnown)) {
        // The cast keeps the part of a year: 126 payments at 12 a year give 10.5 years, or 126
        // months.
        double years = static_cast<double>(result.paymentsRecorded) / result.periodsPerYear;
        double shown = options.termUnit == TermUnit::Months ? years * 12 : years;
        out.cells.toFinalPayment = RightAlignFigure(FormatNumber(shown, "###.00"), 12);
    }
    if (!result.reached(CalculationStage::TableReady))
        return out;

    out.hasTable = true;
    out.firstColumnHeader = FirstColumnHeader(input.tableKind, input.showDates, options.termUnit);
    // The total row sits at gridRows + 2, so this count leaves one row free below it.
    out.gridRowCount = result.gridRows + 4;
    // Room by the dialog's count of years, which may differ from the payments applied;
    // listExtraPayments raises it when its listing needs more.
    if (options.extraPaymentCount > 0)
        out.gridRowCount += options.extraPaymentCount + 4;
    out.gridRowCount = std::max(out.gridRowCount, 23);
    // Reserved in full, so that adding rows never moves the ones already built.
    out.rows.reserve(static_cast<std::size_t>(result.gridRows));
    IsoDateWriter isoDates;
    for (int k = 1; k <= result.gridRows; ++k)
        out.rows.emplace_back(LineTexts{result.schedule[k], input, options, isoDates});

    if (!result.reached(CalculationStage::TotalsKnown))
        return out;
    // The balance and cumulative figures of the last row serve as the table's totals, so nothing
    // is summed here.
    const ScheduleRow& last = result.schedule[result.gridRows];
    out.totalRow = {result.gridRows + 2,
                    {"Total:", "", "", symbol + FormatNumber(last.balance, AmountPattern),
                     symbol + FormatNumber(last.cumulativeInterest, AmountPattern),
                     symbol + FormatNumber(last.cumulativePrincipal, AmountPattern)}};
    out.cells.totalPaid =
        RightAlignFigure(symbol + FormatNumber(result.totalPaid, TotalPattern), 12);
    out.cells.interestSavings =
        RightAlignFigure(symbol + FormatNumber(result.interestSavings, TotalPattern), 12);
    // The dialog's count decides, not the payments applied: with amounts counted but none applied,
    // the listing is its heading alone.
    if (options.extraPaymentCount > 0)
        listExtraPayments(out, result);
    return out;
}

int ShownRowCount(const TablePresentation& shown, const ScheduleResult& result, TableKind kind) {
    if (!shown.hasTable)
        return 0;
    // The minimum of 1 holds for yearly tables only; a per-payment table with no rows gives 0.
    return kind == TableKind::Yearly ? std::max(result.rowCount, 1) : result.rowCount;
}

} // namespace fernmoor
