#include "present/ComparisonReport.h"

#include "format/TextAlign.h"

#include <algorithm>

namespace fernmoor {

namespace {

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
constexpr int StandardLinesPerPage = 53;

// A typed heading stays on its line: control characters print as blanks.
std::string printableHeading(std::string heading) {
    for (char& c : heading)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return heading;
}

class ComparisonReportBuilder {
public:
    ComparisonReportBuilder(const ComparisonModel& model, int linesPerPage)
        : model_(model), linesPerPage_(linesPerPage > 0 ? linesPerPage : StandardLinesPerPage) {}

    Report build(const std::string& heading);

private:
    void line(ReportLine segments = {}) { report_.back().lines.push_back(std::move(segments)); }
    void newPageWithSetup() { report_.push_back({true, {{}}}); }
    void printBlock(int block);
    ReportLine pairLine(int row, int firstPair, int lastPair) const;
    void pageCheck();

    const ComparisonModel& model_;
    int linesPerPage_;
    int lineCounter_ = 0; // an estimate of the lines on the page, for the breaks
    Report report_;
};

Report ComparisonReportBuilder::build(const std::string& heading) {
    newPageWithSetup();
    line({{2, printableHeading(heading)}});
    line();
    lineCounter_ = 12;
    line({{32, Title}});
    line({{2, Rule}});
    line();
    for (const char* text : Headings)
        line({{2, text}});
    line({{2, Rule}});
    line();
    for (const std::string& row : model_.reportLines()) {
        line({{1, row}});
        line();
    }
    line();
    lineCounter_ += 2 * model_.rows();
    if (model_.largestCount() == 0)
        return std::move(report_);

    line({{ExtrasTitleColumn, ExtrasTitle}});
    line({{2, Rule}});
    line();
    lineCounter_ += 2;
    for (int block = 0; block < 3 && model_.lastPair() >= block * PairsPerBlock; ++block)
        printBlock(block);
    return std::move(report_);
}

// The pairs of one block side by side, a rule under every table row.
void ComparisonReportBuilder::printBlock(int block) {
    const int firstPair = block * PairsPerBlock;
    const int lastPair = std::min(model_.lastPair(), firstPair + PairsPerBlock - 1);
    for (int row = 0; row <= model_.blockMaximum(block); ++row) {
        line(pairLine(row, firstPair, lastPair));
        line({{2, Rule}});
        line();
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
        const int column = std::max({1, PairSpacing * (p - firstPair), nextFree});
        if (text.empty())
            continue;
        segments.push_back({column, text});
        nextFree = column + CharacterCount(text);
    }
    return segments;
}

void ComparisonReportBuilder::pageCheck() {
    const int l = lineCounter_;
    if (l % linesPerPage_ != 0 && (l - 1) % linesPerPage_ != 0 && (l - 2) % linesPerPage_ != 0)
        return;
    newPageWithSetup();
    line();
    line({{ExtrasTitleColumn, ExtrasTitle}});
    line();
    line({{2, Rule}});
    line();
    lineCounter_ = 4;
}

} // namespace

Report BuildComparisonReport(const ComparisonModel& model, const std::string& heading,
                             int linesPerPage) {
    if (model.rowCount() == 0)
        return {};
    return ComparisonReportBuilder(model, linesPerPage).build(heading);
}

} // namespace fernmoor
