/*
 * Runs the table tool inside the test process with lists of arguments and checks its exit code,
 * standard output and standard error. Tests of the numbers mostly go through tableJson, which
 * appends --format json, checks the exit code and parses the output; tests of CSV, plain text and
 * error messages call run and look at the raw result. JSON numbers are compared as the text that
 * was written, so a change in rounding or in trailing zeros fails a test even when the value is
 * close. Each run is given its whole command line, and the tests keep no state between them.
 */
#include "ToolRun.h"

#include <sstream>

namespace {

using namespace tooltest;
using testjson::Kind;
using testjson::Value;

TEST(TableTool, JsonReproducesTheDefaultMortgage) {
    const Value v = tableJson({});
    EXPECT_EQ(v["format"].text, "fernmoor-table 2");
    EXPECT_TRUE(v["ok"].boolean);
    EXPECT_EQ(v["error"].kind, Kind::Null);
    const Value& summary = v["summary"];
    // These figures follow from the defaults: 0.0084375 a month is 10.125 percent a year over 12
    // payments, and total paid less interest, 275258.555 - 175258.555, gives back the principal of
    // 100000. The total is not the payment times 300, which would be 275258.1, so it can't be
    // recomputed from the payment shown.
    EXPECT_EQ(summary["payments_per_year"].text, "12");
    EXPECT_EQ(summary["payment"].text, "917.527");
    EXPECT_EQ(summary["periodic_rate"].text, "0.0084375");
    EXPECT_EQ(summary["years_to_final_payment"].text, "25");
    EXPECT_EQ(summary["total_paid"].text, "275258.555");
    EXPECT_EQ(summary["total_interest"].text, "175258.555");
    EXPECT_EQ(summary["interest_saved"].text, "0");
    EXPECT_EQ(summary["balance_left"].text, "0");
    EXPECT_TRUE(summary["applied_extras"].elements.empty());
    ASSERT_EQ(v["rows"].elements.size(), 300u);
    // The first row can be checked by hand: 100000 x 0.0084375 = 843.75 interest, 917.527 - 843.75
    // = 73.777 principal, and 100000 - 73.777 = 99926.223 balance.
    const Value& first = v["rows"][0];
    EXPECT_EQ(first["number"].text, "1");
    EXPECT_EQ(first["year"].text, "1");
    EXPECT_EQ(first["interest"].text, "843.75");
    EXPECT_EQ(first["principal"].text, "73.777");
    EXPECT_EQ(first["balance"].text, "99926.223");
    EXPECT_EQ(v["rows"][299]["year"].text, "25");
    // The display section holds the same results as formatted text: 917.527 becomes $917.53, and
    // zero is written $.00 without a leading digit.
    const Value& cells = v["display"]["result_cells"];
    EXPECT_EQ(cells["days_in_year"].text, "Normal");
    EXPECT_EQ(cells["interest_rate_factor"].text, "0.0084375");
    EXPECT_EQ(cells["payments_each_year"].text, "12");
    EXPECT_EQ(cells["payment"].text, "$917.53");
    EXPECT_EQ(cells["years_to_final_payment"].text, "25.00");
    EXPECT_EQ(cells["interest_saved"].text, "$.00");
    const Value& grid = v["display"]["grid_rows"][0];
    EXPECT_EQ(grid["label"].text, "1       1");
    EXPECT_EQ(grid["balance"].text, "99,926.22");
    EXPECT_EQ(v["display"]["total_row"]["label"].text, "Total:");
    EXPECT_EQ(v["display"]["total_row"]["balance"].text, "$.00");
}

TEST(TableTool, OptionsReachTheCalculation) {
    const Value weekly = tableJson({"--frequency", "1week", "--annual"});
    EXPECT_EQ(weekly["summary"]["years_to_final_payment"].text, "24.4231"); // 1270 / 52
    EXPECT_EQ(weekly["inputs"]["table"].text, "yearly");
    EXPECT_EQ(weekly["display"]["result_cells"]["years_to_final_payment"].text, "24.42");
    // The loan ends during its 25th year, at 24.4231 years, and that part year still gets a row of
    // its own.
    ASSERT_EQ(weekly["display"]["grid_rows"].elements.size(), 25u);
    EXPECT_EQ(weekly["display"]["grid_rows"][24]["label"].text, "25");

    // One option has its value as the next argument and the other after an equals sign, so both
    // spellings are covered. A term in months also renames the result to months_to_final_payment
    // and leaves years out of the inputs.
    const Value loan = tableJson({"--principal", "20000", "--months=50"});
    EXPECT_EQ(loan["inputs"]["months"].text, "50");
    EXPECT_FALSE(loan["inputs"].has("years"));
    EXPECT_EQ(loan["summary"]["months_to_final_payment"].text, "50");
    EXPECT_EQ(loan["rows"].elements.size(), 50u);
    EXPECT_EQ(loan["display"]["result_cells"]["months_to_final_payment"].text, "50.00");

    const Value dated = tableJson({"--first-date", "2023-01-31"});
    EXPECT_EQ(dated["inputs"]["first_date"].text, "2023-01-31");
    EXPECT_EQ(dated["rows"][0]["date"].text, "2023-01-31");
    // A month without a 31st takes its last day. Row 12 is the thirteenth monthly payment and so
    // the first of year 2.
    EXPECT_EQ(dated["rows"][1]["date"].text, "2023-02-28");
    EXPECT_EQ(dated["rows"][12]["year"].text, "2");

    const Value extra = tableJson({"--extra", "3=10000", "--extra", "5=2000.50"});
    // The inputs section repeats what was asked for, while applied_extras lists what the schedule
    // used. Amounts lose trailing zeros, so 2000.50 comes back as 2000.5.
    const Value& applied = extra["summary"]["applied_extras"];
    ASSERT_EQ(applied.elements.size(), 2u);
    EXPECT_EQ(applied[0]["year"].text, "3");
    EXPECT_EQ(applied[0]["amount"].text, "10000");
    EXPECT_EQ(applied[1]["amount"].text, "2000.5");
    EXPECT_EQ(extra["inputs"]["extras"].elements.size(), 2u);

    const Value days = tableJson({"--frequency", "2weeks", "--days", "360"});
    EXPECT_EQ(days["display"]["result_cells"]["days_in_year"].text, "360");
    EXPECT_EQ(days["inputs"]["days_in_year"].text, "360");
    EXPECT_EQ(tableJson({"--days", "365.25"})["inputs"]["days_in_year"].text, "365.25");
}

// The message goes to standard error in every format; the JSON carries it
// too, and the text keeps what was shown.
TEST(TableTool, FailedCalculationSaysWhyOnStandardError) {
    // Exit code 1 means the arguments were readable but the calculation refused them; unreadable
    // arguments give 2. The test calls run directly because it needs the standard error text as
    // well as the JSON.
    const fernmoor::ToolResult zeroRate = run({"--rate", "0", "--format", "json"});
    EXPECT_EQ(zeroRate.code, 1);
    EXPECT_EQ(zeroRate.err, "Wrong entry, try again\n");
    const Value z = json(zeroRate);
    EXPECT_FALSE(z["ok"].boolean);
    EXPECT_EQ(z["error"].text, "Wrong entry, try again");
    // A zero rate fails part of the way through: the days and the rate factor are already filled
    // in, and the payment is still null. A term of 41 years, below, leaves even the days cell
    // null.
    EXPECT_EQ(z["display"]["result_cells"]["days_in_year"].text, "Normal");
    EXPECT_EQ(z["display"]["result_cells"]["interest_rate_factor"].text, "0");
    EXPECT_EQ(z["display"]["result_cells"]["payment"].kind, Kind::Null);
    EXPECT_EQ(z["summary"]["periodic_rate"].text, "0");
    EXPECT_EQ(z["summary"]["payment"].kind, Kind::Null);
    EXPECT_TRUE(z["rows"].elements.empty());

    const fernmoor::ToolResult tooLong = run({"--years", "41", "--format", "json"});
    EXPECT_EQ(tooLong.code, 1);
    EXPECT_EQ(tooLong.err, "Wrong entry, 40 Years limit.\n");
    EXPECT_EQ(json(tooLong)["display"]["result_cells"]["days_in_year"].kind, Kind::Null);

    // At 50 percent over 480 months the principal part of the first payment would be far below a
    // cent. CSV has no place for an error, so its output stays empty.
    const fernmoor::ToolResult neverRepaid =
        run({"--rate", "50", "--years", "40", "--format", "csv"});
    EXPECT_EQ(neverRepaid.code, 1);
    EXPECT_TRUE(neverRepaid.out.empty());
    EXPECT_EQ(neverRepaid.err, "Wrong entry, try again\n");

    const fernmoor::ToolResult text = run({"--principal", "0"});
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(text.err, "Wrong entry, try again\n");
    EXPECT_FALSE(contains(text.out, "Wrong entry"));
    EXPECT_TRUE(contains(text.out, "Days in year  Normal"));
}

TEST(TableTool, BadArgumentsGetTheUsageAndExitTwo) {
    // Each entry is one complete command line. Some are well formed but out of range: year 26 lies
    // beyond the default term of 25 years, 2023-02-30 is no calendar day, and 1e400 is larger than
    // a double can hold.
    const std::vector<std::vector<std::string>> bad = {
        {"--principal", "abc"},
        {"--principal"},
        {"--rate", "1,5"},
        {"--frequency", "daily"},
        {"--days", "300"},
        {"--format", "xml"},
        {"--years", "5", "--months", "60"},
        {"--first-date", "2023-02-30"},
        {"--extra", "26=100"},
        {"--extra", "3"},
        {"--extra", "3=-5"},
        {"--bogus"},
        {"stray"},
        {"--principal", "1e400"},
        // Amounts are typed as the value boxes take them: no sign.
        {"--principal", "-5"},
        {"--rate", "+5"},
        {"--years", "-1"},
        {"--extra", "+3=5"},
        // An option without a value refuses one.
        {"--annual=no"},
        {"--annual=yes"},
        {"--annual="},
        {"--help=1"},
        {"--version=2"},
        // Every option is given once, flags too.
        {"--annual", "--annual"},
        {"--principal", "1", "--principal", "2"},
        {"--rate=5", "--rate", "6"},
        {"--compounding", "annual", "--compounding", "annual"},
        {"--frequency", "1week", "--frequency=2weeks"},
        {"--days", "360", "--days", "365"},
        {"--first-date", "2023-01-01", "--first-date", "2024-01-01"},
        {"--format", "csv", "--format", "json"},
        {"--months", "5", "--months", "6"},
        // The loan window's month limit.
        {"--months", "481"},
        // Solve's options belong to solve.
        {"--for", "rate"},
    };
    for (const auto& arguments : bad) {
        const fernmoor::ToolResult r = run(arguments);
        EXPECT_EQ(r.code, 2) << joined(arguments);
        EXPECT_TRUE(contains(r.err, "usage: fernmoor-table")) << joined(arguments);
        // Standard output stays empty on a usage error, so a script that reads it never takes the
        // usage text for a table.
        EXPECT_TRUE(r.out.empty()) << joined(arguments);
    }
    EXPECT_TRUE(contains(run({"--extra", "26=100"}).err, " Year number does not exist."));
    EXPECT_TRUE(contains(run({"--annual=no"}).err, "--annual takes no value"));
    EXPECT_TRUE(contains(run({"--annual", "--annual"}).err, "--annual is given more than once"));
    EXPECT_TRUE(contains(run({"--months", "481"}).err, "Wrong entry, 480 Month limit."));
    // Together with 481 above, this pins the limit on both sides: 480 months is the last term
    // accepted.
    EXPECT_EQ(run({"--months", "480"}).code, 0);
    EXPECT_TRUE(
        contains(run({"--rate", "5", "--rate", "6"}).err, "--rate is given more than once"));
    EXPECT_TRUE(contains(run({"--bogus"}).err, "unknown argument --bogus\n"));
    EXPECT_EQ(run({"--help"}).code, 0);
}

TEST(TableTool, RepeatableArgumentsAndNumbersTooSmallForADouble) {
    // This is 1e-401, smaller than the smallest positive double (about 4.9e-324), so it can't be
    // told from zero once it has been read.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const Value two = tableJson({"--extra", "3=10000", "--extra", "5=2000.50"});
    EXPECT_EQ(two["summary"]["applied_extras"].elements.size(), 2u);
    // Reads as 0, like a typed zero, not as an amount out of range.
    EXPECT_EQ(tableJson({"--rate", tiny}, 1)["error"].text, "Wrong entry, try again");
    // An extra payment that reads as zero is accepted with exit code 0 but is not listed as
    // applied.
    EXPECT_TRUE(tableJson({"--extra", "3=" + tiny})["summary"]["applied_extras"].elements.empty());
}

// The balance chart's bars: one per started year, the principal first, then
// the balance at the end of each year but the last.
TEST(TableTool, JsonChartHoldsTheBarsOfTheBalanceChart) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int bars;
        int rowsPerYear; // schedule rows per bar
    };
    const Case cases[] = {
        {"one row per payment", {}, 25, 12},
        {"one row per year", {"--annual"}, 25, 1},
        {"a started year counts", {"--frequency", "1week", "--annual"}, 25, 1},
        {"every two weeks", {"--frequency", "2weeks", "--years", "10"}, 10, 26},
    };
    for (const Case& c : cases) {
        const Value v = tableJson(c.arguments);
        const Value& chart = v["chart"];
        const Value& rows = v["rows"];
        ASSERT_EQ(chart.elements.size(), static_cast<std::size_t>(c.bars)) << c.name;
        // A lower bound is enough because the last year may be short: 25 bars of 12 rows need the
        // 288 rows of the first 24 years for the lookups below.
        ASSERT_GE(rows.elements.size(), static_cast<std::size_t>((c.bars - 1) * c.rowsPerYear))
            << c.name;
        EXPECT_EQ(chart[0]["balance"].text, "100000") << c.name;
        for (int i = 1; i <= c.bars; ++i) {
            EXPECT_EQ(chart[i - 1]["year"].text, std::to_string(i)) << c.name;
            if (i > 1) {
                // Bar i shows the balance after i - 1 full years, and rows count from 0. With 12
                // rows a year, bar 3 reads row 2 x 12 - 1 = 23, the 24th payment.
                const std::size_t row = static_cast<std::size_t>((i - 1) * c.rowsPerYear - 1);
                EXPECT_EQ(chart[i - 1]["balance"].text, rows[row]["balance"].text)
                    << c.name << " bar " << i;
            }
        }
    }
}

