#include "present/CsvTexts.h"

#include "format/NumberFormat.h"
#include "money/Dates.h"

#include <array>

namespace fernmoor {

namespace {

constexpr DisplayPattern CsvAmount{"0.00"};
constexpr std::array<const char*, 8> RowHeaders{"Row",      "Period", "Retired", "Per year",
                                                "Mortgage", "Rate",   "Payment", "Total interest"};

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

std::string TableCsv(const ScheduleResult& result, const ScheduleInput& input) {
    const bool perPayment = input.tableKind == TableKind::PerPayment;
    std::string out = input.showDates ? "Date" : perPayment ? "Payment,Year" : "Year";
    out += ",Interest,Principal,Balance,Cumulative Interest,Cumulative Principal\r\n";
    for (int k = 1; k <= result.gridRows; ++k) {
        const ScheduleRow& row = result.schedule[k];
        if (input.showDates)
            out += IsoDateText(row.day);
        else if (perPayment)
            out += std::to_string(row.number) + ',' + std::to_string(row.termYear);
        else
            out += std::to_string(row.number);
        for (Money cell : {row.interest, row.principal, row.balance, row.cumulativeInterest,
                           row.cumulativePrincipal})
            (out += ',') += FormatNumber(cell, CsvAmount);
        out += "\r\n";
    }
    return out;
}

std::string ComparisonCsv(const ComparisonModel& model) {
    std::string out;
    for (std::size_t c = 0; c < RowHeaders.size(); ++c)
        (out += c ? "," : "") += RowHeaders[c];
    out += "\r\n";
    for (const ComparisonRowCells& row : model.gridRows()) {
        for (std::size_t c = 0; c < row.size(); ++c)
            (out += c ? "," : "") += csvField(trimmed(row[c]));
        out += "\r\n";
    }
    if (model.pairs() == 0)
        return out;
    out += "\r\nRow,Year,Amount\r\n";
    for (int p = 0; p < model.pairs(); ++p)
        for (int j = 1; j <= model.pairCount(p); ++j)
            out += std::to_string(model.pairRow(p)) + ',' + trimmed(model.yearText(j, p)) + ',' +
                   csvField(trimmed(model.amountText(j, p))) + "\r\n";
    return out;
}

} // namespace fernmoor
