/*
 * Appends one calculation as plain text: the inputs, the result cells that have a text, then the
 * table with its totals and additional payments. A failed calculation stops after the cells. The
 * table is made in two passes, because a column's width is known only once the header, all rows
 * and the total row have been measured.
 */
#include "tools/table/TableOutputs.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/CalculationMessages.h"
#include "present/ListEntries.h"

#include <array>
#include <vector>

namespace fernmoor {

namespace {

// Heads the five figure columns; the first column's header comes from the presentation, as it
// depends on the table shown.
constexpr std::array<const char*, 5> FigureHeaders{"Interest Payment", "Principal Payment",
                                                   "Remaining Balance", "Cumulative Interest",
                                                   "Cumulative Principal"};

} // namespace

void AppendTableText(std::string& out, const TableRequest& request, const ScheduleResult& result,
                     const TablePresentation& shown) {
    const ScheduleInput& input = request.input;
    const PresentationOptions& options = request.presentation;
    const ResultCells& c = shown.cells;
    const bool months = options.termUnit == TermUnit::Months;
    const std::array<std::pair<const std::string*, const char*>, 7> labelled{{
        {&c.daysInYear, "Days in year"},
        {&c.rateFactor, "Interest rate factor"},
        {&c.paymentsPerYear, "Payments each year"},
        {&c.payment, "Principal + interest payment"},
        {&c.toFinalPayment, months ? "Months to final payment" : "Years to final payment"},
        {&c.totalPaid, "Total paid"},
        {&c.interestSavings, "Total interest savings"},
    }};
    out.reserve(out.size() + 1024 + shown.rows.size() * 100);
    out += "Principal ";
    out += options.currencySymbol;
    out += FormatNumber(input.principal, "###,,###.00");
    out += "  rate ";
    out += FormatNumber(input.ratePercent, "0.000");
    out += "%  compounding";
    out += CompoundingEntry(input.compounding);
    out += "  payments";
    out += FrequencyEntry(input.frequency);
    out += "\n\n";
    // An empty cell loses its whole line, so a calculation that stopped early lists only what it
    // reached.
    for (const auto& [text, label] : labelled) {
        if (text->empty())
            continue;
        out += RightAlign(label, 30);
        out += "  ";
        out += *text;
        out += '\n';
    }
    if (!result.succeeded())
        return;
    // Column widths fit the widest cell; figures align right.
    // The rows' characters are counted once, when the widths are found.
    using Counts = std::array<int, 6>;
    std::array<int, 6> width{};
    // Widens the columns to fit the line and returns its character counts, which `line` needs
    // later for the padding.
    auto widen = [&](const GridLine& line) {
        Counts counts;
        for (std::size_t i = 0; i < 6; ++i) {
            counts[i] = CharacterCount(line[i]);
            width[i] = std::max(width[i], counts[i]);
        }
        return counts;
    };
    const GridLine header{shown.firstColumnHeader, FigureHeaders[0], FigureHeaders[1],
                          FigureHeaders[2],        FigureHeaders[3], FigureHeaders[4]};
    const Counts headerCounts = widen(header);
    std::vector<Counts> rowCounts;
    rowCounts.reserve(shown.rows.size());
    for (const GridLine& row : shown.rows)
        rowCounts.push_back(widen(row));
    const Counts totalCounts = widen(shown.totalRow.cells);
    // Call it only after every line has gone through widen. Then no count exceeds its column's
    // width, and the subtraction cannot go below zero and become a huge size. In a column 10 wide,
    // a figure of 7 characters gets 3 spaces before it; the first column gets them after its text.
    auto line = [&](const GridLine& cells, const Counts& counts) {
        out += cells[0];
        out.append(static_cast<std::size_t>(width[0] - counts[0]), ' ');
        for (std::size_t i = 1; i < 6; ++i) {
            out += "  ";
            out.append(static_cast<std::size_t>(width[i] - counts[i]), ' ');
            out += cells[i];
        }
        out += '\n';
    };
    out += '\n';
    line(header, headerCounts);
    // rowCounts was filled in the order of the rows, so one index serves both.
    for (std::size_t r = 0; r < shown.rows.size(); ++r)
        line(shown.rows[r], rowCounts[r]);
    out += '\n';
    line(shown.totalRow.cells, totalCounts);
    // The blank line belongs to the listing and is left out with it.
    if (!shown.extraReportLines.empty()) {
        out += '\n';
        for (const std::string& listed : shown.extraReportLines) {
            out += listed;
            out += '\n';
        }
    }
}

} // namespace fernmoor
