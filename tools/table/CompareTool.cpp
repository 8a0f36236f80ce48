#include "tools/table/CompareTool.h"

#include "format/TextAlign.h"
#include "money/Rounding.h"
#include "present/ComparisonReport.h"
#include "present/TableReport.h"
#include "tools/table/CompareArguments.h"
#include "tools/table/JsonText.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace fernmoor {

namespace {

constexpr std::array<const char*, 8> RowHeaders{"Row",      "Period", "Retired", "Per year",
                                                "Mortgage", "Rate",   "Payment", "Total interest"};

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The years the additional payments dialog shows for a term: whole years,
// a half to even, within the 45 the table holds.
int dialogYears(Money termYears) {
    const double years = termYears.toDouble();
    if (!(years > 0))
        return 0;
    return static_cast<int>(RoundHalfEven(std::min(years, double(ExtraPayments::MaxYear))));
}

// The additional payments as the dialog leaves them after "Erase all" and
// the amounts typed in: the shown years numbered, each year 1..n at most.
std::optional<std::string> replaceExtras(ScheduleInput& inputs,
                                         const std::vector<YearAmount>& extras) {
    const int years = dialogYears(inputs.termYears);
    ExtraPayments payments;
    payments.numberYears(years);
    for (const YearAmount& extra : extras) {
        if (extra.year < 1 || extra.year > years)
            return " Year number does not exist. (year " + std::to_string(extra.year) + ")";
        payments.setAmount(extra.year, extra.amount);
    }
    inputs.extraPayments = payments;
    return std::nullopt;
}

struct Session {
    ComparisonModel model;
    std::vector<std::string> messages; ///< of the refused presses, in order
    std::string error;                 ///< a bad argument found on the way
};

void apply(const RowPress& row, ScheduleInput& inputs) {
    if (row.principal)
        inputs.principal = *row.principal;
    if (row.ratePercent)
        inputs.ratePercent = *row.ratePercent;
    if (row.termYears)
        inputs.termYears = *row.termYears;
    if (row.compounding)
        inputs.compounding = *row.compounding;
    if (row.frequency)
        inputs.frequency = *row.frequency;
}

// Presses "Calculate" once per row, as the window would.
Session runPresses(const CompareRequest& request) {
    Session session;
    ScheduleInput inputs =
        ComparisonStartInput(request.defaultCompounding, DayCountRow(request.dayCountIndex));
    for (std::size_t i = 0; i < request.rows.size(); ++i) {
        const RowPress& row = request.rows[i];
        apply(row, inputs);
        std::optional<std::string> refused;
        if (i == 0 && !request.extras.empty())
            refused = replaceExtras(inputs, request.extras);
        if (!refused && row.extras)
            refused = replaceExtras(inputs, *row.extras);
        if (refused) {
            session.error = *refused;
            return session;
        }
        const ComparisonPress press = session.model.calculate(inputs);
        if (!press.message.empty())
            session.messages.push_back(press.message);
    }
    return session;
}

// A table with columns as wide as their widest cell: the first column left,
// the figures right-aligned.
void writeText(std::ostream& out, const ComparisonModel& model) {
    std::vector<std::array<std::string, 8>> lines;
    lines.push_back({});
    std::copy(RowHeaders.begin(), RowHeaders.end(), lines.back().begin());
    for (const ComparisonRowCells& row : model.gridRows()) {
        lines.push_back({});
        for (std::size_t c = 0; c < row.size(); ++c)
            lines.back()[c] = trimmed(row[c]);
    }
    std::array<int, 8> width{};
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            width[c] = std::max(width[c], CharacterCount(line[c]));
    for (const auto& line : lines) {
        std::string text = line[0] + std::string(width[0] - CharacterCount(line[0]), ' ');
        for (std::size_t c = 1; c < line.size(); ++c)
            text += "  " + RightAlignFigure(line[c], width[c]);
        out << text << "\n";
    }
    if (model.pairs() == 0)
        return;
    out << "\n* Additional Payments Applied\nRow  Year        Amount\n";
    for (int p = 0; p < model.pairs(); ++p) {
        for (int j = 1; j <= model.pairCount(p); ++j)
            out << RightAlignFigure(std::to_string(model.pairRow(p)), 3) << "  "
                << RightAlignFigure(trimmed(model.yearText(j, p)), 4) << "  "
                << RightAlignFigure(trimmed(model.amountText(j, p)), 12) << "\n";
    }
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void writeCsv(std::ostream& out, const ComparisonModel& model) {
    for (std::size_t c = 0; c < RowHeaders.size(); ++c)
        out << (c ? "," : "") << RowHeaders[c];
    out << "\r\n";
    for (const ComparisonRowCells& row : model.gridRows()) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out << (c ? "," : "") << csvField(trimmed(row[c]));
        out << "\r\n";
    }
    if (model.pairs() == 0)
        return;
    out << "\r\nRow,Year,Amount\r\n";
    for (int p = 0; p < model.pairs(); ++p) {
        for (int j = 1; j <= model.pairCount(p); ++j)
            out << model.pairRow(p) << ',' << trimmed(model.yearText(j, p)) << ','
                << csvField(trimmed(model.amountText(j, p))) << "\r\n";
    }
}

void writeJson(std::ostream& out, const ComparisonModel& model) {
    out << "{\n  \"row_count\": " << model.rowCount() << ",\n  \"rows\": [";
    const auto& rows = model.gridRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out << (r ? ",\n    [" : "\n    [");
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            out << (c ? ", " : "") << JsonString(rows[r][c]);
        out << "]";
    }
    out << (rows.empty() ? "],\n" : "\n  ],\n") << "  \"pairs\": [";
    for (int p = 0; p < model.pairs(); ++p) {
        out << (p ? ",\n    " : "\n    ") << "{\"row\": " << model.pairRow(p)
            << ", \"header\": " << JsonString(model.amountText(0, p) + " " + model.yearText(0, p))
            << ", \"payments\": [";
        for (int j = 1; j <= model.pairCount(p); ++j)
            out << (j > 1 ? ", " : "") << "[" << JsonString(model.yearText(j, p)) << ", "
                << JsonString(model.amountText(j, p)) << "]";
        out << "]}";
    }
    out << (model.pairs() ? "\n  ],\n" : "],\n");
    // The bars "Show Graph" draws, as [legend, "value"] pairs; none while
    // the rows are withheld.
    out << "  \"chart\": [";
    if (const std::optional<ComparisonChart> chart = model.chart()) {
        for (std::size_t i = 0; i < chart->points.size(); ++i) {
            const ComparisonChartPoint& point = chart->points[i];
            out << (i ? ", [" : "[") << JsonString(point.legend) << ", "
                << JsonString(Money::fromDouble(point.value).toExactString()) << "]";
        }
    }
    out << "]\n}\n";
}

} // namespace

int RunCompareTool(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    const ParsedCompareArguments parsed = ParseCompareArguments(arguments);
    if (!parsed.request) {
        err << "fernmoor-table compare: " << parsed.error << "\n" << CompareUsage;
        return 2;
    }
    const CompareRequest& request = *parsed.request;
    if (request.helpRequested) {
        out << CompareUsage;
        return 0;
    }
    const Session session = runPresses(request);
    if (!session.error.empty()) {
        err << "fernmoor-table compare: " << session.error << "\n" << CompareUsage;
        return 2;
    }
    for (const std::string& message : session.messages)
        err << message << "\n";

    const ComparisonModel& model = session.model;
    switch (request.format) {
    case OutputFormat::Report: {
        const Report report =
            BuildComparisonReport(model, request.report.heading, request.report.linesPerPage);
        if (report.empty())
            break;
        out << ReportText(report);
        return 0;
    }
    case OutputFormat::Csv:
        writeCsv(out, model);
        break;
    case OutputFormat::Json:
        writeJson(out, model);
        break;
    case OutputFormat::Text:
        writeText(out, model);
        break;
    }
    if (model.rowCount() > 0)
        return 0;
    err << NoDataToPrintMessage << "\n";
    return 1;
}

} // namespace fernmoor
