#pragma once
// The mortgage comparisons window without its widgets: every press of
// "Calculate" computes one scenario and appends it as a row (at most
// twelve); a row that applied additional payments also fills a column pair
// of the lower grid with the years and amounts, headed by its row number.
// The model keeps the rows, the lower grid's texts and sizes, the report
// line of each row and the chart's points; the window and fernmoor-table
// both drive it, so the screen, the printout and the command line agree.

#include "engine/Schedule.h"
#include "present/ControlDescriptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fernmoor {

inline constexpr int MaxComparisonRows = 12;
/// Text rows of a lower-grid pair: row 0 its heading, rows 1..40 a payment each.
inline constexpr int MaxPairTextRow = 40;

inline constexpr const char* ComparisonCaption = "Mortgage Comparisons";
inline constexpr const char* RowLimitMessage = "12 row limit.";
inline constexpr const char* NoChartDataMessage = "No Data to work with. Calculate.";
inline constexpr const char* NoChartDataTitle = "Advisory";
inline constexpr const char* ComparisonChartTitle = " Total mortgage interest paid";

/// The 4-character code of a payment frequency ("1m  ", "b(a)", ...).
std::string_view FrequencyCode(PaymentFrequency frequency);
/// The first letter of the compounding entry: "M", "B", "Q", "S" or "A".
std::string_view CompoundingLetter(Compounding compounding);

/// The window's starting inputs: 100,000.00 at 10.125 % over 25 years,
/// monthly payments, the compounding of the DefaultCompounding setting
/// (1 Bimonthly, 2 Quarterly, 3 Semiannual, 4 Annual, else Monthly).
ScheduleInput ComparisonStartInput(int defaultCompounding, const DayCount& dayCount);

/// The quick-help text, lines and line breaks (CR LF) as the window shows it.
std::string ComparisonHelpText();
/// What the quick help says of each control it describes.
ControlDescriptions ComparisonHelpDescriptions();
/// The lines (counted from 0, each ended by CR LF) of the help text's three
/// example values, which stand beside the principal, rate and term boxes.
std::array<int, 3> ComparisonHelpValueLines();

/// The eight cells of an upper-grid row.
using ComparisonRowCells = std::array<std::string, 8>;

/// What the chart window draws for the comparison: one bar per row.
struct ComparisonChartPoint {
    std::string legend; ///< "Row  1", "Row  2", ...
    double value = 0;   ///< the row's total interest
};
struct ComparisonChart {
    std::string title;          ///< " Total mortgage interest paid"
    std::string valueAxisTitle; ///< "Value " and the currency symbol
    std::vector<ComparisonChartPoint> points;
};

enum class PressOutcome {
    RowAdded,
    TermLimit,  ///< "Wrong entry, 40 Years limit." titled with the window's caption
    RowLimit,   ///< "12 row limit." titled with the window's caption
    WrongEntry, ///< "Wrong entry, try again" titled "Help"
};

struct ComparisonPress {
    PressOutcome outcome = PressOutcome::WrongEntry;
    /// The calculation as far as it got (the rate labels show what it reached).
    ScheduleResult result;
    /// The message the window shows, empty for a row added, and its title.
    std::string message;
    std::string title;
};

/// A lower-grid cell: grid row (0 is the header row), column, text.
struct LowerGridCell {
    int row = 0;
    int col = 0;
    std::string text;
    friend bool operator==(const LowerGridCell&, const LowerGridCell&) = default;
};

class ComparisonModel {
public:
    explicit ComparisonModel(std::string currencySymbol = "$");

    /// One press of "Calculate" on `input` (its table options are the
    /// model's own: one row per payment, no dates, no baseline).
    ComparisonPress calculate(const ScheduleInput& input);

    /// Any input change: the rows stay, but the chart and the printout are
    /// withheld until the next calculation.
    void clearResults() { rowCount_ = 0; }

    int rows() const { return static_cast<int>(rows_.size()); } ///< R, 0..12
    int rowCount() const { return rowCount_; }                  ///< 0: nothing to chart or print
    int pairs() const { return pairs_; }                        ///< K, the pairs filled
    int firstColumn() const { return 2 * pairs_; }              ///< C, the next pair's first column
    int largestCount() const { return largestCount_; }
    int lastPair() const { return lastPair_; }
    /// The largest count when a pair of block 0 (pairs 0..4), 1 (5..9) or
    /// 2 (10..11) was last filled.
    int blockMaximum(int block) const;

    /// The lower grid's size: at least 10 columns and 10 rows.
    int lowerGridColumns() const { return std::max(columnsNeeded_, 10); }
    int lowerGridRows() const { return std::max(rowsNeeded_, 10); }

    /// Text row `row` (0..40) of pair `pair` (0..11); empty outside.
    const std::string& yearText(int row, int pair) const;
    const std::string& amountText(int row, int pair) const;
    /// Payments listed in pair `pair`.
    int pairCount(int pair) const;
    /// The row whose payments pair `pair` lists; 0 for a pair not filled.
    int pairRow(int pair) const;

    /// The upper grid's rows 1..R.
    const std::vector<ComparisonRowCells>& gridRows() const { return rows_; }
    /// The report line of each row, in order.
    const std::vector<std::string>& reportLines() const { return reportLines_; }
    /// The cells of the lower grid for every filled pair.
    std::vector<LowerGridCell> lowerGridCells() const;
    /// The chart of the rows; nothing while the results are withheld.
    std::optional<ComparisonChart> chart() const;

    const std::string& currencySymbol() const { return currencySymbol_; }

private:
    void addRow(const ScheduleInput& input, const ScheduleResult& result);
    void recordPair(const std::vector<AppliedExtra>& applied);

    using PairTexts = std::array<std::array<std::string, MaxComparisonRows>, MaxPairTextRow + 1>;

    std::string currencySymbol_;
    int rowCount_ = 0;
    int pairs_ = 0;
    int largestCount_ = 0;
    int lastPair_ = 0;
    std::array<int, 3> blockMaxima_{};
    int columnsNeeded_ = 5;
    int rowsNeeded_ = 9;
    PairTexts yearTexts_{};
    PairTexts amountTexts_{};
    std::array<int, MaxComparisonRows> pairCounts_{};
    std::array<int, MaxComparisonRows> pairRows_{};
    std::vector<ComparisonRowCells> rows_;
    std::vector<std::string> reportLines_;
    std::vector<ComparisonChartPoint> chartPoints_;
};

} // namespace fernmoor
