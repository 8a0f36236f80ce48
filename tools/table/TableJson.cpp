/*
 * Appends one calculation as a JSON object to the caller's string. AppendTableJson passes one
 * JsonWriter from helper to helper, so the order of the calls is the order of the members. Figures
 * come from the ScheduleResult and the window's texts from the TablePresentation. The sections are
 * written for a failed calculation too, with null or an empty array for figures it did not reach.
 * Schedule rows and grid lines are built in a raw buffer instead of member by member, so their
 * size has to be bounded before they are filled.
 */
#include "tools/table/JsonWriter.h"
#include "tools/table/TableOutputs.h"

#include "money/Rounding.h"

#include "present/BalanceChart.h"
#include "present/CalculationMessages.h"
#include "present/ListEntries.h"
#include <charconv>

namespace fernmoor {

namespace {

// Strips spaces only, no tabs or line ends. For "  12.50 " the first kept index is 2 and the last
// 6, so the length is 6 - 2 + 1 = 5. The result points into `text` and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Tests the text before trimming: an empty text gives null, one of spaces alone gives an empty
// string.
void textOrNull(JsonWriter& json, const std::string& text) {
    if (text.empty())
        json.null();
    else
        json.string(trimmed(text));
}

void writeInputs(JsonWriter& json, const TableRequest& request) {
    const ScheduleInput& in = request.input;
    const bool months = request.presentation.termUnit == TermUnit::Months;
    json.key("inputs").beginObject();
    json.key("principal").number(in.principal);
    json.key("rate_percent").number(in.ratePercent);
    // Uses the term in the unit it was given in, so 100 months is written as 100 and not derived
    // back from a rounded 8.3333 years.
    json.key(months ? "months" : "years").number(request.term);
    json.key("compounding").string(CompoundingNames[static_cast<std::size_t>(in.compounding)]);
    json.key("frequency").string(FrequencyNames[static_cast<std::size_t>(in.frequency)]);
    // The day count's name is itself a number, such as 365.25, and is read back to be written as
    // one. The dereference relies on every day count name being readable as an amount.
    json.key("days_in_year").number(*ReadAmount(DayCountName(in.dayCount.index)));
    json.key("table").string(in.tableKind == TableKind::Yearly ? "yearly" : "per-payment");
    json.key("first_date");
    if (in.showDates && in.firstPayDate)
        json.string(IsoDateText(*in.firstPayDate));
    else
        json.null();
    // Taken from the numbered payments and not from request.extras: the years come out in
    // ascending order, each at most once, and those with a zero amount are left out.
    std::vector<YearAmount> extras;
    for (int y = 1; y <= ExtraPayments::MaxYear; ++y) {
        if (in.extraPayments.amount(y) != Money{})
            extras.push_back({y, in.extraPayments.amount(y)});
    }
    json.key("extras");
    WriteYearAmounts(json, extras);
    json.endObject();
}

// Row numbers start at 1, so gridRows is itself the index of the last row. Returns null before the
// table is ready or when it has no rows; the pointer is into `result`.
const ScheduleRow* lastRow(const ScheduleResult& result) {
    if (!result.reached(CalculationStage::TableReady) || result.gridRows < 1)
        return nullptr;
    return &result.schedule[static_cast<std::size_t>(result.gridRows)];
}

// Each figure depends on the stage that produces it, so a calculation that failed late still shows
// its payment or term. The totals need a calculation that succeeded.
void writeSummary(JsonWriter& json, const TableRequest& request, const ScheduleResult& result) {
    const bool months = request.presentation.termUnit == TermUnit::Months;
    const bool payment = result.reached(CalculationStage::PaymentKnown);
    const bool term = result.reached(CalculationStage::TermKnown);
    const bool totals = result.succeeded();
    const ScheduleRow* last = lastRow(result);
    json.key("summary").beginObject();
    json.key("payment");
    payment ? json.number(Money::fromDouble(result.payment)) : json.null();
    json.key("payments_per_year");
    payment ? json.number(result.periodsPerYear) : json.null();
    json.key("periodic_rate");
    // The interest rate factor to eight decimals, as the window shows it.
    result.reached(CalculationStage::RatesKnown) ? json.number(Round8(result.periodicRate))
                                                 : json.null();
    json.key(months ? "months_to_final_payment" : "years_to_final_payment");
    if (term) {
        // Payments made are turned into years: 390 payments at 26 a year are 15 years, or 180 with
        // months. The cast keeps the fraction, so 310 payments at 12 a year give 25.83 and not 25.
        const double years = static_cast<double>(result.paymentsRecorded) / result.periodsPerYear;
        json.number(Money::fromDouble(months ? years * 12 : years));
    } else {
        json.null();
    }
    json.key("total_paid");
    totals ? json.number(result.totalPaid) : json.null();
    json.key("total_interest");
    // The total is the running sum in the last row, so a result without rows gives null even when
    // it succeeded.
    totals&& last ? json.number(last->cumulativeInterest) : json.null();
    json.key("interest_saved");
    totals ? json.number(Money::fromDouble(result.interestSavings)) : json.null();
    json.key("balance_left");
    totals&& last ? json.number(last->balance) : json.null();
    json.key("applied_extras");
    // An empty array means that no additional payment was applied, null that the calculation did
    // not get far enough to know.
    if (term) {
        std::vector<YearAmount> applied;
        for (const AppliedExtra& extra : result.appliedExtras)
            applied.push_back({extra.year, extra.amount});
        WriteYearAmounts(json, applied);
    } else {
        json.null();
    }
    json.endObject();
}

// Appends `fragment` at `at`.
char* put(char* at, std::string_view fragment) {
    // Returns the new end for the next fragment. Nothing is checked here: the caller must have
    // asked rawObject for enough room.
    return std::copy(fragment.begin(), fragment.end(), at);
}

// The rows are most of the output: each is written whole, its member names
// as fixed fragments between the values.
void writeRows(JsonWriter& json, const TableRequest& request, const ScheduleResult& result,
               const TablePresentation& shown) {
    const ScheduleInput& in = request.input;
    const bool perPayment = in.tableKind == TableKind::PerPayment;
    // The grid's first column already holds the ISO dates unless the window's are asked for.
    const bool shownDates = !request.presentation.dateText &&
                            shown.rows.size() >= static_cast<std::size_t>(result.gridRows);
    json.key("rows").beginArray();
    IsoDateWriter dates;
    // Before the table is ready the count is 0, which leaves an empty array and keeps the loop off
    // the schedule.
    const int rows = result.reached(CalculationStage::TableReady) ? result.gridRows : 0;
    for (int k = 1; k <= rows; ++k) {
        const ScheduleRow& row = result.schedule[static_cast<std::size_t>(k)];
        // Room for one whole row. The fixed fragments and the closing brace take 125 bytes, two
        // integers up to 22 and a quoted ISO date 12, which leaves 241 for the five amounts. A new
        // member has to fit in this or raise it.
        char* at = json.rawObject(400);
        at = put(at, "{\"number\": ");
        // Eleven characters hold a 32-bit integer with its sign.
        at = std::to_chars(at, at + 11, row.number).ptr;
        at = put(at, ", \"year\": ");
        // Integer division groups the payments by year: at 12 a year, payment 12 gives 11 / 12 + 1
        // = 1 and payment 13 gives 12 / 12 + 1 = 2. In a yearly table the row number is the year.
        const int year = perPayment ? (row.number - 1) / result.periodsPerYear + 1 : row.number;
        at = std::to_chars(at, at + 11, year).ptr;
        at = put(at, ", \"date\": ");
        if (in.showDates) {
            *at++ = '"';
            // The grid counts its rows from 0 and the schedule from 1, hence k - 1.
            at = put(at, shownDates
                             ? std::string_view(shown.rows[static_cast<std::size_t>(k - 1)][0])
                             : std::string_view(dates.text(row.day)));
            *at++ = '"';
        } else {
            at = put(at, "null");
        }
        at = JsonWriter::writeAmount(put(at, ", \"interest\": "), row.interest);
        at = JsonWriter::writeAmount(put(at, ", \"principal\": "), row.principal);
        at = JsonWriter::writeAmount(put(at, ", \"balance\": "), row.balance);
        at =
            JsonWriter::writeAmount(put(at, ", \"cumulative_interest\": "), row.cumulativeInterest);
        at = JsonWriter::writeAmount(put(at, ", \"cumulative_principal\": "),
                                     row.cumulativePrincipal);
        *at++ = '}';
        json.commit(at);
    }
    json.endArray();
}

void writeChart(JsonWriter& json, const TableRequest& request, const ScheduleResult& result) {
    json.key("chart").beginArray();
    if (result.succeeded()) {
        const BalanceChartData chart =
            BuildBalanceChartData(BalanceChartSourceOf(result, request.input));
        const int points = ChartPointCount(chart.rowCount);
        // Bounded by the vector as well as by the point count, so a count above the stored rows
        // does not read past them.
        for (int i = 0; i < points && i < static_cast<int>(chart.rows.size()); ++i) {
            const BalancePoint& point = chart.rows[static_cast<std::size_t>(i)];
            json.beginObject();
            json.key("year").number(point.label);
            json.key("balance").number(point.balance);
            json.endObject();
        }
    }
    json.endArray();
}

// In the order of a GridLine's cells, since gridLine pairs them by index. The first fragment also
// opens the object.
constexpr std::array<std::string_view, 6> GridMembers{"{\"label\": ",
                                                      ", \"interest\": ",
                                                      ", \"principal\": ",
                                                      ", \"balance\": ",
                                                      ", \"cumulative_interest\": ",
                                                      ", \"cumulative_principal\": "};

void gridLine(JsonWriter& json, const GridLine& line) {
    // The member names and the closing brace take 104 bytes, so 128 covers them with 24 to spare.
    // The room for each cell is measured before trimming and added on top.
    std::size_t bytes = 128;
    for (const std::string& cell : line)
        bytes += JsonWriter::escapedRoom(cell);
    char* at = json.rawObject(bytes);
    for (std::size_t c = 0; c < line.size(); ++c)
        at = JsonWriter::writeText(put(at, GridMembers[c]), trimmed(line[c]));
    *at++ = '}';
    json.commit(at);
}

void writeDisplay(JsonWriter& json, const TableRequest& request, const TablePresentation& shown) {
    const ResultCells& cells = shown.cells;
    const bool months = request.presentation.termUnit == TermUnit::Months;
    json.key("display").beginObject();
    json.key("result_cells").beginObject();
    textOrNull(json.key("days_in_year"), cells.daysInYear);
    textOrNull(json.key("interest_rate_factor"), cells.rateFactor);
    textOrNull(json.key("payments_each_year"), cells.paymentsPerYear);
    textOrNull(json.key("payment"), cells.payment);
    // The name changes with the term's unit, as it does in the summary.
    textOrNull(json.key(months ? "months_to_final_payment" : "years_to_final_payment"),
               cells.toFinalPayment);
    textOrNull(json.key("total_paid"), cells.totalPaid);
    textOrNull(json.key("interest_saved"), cells.interestSavings);
    json.endObject();
    json.key("first_column_header");
    textOrNull(json, shown.firstColumnHeader);
    json.key("grid_rows").beginArray();
    for (const GridLine& line : shown.rows)
        gridLine(json, line);
    json.endArray();
    json.key("total_row");
    // An empty first cell is taken to mean that there is no total row.
    if (shown.totalRow.cells[0].empty())
        json.null();
    else
        gridLine(json, shown.totalRow.cells);
    // The listing's lines after its heading: "Year  NNN" and the amount.
    json.key("additional_payments").beginArray();
    for (std::size_t i = 1; i < shown.extraListing.size(); ++i) {
        const GridLine& line = shown.extraListing[i].cells;
        // A cell such as "Year    3" loses its first four letters and then the spaces, which
        // leaves "3". A cell without the word is kept as it is, only trimmed.
        std::string_view year = trimmed(line[0]);
        if (year.starts_with("Year"))
            year = trimmed(year.substr(4));
        json.beginObject();
        json.key("year").string(year);
        json.key("amount").string(trimmed(line[2]));
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

// Writes the array alone, so the caller writes the key first. An empty list gives an empty array.
void WriteYearAmounts(JsonWriter& json, const std::vector<YearAmount>& list) {
    json.beginArray();
    for (const YearAmount& item : list) {
        json.beginObject();
        json.key("year").number(item.year);
        json.key("amount").number(item.amount);
        json.endObject();
    }
    json.endArray();
}

void AppendTableJson(std::string& out, const TableRequest& request, const ScheduleResult& result,
                     const TablePresentation& shown, const JsonContext& context) {
    // An estimate that saves reallocations, not a limit. A negative row count is raised to 0
    // first, as the cast would turn it into an enormous size.
    out.reserve(out.size() + 2048 + static_cast<std::size_t>(std::max(result.gridRows, 0)) * 420);
    JsonWriter json(out, context.lineDepth);
    json.beginObject();
    json.key("format").string("fernmoor-table 2");
    if (context.line)
        json.key("line").number(*context.line);
    json.key("ok").boolean(result.succeeded());
    json.key("error");
    if (result.succeeded())
        json.null();
    else
        json.string(CalculationErrorMessage(result.error));
    if (context.solved) {
        json.key("solved").beginObject();
        json.key("for").string(SolveForNames[static_cast<std::size_t>(context.solved->target)]);
        json.key("value").number(context.solved->value);
        json.endObject();
    }
    writeInputs(json, request);
    writeSummary(json, request, result);
    writeRows(json, request, result, shown);
    writeChart(json, request, result);
    writeDisplay(json, request, shown);
    json.endObject();
}

} // namespace fernmoor
