#include "tools/table/TableTool.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun run(std::vector<std::string> arguments) {
    std::ostringstream out, err;
    int code = fernmoor::RunTableTool(arguments, out, err);
    return {code, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The line of the JSON output that starts with `"key":`.
std::string jsonLine(const std::string& json, const std::string& key) {
    std::istringstream lines(json);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  \"" + key + "\": ", 0) == 0)
            return line;
    }
    return {};
}

struct ChartPair {
    int label;
    std::string value;
};

std::vector<ChartPair> chartPairs(const std::string& json) {
    const std::string line = jsonLine(json, "chart");
    static const std::regex pair(R"re(\[(\d+), "(-?\d+\.\d{4})"\])re");
    std::vector<ChartPair> pairs;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair);
         it != std::sregex_iterator(); ++it)
        pairs.push_back({std::stoi((*it)[1]), (*it)[2]});
    return pairs;
}

// The remaining balance of every schedule row, by row number (row 0 empty).
std::vector<std::string> scheduleBalances(const std::string& json) {
    std::vector<std::string> balances{""};
    std::istringstream lines(json);
    static const std::regex row(R"re(^    \["[^"]*", "[^"]*", "[^"]*", "[^"]*", "([^"]*)")re");
    bool inSchedule = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  \"", 0) == 0)
            inSchedule = line == "  \"schedule\": [";
        std::smatch m;
        if (inSchedule && std::regex_search(line, m, row))
            balances.push_back(m[1]);
    }
    return balances;
}

