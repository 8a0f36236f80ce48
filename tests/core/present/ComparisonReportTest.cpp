#include "present/ComparisonReport.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

const std::string Rule(76, '_');

ScheduleInput start() {
    return ComparisonStartInput(0, DayCountRow(NormalDayCountIndex));
}

ScheduleInput withFrequency(PaymentFrequency frequency) {
    ScheduleInput in = start();
    in.frequency = frequency;
    return in;
}

// Additional payments as the dialog leaves them: the term's years numbered.
ScheduleInput withExtras(int firstYear, int lastYear, int amount) {
    ScheduleInput in = start();
    in.extraPayments.numberYears(25);
    for (int y = firstYear; y <= lastYear; ++y)
        in.extraPayments.setAmount(y, Money::fromInteger(amount));
    return in;
}

std::string text(const ReportLine& line) {
    return ReportText({{false, {line}}});
}

TEST(ComparisonReport, ThreeRowsWithoutAdditionalPayments) {
    ComparisonModel model;
    model.calculate(start());
    model.calculate(withFrequency(PaymentFrequency::BiweeklyAccelerated));
    ScheduleInput semiannual = withFrequency(PaymentFrequency::OneWeek);
    semiannual.compounding = Compounding::SemiAnnual;
    model.calculate(semiannual);

    const Report report = BuildComparisonReport(model, "Smith family", 53);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].startsWithPrinterSetup);
    const std::string expected =
        "\n"
        " Smith family\n"
        "\n" +
        std::string(31, ' ') + " Mortgage Comparisons\n" + " " + Rule + "\n" + "\n" +
        " Row       Amorti- Retired Number    Amount    Annual    Principal   Total\n"
        " Compound  zation  at end  Annual    of        Interest  + Interest  Interest\n"
        " Frequency Period  of Year Payments  Mortgage  Rate      Payment     Payment\n"
        " " +
        Rule + "\n" + "\n" + model.reportLines()[0] + "\n\n" + model.reportLines()[1] + "\n\n" +
        model.reportLines()[2] + "\n\n" + "\n";
    EXPECT_EQ(ReportText(report), expected);
    EXPECT_EQ(model.reportLines()[1].substr(0, 24), " 02 M b(a)   25    18.54");
    EXPECT_EQ(model.reportLines()[2].substr(0, 10), " 03 S 1wk ");
}

TEST(ComparisonReport, NothingToPrintWhileTheRowsAreWithheld) {
    ComparisonModel model;
    EXPECT_TRUE(BuildComparisonReport(model, "", 53).empty());
    model.calculate(start());
    model.clearResults();
    EXPECT_TRUE(BuildComparisonReport(model, "", 53).empty());
    model.calculate(start());
    EXPECT_FALSE(BuildComparisonReport(model, "", 53).empty());
}

