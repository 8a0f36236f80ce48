/*
 * Checks the comma-separated texts written from a calculated schedule and from a comparison model.
 * The cents writer is compared with the general number formatter over edge values and a repeatable
 * random set. The schedule text is checked in its three layouts by header, start of the first row
 * and line ends, and the comparison text by the fragments where quoting and the second table
 * matter.
 */
#include "present/CsvTexts.h"

#include "format/NumberFormat.h"
#include "present/MortgageDefaults.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <sstream>

namespace {

using namespace fernmoor;

// The cents writer is the display pattern "0.00" without its general path.
TEST(CsvTexts, CentsAreWhatTheDisplayPatternShows) {
    // A cent is 100 units, so 49, 50 and 51 lie around half a cent, and the negative values test
    // the same places below zero. 999949 and 999950 are 99.9949 and 99.995, on both sides of the
    // carry into 100.00. The smallest 64-bit value has no positive counterpart, so a writer that
    // simply negates it would overflow.
    std::vector<std::int64_t> units{0,
                                    1,
                                    49,
                                    50,
                                    51,
                                    99,
                                    100,
                                    -1,
                                    -49,
                                    -50,
                                    -51,
                                    -150,
                                    12345,
                                    -12345,
                                    125,
                                    -125,
                                    999950,
                                    999949,
                                    std::numeric_limits<std::int64_t>::max(),
                                    std::numeric_limits<std::int64_t>::min()};
    // The fixed seed yields the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i)
        units.push_back(static_cast<std::int64_t>(random() % 2'000'000'000'000) -
                        1'000'000'000'000);
    for (std::int64_t u : units) {
        std::string cents;
        AppendCents(cents, Money::fromUnits(u));
        EXPECT_EQ(cents, FormatNumber(Money::fromUnits(u), "0.00")) << u;
    }
}

// Each line: the first column, then five amounts to the cent, CR LF.
TEST(CsvTexts, TableLinesByTableKind) {
    struct Case {
        const char* name;
        TableKind kind;
        bool dates;
        const char* header;
        const char* first;
    };
    // First interest is 100,000 x 10.125% / 12 = 843.75; the payment of 917.53 leaves 73.78 of
    // principal and a balance of 99926.22. The yearly row is checked only by its year.
    const Case cases[] = {
        {"per payment", TableKind::PerPayment, false,
         "Payment,Year,Interest,Principal,Balance,Cumulative Interest,Cumulative Principal",
         "1,1,843.75,73.78,99926.22,843.75,73.78"},
        {"yearly", TableKind::Yearly, false,
         "Year,Interest,Principal,Balance,Cumulative Interest,Cumulative Principal", "1,"},
        {"dated", TableKind::PerPayment, true,
         "Date,Interest,Principal,Balance,Cumulative Interest,Cumulative Principal",
         "2024-01-31,843.75,73.78,99926.22,843.75,73.78"},
    };
    for (const Case& c : cases) {
        ScheduleInput in = DefaultMortgageInput();
        in.tableKind = c.kind;
        in.showDates = c.dates;
        // Set in all three cases, so the date column must depend on showDates alone.
        in.firstPayDate = ParseIsoDate("2024-01-31");
        const ScheduleResult result = CalculateSchedule(in);
        ASSERT_TRUE(result.succeeded()) << c.name;
        const std::string csv = TableCsv(result, in);
        std::istringstream lines(csv);
        std::string header, first;
        std::getline(lines, header);
        std::getline(lines, first);
        // getline removes only the LF, so the CR is still there to compare.
        EXPECT_EQ(header, std::string(c.header) + "\r") << c.name;
        EXPECT_EQ(first.rfind(c.first, 0), 0u) << c.name << ": " << first;
        // One line per grid row plus the header, which means the last line is terminated as well.
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), result.gridRows + 1) << c.name;
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), result.gridRows + 1) << c.name;
    }
}

TEST(CsvTexts, ComparisonFieldsWithCommasAreQuoted) {
    ComparisonModel model;
    ScheduleInput in = ComparisonStartInput(0, DayCountRow(NormalDayCountIndex));
    in.extraPayments.numberYears(25);
    in.extraPayments.setAmount(3, Money::fromInteger(5000));
    model.calculate(in);
    const std::string csv = ComparisonCsv(model);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Row,Period,Retired,Per year,Mortgage,Rate,Payment,Total interest");
    EXPECT_NE(csv.find("\r\n01 M 1m,25,*"), std::string::npos) << csv;
    // Only fields that contain a comma are quoted: the principal is, the payment of $917.53 is
    // not.
    EXPECT_NE(csv.find(",\"$100,000.00\",10.125,$917.53,"), std::string::npos) << csv;
    // The payments follow as a second table after an empty line, without the padding that the
    // lower grid puts before years and amounts.
    EXPECT_NE(csv.find("\r\n\r\nRow,Year,Amount\r\n1,3,\"5,000.00\"\r\n"), std::string::npos)
        << csv;
}

} // namespace
