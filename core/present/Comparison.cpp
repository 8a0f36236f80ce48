/*
 * Turns each accepted calculation into finished texts for the upper grid and the report and a
 * point for the chart. calculate() checks the limits, runs the engine and hands the result to
 * addRow(), which appends to three parallel vectors and calls recordPair() when additional
 * payments were applied. Pairs are filled one after another and are not emptied here, while
 * rowCount_ alone decides whether the rows may be charted. The help text, the control descriptions
 * and the positions of the example values all come from one table of lines.
 */
#include "present/Comparison.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/CalculationMessages.h"
#include "present/MortgageDefaults.h"

#include <algorithm>

namespace fernmoor {

namespace {

constexpr DisplayPattern TwoDigits{"00"};
constexpr DisplayPattern Whole{"###"};
constexpr DisplayPattern Years{"###.00"};
constexpr DisplayPattern Principal{"####,,###.00"};
constexpr DisplayPattern Payment{"###,,###.00"};
constexpr DisplayPattern Rate{"###.000"};

// One entry serves three functions: the window text takes the text and the breaks, the
// descriptions take the text and the control names, and the value positions take the breaks alone.
// A changed break count therefore also moves the example values below it.
struct HelpLine {
    const char* text;
    int breaks;                 // CR LF pairs after the line
    const char* describes = ""; // the controls whose use it explains
};

// clang-format off
constexpr HelpLine HelpLines[] = {
    {" To change any of the pre-programmed numbers click on the yellow box and type in", 1, "InPrincipal InRate InTerm"},
    {" your own. Read 'How to Use Programs' for greater detail.", 2, "InPrincipal InRate InTerm"},
    {" If Additional Payments are used in a calculation a * will appear before the year", 1, "Grid1 Grid2"},
    {" number in Retired at End of Year column. Year and Amounts with the row number", 1, "Grid1 Grid2"},
    {" where they were used are shown in lower grid.", 2, "Grid1 Grid2"},
    {"100,000.00", 4},
    {"         10", 5},
    {"          25", 4},
    {" Click down arrow to select different compounding periods. American = Monthly.", 1, "ComPeriod"},
    {" Canadian = Semi-Annual.", 2, "ComPeriod"},
    {" Click down arrow to select different payment frequencies.", 1, "FreqPmt"},
    {" Biweekly (Acc)elerated payments - 26 instead of 12 annual payments at half the", 1, "FreqPmt"},
    {" monthly principal + Interest. Mortgage retired earlier for great interest savings.", 3, "FreqPmt"},
    {"Click 'Additional Payments'. Type year number, amount of payment <Enter>. 'OK' accepts "
     "all changes, 'Erase all' sets all cells to 0. Effects all calculations unless "
     "Amortization changed or 'Erase all'. Amounts added at start of that year to Principal "
     "Payment.", 0, "AddPrePay1"},
};
// clang-format on
constexpr int FirstHelpValue = 5; // "100,000.00", then the rate and the term

// The text getters return references, so their answer for an index out of range must be an object
// that outlives the call.
const std::string NoText;

// A figure right-aligned in its field, with a blank before it when it fills
// the field or more, so that it never runs into the figure before it.
std::string separatedFigure(const std::string& figure, int width) {
    // A figure of exactly 10 characters in a width of 10 has no leading blank, so one is added and
    // the field grows to 11.
    std::string field = RightAlignFigure(figure, width);
    return field.front() == ' ' ? field : " " + field;
}

// The block of the second printed table a pair belongs to.
int blockOf(int pair) {
    // Twelve pairs split into 5, 5 and 2. The report's PairsPerBlock has to stay in step with
    // these bounds.
    return pair < 5 ? 0 : pair < 10 ? 1 : 2;
}

} // namespace

// Every code is four characters wide, as is the blank text for a value outside the enum, so the
// later fields of a report line keep their columns.
std::string_view FrequencyCode(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return "1m  ";
    case PaymentFrequency::SemiMonthly:
        return "sm  ";
    case PaymentFrequency::TwoWeeks:
        return "2wk ";
    case PaymentFrequency::OneWeek:
        return "1wk ";
    case PaymentFrequency::BiweeklyAccelerated:
        return "b(a)";
    case PaymentFrequency::WeeklyAccelerated:
        return "w(a)";
    }
    return "    ";
}

// A value outside the enum gives one blank, which keeps the scenario text at the same width.
std::string_view CompoundingLetter(Compounding compounding) {
    switch (compounding) {
    case Compounding::Monthly:
        return "M";
    case Compounding::Bimonthly:
        return "B";
    case Compounding::Quarterly:
        return "Q";
    case Compounding::SemiAnnual:
        return "S";
    case Compounding::Annual:
        return "A";
    }
    return " ";
}

