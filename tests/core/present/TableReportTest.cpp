/*
 * Builds printed reports from calculated schedules and checks them line by line and column by
 * column. Calculated runs the calculation and the presentation once, then build() makes the report
 * from the stored parts, so a test may change the heading, the options or an input figure in
 * between and affect only the printing. The helpers turn pages back into plain text or pick out
 * the table rows. The tests cover page one, page breaks, date labels, the block of additional
 * payments, figures wider than their fields and inputs that leave nothing to print.
 */
#include "present/TableReport.h"
#include "format/TextAlign.h"
#include "present/ListEntries.h"
#include "present/MortgageDefaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace fernmoor;

// With the blank put before it in the expected lines, the rule covers columns 2 to 76, and 76 is
// also the right edge of the last figure.
const std::string Rule(75, '_');

// A line written by column numbers: each text starts at its 1-based column.
std::string at(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string line;
    for (const auto& [column, text] : texts) {
        // The bound of 0 keeps a column already passed from becoming a huge count when append
        // takes it as unsigned; such a text follows directly. Widths count characters, so a
        // multi-byte symbol takes one column.
        line.append(std::max(column - 1 - CharacterCount(line), 0), ' ');
        line += text;
    }
    return line;
}

std::string lineText(const ReportLine& line) {
    // Even an empty line ends with an LF here, so pop_back has a character to remove.
    std::string text = ReportText({{false, {line}}});
    text.pop_back(); // its LF
    return text;
}

std::vector<std::string> pageTexts(const ReportPage& page) {
    std::vector<std::string> lines;
    for (const ReportLine& line : page.lines)
        lines.push_back(lineText(line));
    return lines;
}

int lastColumn(const ReportSegment& s) {
    // A text of 6 characters at column 16 ends at 16 + 6 - 1 = 21.
    return s.column + CharacterCount(s.text) - 1;
}

// Column of a segment's first character that is not a blank.
int firstVisibleColumn(const ReportSegment& s) {
    // The text must hold a visible character, as the search finds no position in an empty or blank
    // one.
    return s.column + static_cast<int>(s.text.find_first_not_of(' '));
}

// Table rows are the lines with a label and five figures.
std::vector<const ReportLine*> tableRows(const ReportPage& page) {
    // The segment count tells rows from other lines; the input line, for example, has five. The
    // pointers refer into the page, so the page must outlive them.
    std::vector<const ReportLine*> rows;
    for (const ReportLine& line : page.lines)
        if (line.size() == 6)
            rows.push_back(&line);
    return rows;
}

std::string numericDate(DayNumber day) {
    CalendarDate c = CalendarDateOf(day);
    return std::to_string(c.month) + "/" + std::to_string(c.day) + "/" +
           std::to_string(c.year % 100);
}

// One calculation as a window holds it, and the heading it is printed with.
struct Calculated {
    // Members are initialised in the order declared here. The constructor moves its argument into
    // input and calculates result from the member, so input must stay declared before result.
    ScheduleInput input;
    ScheduleResult result;
    PresentationOptions options;
    TablePresentation shown;
    std::string heading;

    Calculated(ScheduleInput in, TermUnit unit, int extraPaymentCount = 0)
        : input(std::move(in)), result(CalculateSchedule(input)) {
        options.termUnit = unit;
        options.dateText = numericDate;
        options.extraPaymentCount = extraPaymentCount;
        // The options must be filled in before this call, which takes the unit, the date text and
        // the payment count from them.
        shown = PresentSchedule(result, input, options);
    }
    Calculated(const Calculated&) = delete;

    // Every report built here is also written straight as text, which must
    // be the text of its pages.
    Report build(int linesPerPage) const {
        // Input, options and heading are taken as they stand now; result and shown are not worked
        // out again after a test changes them.
        const TableReportRequest request{input, result, shown, options, heading, linesPerPage};
        Report report = BuildTableReport(request);
        EXPECT_EQ(TableReportText(request), ReportText(report));
        return report;
    }
};