TEST(TableTool, JsonReproducesTheDefaultMortgage) {
    ToolRun r = run({"--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* part :
         {"\"periods_per_year\": 12,", "\"payments\": 300,", "\"row_count\": 301,",
          "\"term_in_years\": 25,", "\"total_paid\": \"275258.5550\",", "\"interest_savings\": 0,",
          "\"applied_extra_count\": 0,", "\"InDays\": \"Normal\"", "\"PeriodicR\": \"0.0084375\"",
          "\"NumPmtsYear\": \"          12\"", "\"InMonthPI\": \"     $917.53\"",
          "\"EndMortYear\": \"       25.00\"", "\"TotSavd\": \"        $.00\"",
          "[\"   1       1\", \"843.75\", \"73.78\", \"99,926.22\", \"843.75\", \"73.78\"]",
          "\"total_row\": [\"Total:\", \"\", \"\", \"$.00\",",
          "[\"1.0000\", \"1.0000\", \"843.7500\", \"73.7770\", \"99926.2230\""})
        EXPECT_TRUE(contains(r.out, part)) << part;
}

TEST(TableTool, OptionsReachTheCalculation) {
    ToolRun weekly = run({"--frequency", "1week", "--annual", "--format", "json"});
    ASSERT_EQ(weekly.code, 0);
    EXPECT_TRUE(contains(weekly.out, "\"payments\": 1270,"));
    EXPECT_TRUE(contains(weekly.out, "\"row_count\": 24,"));
    EXPECT_TRUE(contains(weekly.out, "\"EndMortYear\": \"       24.42\""));
    EXPECT_TRUE(contains(weekly.out, "[\"  25\","));

    ToolRun loan = run({"--principal", "20000", "--months=50", "--format", "json"});
    ASSERT_EQ(loan.code, 0);
    EXPECT_TRUE(contains(loan.out, "\"payments\": 50,"));
    EXPECT_TRUE(contains(loan.out, "\"EndMortYear\": \"       50.00\""));

    ToolRun dated = run({"--first-date", "2023-01-31", "--format", "json"});
    EXPECT_TRUE(contains(dated.out, "[\"2023-01-31\","));
    EXPECT_TRUE(contains(dated.out, "[\"2023-02-28\","));

    ToolRun extra = run({"--extra", "3=10000", "--extra", "5=2000.50", "--format", "json"});
    ASSERT_EQ(extra.code, 0);
    EXPECT_TRUE(contains(extra.out, "\"applied_extra_count\": 2,"));

    ToolRun days = run({"--frequency", "2weeks", "--days", "360", "--format", "json"});
    EXPECT_TRUE(contains(days.out, "\"InDays\": \"360\""));
}

TEST(TableTool, FailedCalculationPrintsTheMessageAndWhatWasShown) {
    ToolRun zeroRate = run({"--rate", "0", "--format", "json"});
    EXPECT_EQ(zeroRate.code, 1);
    EXPECT_EQ(zeroRate.out, "{\"error\": \"Wrong entry, try again\", \"results\": "
                            "{\"InDays\": \"Normal\", \"PeriodicR\": \"0\"}}\n");
    ToolRun tooLong = run({"--years", "41", "--format", "json"});
    EXPECT_EQ(tooLong.code, 1);
    EXPECT_EQ(tooLong.out, "{\"error\": \"Wrong entry, 40 Years limit.\", \"results\": {}}\n");
    ToolRun neverRepaid = run({"--rate", "50", "--years", "40", "--format", "csv"});
    EXPECT_EQ(neverRepaid.code, 1);
    EXPECT_TRUE(neverRepaid.out.empty());
    EXPECT_EQ(neverRepaid.err, "Wrong entry, try again\n");
    ToolRun text = run({"--principal", "0"});
    EXPECT_EQ(text.code, 1);
    EXPECT_TRUE(contains(text.out, "Wrong entry, try again"));
}

TEST(TableTool, BadArgumentsGetTheUsageAndExitTwo) {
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
        // An option without a value refuses one.
        {"--annual=no"},
        {"--annual=yes"},
        {"--annual="},
        {"--help=1"},
        // A single-value option is given once.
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
    };
    for (const auto& arguments : bad) {
        ToolRun r = run(arguments);
        EXPECT_EQ(r.code, 2) << arguments[0];
        EXPECT_TRUE(contains(r.err, "usage: fernmoor-table")) << arguments[0];
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_TRUE(contains(run({"--extra", "26=100"}).err, " Year number does not exist."));
    EXPECT_TRUE(contains(run({"--annual=no"}).err, "--annual takes no value"));
    EXPECT_TRUE(contains(run({"--months", "481"}).err, "Wrong entry, 480 Month limit."));
    EXPECT_EQ(run({"--months", "480"}).code, 0);
    EXPECT_TRUE(
        contains(run({"--rate", "5", "--rate", "6"}).err, "--rate is given more than once"));
    EXPECT_EQ(run({"--help"}).code, 0);
}

TEST(TableTool, RepeatableArgumentsAndNumbersTooSmallForADouble) {
    const std::string tiny = "0." + std::string(400, '0') + "1";
    struct Case {
        std::vector<std::string> arguments;
        int code;
        const char* part; ///< expected in the output
    };
    const std::vector<Case> cases = {
        {{"--extra", "3=10000", "--extra", "5=2000.50", "--format", "json"},
         0,
         "\"applied_extra_count\": 2,"},
        {{"--annual", "--annual", "--format", "json"}, 0, "\"row_count\": 25,"},
        // Reads as 0, like a typed zero, not as an amount out of range.
        {{"--rate", tiny, "--format", "json"}, 1, "\"error\": \"Wrong entry, try again\""},
        {{"--extra", "3=" + tiny, "--format", "json"}, 0, "\"applied_extra_count\": 0,"},
    };
    for (const Case& c : cases) {
        ToolRun r = run(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments[0] << " " << r.err;
        EXPECT_TRUE(contains(r.out, c.part)) << c.arguments[0] << ": " << c.part;
    }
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
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        const ToolRun r = run(arguments);
        ASSERT_EQ(r.code, 0) << c.name << r.err;
        const std::vector<ChartPair> pairs = chartPairs(r.out);
        const std::vector<std::string> balances = scheduleBalances(r.out);
        ASSERT_EQ(pairs.size(), static_cast<std::size_t>(c.bars)) << c.name;
        ASSERT_GT(balances.size(), static_cast<std::size_t>((c.bars - 1) * c.rowsPerYear))
            << c.name;
        EXPECT_EQ(pairs[0].value, "100000.0000") << c.name;
        for (int i = 1; i <= c.bars; ++i) {
            EXPECT_EQ(pairs[i - 1].label, i) << c.name;
            const std::size_t row = static_cast<std::size_t>((i - 1) * c.rowsPerYear);
            if (i > 1) {
                EXPECT_EQ(pairs[i - 1].value, balances[row]) << c.name << " bar " << i;
            }
        }
    }
}

TEST(TableTool, JsonChartOfShortLoans) {
    // A single year draws its start and its end.
    EXPECT_EQ(jsonLine(run({"--years", "1", "--format", "json"}).out, "chart"),
              "  \"chart\": [[1, \"100000.0000\"], [2, \"0.0000\"]]");
    // A yearly table of five months: its started year is a bar, and a row
    // to print, as in the window.
    const std::string fiveMonths =
        run({"--principal", "20000", "--months", "5", "--annual", "--format", "json"}).out;
    EXPECT_EQ(jsonLine(fiveMonths, "chart"), "  \"chart\": [[1, \"20000.0000\"], [2, \"0.0000\"]]");
    EXPECT_TRUE(contains(fiveMonths, "\"row_count\": 1,"));
}

TEST(TableTool, CsvIsPlainNumbers) {
    ToolRun r = run({"--format", "csv"});
    ASSERT_EQ(r.code, 0);
    std::istringstream lines(r.out);
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(header, "Payment,Year,Interest,Principal,Balance,Cumulative Interest,Cumulative "
                      "Principal\r");
    EXPECT_EQ(first, "1,1,843.75,73.78,99926.22,843.75,73.78\r");
    int rows = 0;
    for (std::string line; std::getline(lines, line);)
        ++rows;
    EXPECT_EQ(rows, 299);
}

TEST(TableTool, TextListsResultsTableTotalsAndAdditionalPayments) {
    ToolRun r = run({"--annual", "--extra", "2=5000"});
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(contains(r.out, "Principal + interest payment       $917.53"));
    EXPECT_TRUE(contains(r.out, " Payment  Year"));
    EXPECT_TRUE(contains(r.out, "Total:"));
    EXPECT_TRUE(contains(r.out, "Additional  Payments     Applied\n\n Year     2"));
}

TEST(TableTool, LargeTotalsAreWhole) {
    ToolRun r = run({"--principal", "500000", "--rate", "6", "--years", "40"});
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(contains(r.out, "Total paid  $1,320,511.86\n"));
    ToolRun json = run({"--principal", "500000", "--rate", "6", "--years", "40", "--format=json"});
    EXPECT_TRUE(contains(json.out, "\"AllPayments\": \"$1,320,511.86\""));
}

} // namespace
