/*
 * Exercises the comparison model, in which each successful calculate adds a row to the upper grid,
 * a point to the interest chart and a printed line. Rows whose additional payments were applied
 * also take a pair of columns in the lower grid. Order matters, because rows accumulate up to
 * twelve within a model. The model keeps two counts: rows() is what the grid holds, rowCount()
 * what the chart and printout may use. Clearing, or refusing an entry, sets the second to 0
 * without losing rows, and the next accepted press releases them all again.
 */
#include "present/Comparison.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

// The common starting point: 100,000 at 10.125 percent over 25 years, paid and compounded monthly.
// Tests change single fields of it, so differences between rows come from those fields.
ScheduleInput start() {
    return ComparisonStartInput(0, DayCountRow(NormalDayCountIndex));
}

ScheduleInput withFrequency(PaymentFrequency frequency) {
    ScheduleInput in = start();
    in.frequency = frequency;
    return in;
}

// Additional payments as the dialog leaves them: the term's years numbered.
ScheduleInput withExtras(std::initializer_list<std::pair<int, int>> extras) {
    ScheduleInput in = start();
    in.extraPayments.numberYears(25);
    for (auto [year, amount] : extras)
        in.extraPayments.setAmount(year, Money::fromInteger(amount));
    return in;
}

TEST(Comparison, StartInputFollowsTheDefaultCompounding) {
    // Settings 0 to 4 select a compounding; a setting outside that range, here 5 and -1, falls
    // back to monthly.
    const std::pair<int, Compounding> cases[] = {
        {0, Compounding::Monthly},    {1, Compounding::Bimonthly}, {2, Compounding::Quarterly},
        {3, Compounding::SemiAnnual}, {4, Compounding::Annual},    {5, Compounding::Monthly},
        {-1, Compounding::Monthly}};
    for (auto [setting, compounding] : cases) {
        ScheduleInput in = ComparisonStartInput(setting, DayCountRow(NormalDayCountIndex));
        EXPECT_EQ(in.compounding, compounding) << setting;
        EXPECT_EQ(in.frequency, PaymentFrequency::Monthly);
        EXPECT_EQ(in.principal, Money::fromInteger(100000));
        // A unit is a ten-thousandth, so 101250 units are 10.125 percent.
        EXPECT_EQ(in.ratePercent, Money::fromUnits(101250));
        EXPECT_EQ(in.termYears, Money::fromInteger(25));
        EXPECT_TRUE(in.extraPayments == ExtraPayments{});
    }
}

TEST(Comparison, RowTextsForEachFrequencyAndCompounding) {
    struct Case {
        PaymentFrequency frequency;
        Compounding compounding;
        ComparisonRowCells cells;
    };
    // Cells left empty, or missing at the end of a list, are not compared. The accelerated row
    // pays half the monthly amount, 458.76, but 26 times a year, which is 13 monthly payments
    // instead of 12 and retires the loan after 18.54 years. Total interest cannot be recomputed
    // from the printed payment: 300 x 917.53 - 100,000 is 175,259.00, while the cell shows
    // 175,258.56.
    const Case cases[] = {
        {PaymentFrequency::Monthly,
         Compounding::Monthly,
         {"01 M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$917.53", "$175,258.56"}},
        {PaymentFrequency::BiweeklyAccelerated,
         Compounding::Monthly,
         {"01 M b(a)", "25", "18.54", "26 ", "$100,000.00", "10.125", "$458.76", ""}},
        {PaymentFrequency::SemiMonthly, Compounding::Bimonthly, {"01 B sm  ", "", "24.79"}},
        {PaymentFrequency::TwoWeeks, Compounding::Quarterly, {"01 Q 2wk "}},
        {PaymentFrequency::OneWeek, Compounding::SemiAnnual, {"01 S 1wk ", "", "", "52 "}},
        {PaymentFrequency::WeeklyAccelerated, Compounding::Annual, {"01 A w(a)"}},
    };
    for (const Case& c : cases) {
        ComparisonModel model;
        ScheduleInput in = withFrequency(c.frequency);
        in.compounding = c.compounding;
        ComparisonPress press = model.calculate(in);
        ASSERT_EQ(press.outcome, PressOutcome::RowAdded) << c.cells[0];
        ASSERT_EQ(model.rows(), 1);
        for (std::size_t col = 0; col < c.cells.size(); ++col) {
            if (!c.cells[col].empty()) {
                EXPECT_EQ(model.gridRows()[0][col], c.cells[col]) << c.cells[0] << " " << col;
            }
        }
        EXPECT_TRUE(press.message.empty());
    }
}

