/*
 * Replays a series of Calculate presses on a comparison model and prints what the model then
 * holds. One set of inputs is carried from press to press, changed by each row and handed to the
 * model, and a record of every press is kept beside it. The text, CSV and report outputs are made
 * from the model; the JSON also uses the records, which hold the unrounded inputs and results
 * behind the added rows. Whether the model has rows decides the final status, and a bad argument
 * found during the presses ends the run before any output.
 */
#include "tools/table/CompareTool.h"

#include "format/TextAlign.h"
#include "present/ComparisonReport.h"
#include "present/CsvTexts.h"
#include "present/ListEntries.h"
#include "present/TableReport.h"
#include "tools/table/CompareArguments.h"
#include "tools/table/JsonWriter.h"
#include "tools/table/TableOutputs.h"
#include "tools/table/TableTool.h"

#include <algorithm>
#include <array>

namespace fernmoor {

namespace {

// These headings and the JSON names below are matched to a row's cells by index, so both must keep
// the cells' order and number.
constexpr std::array<const char*, 8> RowHeaders{"Row",      "Period", "Retired", "Per year",
                                                "Mortgage", "Rate",   "Payment", "Total interest"};
constexpr std::array<const char*, 8> RowNames{"scenario", "period", "retired", "per_year",
                                              "mortgage", "rate",   "payment", "total_interest"};

// Strips spaces but no other blanks, and gives an empty view for a text of spaces alone. "  12.5 "
// starts at 2 and ends at 5, so 4 characters remain. The result points into `text`, which must
// outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// A press as it went, and for an added row what it was calculated from.
struct PressRecord {
    PressOutcome outcome = PressOutcome::RowAdded;
    std::string message;
    ScheduleInput inputs;  ///< row added only
    ScheduleResult result; ///< row added only
};

// When `error` is not empty the presses stopped early, and the rest of the session is not to be
// printed.
struct Session {
    ComparisonModel model;
    std::vector<PressRecord> presses;
    std::string error; ///< a bad argument found on the way
};

// Changes just the fields the row sets. The additional payments are left to the caller, because
// they are numbered against the term and can be refused.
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
    // Declared outside the loop so that a value set by one row stays in force for the rows after
    // it.
    ScheduleInput inputs =
        ComparisonStartInput(request.defaultCompounding, DayCountRow(request.dayCountIndex));
    for (std::size_t i = 0; i < request.rows.size(); ++i) {
        const RowPress& row = request.rows[i];
        // The term has to be in place first, because the additional payments below are checked
        // against `inputs.termYears`.
        apply(row, inputs);
        std::optional<std::string> refused;
        // The --extra payments enter once, before the first press. The first row's own extras come
        // after them and so have the last word.
        if (i == 0 && !request.extras.empty())
            refused = NumberedExtraPayments(inputs.termYears, request.extras, inputs.extraPayments);
        if (!refused && row.extras)
            refused = NumberedExtraPayments(inputs.termYears, *row.extras, inputs.extraPayments);
        if (refused) {
            // A refused payment ends the whole session, since the later rows would build on inputs
            // that were never completed.
            session.error = *refused;
            return session;
        }
        ComparisonPress press = session.model.calculate(inputs);
        // A refused press is recorded too, with its message but with empty inputs and result, so
        // that the presses can be listed in full.
        PressRecord record{press.outcome, press.message, {}, {}};
        if (press.outcome == PressOutcome::RowAdded) {
            // Copied rather than referred to, because the next row changes `inputs`.
            record.inputs = inputs;
            record.result = std::move(press.result);
        }
        session.presses.push_back(std::move(record));
    }
    return session;
}

// A table with columns as wide as their widest cell: the first column left,
// the figures right-aligned.
std::string textOf(const ComparisonModel& model) {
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
    std::string out;
    for (const auto& line : lines) {
        out += line[0];
        // The width is the largest count in the column, so this difference cannot go below zero.
        out.append(static_cast<std::size_t>(width[0] - CharacterCount(line[0])), ' ');
        for (std::size_t c = 1; c < line.size(); ++c)
            out += "  " + RightAlignFigure(line[c], width[c]);
        out += '\n';
    }
    if (model.pairs() == 0)
        return out;
    out += "\n* Additional Payments Applied\nRow  Year        Amount\n";
    for (int p = 0; p < model.pairs(); ++p) {
        // Pairs count from 0 but the payments within one from 1, so the last index is included.
        // The widths 3, 4 and 12 with gaps of two fit the heading above: "Amount" has 6
        // characters, so 2 + 6 = 8 spaces stand before it.
        for (int j = 1; j <= model.pairCount(p); ++j)
            out += RightAlignFigure(std::to_string(model.pairRow(p)), 3) + "  " +
                   RightAlignFigure(trimmed(model.yearText(j, p)), 4) + "  " +
                   RightAlignFigure(trimmed(model.amountText(j, p)), 12) + "\n";
    }
    return out;
}

const char* outcomeName(PressOutcome outcome) {
    switch (outcome) {
    case PressOutcome::RowAdded:
        return "row-added";
    case PressOutcome::TermLimit:
        return "term-limit";
    case PressOutcome::RowLimit:
        return "row-limit";
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumerators.
    case PressOutcome::WrongEntry:
        break;
    }
    return "wrong-entry";
}

// Writes the exact figures of the added rows, taken from the press records. Rows are numbered
// apart from presses: if the second of three presses is refused, the third is row 2.
void writeRows(JsonWriter& json, const Session& session) {
    json.key("rows").beginArray();
    int number = 0;
    for (const PressRecord& press : session.presses) {
        if (press.outcome != PressOutcome::RowAdded)
            continue;
        const ScheduleInput& in = press.inputs;
        const ScheduleResult& result = press.result;
        json.beginObject();
        json.key("row").number(++number);
        json.key("principal").number(in.principal);
        json.key("rate_percent").number(in.ratePercent);
        json.key("years").number(in.termYears);
        json.key("compounding").string(CompoundingNames[static_cast<std::size_t>(in.compounding)]);
        json.key("frequency").string(FrequencyNames[static_cast<std::size_t>(in.frequency)]);
        json.key("payments_per_year").number(result.periodsPerYear);
        json.key("payment").number(Money::fromDouble(result.payment));
        // The cast makes this a floating-point division, so a part year is kept: 295 payments at
        // 12 a year give about 24.58, not 24.
        json.key("years_to_final_payment")
            .number(Money::fromDouble(static_cast<double>(result.paymentsRecorded) /
                                      result.periodsPerYear));
        // The interest is a running sum, so the total is read from the entry at index `gridRows`;
        // the schedule must hold at least one entry more than that number.
        json.key("total_interest")
            .number(result.schedule[static_cast<std::size_t>(result.gridRows)].cumulativeInterest);
        std::vector<YearAmount> applied;
        for (const AppliedExtra& extra : result.appliedExtras)
            applied.push_back({extra.yearNumber, extra.amount});
        WriteYearAmounts(json.key("applied_extras"), applied);
        json.endObject();
    }
    json.endArray();
}

// Writes the cells as the window shows them, as strings without their padding, beside the plain
// numbers that writeRows gives.
void writeDisplay(JsonWriter& json, const ComparisonModel& model) {
    json.key("display").beginObject();
    json.key("rows").beginArray();
    for (const ComparisonRowCells& row : model.gridRows()) {
        json.beginObject();
        for (std::size_t c = 0; c < row.size(); ++c)
            json.key(RowNames[c]).string(trimmed(row[c]));
        json.endObject();
    }
    json.endArray();
    json.key("additional_payments").beginArray();
    for (int p = 0; p < model.pairs(); ++p) {
        json.beginObject();
        json.key("row").number(model.pairRow(p));
        json.key("payments").beginArray();
        for (int j = 1; j <= model.pairCount(p); ++j) {
            json.beginObject();
            json.key("year").string(trimmed(model.yearText(j, p)));
            json.key("amount").string(trimmed(model.amountText(j, p)));
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// Builds the whole document in one string. A key is followed by exactly one value, so where the
// value may be null the key is written first and a branch then supplies it.
std::string jsonOf(const CompareRequest& request, const Session& session) {
    const ComparisonModel& model = session.model;
    std::string out;
    JsonWriter json(out, 2);
    json.beginObject();
    json.key("format").string("fernmoor-table 2");
    // The same test decides the exit status in RunCompareTool, so "ok" and the status agree.
    json.key("ok").boolean(model.rowCount() > 0);
    json.key("error");
    if (model.rowCount() > 0)
        json.null();
    else
        json.string(trimmed(NoDataToPrintMessage));
    json.key("inputs").beginObject();
    // The day count's name is itself a number, so reading it back gives the days. The result is
    // dereferenced unchecked, which relies on an index whose name can be read.
    json.key("days_in_year").number(*ReadAmount(DayCountName(request.dayCountIndex)));
    json.key("default_compounding")
        .string(CompoundingNames[static_cast<std::size_t>(request.defaultCompounding)]);
    // These are the --extra payments as given; a row's own extras show up under the rows as
    // applied extras.
    WriteYearAmounts(json.key("extras"), request.extras);
    json.endObject();
    json.key("presses").beginArray();
    for (std::size_t i = 0; i < session.presses.size(); ++i) {
        const PressRecord& press = session.presses[i];
        json.beginObject();
        json.key("press").number(static_cast<int>(i + 1));
        json.key("outcome").string(outcomeName(press.outcome));
        json.key("message");
        if (press.message.empty())
            json.null();
        else
            json.string(press.message);
        json.endObject();
    }
    json.endArray();
    writeRows(json, session);
    // The bars "Show Graph" draws; none while the rows are withheld.
    json.key("chart").beginArray();
    // Without a chart the array stays empty but is still written, so the key is there in every
    // document.
    if (const std::optional<ComparisonChart> chart = model.chart()) {
        for (std::size_t i = 0; i < chart->points.size(); ++i) {
            json.beginObject();
            json.key("row").number(static_cast<int>(i + 1));
            json.key("total_interest").number(Money::fromDouble(chart->points[i].value));
            json.endObject();
        }
    }
    json.endArray();
    writeDisplay(json, model);
    json.endObject();
    json.finish();
    return out;
}

} // namespace

// Returns 2 for bad arguments, whether the parser finds them or a press does; both print the usage
// after the reason.
ToolResult RunCompareTool(const std::vector<std::string>& arguments) {
    const ParsedCompareArguments parsed = ParseCompareArguments(arguments);
    if (!parsed.request)
        return {2, {}, "fernmoor-table compare: " + parsed.error + "\n" + CompareUsage};
    const CompareRequest& request = *parsed.request;
    if (request.helpRequested)
        return {0, CompareUsage, {}};
    if (request.versionRequested)
        return {0, VersionText(), {}};
    const Session session = runPresses(request);
    if (!session.error.empty())
        return {2, {}, "fernmoor-table compare: " + session.error + "\n" + CompareUsage};
    ToolResult run;
    // Messages of refused presses go to standard error even when other rows succeed, and do not by
    // themselves change the status.
    for (const PressRecord& press : session.presses) {
        if (!press.message.empty())
            run.err += press.message + "\n";
    }
    const ComparisonModel& model = session.model;
    switch (request.format) {
    case OutputFormat::Report: {
        const Report report =
            BuildComparisonReport(model, request.report.heading, request.report.linesPerPage);
        // A report with content is returned at once with status 0. An empty one leaves `out` empty
        // and goes on to the row check below.
        if (!report.empty()) {
            run.out = ReportText(report);
            return run;
        }
        break;
    }
    case OutputFormat::Csv:
        run.out = ComparisonCsv(model);
        break;
    case OutputFormat::Json:
        run.out = jsonOf(request, session);
        break;
    case OutputFormat::Text:
        run.out = textOf(model);
        break;
    }
    if (model.rowCount() > 0)
        return run;
    // With no rows the status is 1, but `out` is kept, so a JSON reader still gets the document
    // with "ok" false and the list of presses.
    run.err += std::string(NoDataToPrintMessage) + "\n";
    run.code = 1;
    return run;
}

} // namespace fernmoor