ScheduleInput mortgage(TableKind kind = TableKind::PerPayment) {
    ScheduleInput in = DefaultMortgageInput();
    in.tableKind = kind;
    in.extraPayments.numberYears(25);
    return in;
}

ScheduleInput loan(int months, TableKind kind = TableKind::PerPayment) {
    ScheduleInput in = mortgage(kind);
    in.principal = Money::fromInteger(20000);
    in.termYears = Money::fromDouble(months / 12.0);
    // Drops the 25 years numbered by mortgage(), then numbers the started years of this term: 27
    // months give (27 + 11) / 12 = 3, and 24 months give 2.
    in.extraPayments = {};
    in.extraPayments.numberYears((months + 11) / 12);
    return in;
}

TEST(TableReport, FirstPageOfAPerPaymentMortgage) {
    Calculated c(mortgage(), TermUnit::Years);
    c.heading = "Smith residence";
    const Report report = c.build(58);
    ASSERT_FALSE(report.empty());
    EXPECT_TRUE(report[0].startsWithPrinterSetup);
    const std::vector<std::string> page = pageTexts(report[0]);
    // Index 10 is the input line, 17 the results, 21 the second line of column headings and 24 the
    // first table row. Other tests read the page by these positions, so a line added here moves
    // them all.
    const std::vector<std::string> top{
        "",
        " Smith residence",
        "",
        at({{32, " Mortgage Table"}}),
        " " + Rule,
        "",
        " Principal      Annual        Amortization   Interest           Frequency",
        " amount of      interest      period in      compounding        and type of",
        " mortgage.      rate(%).      years.         periods in year.   each payment",
        "",
        at({{2, "$100,000.00"},
            {15, "  10.125%"},
            {29, "  25"},
            {40, "         Monthly"},
            {61, "         Monthly"}}),
        " " + Rule,
        "",
        " Days   Interest    No. of     No. years  Principal   Total paid    Total of",
        " in     rate        payments   to final   + Interest  over life     interest",
        " year   factor      each year  payment    payment     of mortgage   savings",
        "",
        at({{2, "Normal"},
            {9, " 0.0084375"},
            {19, "  12.00"},
            {31, " 25.00"},
            {40, "   $917.53"},
            {53, " $275,258.56"},
            {65, "        $.00"}}),
        " " + Rule,
        "",
        "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative",
        " No. Year     Payment     Payment       Balance      Interest      Principal",
        " " + Rule,
        "",
        at({{2, "   1  1"},
            {13, "   843.75"},
            {25, "    73.78"},
            {36, "   99,926.22"},
            {50, "      843.75"},
            {65, "       73.78"}}),
    };
    ASSERT_GE(page.size(), top.size());
    for (std::size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(page[i], top[i]) << "line " << i;
    // 24 lines, 33 rows, two empty lines and the page number: 60 lines.
    ASSERT_EQ(page.size(), 60u);
    // Payment 33 falls in year 3, which runs from payment 25 to 36. The label takes four
    // characters for the number and three for the year, after the blank in column 1.
    EXPECT_EQ(page[56].substr(0, 9), "   33  3 ");
    EXPECT_EQ(page[57], "");
    EXPECT_EQ(page[58], "");
    EXPECT_EQ(page[59], at({{40, "Page 1"}}));
}

struct PageBreakCase {
    const char* name;
    int months; ///< of the loan, monthly payments per row
    int linesPerPage;
    // With n lines per page the first page holds n - 25 rows and a following one n - 7: 58 gives
    // 33 and 51, 53 gives 28 and 46. A final 0 is a page with the totals but no rows, which comes
    // about when the rows exactly fill the pages before it, as in 33 + 51 = 84.
    std::vector<int> rowsPerPage;
};

class TableReportPageBreaks : public testing::TestWithParam<PageBreakCase> {};

TEST_P(TableReportPageBreaks, RowsPerPageAndPageEnds) {
    const PageBreakCase& param = GetParam();
    Calculated c(loan(param.months), TermUnit::Months);
    ASSERT_EQ(c.result.gridRows, param.months);
    const Report report = c.build(param.linesPerPage);

    std::vector<int> rows;
    for (const ReportPage& page : report)
        rows.push_back(static_cast<int>(tableRows(page).size()));
    EXPECT_EQ(rows, param.rowsPerPage);

    // Runs on across the pages: with 58 lines per page, page 2 must begin with row 34 and page 3
    // with row 85.
    int firstRow = 1;
    for (std::size_t p = 0; p < report.size(); ++p) {
        const std::vector<std::string> lines = pageTexts(report[p]);
        // The first six lines are copied below, which needs a page at least that long.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_TRUE(report[p].startsWithPrinterSetup) << "page " << p + 1;
        const std::vector<const ReportLine*> pageRows = tableRows(report[p]);
        if (!pageRows.empty()) { // numbered on from the page before
            EXPECT_EQ(pageRows.front()->front().text.substr(0, 4),
                      RightAlign(std::to_string(firstRow), 4));
        }
        firstRow += static_cast<int>(pageRows.size());
        // Later pages repeat the column headings but not the inputs and results. They open with 6
        // lines instead of 24, which leaves room for 18 more rows: 51 instead of 33.
        if (p > 0) {
            const std::vector<std::string> head(lines.begin(), lines.begin() + 6);
            EXPECT_EQ(head,
                      (std::vector<std::string>{
                          "", "",
                          "  Payment    Interest   Principal     Remaining    Cumulative     "
                          "Cumulative",
                          " No. Year     Payment     Payment       Balance      Interest      "
                          "Principal",
                          " " + Rule, ""}));
        }
        const bool last = p + 1 == report.size();
        // The last page ends with the totals and bears no page number.
        if (last) {
            EXPECT_EQ(lines.back().substr(0, 7), " Total:");
        } else {
            const std::vector<std::string> end(lines.end() - 3, lines.end());
            EXPECT_EQ(end, (std::vector<std::string>{"", "",
                                                     at({{40, "Page " + std::to_string(p + 1)}})}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableReportPageBreaks,
    testing::Values(PageBreakCase{"Courier300", 300, 58, {33, 51, 51, 51, 51, 51, 12}},
                    PageBreakCase{"Standard300", 300, 53, {28, 46, 46, 46, 46, 46, 42}},
                    PageBreakCase{"Courier84FillsTwoPages", 84, 58, {33, 51, 0}},
                    PageBreakCase{"Standard28FillsPageOne", 28, 53, {28, 0}},
                    PageBreakCase{"Standard27", 27, 53, {27}},
                    PageBreakCase{"Courier85", 85, 58, {33, 51, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(TableReport, YearlyMortgageHasARowPerStartedYear) {
    ScheduleInput in = mortgage(TableKind::Yearly);
    in.frequency = PaymentFrequency::OneWeek; // 24.42 years
    Calculated c(std::move(in), TermUnit::Years);
    const Report report = c.build(53);
    ASSERT_EQ(report.size(), 1u);
    const std::vector<std::string> page = pageTexts(report[0]);
    EXPECT_EQ(page[21],
              "   Year       Payment     Payment       Balance      Interest      Principal");
    const std::vector<const ReportLine*> rows = tableRows(report[0]);
    ASSERT_EQ(rows.size(), 25u);
    // A yearly label is a single number, right-aligned in five characters.
    EXPECT_EQ(rows.front()->front(), (ReportSegment{2, "    1"}));
    EXPECT_EQ(rows.back()->front(), (ReportSegment{2, "   25"}));
    // The part-year ends the loan.
    EXPECT_EQ(rows.back()->at(3), (ReportSegment{45, ".00"}));
    // Index 30 is column 31, where the years to the final payment stand.
    EXPECT_EQ(page[17].substr(30, 6), " 24.42");
    // The totals line has no figures under the first two headings; its three figures end at
    // columns 47, 61 and 76, like those of the rows above.
    EXPECT_EQ(page.back(), at({{2, "Total:"},
                               {36, RightAlign(c.shown.totalRow.cells[3], 12)},
                               {50, RightAlign(c.shown.totalRow.cells[4], 12)},
                               {65, RightAlign(c.shown.totalRow.cells[5], 12)}}));
    EXPECT_EQ(c.shown.totalRow.cells[3], "$.00");
}

TEST(TableReport, PersonalLoanWordingAndColumns) {
    Calculated c(loan(48), TermUnit::Months);
    const Report report = c.build(58);
    // The 48 rows are more than the 33 that page one holds.
    ASSERT_EQ(report.size(), 2u);
    const std::vector<std::string> page = pageTexts(report[0]);
    EXPECT_EQ(page[3], at({{32, " Personal Loan Table"}}));
    const std::vector<std::string> headings(page.begin() + 6, page.begin() + 9);
    EXPECT_EQ(headings,
              (std::vector<std::string>{
                  " Principal      Annual        Length of      Interest           Frequency",
                  " amount of      interest      the loan       compounding        and type of",
                  " the loan.      rate(%).      in months.     periods in year.   each payment"}));
    EXPECT_EQ(page[10].substr(0, 32), at({{2, " $20,000.00"}, {15, "  10.125%"}, {29, "  48"}}));
    const std::vector<std::string> results(page.begin() + 13, page.begin() + 16);
    EXPECT_EQ(results,
              (std::vector<std::string>{
                  " Days   Interest    No. of     No. months Principal   Total paid    Total of",
                  " in     rate        payments   to final   + Interest  over life     interest",
                  " year   factor      each year  payment    payment     of the loan   savings"}));
    EXPECT_EQ(page[17].substr(0, 49), at({{2, "Normal"},
                                          {9, " 0.0084375"},
                                          {19, "  12.00"},
                                          {31, " 48.00"},
                                          {40, "   $508.45"}}));
    // Interest and principal in 8 characters at columns 14 and 26.
    const ReportLine& first = *tableRows(report[0]).front();
    // 20,000 * 0.0084375 = 168.75, six characters that start at column 16 to end at column 21, the
    // right edge of the field.
    EXPECT_EQ(first[1], (ReportSegment{16, "168.75"}));
    EXPECT_EQ(lastColumn(first[2]), 33);
    EXPECT_EQ(lastColumn(first[3]), 47);
}

struct DatesCase {
    const char* name;
    TableKind kind;
    // Label of the second row: one month after the first payment in the per payment table, one
    // year after it in the yearly one.
    const char* secondLabel;
};

class TableReportDates : public testing::TestWithParam<DatesCase> {};

TEST_P(TableReportDates, DateHeadingAndDateLabels) {
    ScheduleInput in = mortgage(GetParam().kind);
    in.showDates = true;
    in.firstPayDate = *DayNumberOf({1996, 12, 21});
    Calculated c(std::move(in), TermUnit::Years);
    const Report report = c.build(58);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(pageTexts(report[0])[21],
              "    Date      Payment     Payment       Balance      Interest      Principal");
    const std::vector<const ReportLine*> rows = tableRows(report[0]);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->front(), (ReportSegment{2, "12/21/96"}));
    EXPECT_EQ(rows[1]->front(), (ReportSegment{2, GetParam().secondLabel}));
    EXPECT_EQ(lastColumn(rows[0]->at(1)), 21); // the interest keeps its field
}

INSTANTIATE_TEST_SUITE_P(Cases, TableReportDates,
                         testing::Values(DatesCase{"PerPayment", TableKind::PerPayment, "1/21/97"},
                                         DatesCase{"Yearly", TableKind::Yearly, "12/21/97"}),
                         [](const auto& info) { return info.param.name; });

// A date format longer than the label's room moves the figures on, whole and
// apart, so the row stays one printed line.
TEST(TableReport, LongDateLabelsKeepTheRowOnOneLine) {
    ScheduleInput in = mortgage();
    in.showDates = true;
    in.firstPayDate = *DayNumberOf({1996, 12, 21});
    Calculated c(std::move(in), TermUnit::Years);
    // The grid texts in shown were already made with numericDate. The long label still gets
    // printed because the report applies dateText itself.
    c.options.dateText = [](DayNumber) { return std::string("Saturday, 21 December 1996"); };
    const Report report = c.build(58);
    ASSERT_FALSE(report.empty());
    const ReportLine& row = *tableRows(report[0]).front();
    EXPECT_EQ(row[0], (ReportSegment{2, "Saturday, 21 December 1996"}));
    // The label fills columns 2 to 27, so the interest moves to 29. Being greater than the last
    // column plus 1 means that at least one column stays empty between two texts.
    for (std::size_t s = 1; s < row.size(); ++s)
        EXPECT_GT(firstVisibleColumn(row[s]), lastColumn(row[s - 1]) + 1);
    // Columns 29, 36 and 42 instead of 16, 29 and 39; the cumulative figures
    // have room again and keep their right edges, 61 and 76.
    EXPECT_EQ(lineText(row), " Saturday, 21 December 1996 843.75 73.78 99,926.22     843.75"
                             "          73.78");
}

// Texts after a figure that took their place move on too: the input line
// with figures far wider than their fields stays one line, every text whole.
TEST(TableReport, OverlongInputFiguresKeepTheInputLine) {
    Calculated c(mortgage(), TermUnit::Years);
    // These figures are set after the calculation, so there is still a finished schedule to print.
    // Calculated with such a term, the report would be empty, as it is for 41 years.
    c.input.principal = Money::fromInteger(900000000000);
    c.input.ratePercent = Money::fromInteger(900000000000);
    c.input.termYears = Money::fromInteger(900000000000);
    const Report report = c.build(58);
    ASSERT_FALSE(report.empty());
    const ReportLine& inputs = report[0].lines[10];
    ASSERT_EQ(inputs.size(), 5u);
    // Twelve digits stand here in place of the four characters that the term usually takes.
    EXPECT_EQ(inputs[2].text, "900000000000");
    for (std::size_t s = 1; s < inputs.size(); ++s)
        EXPECT_GT(firstVisibleColumn(inputs[s]), lastColumn(inputs[s - 1]) + 1);
}

TEST(TableReport, AdditionalPaymentsBlockAfterTheTotals) {
    ScheduleInput in = mortgage(TableKind::Yearly);
    in.extraPayments.setAmount(3, Money::fromInteger(10000));
    in.extraPayments.setAmount(5, Money::fromUnits(20005000));
    Calculated c(std::move(in), TermUnit::Years, 2);
    ASSERT_EQ(c.result.appliedExtraCount, 2);
    const Report report = c.build(58);
    ASSERT_EQ(report.size(), 1u);
    const std::vector<std::string> page = pageTexts(report[0]);
    // Seven lines: the totals, an empty line, the block's heading, an empty line, the two years
    // and a closing empty line.
    const std::vector<std::string> end(page.end() - 7, page.end());
    EXPECT_EQ(end.front().substr(0, 7), " Total:");
    EXPECT_EQ(end, (std::vector<std::string>{end.front(), "", " Additional  Payments     Applied",
                                             "", " Year     3             10,000.00",
                                             " Year     5              2,000.50", ""}));
}

TEST(TableReport, WithoutAdditionalPaymentsTheTotalsEndTheReport) {
    Calculated c(mortgage(TableKind::Yearly), TermUnit::Years);
    const Report report = c.build(58);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(pageTexts(report[0]).back().substr(0, 7), " Total:");
}

struct ExtraPageCase {
    const char* name;
    int months;
    int linesPerPage;
    bool newPage;
};

class TableReportExtraBlockPage : public testing::TestWithParam<ExtraPageCase> {};

// The block of two listed years needs six lines: it moves to a new page when
// the line counter is above 51, by the fixed 57 whatever the lines per page.
TEST_P(TableReportExtraBlockPage, MovesToANewPageByTheFixedCheck) {
    // 26 months leave the counter at 25 + 26 = 51, and six more lines reach 57, which fits; 27
    // months leave it at 52, which does not. The cases with 53 lines per page show that the page
    // length plays no part: 57 is beyond 53, yet the block stays.
    const ExtraPageCase& param = GetParam();
    ScheduleInput in = loan(param.months);
    // Amounts of 1 are small enough to leave the number of rows as it was, which the check on
    // gridRows below confirms.
    in.extraPayments.setAmount(1, Money::fromInteger(1));
    in.extraPayments.setAmount(2, Money::fromInteger(1));
    Calculated c(std::move(in), TermUnit::Months, 2);
    ASSERT_EQ(c.result.gridRows, param.months); // all rows on page 1: counter 25 + months
    ASSERT_EQ(c.shown.extraLineCount, 2);
    const Report report = c.build(param.linesPerPage);
    ASSERT_EQ(report.size(), param.newPage ? 2u : 1u);
    const std::vector<std::string> first = pageTexts(report[0]);
    if (!param.newPage) {
        // Fifth line from the end, as an empty line, two years and another empty line follow the
        // heading.
        EXPECT_EQ(first[first.size() - 5], " Additional  Payments     Applied");
        return;
    }
    const std::vector<std::string> end(first.end() - 4, first.end());
    EXPECT_EQ(end.front().substr(0, 7), " Total:");
    EXPECT_EQ(end, (std::vector<std::string>{end.front(), "", "", at({{40, "Page 1"}})}));
    // No printer set-up on that page: it starts one line higher.
    EXPECT_FALSE(report[1].startsWithPrinterSetup);
    // One empty line opens this page where a table page has two. The two below the rule are the
    // one that ends the column headings and the one that begins the block. No page number follows.
    EXPECT_EQ(
        pageTexts(report[1]),
        (std::vector<std::string>{
            "", "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative",
            " No. Year     Payment     Payment       Balance      Interest      Principal",
            " " + Rule, "", "", " Additional  Payments     Applied", "",
            " Year     1                  1.00", " Year     2                  1.00", ""}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TableReportExtraBlockPage,
                         testing::Values(ExtraPageCase{"Courier26Fits", 26, 58, false},
                                         ExtraPageCase{"Courier27Moves", 27, 58, true},
                                         ExtraPageCase{"Standard26Fits", 26, 53, false},
                                         ExtraPageCase{"Standard27Moves", 27, 53, true}),
                         [](const auto& info) { return info.param.name; });

struct NoDataCase {
    const char* name;
    ScheduleInput input;
};

class TableReportNoData : public testing::TestWithParam<NoDataCase> {};

// build() also compares the text written directly, so these inputs must give an empty text as well
// as no pages.
TEST_P(TableReportNoData, NothingToPrint) {
    Calculated c(GetParam().input, TermUnit::Years);
    EXPECT_TRUE(c.build(58).empty());
}

ScheduleInput withRate(Money rate) {
    ScheduleInput in = mortgage();
    in.ratePercent = rate;
    return in;
}

ScheduleInput withTerm(Money years) {
    ScheduleInput in = mortgage();
    in.termYears = years;
    return in;
}

INSTANTIATE_TEST_SUITE_P(Cases, TableReportNoData,
                         testing::Values(NoDataCase{"ZeroRate", withRate(Money{})},
                                         NoDataCase{"ZeroTerm", withTerm(Money{})},
                                         NoDataCase{"OverFortyYears",
                                                    withTerm(Money::fromInteger(41))}),
                         [](const auto& info) { return info.param.name; });

// Five months are less than a year but count as one started year, so the table has a row and the
// report a page.
TEST(TableReport, YearlyTableOfAFiveMonthLoanIsPrinted) {
    Calculated c(loan(5, TableKind::Yearly), TermUnit::Months);
    ASSERT_TRUE(c.result.succeeded());
    ASSERT_EQ(c.result.gridRows, 1);
    const Report report = c.build(58);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(tableRows(report[0]).size(), 1u);
}

TEST(TableReport, LinesPerPageBelowOneFallsBackToTheStandardPage) {
    Calculated c(loan(60), TermUnit::Months);
    const Report report = c.build(0);
    ASSERT_EQ(report.size(), 2u);
    // The same 28 rows as with 53 lines per page; the other 32 fit on page two, which holds up to
    // 46.
    EXPECT_EQ(tableRows(report[0]).size(), 28u);
}

TEST(TableReport, HeadingStaysOnItsLine) {
    Calculated c(mortgage(), TermUnit::Years);
    c.heading = "two\r\nlines\f";
    const Report report = c.build(58);
    // CR, LF and form feed each become one blank, hence two blanks between the words and one at
    // the end. Left as they are, they would start a new line or page and shift everything below.
    EXPECT_EQ(pageTexts(report[0])[1], " two  lines ");
}

// Figures wider than their fields stay whole: they keep the field's right
// edge and start earlier, never before column 1 and never against the text
// before them.
TEST(TableReport, FiguresAreNeverCut) {
    ScheduleInput in = mortgage();
    in.principal = Money::fromInteger(50000000);
    Calculated c(std::move(in), TermUnit::Years);
    const Report report = c.build(58);
    ASSERT_FALSE(report.empty());
    const ReportPage& page = report[0];

    const ReportLine& inputs = page.lines[10];
    // The field's right edge is column 12, so 14 characters would have to start before column 1.
    // They start at 1 instead and run to 14, still clear of the rate, whose first digit is at 17.
    EXPECT_EQ(inputs[0], (ReportSegment{1, "$50,000,000.00"}));

    const ReportLine& row = *tableRows(page).front();
    const GridLine& shown = c.shown.rows.front();
    // Last columns of interest, principal, balance, cumulative interest and cumulative principal.
    // The interest, 50,000,000 * 0.0084375 = 421,875.00, has 10 characters and so starts at column
    // 12 to end at 21.
    const std::array<int, 5> rightEdges{21, 33, 47, 61, 76};
    for (int f = 1; f <= 5; ++f) {
        EXPECT_EQ(row[f].text.substr(row[f].text.find_first_not_of(' ')), shown[f]);
        EXPECT_EQ(lastColumn(row[f]), rightEdges[f - 1]) << f;
    }
    EXPECT_EQ(row[3].text, "49,963,111.51"); // 13 characters in a field of 12

    // Every line keeps a blank between its texts.
    for (const ReportLine& line : page.lines)
        for (std::size_t s = 1; s < line.size(); ++s)
            EXPECT_GT(firstVisibleColumn(line[s]), lastColumn(line[s - 1]) + 1) << lineText(line);
}

TEST(TableReport, FiguresPushedByWiderOnesStayApart) {
    ScheduleInput in = mortgage();
    in.principal = Money::fromInteger(5000000000);
    Calculated c(std::move(in), TermUnit::Years);
    const Report report = c.build(58);
    ASSERT_FALSE(report.empty());
    // The interest is 5,000,000,000 * 0.0084375 = 42,187,500.00. Its 13 characters would start at
    // column 9 to end at 21, right against the label that ends at 8, so the figure starts at 10
    // and ends at 22, past its usual edge.
    const ReportLine& row = *tableRows(report[0]).front();
    const GridLine& shown = c.shown.rows.front();
    for (int f = 1; f <= 5; ++f) {
        EXPECT_EQ(row[f].text, shown[f]);
        EXPECT_GT(row[f].column, lastColumn(row[f - 1]) + 1);
    }
    // Found at index 2, the text puts the interest at index 9, which is column 10, one blank after
    // the label.
    EXPECT_EQ(lineText(row).find("  1  1 42,187,500.00 "), 2u);
}

} // namespace