ScheduleInput ComparisonStartInput(int defaultCompounding, const DayCount& dayCount) {
    ScheduleInput in = DefaultMortgageInput();
    in.dayCount = dayCount;
    // The range test comes before the cast, so a negative setting cannot turn into a huge index. 0
    // and 5 both give Monthly, 3 gives AllCompoundings[3].
    in.compounding = defaultCompounding >= 1 && defaultCompounding <= 4
                         ? AllCompoundings[static_cast<std::size_t>(defaultCompounding)]
                         : Compounding::Monthly;
    return in;
}

std::string ComparisonHelpText() {
    std::string text;
    for (const HelpLine& line : HelpLines) {
        text += line.text;
        for (int i = 0; i < line.breaks; ++i)
            text += "\r\n";
    }
    return text;
}

ControlDescriptions ComparisonHelpDescriptions() {
    ControlDescriptions described;
    for (const HelpLine& line : HelpLines)
        AddToDescriptions(described, line.describes, line.text);
    return described;
}

std::array<int, 3> ComparisonHelpValueLines() {
    std::array<int, 3> lines{};
    int line = 0;
    for (int i = 0; i < FirstHelpValue + 3; ++i) {
        if (i >= FirstHelpValue)
            lines[static_cast<std::size_t>(i - FirstHelpValue)] = line;
        line += HelpLines[i].breaks;
    }
    return lines;
}

ComparisonModel::ComparisonModel(std::string currencySymbol)
    : currencySymbol_(std::move(currencySymbol)) {}

ComparisonPress ComparisonModel::calculate(const ScheduleInput& input) {
    ComparisonPress press;
    // Results are withheld first, so a press that fails on the term or in the engine leaves
    // nothing to chart, though the earlier rows stay.
    rowCount_ = 0;
    if (BeyondTermLimit(input.termYears)) {
        press.outcome = PressOutcome::TermLimit;
        press.message = TermLimitMessage;
        press.title = ComparisonCaption;
        return press;
    }
    if (rows() >= MaxComparisonRows) {
        press.outcome = PressOutcome::RowLimit;
        press.message = RowLimitMessage;
        press.title = ComparisonCaption;
        // A full table is still a valid set of results, so its rows are released again for the
        // chart and the printout.
        rowCount_ = rows();
        return press;
    }
    ScheduleInput row = input;
    row.tableKind = TableKind::PerPayment;
    row.showDates = false;
    row.withMonthlyBaseline = false;
    // The result is stored before it is judged, so a failed press still carries what the engine
    // returned.
    press.result = CalculateSchedule(row);
    // A pair holds at most 40 payments; more is a table index out of range.
    if (!press.result.succeeded() || press.result.appliedExtras.size() > MaxPairTextRow) {
        // With 41 payments recordPair() would write to index 41 of arrays that end at 40, so the
        // press is refused before addRow() changes anything.
        press.outcome = PressOutcome::WrongEntry;
        press.message = WrongEntryMessage;
        press.title = WrongEntryTitle;
        return press;
    }
    addRow(row, press.result);
    press.outcome = PressOutcome::RowAdded;
    return press;
}

// Appends to rows_, reportLines_ and chartPoints_ together, so that one index means the same
// scenario in all three. The result must have succeeded and its schedule must reach index
// gridRows.
void ComparisonModel::addRow(const ScheduleInput& input, const ScheduleResult& result) {
    // Taken before the row is pushed, hence the + 1. recordPair() runs after the push and reads
    // the same number from rows().
    const int r = rows() + 1;
    const std::string& symbol = currencySymbol_;
    const bool applied = result.appliedExtraCount > 0;
    const std::string number = FormatInteger(r, TwoDigits);
    const std::string scenario = number + " " + std::string(CompoundingLetter(input.compounding)) +
                                 " " + std::string(FrequencyCode(input.frequency));
    const std::string term = FormatNumber(input.termYears, Whole);
    const std::string retired = FormatNumber(static_cast<double>(result.termInYears), Years);
    const std::string perYear = FormatInteger(result.periodsPerYear, Whole);
    const std::string principal = symbol + FormatNumber(input.principal, Principal);
    const std::string rate = FormatNumber(input.ratePercent, Rate);
    const std::string payment = symbol + FormatNumber(result.payment, Payment);
    const std::string interest =
        symbol + FormatNumber(result.schedule[result.gridRows].cumulativeInterest, Principal);

    rows_.push_back({scenario, term, (applied ? "*" : "") + retired, perYear + " ", principal, rate,
                     payment, interest});

    // Each field right-aligned in its width; a longer figure is kept whole
    // and moves the rest of the line over.
    reportLines_.push_back(" " + scenario + RightAlignFigure(term, 5) +
                           (applied ? "   *" : "    ") + RightAlignFigure(retired, 5) + " " +
                           RightAlignFigure(perYear, 4) + "   " + RightAlignFigure(principal, 13) +
                           " " + RightAlignFigure(rate, 7) + " " + RightAlignFigure(payment, 10) +
                           separatedFigure(interest, 13));

    // The chart keeps the interest as a number, taken from loopInterest and not from the formatted
    // text of the row.
    chartPoints_.push_back({"Row " + PlainNumberText(r), result.loopInterest});
    if (applied)
        recordPair(result.appliedExtras);
    rowCount_ = r;
}

