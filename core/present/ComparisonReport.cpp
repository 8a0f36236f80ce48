/*
 * Lays the model's finished texts out as report lines: first the scenario rows, then the pairs of
 * applied payments in blocks of up to five side by side. build() sets the order, printBlock()
 * walks the text rows of a block and pairLine() places the pairs on one line. build(),
 * printBlock() and pageCheck() share lineCounter_, which decides where the second table breaks.
 */
#include "present/ComparisonReport.h"

#include "format/TextAlign.h"
#include "present/ReportPageWriter.h"

#include <algorithm>

namespace fernmoor {

namespace {

// The parentheses matter: with braces the string would hold two characters instead of 76
// underscores.
const std::string Rule(76, '_');
constexpr const char* Title = " Mortgage Comparisons";
constexpr const char* ExtrasTitle = "* Additional Payments Applied";
constexpr const char* Headings[] = {
    "Row       Amorti- Retired Number    Amount    Annual    Principal   Total",
    "Compound  zation  at end  Annual    of        Interest  + Interest  Interest",
    "Frequency Period  of Year Payments  Mortgage  Rate      Payment     Payment"};
constexpr int ExtrasTitleColumn = 25;
constexpr int PairSpacing = 16;
constexpr int PairsPerBlock = 5;

class ComparisonReportBuilder {
public:
    ComparisonReportBuilder(const ComparisonModel& model, Report& report, int linesPerPage)
        : model_(model), out_(report, linesPerPage) {}

    void build(const std::string& heading);

private:
    void printBlock(int block);
    ReportLine pairLine(int row, int firstPair, int lastPair) const;
    void pageCheck();

    const ComparisonModel& model_;
    ReportPageWriter out_;
    int lineCounter_ = 0; // an estimate of the lines on the page, for the breaks
};

void ComparisonReportBuilder::build(const std::string& heading) {
    out_.startReport(heading);
    lineCounter_ = 12;
    out_.at(32, Title);
    out_.at(2, Rule);
    out_.empty();
    for (const char* text : Headings)
        out_.at(2, text);
    out_.at(2, Rule);
    out_.empty();
    for (const std::string& row : model_.reportLines()) {
        out_.at(1, row);
        out_.empty();
    }
    out_.empty();
    lineCounter_ += 2 * model_.rows();
    // lastPair() is 0 both for no pair and for one pair, so the count has to rule out the empty
    // case before any block is printed.
    if (model_.largestCount() == 0)
        return;

    out_.at(ExtrasTitleColumn, ExtrasTitle);
    out_.at(2, Rule);
    out_.empty();
    lineCounter_ += 2;
    for (int block = 0; block < 3 && model_.lastPair() >= block * PairsPerBlock; ++block)
        printBlock(block);
}

// The pairs of one block side by side, a rule under every table row.
void ComparisonReportBuilder::printBlock(int block) {
    const int firstPair = block * PairsPerBlock;
    const int lastPair = std::min(model_.lastPair(), firstPair + PairsPerBlock - 1);
    for (int row = 0; row <= model_.blockMaximum(block); ++row) {
        out_.line(pairLine(row, firstPair, lastPair));
        out_.at(2, Rule);
        out_.empty();
        lineCounter_ += 3;
        pageCheck();
    }
}

// A pair whose texts are longer than their columns moves the pairs after
// it over: nothing is printed over them, and no line is broken.
ReportLine ComparisonReportBuilder::pairLine(int row, int firstPair, int lastPair) const {
    ReportLine segments;
    int nextFree = 1;
    for (int p = firstPair; p <= lastPair; ++p) {
        const std::string text = model_.yearText(row, p) + model_.amountText(row, p);
        // Pairs normally start at columns 1, 16, 32, 48 and 64. A text of 17 characters at column
        // 16 makes nextFree 33, so the next pair moves from 32 to 33.
        const int column = std::max({1, PairSpacing * (p - firstPair), nextFree});
        if (text.empty())
            continue;
        segments.push_back({column, text});
        nextFree = column + CharacterCount(text);
    }
    return segments;
}

// The counter grows by 3 per table row and can step over a multiple of the page length, so the two
// values before it are tested too. With 60 lines per page, 58 passes and 61 breaks, because 60 was
// crossed. The page length must not be zero.
void ComparisonReportBuilder::pageCheck() {
    const int l = lineCounter_;
    const int n = out_.linesPerPage();
    if (l % n != 0 && (l - 1) % n != 0 && (l - 2) % n != 0)
        return;
    out_.startPage(true);
    out_.empty();
    out_.at(ExtrasTitleColumn, ExtrasTitle);
    out_.empty();
    out_.at(2, Rule);
    out_.empty();
    lineCounter_ = 4;
}

} // namespace

Report BuildComparisonReport(const ComparisonModel& model, const std::string& heading,
                             int linesPerPage) {
    Report report;
    if (model.rowCount() == 0)
        return report;
    ComparisonReportBuilder(model, report, linesPerPage).build(heading);
    return report;
}

} // namespace fernmoor
