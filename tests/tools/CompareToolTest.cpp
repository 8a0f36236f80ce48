#include "tools/table/TableTool.h"

#include "present/ComparisonReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace fernmoor;

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun compare(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "compare");
    std::ostringstream out, err;
    int code = RunTableTool(arguments, out, err);
    return {code, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments)
        text += a + " ";
    return text;
}

// Every --row is one press; the session goes on after a refused one.
TEST(CompareTool, ExitStatusAndMessagesOfThePresses) {
    struct Case {
        std::vector<std::string> arguments;
        int code;
        const char* err;
    };
    std::vector<std::string> thirteen;
    for (int i = 0; i < 13; ++i)
        thirteen.insert(thirteen.end(), {"--row", ""});
    const std::vector<Case> cases = {
        {{"--row", ""}, 0, ""},
        {thirteen, 0, "12 row limit.\n"},
        {{"--row", "", "--row", "rate=0"},
         1,
         "Wrong entry, try again\n No data to Print. Calculate.\n"},
        {{"--row", "rate=0", "--row", "rate=9"}, 0, "Wrong entry, try again\n"},
        {{"--row", "years=41"}, 1, "Wrong entry, 40 Years limit.\n No data to Print. Calculate.\n"},
        {{"--row", "principal=0", "--format", "report"},
         1,
         "Wrong entry, try again\n No data to Print. Calculate.\n"},
        {{"--help"}, 0, ""},
    };
    for (const Case& c : cases) {
        const ToolRun r = compare(c.arguments);
        EXPECT_EQ(r.code, c.code) << joined(c.arguments);
        EXPECT_EQ(r.err, c.err) << joined(c.arguments);
    }
    EXPECT_TRUE(contains(compare(thirteen).out, "\n12 M 1m "));
    EXPECT_FALSE(contains(compare(thirteen).out, "\n13 "));
}

TEST(CompareTool, BadArgumentsGetTheUsageAndExitTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--format", "json"},
        {"--row"},
        {"--row", "principal=abc"},
        {"--row", "principal=-5"},
        {"--row", "rate=1,5"},
        {"--row", "years=2.5"},
        {"--row", "years"},
        {"--row", "bogus=1"},
        {"--row", "principal=1,principal=2"},
        {"--row", "frequency=daily"},
        {"--row", "compounding=weekly"},
        {"--row", "extras=3"},
        {"--row", "extras=3=5;x"},
        {"--row", "extras=26=100"}, // the dialog shows years 1..25
        {"--row", "years=10,extras=11=100"},
        {"--row", "", "--extra", "3"},
        {"--row", "", "--extra", "0=5"},
        {"--row", "", "--days", "300"},
        {"--row", "", "--default-compounding", "weekly"},
        {"--row", "", "--format", "xml"},
        {"--row", "", "--printer-font", "large"},
        {"--row", "", "--heading", "a", "--heading", "b"},
        {"--row", "", "--format=csv", "--format", "json"},
        {"--row", "", "stray"},
        {"--row", "", "--bogus"},
        {"--row", "", "--help=1"},
    };
    for (const auto& arguments : bad) {
        const ToolRun r = compare(arguments);
        EXPECT_EQ(r.code, 2) << joined(arguments);
        EXPECT_TRUE(contains(r.err, "usage: fernmoor-table compare")) << joined(arguments);
        EXPECT_TRUE(r.out.empty()) << joined(arguments);
    }
    EXPECT_TRUE(contains(compare({"--row", "extras=26=100"}).err, " Year number does not exist."));
    EXPECT_TRUE(contains(compare({"--row", "", "--bogus"}).err, "unknown argument --bogus\n"));
    EXPECT_TRUE(contains(compare({"--row", "", "--format"}).err, "missing value for --format\n"));
}