// Six rows with payments: ten in row 1, one each in rows 2 to 6. The
// second table's first block (pairs 0..4) has eleven rows and breaks the
// page after its ninth; the second block holds pair 5 alone.
TEST(ComparisonReport, SixRowsAcrossTwoBlocksAndAPageBreak) {
    ComparisonModel model;
    model.calculate(withExtras(1, 10, 1000));
    for (int row = 2; row <= 6; ++row)
        model.calculate(withExtras(3, 3, 500 * row));
    ASSERT_EQ(model.pairs(), 6);

    const Report report = BuildComparisonReport(model, "Heading", 53);
    ASSERT_EQ(report.size(), 2u);
    const std::vector<ReportLine>& first = report[0].lines;
    // Set-up, heading block (10 lines), six rows and their empty lines, the
    // closing empty line; then the second table's title, rule, empty line.
    const std::size_t table = 1 + 10 + 12 + 1;
    ASSERT_GE(first.size(), table + 3);
    EXPECT_EQ(first[table], (ReportLine{{25, "* Additional Payments Applied"}}));
    EXPECT_EQ(first[table + 1], (ReportLine{{2, Rule}}));
    EXPECT_TRUE(first[table + 2].empty());

    // Nine table rows, each with its rule and an empty line, before the break.
    ASSERT_EQ(first.size(), table + 3 + 9 * 3);
    EXPECT_EQ(first[table + 3], (ReportLine{{1, "  1  Row  "},
                                            {16, "  2  Row  "},
                                            {32, "  3  Row  "},
                                            {48, "  4  Row  "},
                                            {64, "  5  Row  "}}));
    EXPECT_EQ(first[table + 6], (ReportLine{{1, "  1  1,000.00"},
                                            {16, "  3  1,000.00"},
                                            {32, "  3  1,500.00"},
                                            {48, "  3  2,000.00"},
                                            {64, "  3  2,500.00"}}));
    EXPECT_EQ(first[table + 9], (ReportLine{{1, "  2  1,000.00"}}));
    EXPECT_EQ(first[table + 4], (ReportLine{{2, Rule}}));

    // The new page repeats the title; rows 9 and 10 of the first block follow.
    const ReportPage& second = report[1];
    EXPECT_TRUE(second.startsWithPrinterSetup);
    ASSERT_GE(second.lines.size(), 6u);
    EXPECT_TRUE(second.lines[0].empty());
    EXPECT_TRUE(second.lines[1].empty());
    EXPECT_EQ(second.lines[2], (ReportLine{{25, "* Additional Payments Applied"}}));
    EXPECT_TRUE(second.lines[3].empty());
    EXPECT_EQ(second.lines[4], (ReportLine{{2, Rule}}));
    EXPECT_TRUE(second.lines[5].empty());
    EXPECT_EQ(text(second.lines[6]), "  9  1,000.00\n");
    EXPECT_EQ(text(second.lines[9]), " 10  1,000.00\n");
    // The second block: pair 5 (row 6) from the first column, its rows up
    // to the largest count; those it has no payment for are blank.
    EXPECT_EQ(text(second.lines[12]), "  6  Row  \n");
    EXPECT_EQ(text(second.lines[15]), "  3  3,000.00\n");
    EXPECT_TRUE(second.lines[18].empty());
    EXPECT_EQ(second.lines.size(), 6u + 2 * 3 + 11 * 3);

    const std::string whole = ReportText(report);
    EXPECT_NE(whole.find("\n\f\n\n\n"), std::string::npos);
}

TEST(ComparisonReport, PageBreaksFollowTheLinesPerPage) {
    struct Case {
        int linesPerPage;
        std::size_t pages;
    };
    // One row with 40 payments: 41 table rows from line 16 on, 3 lines each.
    ScheduleInput in = withExtras(1, 25, 100);
    in.termYears = Money::fromInteger(40);
    in.extraPayments.numberYears(40);
    for (int y = 26; y <= 40; ++y)
        in.extraPayments.setAmount(y, Money::fromInteger(100));
    in.ratePercent = Money::fromInteger(1);
    in.principal = Money::fromInteger(1000000);
    for (Case c : {Case{53, 3}, Case{58, 3}, Case{200, 1}}) {
        ComparisonModel model;
        ASSERT_EQ(model.calculate(in).outcome, PressOutcome::RowAdded);
        ASSERT_EQ(model.largestCount(), 40);
        const Report report = BuildComparisonReport(model, "", c.linesPerPage);
        EXPECT_EQ(report.size(), c.pages) << c.linesPerPage;
        for (std::size_t p = 1; p < report.size(); ++p)
            EXPECT_EQ(report[p].lines[2], (ReportLine{{25, "* Additional Payments Applied"}}));
    }
}

TEST(ComparisonReport, LongFiguresMoveTheNextPairOver) {
    ComparisonModel model;
    ScheduleInput in = withExtras(2, 2, 0);
    in.principal = Money::fromInteger(90000000);
    in.extraPayments.setAmount(2, Money::fromInteger(12345678));
    model.calculate(in);
    model.calculate(in);
    const Report report = BuildComparisonReport(model, "", 53);
    const std::string whole = ReportText(report);
    EXPECT_NE(whole.find("\n  2 12,345,678.00  2 12,345,678.00\n"), std::string::npos) << whole;
    // The periodic payment of 100,000 or more is printed whole.
    EXPECT_NE(whole.find(" $825,774.28 "), std::string::npos) << whole;
}

// The heading is written by the same rule as the table report's: control
// characters print as blanks.
TEST(ComparisonReport, ControlCharactersOfTheHeadingPrintAsBlanks) {
    ComparisonModel model;
    model.calculate(start());
    const Report report = BuildComparisonReport(model, "Smith\x1b[2J\x07 home\r\n", 53);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(text(report[0].lines.at(1)), " Smith [2J  home  \n");
}

} // namespace
