#include "tools/table/TableTool.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/BalanceChart.h"
#include "present/CalculationMessages.h"
#include "present/ListEntries.h"
#include "tools/table/CompareTool.h"
#include "tools/table/JsonText.h"
#include "tools/table/TableArguments.h"
#include "tools/table/TableReportOutput.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace fernmoor {

namespace {

constexpr DisplayPattern CsvAmount{"0.00"};

constexpr std::array<const char*, 5> FigureHeaders{"Interest Payment", "Principal Payment",
                                                   "Remaining Balance", "Cumulative Interest",
                                                   "Cumulative Principal"};

std::string jsonString(std::string_view text) {
    return JsonString(text);
}

template <class Number> std::string jsonNumber(Number value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc() || !std::isfinite(value))
        return "null";
    return std::string(buffer.data(), end);
}

template <class Cells> std::string jsonArray(const Cells& cells) {
    std::string out = "[";
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i ? ", " : "") + jsonString(cells[i]);
    return out + "]";
}

// The result cells in the order the window fills them; empty ones left out.
std::vector<std::pair<const char*, std::string>> shownCells(const ResultCells& c) {
    std::vector<std::pair<const char*, std::string>> all{
        {"InDays", c.InDays},       {"PeriodicR", c.PeriodicR},     {"NumPmtsYear", c.NumPmtsYear},
        {"InMonthPI", c.InMonthPI}, {"EndMortYear", c.EndMortYear}, {"AllPayments", c.AllPayments},
        {"TotSavd", c.TotSavd}};
    std::erase_if(all, [](const auto& cell) { return cell.second.empty(); });
    return all;
}

std::string jsonResults(const ResultCells& cells) {
    std::string out = "{";
    bool first = true;
    for (const auto& [name, text] : shownCells(cells)) {
        out += (first ? "" : ", ") + jsonString(name) + ": " + jsonString(text);
        first = false;
    }
    return out + "}";
}

// A whole number written as the four-decimal amounts are: "12.0000".
std::string exactInteger(int value) {
    return std::to_string(value) + ".0000";
}

// The bars the balance chart draws, as [label, "value"] pairs.
std::string jsonChart(const ScheduleResult& result, const ScheduleInput& input) {
    const BalanceChartData chart = BuildBalanceChartData(BalanceChartSourceOf(result, input));
    const int points = ChartPointCount(chart.rowCount);
    std::string out = "[";
    for (int i = 0; i < points && i < static_cast<int>(chart.rows.size()); ++i) {
        const BalancePoint& point = chart.rows[static_cast<std::size_t>(i)];
        out += (i ? ", [" : "[") + std::to_string(point.label) + ", " +
               jsonString(point.balance.toExactString()) + "]";
    }
    return out + "]";
}

void writeJson(std::ostream& out, const ScheduleResult& result, const ScheduleInput& input,
               const TablePresentation& shown) {
    if (!result.succeeded()) {
        out << "{\"error\": " << jsonString(CalculationErrorMessage(result.error))
            << ", \"results\": " << jsonResults(shown.cells) << "}\n";
        return;
    }
    out << "{\n";
    out << "  \"periods_per_year\": " << result.periodsPerYear << ",\n";
    out << "  \"payment\": " << jsonNumber(result.payment) << ",\n";
    out << "  \"payments\": " << result.paymentsRecorded << ",\n";
    out << "  \"row_count\": " << ShownRowCount(shown, result, input.tableKind) << ",\n";
    out << "  \"term_in_years\": " << jsonNumber(result.termInYears) << ",\n";
    out << "  \"total_paid\": " << jsonString(result.totalPaid.toExactString()) << ",\n";
    out << "  \"interest_savings\": " << jsonNumber(result.interestSavings) << ",\n";
    out << "  \"applied_extra_count\": " << result.appliedExtraCount << ",\n";
    out << "  \"results\": " << jsonResults(shown.cells) << ",\n";
    out << "  \"grid\": [";
    for (std::size_t i = 0; i < shown.rows.size(); ++i)
        out << (i ? ",\n    " : "\n    ") << jsonArray(shown.rows[i]);
    out << "\n  ],\n";
    out << "  \"total_row\": " << jsonArray(shown.totalRow.cells) << ",\n";
    out << "  \"schedule\": [";
    for (int k = 1; k <= result.gridRows; ++k) {
        const ScheduleRow& row = result.schedule[k];
        const std::array<std::string, 8> cells{exactInteger(row.termYear),
                                               exactInteger(row.number),
                                               row.interest.toExactString(),
                                               row.principal.toExactString(),
                                               row.balance.toExactString(),
                                               row.cumulativeInterest.toExactString(),
                                               row.cumulativePrincipal.toExactString(),
                                               exactInteger(row.day)};
        out << (k > 1 ? ",\n    " : "\n    ") << jsonArray(cells);
    }
    out << "\n  ],\n";
    out << "  \"chart\": " << jsonChart(result, input) << "\n}\n";
}