// What each row shows, by the argument lines that lead to it.
TEST(CompareTool, KeysKeepThePreviousRowsValues) {
    struct Case {
        std::vector<std::string> arguments;
        const char* part; ///< expected in the JSON rows
    };
    const std::vector<Case> cases = {
        {{"--row", ""},
         R"j(["01 M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$917.53", "$175,258.56"])j"},
        {{"--row", "principal=200000", "--row", ""},
         R"j(["02 M 1m  ", "25", "25.00", "12 ", "$200,000.00")j"},
        {{"--row", "frequency=weekly-acc", "--row", "compounding=annual"}, R"j(["02 A w(a)")j"},
        {{"--row", "frequency=biweekly-acc,years=30,rate=6.5"}, R"j(["01 M b(a)", "30", )j"},
        {{"--default-compounding", "semiannual", "--row", ""}, R"j(["01 S 1m  ")j"},
        {{"--row", "", "--default-compounding=quarterly"}, R"j(["01 Q 1m  ")j"},
        {{"--row", "frequency=2weeks"}, R"j("$169,925.75"])j"},
        {{"--days", "360", "--row", "frequency=2weeks"},
         R"j(["01 M 2wk ", "25", "25.00", "26 ", "$100,000.00", "10.125", "$423.47", "$183,411.74"])j"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        const ToolRun r = compare(arguments);
        EXPECT_EQ(r.code, 0) << joined(arguments) << r.err;
        EXPECT_TRUE(contains(r.out, c.part)) << joined(arguments) << "\n" << r.out;
    }
    // The day count changes the interest of the day-based frequencies.
    EXPECT_FALSE(
        contains(compare({"--days", "360", "--row", "frequency=2weeks", "--format", "json"}).out,
                 "$169,925.75"));
}

TEST(CompareTool, AdditionalPaymentsFromTheFirstRowReplacedAndErased) {
    const ToolRun r = compare({"--extra", "3=5000", "--row", "", "--row", "extras=5=1000;7=0",
                               "--row", "", "--row", "extras=", "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(contains(r.out, R"j(["01 M 1m  ", "25", "*)j"));
    EXPECT_TRUE(contains(r.out, R"j(["04 M 1m  ", "25", "25.00")j"));
    const std::size_t pairs = r.out.find("\"pairs\"");
    EXPECT_EQ(
        r.out.substr(pairs, r.out.find("  \"chart\"") - pairs),
        "\"pairs\": [\n"
        "    {\"row\": 1, \"header\": \"  Row     1\", \"payments\": [[\"  3\", \"  "
        "5,000.00\"]]},\n"
        "    {\"row\": 2, \"header\": \"  Row     2\", \"payments\": [[\"  5\", \"  "
        "1,000.00\"]]},\n"
        "    {\"row\": 3, \"header\": \"  Row     3\", \"payments\": [[\"  5\", \"  1,000.00\"]]}\n"
        "  ],\n");
    // An unapplied, too-large payment marks nothing.
    const ToolRun tooLarge = compare({"--row", "extras=1=100000", "--format", "json"});
    EXPECT_TRUE(contains(tooLarge.out, "\"pairs\": []"));
    EXPECT_TRUE(contains(tooLarge.out, R"j("12 ", "$100,000.00")j"));
}

// The JSON chart is what "Show Graph" draws: a bar per row, the unrounded
// interest of its payments; nothing after a refused last press.
TEST(CompareTool, JsonChartHasABarPerRowWhileTheRowsCanBeShown) {
    const ToolRun two =
        compare({"--row", "", "--row", "frequency=biweekly-acc", "--format", "json"});
    EXPECT_TRUE(
        contains(two.out, "\"chart\": [[\"Row  1\", \"175258.5550\"], [\"Row  2\", \"120861."))
        << two.out;
    const ToolRun refused = compare({"--row", "", "--row", "rate=0", "--format", "json"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(contains(refused.out, "\"chart\": []\n}\n")) << refused.out;
    EXPECT_TRUE(contains(refused.out, "\"01 M 1m  \"")) << refused.out;
}

TEST(CompareTool, TextAndCsvListRowsAndPairs) {
    const std::vector<std::string> presses = {"--row", "", "--row",
                                              "extras=3=5000;5=12500,frequency=biweekly-acc"};
    std::vector<std::string> text = presses;
    const ToolRun t = compare(text);
    ASSERT_EQ(t.code, 0);
    EXPECT_TRUE(contains(t.out, "Row        Period  Retired  Per year     Mortgage    Rate"));
    EXPECT_TRUE(contains(t.out, "\n01 M 1m        25    25.00        12  $100,000.00  10.125"));
    EXPECT_TRUE(contains(t.out, "\n\n* Additional Payments Applied\nRow  Year        Amount\n"
                                "  2     3      5,000.00\n  2     5     12,500.00\n"));

    std::vector<std::string> csv = presses;
    csv.insert(csv.end(), {"--format", "csv"});
    const ToolRun c = compare(csv);
    ASSERT_EQ(c.code, 0);
    EXPECT_EQ(c.out.substr(0, c.out.find("\r\n")),
              "Row,Period,Retired,Per year,Mortgage,Rate,Payment,Total interest");
    EXPECT_TRUE(contains(c.out, "\r\n01 M 1m,25,25.00,12,\"$100,000.00\",10.125,$917.53,"));
    EXPECT_TRUE(
        contains(c.out, "\r\n\r\nRow,Year,Amount\r\n2,3,\"5,000.00\"\r\n2,5,\"12,500.00\"\r\n"));
}

// The report is the comparison printout, built from the same presses.
TEST(CompareTool, ReportIsThePrintout) {
    ComparisonModel model;
    ScheduleInput in = ComparisonStartInput(0, DayCountRow(NormalDayCountIndex));
    in.extraPayments.numberYears(25);
    for (int y = 1; y <= 25; ++y)
        in.extraPayments.setAmount(y, Money::fromInteger(100));
    model.calculate(in);
    in.frequency = PaymentFrequency::WeeklyAccelerated;
    model.calculate(in);

    for (auto [font, lines] : {std::pair{"standard", 53}, {"courier", 58}}) {
        std::string extras;
        for (int y = 1; y <= 25; ++y)
            extras += (y > 1 ? ";" : "") + std::to_string(y) + "=100";
        const ToolRun r =
            compare({"--row", "extras=" + extras, "--row", "frequency=weekly-acc", "--format",
                     "report", "--heading", "Plan B", "--printer-font", font});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, ReportText(BuildComparisonReport(model, "Plan B", lines))) << font;
        EXPECT_TRUE(contains(r.out, "\n\f\n")) << font;
    }
}

} // namespace