TEST(TableTool, JsonChartOfShortLoans) {
    // Flattens the chart to text such as "1:100000 2:0 ", so one comparison checks the number of
    // bars, their order and their balances. Each bar leaves a trailing space.
    auto bars = [](const Value& v) {
        std::string text;
        for (const Value& bar : v["chart"].elements)
            text += bar["year"].text + ":" + bar["balance"].text + " ";
        return text;
    };
    // A single year draws its start and its end.
    EXPECT_EQ(bars(tableJson({"--years", "1"})), "1:100000 2:0 ");
    // A yearly table of five months: its started year is a bar, and a row
    // of its own, as in the window.
    const Value fiveMonths = tableJson({"--principal", "20000", "--months", "5", "--annual"});
    EXPECT_EQ(bars(fiveMonths), "1:20000 2:0 ");
    EXPECT_EQ(fiveMonths["rows"].elements.size(), 1u);
}

TEST(TableTool, CsvIsPlainNumbers) {
    const fernmoor::ToolResult r = run({"--format", "csv"});
    ASSERT_EQ(r.code, 0);
    std::istringstream lines(r.out);
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    // std::getline removes only the line feed, so the carriage return that stays behind proves the
    // lines end in CR LF.
    EXPECT_EQ(header, "Payment,Year,Interest,Principal,Balance,Cumulative Interest,Cumulative "
                      "Principal\r");
    // CSV rounds to cents without dollar signs or grouping: 73.777 in the JSON is 73.78 here.
    EXPECT_EQ(first, "1,1,843.75,73.78,99926.22,843.75,73.78\r");
    int rows = 0;
    for (std::string line; std::getline(lines, line);)
        ++rows;
    // The first of the 300 payments was read above, which leaves 299 lines, so no total line
    // follows the schedule.
    EXPECT_EQ(rows, 299);
}

