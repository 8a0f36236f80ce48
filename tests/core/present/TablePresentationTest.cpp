/*
 * Calculates real schedules and checks the texts that PresentSchedule makes of them: result cells,
 * grid rows, the total row and the list of additional payments. The tests start from a default
 * mortgage, change a few inputs and hand over the input together with its calculated result, since
 * the presenter takes both. Failed calculations are covered too, where the cells past the stopping
 * point stay empty.
 */
#include "present/TablePresentation.h"
#include "present/MortgageDefaults.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

// The default term is 25 years and the extra payment list is numbered for as many; a test that
// changes termYears keeps those 25.
ScheduleInput mortgage(TableKind kind = TableKind::PerPayment) {
    ScheduleInput in = DefaultMortgageInput();
    in.tableKind = kind;
    in.extraPayments.numberYears(25);
    return in;
}

TablePresentation present(const ScheduleInput& in, PresentationOptions options = {}) {
    return PresentSchedule(CalculateSchedule(in), in, options);
}

TEST(TablePresentation, ResultCellsOfTheDefaultMortgage) {
    // At 10.125 percent the monthly factor is 0.10125 / 12 = 0.0084375, so the first interest is
    // 100,000 * 0.0084375 = 843.75, and the payment of 917.53 leaves 73.78 for the principal.
    TablePresentation p = present(mortgage());
    EXPECT_EQ(p.cells.daysInYear, "Normal");
    EXPECT_EQ(p.cells.rateFactor, "0.0084375");
    EXPECT_EQ(p.cells.paymentsPerYear, "          12");
    EXPECT_EQ(p.cells.payment, "     $917.53");
    EXPECT_EQ(p.cells.toFinalPayment, "       25.00");
    EXPECT_EQ(p.cells.totalPaid, " $275,258.56");
    EXPECT_EQ(p.cells.interestSavings, "        $.00");
    // A wrong count must end the test here, as rows[299] below would read past the end.
    ASSERT_EQ(p.rows.size(), 300u);
    EXPECT_EQ(p.rows[0],
              (GridLine{"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"}));
    EXPECT_EQ(p.rows[299][0], " 300      25");
    // The total sits two rows below the 300 payments, and the grid counts four rows beyond them:
    // 300 + 4 = 304.
    EXPECT_EQ(p.totalRow.gridRow, 302);
    EXPECT_EQ(p.totalRow.cells[0], "Total:");
    EXPECT_EQ(p.totalRow.cells[3], "$.00");
    EXPECT_EQ(p.totalRow.cells[5], "$100,000.00");
    EXPECT_EQ(p.gridRowCount, 304);
    EXPECT_EQ(p.firstColumnHeader, "  Payment   No.  Year");
    EXPECT_TRUE(p.extraListing.empty());
}

// Totals of a million and more do not fit the 12 characters of a result
// cell; they show whole.
TEST(TablePresentation, LargeFiguresAreShownWhole) {
    // $1,320,511.86 has 13 characters, one more than the cell's width, while $2,751.07 is still
    // padded to 12.
    ScheduleInput in = mortgage();
    in.principal = Money::fromInteger(500000);
    in.ratePercent = Money::fromInteger(6);
    in.termYears = Money::fromInteger(40);
    TablePresentation p = present(in);
    EXPECT_EQ(p.cells.payment, "   $2,751.07");
    EXPECT_EQ(p.cells.totalPaid, "$1,320,511.86");

    in.principal = Money::fromInteger(5000000);
    in.ratePercent = Money::fromInteger(12);
    in.frequency = PaymentFrequency::WeeklyAccelerated;
    p = present(in);
    EXPECT_EQ(p.cells.totalPaid, "$13,212,947.67");
    EXPECT_EQ(p.cells.interestSavings, "$10,991,051.57");
}

