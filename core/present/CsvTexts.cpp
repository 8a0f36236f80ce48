/*
 * Writes the schedule and the comparison as comma-separated lines. Schedule lines are built from
 * numbers in a fixed buffer, with writeCents() for the amounts; comparison lines reuse the model's
 * display texts, which appendField() trims and quotes where needed. The comparison comes from the
 * stored rows and pairs, whether or not the model is withholding its results.
 */
#include "present/CsvTexts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace fernmoor {

namespace {

template <class Integer> void appendInteger(std::string& out, Integer value) {
    // 24 characters hold any 64-bit integer with its sign, so the error code is not checked.
    std::array<char, 24> digits;
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), end);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Grouped figures contain commas and so need quotes: $1,234.50 is written as "$1,234.50". A quote
// inside a text is doubled.
void appendField(std::string& out, std::string_view text) {
    text = trimmed(text);
    if (text.find_first_of(",\"") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

constexpr std::array<const char*, 8> ComparisonHeaders{
    "Row", "Period", "Retired", "Per year", "Mortgage", "Rate", "Payment", "Total interest"};

} // namespace

namespace {

// Writes `value` to the cent at `at` (room for 24 bytes); returns the end.
char* writeCents(char* at, Money value) {
    const std::int64_t units = value.units();
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose negation
    // would overflow as a signed number.
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    // A cent is 100 units. -450 units give 4 cents and a rest of 50, so 5 cents and "-0.05"; -49
    // units round to 0 cents and lose the sign.
    const std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    if (units < 0 && cents != 0)
        *at++ = '-';
    at = std::to_chars(at, at + 21, cents / 100).ptr;
    const auto fraction = static_cast<unsigned>(cents % 100);
    at[0] = '.';
    at[1] = static_cast<char>('0' + fraction / 10);
    at[2] = static_cast<char>('0' + fraction % 10);
    return at + 3;
}

} // namespace

void AppendCents(std::string& out, Money value) {
    char text[24];
    out.append(text, writeCents(text, value));
}

std::string TableCsv(const ScheduleResult& result, const ScheduleInput& input) {
    const bool perPayment = input.tableKind == TableKind::PerPayment;
    std::string out;
    // max() keeps a negative row count from becoming a huge size.
    out.reserve(96 + static_cast<std::size_t>(std::max(result.gridRows, 0)) * 80);
    if (input.showDates)
        out += "Date";
    else
        out += perPayment ? "Payment,Year" : "Year";
    out += ",Interest,Principal,Balance,Cumulative Interest,Cumulative Principal\r\n";
    IsoDateWriter dates;
    // Each line is written whole into a buffer, then appended once.
    char line[2 * 12 + 5 * 25 + 4];
    for (int k = 1; k <= result.gridRows; ++k) {
        const ScheduleRow& row = result.schedule[static_cast<std::size_t>(k)];
        // The buffer allows two numbers of 11 characters and five amounts of 24, each with a
        // comma, then CR LF. A date has to fit in the space of the two numbers.
        char* at = line;
        if (input.showDates) {
            const std::string date = dates.text(row.day);
            at = std::copy(date.begin(), date.end(), at);
        } else {
            at = std::to_chars(at, at + 11, row.number).ptr;
            if (perPayment) {
                *at++ = ',';
                at = std::to_chars(at, at + 11, row.termYear).ptr;
            }
        }
        for (Money cell : {row.interest, row.principal, row.balance, row.cumulativeInterest,
                           row.cumulativePrincipal}) {
            *at++ = ',';
            at = writeCents(at, cell);
        }
        *at++ = '\r';
        *at++ = '\n';
        out.append(line, at);
    }
    return out;
}

std::string ComparisonCsv(const ComparisonModel& model) {
    std::string out;
    for (std::size_t c = 0; c < ComparisonHeaders.size(); ++c) {
        out += c ? "," : "";
        out += ComparisonHeaders[c];
    }
    out += "\r\n";
    for (const ComparisonRowCells& row : model.gridRows()) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c)
                out += ',';
            appendField(out, row[c]);
        }
        out += "\r\n";
    }
    if (model.pairs() == 0)
        return out;
    out += "\r\nRow,Year,Amount\r\n";
    for (int p = 0; p < model.pairs(); ++p) {
        // Text row 0 is the pair's heading, so payments start at 1. A row with two payments gives
        // two lines with the same row number.
        for (int j = 1; j <= model.pairCount(p); ++j) {
            appendInteger(out, model.pairRow(p));
            out += ',';
            appendField(out, model.yearText(j, p));
            out += ',';
            appendField(out, model.amountText(j, p));
            out += "\r\n";
        }
    }
    return out;
}

} // namespace fernmoor