TEST(Comparison, TwelveRowsThenTheRowLimit) {
    ComparisonModel model;
    for (int i = 1; i <= 12; ++i) {
        ASSERT_EQ(model.calculate(start()).outcome, PressOutcome::RowAdded) << i;
        EXPECT_EQ(model.rows(), i);
        EXPECT_EQ(model.rowCount(), i);
    }
    EXPECT_EQ(model.gridRows()[11][0], "12 M 1m  ");
    // Brings rowCount() down to 0 first. Without this the count would already be 12, and the check
    // after the refused press could not show that the refusal restores it.
    model.clearResults();
    ComparisonPress thirteenth = model.calculate(start());
    EXPECT_EQ(thirteenth.outcome, PressOutcome::RowLimit);
    EXPECT_EQ(thirteenth.message, "12 row limit.");
    EXPECT_EQ(thirteenth.title, "Mortgage Comparisons");
    EXPECT_EQ(model.rows(), 12);
    // The refusal gives the twelve rows back to the chart and the printout.
    EXPECT_EQ(model.rowCount(), 12);
    // chart() holds nothing while results are withheld, so it must be tested before it is
    // dereferenced.
    ASSERT_TRUE(model.chart());
    EXPECT_EQ(model.chart()->points.size(), 12u);
    EXPECT_EQ(model.reportLines().size(), 12u);
}

TEST(Comparison, RefusedPressesAddNoRowAndWithholdTheResults) {
    struct Case {
        const char* name;
        ScheduleInput input;
        PressOutcome outcome;
        const char* message;
        const char* title;
    };
    // The longest accepted term is 40 years, so 41 is the first whole year refused. That refusal
    // has its own message and title, while a zero rate or principal shares the general wrong-entry
    // text.
    ScheduleInput longTerm = start();
    longTerm.termYears = Money::fromInteger(41);
    ScheduleInput zeroRate = start();
    zeroRate.ratePercent = Money{};
    ScheduleInput zeroPrincipal = start();
    zeroPrincipal.principal = Money{};
    const Case cases[] = {
        {"41 years", longTerm, PressOutcome::TermLimit, "Wrong entry, 40 Years limit.",
         "Mortgage Comparisons"},
        {"rate 0", zeroRate, PressOutcome::WrongEntry, "Wrong entry, try again", "Help"},
        {"principal 0", zeroPrincipal, PressOutcome::WrongEntry, "Wrong entry, try again", "Help"},
    };
    for (const Case& c : cases) {
        ComparisonModel model;
        // An accepted row comes first, so that the refusal can be seen to lower rowCount() from 1
        // to 0 while rows() stays at 1. At the row limit the refusal does the opposite and
        // releases the rows.
        ASSERT_EQ(model.calculate(start()).outcome, PressOutcome::RowAdded);
        ComparisonPress press = model.calculate(c.input);
        EXPECT_EQ(press.outcome, c.outcome) << c.name;
        EXPECT_EQ(press.message, c.message) << c.name;
        EXPECT_EQ(press.title, c.title) << c.name;
        EXPECT_EQ(model.rows(), 1) << c.name;
        EXPECT_EQ(model.rowCount(), 0) << c.name;
        EXPECT_FALSE(model.chart()) << c.name;
    }
    // A zero rate still gets as far as the rate labels.
    ComparisonModel model;
    EXPECT_TRUE(model.calculate(zeroRate).result.reached(CalculationStage::RatesKnown));
}