TEST(TablePresentation, CurrencySymbolUnitsAndHeaders) {
    PresentationOptions options;
    options.currencySymbol = "\u20ac";
    // The unit affects what is shown; termYears below is still set in years, and its 4 years
    // appear as 48.00.
    options.termUnit = TermUnit::Months;
    ScheduleInput loan = mortgage(TableKind::Yearly);
    loan.principal = Money::fromInteger(20000);
    loan.termYears = Money::fromInteger(4);
    TablePresentation p = present(loan, options);
    EXPECT_EQ(p.cells.payment, "     \u20ac508.45");
    EXPECT_EQ(p.cells.toFinalPayment, "       48.00");
    EXPECT_EQ(p.rows[0][0], "   1");
    EXPECT_EQ(p.firstColumnHeader, " Payment  Year");
    // Four yearly rows and the usual four extra would make 8, so the minimum decides.
    EXPECT_EQ(p.gridRowCount, 23); // at least 23 rows

    EXPECT_EQ(FirstColumnHeader(TableKind::PerPayment, false, TermUnit::Months),
              "  Payment   No.  Month");
    EXPECT_EQ(FirstColumnHeader(TableKind::Yearly, true, TermUnit::Years), " Payment  Date");
}

TEST(TablePresentation, DatesUseTheGivenDateText) {
    ScheduleInput in = mortgage(TableKind::Yearly);
    in.showDates = true;
    in.firstPayDate = *DayNumberOf({1996, 12, 21});
    PresentationOptions options;
    // The year is cut to its last digits, 1996 % 100 = 96. Yearly rows lie a year apart, starting
    // from the first pay date.
    options.dateText = [](DayNumber d) {
        CalendarDate c = CalendarDateOf(d);
        return std::to_string(c.month) + "/" + std::to_string(c.day) + "/" +
               std::to_string(c.year % 100);
    };
    TablePresentation p = present(in, options);
    EXPECT_EQ(p.rows[0][0], "12/21/96");
    EXPECT_EQ(p.rows[1][0], "12/21/97");
}

TEST(TablePresentation, ListsTheAppliedAdditionalPayments) {
    ScheduleInput in = mortgage();
    in.extraPayments.setAmount(3, Money::fromInteger(10000));
    in.extraPayments.setAmount(5, Money::fromUnits(20005000));
    PresentationOptions options;
    options.extraPaymentCount = 2;
    ScheduleResult result = CalculateSchedule(in);
    TablePresentation p = PresentSchedule(result, in, options);
    ASSERT_EQ(result.appliedExtraCount, 2);
    ASSERT_EQ(p.extraListing.size(), 3u);
    // Positions are taken from the result's row count, since additional payments can end the loan
    // before row 300.
    const int last = result.gridRows;
    EXPECT_EQ(p.extraListing[0].gridRow, last + 4);
    EXPECT_EQ(p.extraListing[0].cells[0], "Additional ");
    EXPECT_EQ(p.extraListing[0].cells[1], "Payments  ");
    EXPECT_EQ(p.extraListing[0].cells[2], "Applied  ");
    // The heading stands on row last + 4, one row is left out, and the years follow from last + 6.
    EXPECT_EQ(p.extraListing[1].gridRow, last + 6);
    EXPECT_EQ(p.extraListing[1].cells[0], "Year    3");
    EXPECT_EQ(p.extraListing[1].cells[2], "10,000.00");
    EXPECT_EQ(p.extraListing[2].cells[0], "Year    5");
    EXPECT_EQ(p.extraListing[2].cells[2], "2,000.50");
    EXPECT_EQ(p.extraLineCount, 2);
    EXPECT_EQ(p.extraReportLines, (std::vector<std::string>{"Additional  Payments     Applied", "",
                                                            " Year     3             10,000.00",
                                                            " Year     5              2,000.50"}));
    // The listing adds its 2 lines and 4 more to the last + 4 rows of a table without one.
    EXPECT_EQ(p.gridRowCount, last + 4 + 2 + 4);
}