TEST(TableTool, TextListsResultsTableTotalsAndAdditionalPayments) {
    const fernmoor::ToolResult r = run({"--annual", "--extra", "2=5000"});
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(contains(r.out, "Principal + interest payment       $917.53"));
    EXPECT_TRUE(contains(r.out, " Payment  Year"));
    EXPECT_TRUE(contains(r.out, "Total:"));
    // The match includes the double space in the heading and the blank line after it, so the
    // layout is checked as well as the words.
    EXPECT_TRUE(contains(r.out, "Additional  Payments     Applied\n\n Year     2"));
}

TEST(TableTool, LargeTotalsAreWhole) {
    const fernmoor::ToolResult r = run({"--principal", "500000", "--rate", "6", "--years", "40"});
    ASSERT_EQ(r.code, 0);
    // The total has seven digits before the point, about 480 payments of $2,751.07, and must keep
    // its cents in the text and in the JSON display alike.
    EXPECT_TRUE(contains(r.out, "Total paid  $1,320,511.86\n"));
    const Value v = tableJson({"--principal", "500000", "--rate", "6", "--years", "40"});
    EXPECT_EQ(v["display"]["result_cells"]["total_paid"].text, "$1,320,511.86");
}

TEST(TableTool, VersionAndHelp) {
    const fernmoor::ToolResult version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version macro must expand to a string literal, because it is joined to its neighbours at
    // compile time. The subcommands print this same line without their own names.
    EXPECT_EQ(version.out, "fernmoor-table " FERNMOOR_PROJECT_VERSION "\n");
    EXPECT_EQ(run({"compare", "--version"}).out, version.out);
    EXPECT_EQ(run({"solve", "--version"}).out, version.out);
    // The help names every exit status and the JSON's sections.
    const std::string help = run({"--help"}).out;
    for (const char* part : {"3 the output could not be written", "\"fernmoor-table 2\"",
                             "applied_extras", "grid_rows", "--version"})
        EXPECT_TRUE(contains(help, part)) << part;
    EXPECT_TRUE(contains(run({"compare", "--help"}).out, "An empty --row \"\" presses"));
}

} // namespace