TEST(Comparison, ClearResultsKeepsTheRowsAndWithholdsTheChart) {
    // The currency text replaces the dollar sign both in the grid amounts and in the title of the
    // value axis.
    ComparisonModel model("EUR");
    model.calculate(start());
    model.calculate(withFrequency(PaymentFrequency::BiweeklyAccelerated));
    ASSERT_TRUE(model.chart());
    const ComparisonChart chart = *model.chart();
    EXPECT_EQ(chart.title, " Total mortgage interest paid");
    EXPECT_EQ(chart.valueAxisTitle, "Value EUR");
    ASSERT_EQ(chart.points.size(), 2u);
    EXPECT_EQ(chart.points[0].legend, "Row  1");
    EXPECT_EQ(chart.points[1].legend, "Row  2");
    // The chart carries the figure itself, about 175258.555, not the rounded text of the grid
    // cell.
    EXPECT_NEAR(chart.points[0].value, 175258.555, 0.01);
    EXPECT_LT(chart.points[1].value, chart.points[0].value);
    EXPECT_EQ(model.gridRows()[0][7], "EUR175,258.56");

    model.clearResults();
    EXPECT_EQ(model.rows(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.chart());
    // One accepted press after the clear makes all three rows available, not just the new one.
    model.calculate(start());
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.chart()->points.size(), 3u);
}

TEST(Comparison, AppliedPaymentsMarkTheRowAndFillAPair) {
    ComparisonModel model;
    model.calculate(start());
    // Only the year 3 payment is applied here, so pairCount(0) is 1 although two amounts were
    // entered.
    model.calculate(withExtras({{3, 5000}, {5, 125000}})); // year 5: more than is left
    model.calculate(withExtras({{3, 5000}, {5, 12500}}));
    model.calculate(withExtras({{1, 100000}})); // the whole principal: not applied

    EXPECT_EQ(model.gridRows()[0][2], "25.00");
    EXPECT_EQ(model.gridRows()[1][2][0], '*');
    EXPECT_EQ(model.gridRows()[2][2][0], '*');
    EXPECT_EQ(model.gridRows()[3][2], "25.00");
    // Rows 1 and 4 applied nothing and take no pair, so pair 0 belongs to row 2 and pair 1 to row
    // 3. Pairs count from 0 but pairRow() gives row numbers from 1, which leaves 0 to mean that no
    // such pair exists. firstColumn() is the next free column, two for each pair used.
    EXPECT_EQ(model.pairs(), 2);
    EXPECT_EQ(model.firstColumn(), 4);
    EXPECT_EQ(model.pairCount(0), 1);
    EXPECT_EQ(model.pairCount(1), 2);
    EXPECT_EQ(model.pairRow(0), 2);
    EXPECT_EQ(model.pairRow(1), 3);
    EXPECT_EQ(model.pairRow(2), 0);
    EXPECT_EQ(model.largestCount(), 2);
    EXPECT_EQ(model.lastPair(), 1);
    EXPECT_EQ(model.blockMaximum(0), 2);
    EXPECT_EQ(model.blockMaximum(1), 0);

    // Each cell is grid row, column and text. Pair p has its years in column 2p and its amounts in
    // column 2p + 1, with the heading in row 0 of the amount column. The vectors are compared
    // whole, so the order of the cells counts as well.
    const std::vector<LowerGridCell> cells{
        {0, 1, "  Row     2"}, {1, 0, "  3"},        {1, 1, "  5,000.00"}, {0, 3, "  Row     3"},
        {1, 2, "  3"},         {1, 3, "  5,000.00"}, {2, 2, "  5"},        {2, 3, " 12,500.00"},
    };
    EXPECT_EQ(model.lowerGridCells(), cells);
    // For the printout the heading is split over both texts: the row number stands in the year
    // part and the word in the amount part, unlike the single heading cell of the grid.
    EXPECT_EQ(model.yearText(0, 1), "  3");
    EXPECT_EQ(model.amountText(0, 1), "  Row  ");
    // Ten columns and ten rows until the pairs need more.
    EXPECT_EQ(model.lowerGridColumns(), 10);
    EXPECT_EQ(model.lowerGridRows(), 10);
    // The asterisk of an early retirement is printed too: with both payments applied the loan ends
    // after 16.33 years instead of 25.
    EXPECT_EQ(model.reportLines()[2].substr(15, 9), "   *16.33");
}