void writeCsv(std::ostream& out, const ScheduleResult& result, const ScheduleInput& input) {
    const bool perPayment = input.tableKind == TableKind::PerPayment;
    if (input.showDates)
        out << "Date";
    else
        out << (perPayment ? "Payment,Year" : "Year");
    out << ",Interest,Principal,Balance,Cumulative Interest,Cumulative Principal\r\n";
    for (int k = 1; k <= result.gridRows; ++k) {
        const ScheduleRow& row = result.schedule[k];
        if (input.showDates)
            out << IsoDateText(row.day);
        else if (perPayment)
            out << row.number << ',' << row.termYear;
        else
            out << row.number;
        for (Money cell : {row.interest, row.principal, row.balance, row.cumulativeInterest,
                           row.cumulativePrincipal})
            out << ',' << FormatNumber(cell, CsvAmount);
        out << "\r\n";
    }
}

void writeText(std::ostream& out, const ScheduleResult& result, const ScheduleInput& input,
               const TablePresentation& shown, const PresentationOptions& options) {
    const bool months = options.termUnit == TermUnit::Months;
    const std::vector<std::pair<const char*, const char*>> labels{
        {"InDays", "Days in year"},
        {"PeriodicR", "Interest rate factor"},
        {"NumPmtsYear", "Payments each year"},
        {"InMonthPI", "Principal + interest payment"},
        {"EndMortYear", months ? "Months to final payment" : "Years to final payment"},
        {"AllPayments", "Total paid"},
        {"TotSavd", "Total interest savings"}};
    out << "Principal " << options.currencySymbol << FormatNumber(input.principal, "###,,###.00")
        << "  rate " << FormatNumber(input.ratePercent, "0.000") << "%  compounding"
        << CompoundingEntry(input.compounding) << "  payments" << FrequencyEntry(input.frequency)
        << "\n\n";
    for (const auto& [name, text] : shownCells(shown.cells)) {
        for (const auto& [key, label] : labels) {
            if (std::string_view(key) == name)
                out << RightAlign(label, 30) << "  " << text << "\n";
        }
    }
    if (!result.succeeded()) {
        out << "\n" << CalculationErrorMessage(result.error) << "\n";
        return;
    }
    // Column widths fit the widest cell; figures align right.
    std::array<int, 6> width{};
    auto widen = [&](const GridLine& line) {
        for (int c = 0; c < 6; ++c)
            width[c] = std::max(width[c], CharacterCount(line[c]));
    };
    GridLine header{shown.firstColumnHeader, FigureHeaders[0], FigureHeaders[1],
                    FigureHeaders[2],        FigureHeaders[3], FigureHeaders[4]};
    widen(header);
    for (const GridLine& row : shown.rows)
        widen(row);
    widen(shown.totalRow.cells);
    auto line = [&](const GridLine& cells) {
        std::string text = cells[0] + std::string(width[0] - CharacterCount(cells[0]), ' ');
        for (int c = 1; c < 6; ++c)
            text += "  " + RightAlignFigure(cells[c], width[c]);
        out << text << "\n";
    };
    out << "\n";
    line(header);
    for (const GridLine& row : shown.rows)
        line(row);
    out << "\n";
    line(shown.totalRow.cells);
    if (!shown.extraReportLines.empty()) {
        out << "\n";
        for (const std::string& listed : shown.extraReportLines)
            out << listed << "\n";
    }
}

} // namespace

int RunTableTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (!arguments.empty() && arguments.front() == "compare")
        return RunCompareTool({arguments.begin() + 1, arguments.end()}, out, err);
    ParsedArguments parsed = ParseTableArguments(arguments);
    if (!parsed.request) {
        err << "fernmoor-table: " << parsed.error << "\n" << TableUsage;
        return 2;
    }
    const TableRequest& request = *parsed.request;
    if (request.helpRequested) {
        out << TableUsage;
        return 0;
    }
    const ScheduleResult result = CalculateSchedule(request.input);
    // CSV prints plain numbers: it needs none of the display texts.
    if (request.format == OutputFormat::Csv) {
        if (result.succeeded())
            writeCsv(out, result, request.input);
        else
            err << CalculationErrorMessage(result.error) << "\n";
        return result.succeeded() ? 0 : 1;
    }
    if (request.format == OutputFormat::Report)
        return WriteTableReport(request, result, out, err);
    const TablePresentation shown = PresentSchedule(result, request.input, request.presentation);
    if (request.format == OutputFormat::Json)
        writeJson(out, result, request.input, shown);
    else
        writeText(out, result, request.input, shown, request.presentation);
    return result.succeeded() ? 0 : 1;
}

} // namespace fernmoor