// Payment c goes to text row c, below the heading in text row 0. At most 40 payments and a free
// pair are required; calculate() ensures both, since each of at most twelve rows fills at most one
// pair.
void ComparisonModel::recordPair(const std::vector<AppliedExtra>& applied) {
    const int count = static_cast<int>(applied.size());
    const int k = pairs_;
    yearTexts_[0][k] = RightAlignFigure(FormatInteger(rows(), Whole), 3);
    amountTexts_[0][k] = "  Row  ";
    for (int c = 1; c <= count; ++c) {
        const AppliedExtra& extra = applied[static_cast<std::size_t>(c - 1)];
        yearTexts_[c][k] = RightAlignFigure(FormatInteger(extra.yearNumber, Whole), 3);
        amountTexts_[c][k] = separatedFigure(FormatNumber(extra.amount, Payment), 10);
    }
    pairCounts_[k] = count;
    pairRows_[k] = rows();

    // Pair k occupies columns 2k and 2k + 1, so the third pair (k = 2) needs 6 columns.
    columnsNeeded_ = 2 * k + 2;
    // The heading and the payments take count + 1 rows and one more is kept: 12 payments need 14
    // rows. A later pair with fewer payments does not shrink the grid.
    if (largestCount_ < count) {
        largestCount_ = count;
        rowsNeeded_ = count + 2;
    }
    // This is the maximum over all pairs so far, not over the block alone: 3 payments in pair 0
    // and 1 in pair 5 give block 1 a maximum of 3 as well.
    blockMaxima_[blockOf(k)] = largestCount_;
    lastPair_ = std::max(lastPair_, k);
    ++pairs_;
}

int ComparisonModel::blockMaximum(int block) const {
    return block >= 0 && block < 3 ? blockMaxima_[block] : 0;
}

const std::string& ComparisonModel::yearText(int row, int pair) const {
    if (row < 0 || row > MaxPairTextRow || pair < 0 || pair >= MaxComparisonRows)
        return NoText;
    return yearTexts_[row][pair];
}

const std::string& ComparisonModel::amountText(int row, int pair) const {
    if (row < 0 || row > MaxPairTextRow || pair < 0 || pair >= MaxComparisonRows)
        return NoText;
    return amountTexts_[row][pair];
}

int ComparisonModel::pairCount(int pair) const {
    return pair >= 0 && pair < MaxComparisonRows ? pairCounts_[pair] : 0;
}

int ComparisonModel::pairRow(int pair) const {
    return pair >= 0 && pair < MaxComparisonRows ? pairRows_[pair] : 0;
}

std::vector<LowerGridCell> ComparisonModel::lowerGridCells() const {
    std::vector<LowerGridCell> cells;
    for (int p = 0; p < pairs_; ++p) {
        const int c = 2 * p;
        // The heading joins both texts of row 0 in the pair's second column; the first column gets
        // no header cell.
        cells.push_back({0, c + 1, amountTexts_[0][p] + " " + yearTexts_[0][p]});
        for (int j = 1; j <= pairCounts_[p]; ++j) {
            cells.push_back({j, c, yearTexts_[j][p]});
            cells.push_back({j, c + 1, amountTexts_[j][p]});
        }
    }
    return cells;
}

std::optional<ComparisonChart> ComparisonModel::chart() const {
    if (rowCount_ == 0)
        return std::nullopt;
    // There is one point per row, and rowCount_ is either 0 or was set to rows(), so the range
    // stays inside the vector.
    return ComparisonChart{ComparisonChartTitle,
                           "Value " + currencySymbol_,
                           {chartPoints_.begin(), chartPoints_.begin() + rowCount_}};
}

} // namespace fernmoor