TEST(Comparison, PairsFallIntoThreeBlocksAndGrowTheLowerGrid) {
    ComparisonModel model;
    // Rows 1..11 each apply payments: row i in the first i years (at most 9).
    for (int i = 1; i <= 11; ++i) {
        ScheduleInput in = withExtras({});
        for (int y = 1; y <= std::min(i, 9); ++y)
            in.extraPayments.setAmount(y, Money::fromInteger(100));
        ASSERT_EQ(model.calculate(in).outcome, PressOutcome::RowAdded);
    }
    // Blocks hold five pairs. Pairs 0 to 4 have 1 to 5 payments, so the first maximum is 5; pairs
    // 5 to 9 have 6, 7, 8, 9 and 9, so the second is 9; pair 10 is alone in the third. The grid
    // needs 2 x 11 = 22 columns, and its 11 rows are the heading, nine payments and one more.
    EXPECT_EQ(model.pairs(), 11);
    EXPECT_EQ(model.lastPair(), 10);
    EXPECT_EQ(model.largestCount(), 9);
    EXPECT_EQ(model.blockMaximum(0), 5);
    EXPECT_EQ(model.blockMaximum(1), 9);
    EXPECT_EQ(model.blockMaximum(2), 9);
    EXPECT_EQ(model.lowerGridColumns(), 22);
    EXPECT_EQ(model.lowerGridRows(), 11);
    EXPECT_EQ(model.yearText(0, 10), " 11");
    EXPECT_EQ(model.yearText(9, 10), "  9");
    // Positions outside the table, row 41 here and pair 12 below, read as empty text.
    EXPECT_EQ(model.yearText(41, 0), "");
    EXPECT_EQ(model.amountText(0, 12), "");
}

TEST(Comparison, ReportLineKeepsEveryFigureWhole) {
    ComparisonModel model;
    model.calculate(start());
    EXPECT_EQ(model.reportLines()[0],
              " 01 M 1m     25    25.00   12     $100,000.00  10.125    $917.53  $175,258.56");

    // A payment of 100,000 or more takes the room it needs; the total
    // interest after it moves over.
    ScheduleInput large = start();
    large.principal = Money::fromInteger(12000000);
    model.calculate(large);
    const std::string& line = model.reportLines()[1];
    EXPECT_EQ(line, " 02 M 1m     25    25.00   12   $12,000,000.00  10.125 $110,103.24 "
                    "$21,031,026.73");
    // The first ten characters are a blank and the nine-character first cell. They stay in place
    // when later figures need more room.
    EXPECT_EQ(line.substr(0, 10), " 02 M 1m  ");
}

TEST(Comparison, HelpTextLinesAndBreaks) {
    const std::string help = ComparisonHelpText();
    EXPECT_EQ(help.find(" To change any of the pre-programmed numbers click on the yellow box "
                        "and type in\r\n your own."),
              0u);
    EXPECT_NE(help.find("greater detail.\r\n\r\n If"), std::string::npos);
    EXPECT_NE(help.find("lower grid.\r\n\r\n100,000.00\r\n\r\n\r\n\r\n         10\r\n\r\n\r\n"
                        "\r\n\r\n          25\r\n\r\n\r\n\r\n Click"),
              std::string::npos);
    EXPECT_NE(help.find("interest savings.\r\n\r\n\r\nClick 'Additional Payments'."),
              std::string::npos);
    // The text ends with its last sentence, with no line break after it.
    EXPECT_EQ(help.substr(help.size() - 18), "Principal Payment.");
}

// The window lines the example values up with the boxes by these numbers.
TEST(Comparison, HelpValueLinesNameTheExampleValues) {
    const std::string help = ComparisonHelpText();
    std::vector<std::string> lines;
    // Splits at each CR LF and keeps empty lines, since they count towards the line numbers. On
    // the last line find() returns npos; the length passed to substr() is then far too large and
    // is cut to what remains.
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find("\r\n", start);
        lines.push_back(help.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    const std::array<int, 3> valueLines = ComparisonHelpValueLines();
    const char* values[] = {"100,000.00", "         10", "          25"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The numbers count lines from 0. One past the end must stop the test before it is used as
        // an index.
        ASSERT_LT(valueLines[i], int(lines.size()));
        EXPECT_EQ(lines[std::size_t(valueLines[i])], values[i]) << "value " << i;
    }
}

} // namespace