// An amount larger than what is left is not applied: the listing names the
// years the schedule applied, in year order, not the first years holding an
// amount. Per payment and yearly tables list the same years.
TEST(TablePresentation, ListsTheYearsTheScheduleApplied) {
    for (TableKind kind : {TableKind::PerPayment, TableKind::Yearly}) {
        ScheduleInput in = mortgage();
        in.tableKind = kind;
        // 99,999,999 is far more than the 100,000 owed, so year 1 drops out: four amounts are
        // given and three applied.
        in.extraPayments.setAmount(1, Money::fromInteger(99999999));
        in.extraPayments.setAmount(3, Money::fromInteger(5000));
        in.extraPayments.setAmount(5, Money::fromInteger(2000));
        in.extraPayments.setAmount(7, Money::fromUnits(12345000));
        PresentationOptions options;
        options.extraPaymentCount = 4;
        const ScheduleResult result = CalculateSchedule(in);
        ASSERT_EQ(result.appliedExtraCount, 3);
        const TablePresentation p = PresentSchedule(result, in, options);
        ASSERT_EQ(p.extraListing.size(), 4u);
        const int last = result.gridRows;
        const std::vector<std::pair<std::string, std::string>> listed{
            {"Year    3", "5,000.00"}, {"Year    5", "2,000.00"}, {"Year    7", "1,234.50"}};
        // Entry 0 of the listing is its heading, so expected year i is found at entry i + 1.
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(p.extraListing[i + 1].gridRow, last + 6 + int(i));
            EXPECT_EQ(p.extraListing[i + 1].cells[0], listed[i].first);
            EXPECT_EQ(p.extraListing[i + 1].cells[2], listed[i].second);
        }
        EXPECT_EQ(p.extraLineCount, 3);
        EXPECT_EQ(p.extraReportLines,
                  (std::vector<std::string>{
                      "Additional  Payments     Applied", "", " Year     3              5,000.00",
                      " Year     5              2,000.00", " Year     7              1,234.50"}));
    }
}

// The days-in-year label follows the frequency and the day count.
TEST(TablePresentation, DaysInYearCell) {
    struct Case {
        PaymentFrequency frequency;
        int dayCountRow;
        const char* expected;
    };
    // Day count row 0 shows 365.25 with payments every two weeks but Normal with monthly ones, so
    // the row matters only if the frequency lets it.
    const Case cases[] = {
        {PaymentFrequency::TwoWeeks, 1, "365"},
        {PaymentFrequency::TwoWeeks, 0, "365.25"},
        {PaymentFrequency::WeeklyAccelerated, 6, "360"},
        {PaymentFrequency::Monthly, 0, "Normal"},
    };
    for (const Case& c : cases) {
        ScheduleInput in = mortgage();
        in.frequency = c.frequency;
        in.dayCount = DayCountRow(c.dayCountRow);
        EXPECT_EQ(present(in).cells.daysInYear, c.expected) << c.dayCountRow;
    }
}

TEST(TablePresentation, FailureShowsOnlyWhatWasReached) {
    ScheduleInput in = mortgage();
    // With nothing borrowed the payment still comes out, as $.00, and the calculation stops after
    // it.
    in.principal = Money{};
    TablePresentation p = present(in);
    EXPECT_EQ(p.cells.daysInYear, "Normal");
    EXPECT_EQ(p.cells.payment, "        $.00");
    EXPECT_TRUE(p.cells.toFinalPayment.empty());
    EXPECT_TRUE(p.cells.totalPaid.empty());
    EXPECT_FALSE(p.hasTable);
    EXPECT_TRUE(p.rows.empty());

    // A payment that never repays the loan fails once it is shown.
    in = mortgage();
    // The monthly factor is 1.99 to the power 1/12, less 1, about 0.0590206. The first interest is
    // then 5,902.06, the whole payment, and the balance never falls.
    in.ratePercent = Money::fromInteger(99);
    in.termYears = Money::fromInteger(40);
    in.compounding = Compounding::Annual;
    p = present(in);
    EXPECT_EQ(p.cells.payment, "   $5,902.06");
    EXPECT_TRUE(p.cells.toFinalPayment.empty());
    EXPECT_FALSE(p.hasTable);

    // A zero rate stops before the payment: the rate texts still show.
    in = mortgage();
    // The factor shows as 0 but the payments per year stay empty, which places the stop between
    // these two cells.
    in.ratePercent = Money{};
    p = present(in);
    EXPECT_EQ(p.cells.daysInYear, "Normal");
    EXPECT_EQ(p.cells.rateFactor, "0");
    EXPECT_TRUE(p.cells.paymentsPerYear.empty());
}

} // namespace
