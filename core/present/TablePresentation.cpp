#include "present/TablePresentation.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"

namespace fernmoor {

namespace {

constexpr const char* AmountPattern = "####,,###.00";
constexpr const char* TotalPattern = "###,,###.00";

DayNumber dayOf(Money cell) {
    return static_cast<DayNumber>(cell.units() / Money::Scale);
}

// Years that hold a listed amount: every started year counts.
int startedYears(float termInYears) {
    return ToInt16(static_cast<double>(termInYears) + 0.49).value_or(0);
}

GridLine tableLine(const ScheduleRow& row, const ScheduleInput& input,
                   const PresentationOptions& options) {
    GridLine line;
    if (input.showDates) {
        DayNumber day = dayOf(row[ColDate]);
        line[0] = options.dateText ? options.dateText(day) : IsoDateText(day);
    } else if (input.tableKind == TableKind::Yearly) {
        line[0] = RightAlign(FormatNumber(row[ColNumber], "####"), 4);
    } else {
        line[0] = RightAlign(FormatNumber(row[ColNumber], "####"), 4) +
                  RightAlign(FormatNumber(row[ColTermYear], "###"), 8);
    }
    for (int c = 1; c <= 5; ++c)
        line[c] = FormatNumber(row[ColInterest + c - 1], AmountPattern);
    return line;
}

void listExtraPayments(TablePresentation& out, const ScheduleResult& result,
                       const ExtraPayments& extras) {
    const int headingRow = result.gridRows + 4;
    out.extraListing.push_back(
        {headingRow, {"Additional ", "Payments  ", "Applied  ", "", "", ""}});
    out.extraReportText = "Additional  Payments     Applied\r\n\r\n";
    int gridRow = result.gridRows + 6;
    const int years = std::min(startedYears(result.termInYears), MaxYearRow);
    for (int y = 1; y <= years; ++y) {
        const Money amount = extras.amount(y);
        if (amount == Money{})
            continue;
        const std::string year = RightAlign(FormatNumber(double(extras.yearNumber(y)), "###"), 3);
        const std::string formatted = FormatNumber(amount, TotalPattern);
        out.extraListing.push_back({gridRow, {"Year  " + year, "", formatted, "", "", ""}});
        out.extraReportText +=
            " Year   " + year + std::string(10, ' ') + RightAlign(formatted, 12) + "\r\n";
        ++gridRow;
        if (++out.extraLineCount == result.appliedExtraCount)
            break;
    }
    // The grid always has room for every listed line.
    out.gridRowCount = std::max(out.gridRowCount, gridRow);
}

} // namespace

std::string FirstColumnHeader(TableKind kind, bool showDates, TermUnit unit) {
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
        out.cells.InDays = result.daysInYearText;
        out.cells.PeriodicR = result.rateFactorText;
    }
    if (result.reached(CalculationStage::PaymentKnown)) {
        out.cells.NumPmtsYear = result.paymentsPerYearText;
        out.cells.InMonthPI = RightAlign(symbol + FormatNumber(result.payment, TotalPattern), 12);
    }
    if (result.reached(CalculationStage::TermKnown)) {
        double years = static_cast<double>(result.paymentsRecorded) / result.periodsPerYear;
        double shown = options.termUnit == TermUnit::Months ? years * 12 : years;
        out.cells.EndMortYear = RightAlign(FormatNumber(shown, "###.00"), 12);
    }
    if (!result.reached(CalculationStage::TableReady))
        return out;

    out.hasTable = true;
    out.firstColumnHeader = FirstColumnHeader(input.tableKind, input.showDates, options.termUnit);
    out.gridRowCount = result.gridRows + 4;
    if (options.extraPaymentCount > 0)
        out.gridRowCount += options.extraPaymentCount + 4;
    out.gridRowCount = std::max(out.gridRowCount, 23);
    out.rows.reserve(result.gridRows);
    for (int k = 1; k <= result.gridRows; ++k)
        out.rows.push_back(tableLine(result.schedule[k], input, options));

    if (!result.reached(CalculationStage::TotalsKnown))
        return out;
    const ScheduleRow& last = result.schedule[result.gridRows];
    out.totalRow = {result.gridRows + 2,
                    {"Total:", "", "", symbol + FormatNumber(last[ColBalance], AmountPattern),
                     symbol + FormatNumber(last[ColCumulativeInterest], AmountPattern),
                     symbol + FormatNumber(last[ColCumulativePrincipal], AmountPattern)}};
    out.cells.AllPayments = RightAlign(symbol + FormatNumber(result.totalPaid, TotalPattern), 12);
    out.cells.TotSavd = RightAlign(symbol + FormatNumber(result.interestSavings, TotalPattern), 12);
    if (options.extraPaymentCount > 0)
        listExtraPayments(out, result, input.extraPayments);
    return out;
}

} // namespace fernmoor
