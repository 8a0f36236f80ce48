// The comparison model fed random presses of Calculate and input changes:
// at most twelve rows, a row per press that adds one, the chart and the
// printout exactly while results are current, and no text showing a
// non-number.
#include "FuzzChecks.h"

#include "present/ComparisonReport.h"

using namespace fernmoor;

// Plays the input as a session: each turn of the loop either edits one field of the loan or
// presses Calculate, then checks the model. The grids and the printout are checked once, in
// whatever state the last turn left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The symbol is typed in Personalize; one that itself reads "inf" aside.
    const char* const Symbols[] = {"$", "", "EUR ", "\xe2\x82\xac", "kr", "$$$$"};
    ComparisonModel model(in.PickValueInArray(Symbols));
    ScheduleInput input = ComparisonStartInput(in.ConsumeIntegralInRange(0, 4),
                                               DayCountRow(in.ConsumeIntegralInRange(0, 7)));
    while (in.remaining_bytes() > 0) {
        // While bytes remain this draw takes at least one, so the loop ends. Values 0 to 5 edit a
        // field, while 6 and 7 both fall to the press.
        switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            // The bound limits only half of fuzzedMoney's cases; the others give -1 to 1 or far
            // larger amounts of either sign, so negative and zero principals reach the model too.
            input.principal = fuzz::fuzzedMoney(in, 2'000'000);
            // The model sees the input only when calculate receives it, so each edit has to
            // announce itself here.
            model.clearResults();
            break;
        case 1:
            input.ratePercent = fuzz::fuzzedMoney(in, 30);
            model.clearResults();
            break;
        case 2:
            input.termYears = fuzz::fuzzedMoney(in, 45);
            model.clearResults();
            break;
        case 3:
            input.compounding = static_cast<Compounding>(in.ConsumeIntegralInRange(0, 4));
            model.clearResults();
            break;
        case 4:
            input.frequency = static_cast<PaymentFrequency>(in.ConsumeIntegralInRange(0, 5));
            model.clearResults();
            break;
        case 5:
            input.extraPayments.setAmount(in.ConsumeIntegralInRange(0, 46),
                                          fuzz::fuzzedMoney(in, 100'000));
            model.clearResults();
            break;
        default: {
            // Taken before the press, because both the row count and the row limit are judged
            // against it.
            const int before = model.rows();
            const ComparisonPress press = model.calculate(input);
            const bool added = press.outcome == PressOutcome::RowAdded;
            fuzz::check(model.rows() == before + (added ? 1 : 0), "a press adds one row or none");
            // Checked in one direction only: a refusal for the limit needs a full table, but a
            // press on a full table may report another outcome.
            fuzz::check(press.outcome != PressOutcome::RowLimit || before == MaxComparisonRows,
                        "row limit before twelve rows");
            fuzz::check(added == press.message.empty(), "message and outcome disagree");
            break;
        }
        }
        fuzz::check(model.rows() <= MaxComparisonRows, "more than twelve rows");
        const std::optional<ComparisonChart> chart = model.chart();
        // Compares two truths, so a chart left over fails just as a missing one does.
        fuzz::check(chart.has_value() == (model.rowCount() > 0), "chart without current results");
        if (chart)
            fuzz::check(static_cast<int>(chart->points.size()) == model.rows(), "a bar per row");
    }
    for (const ComparisonRowCells& row : model.gridRows())
        for (const std::string& cell : row)
            fuzz::check(fuzz::showsNoNonNumber(cell), "grid cell shows a non-number", cell);
    for (const LowerGridCell& cell : model.lowerGridCells())
        fuzz::check(fuzz::showsNoNonNumber(cell.text), "lower grid shows a non-number", cell.text);
    // The loop has used up the input, so the page length follows from the model instead: an even
    // number of rows takes the standard length, an odd number five lines more.
    const int linesPerPage = StandardFontPageLength + 5 * (model.rows() % 2);
    const Report report = BuildComparisonReport(model, "Heading", linesPerPage);
    fuzz::check(report.empty() == (model.rowCount() == 0), "printout without current results");
    fuzz::checkReportTexts(report);
    for (const ReportPage& page : report)
        fuzz::check(static_cast<int>(page.lines.size()) <= 62, "page longer than a sheet",
                    std::to_string(page.lines.size()));
    return 0;
}
