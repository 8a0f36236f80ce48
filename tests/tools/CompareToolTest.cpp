/*
 * Drives the compare command through compare(), where the --row arguments act in order as presses
 * on one session. The JSON form is read with displayRow(), which joins the cells of a row, while
 * the text, CSV and report forms are matched directly. When a comparison is asked for, status 0
 * means rows could be shown, 1 that the last press left nothing to show, and 2 that the arguments
 * were refused.
 */
#include "ToolRun.h"

#include "present/ComparisonReport.h"

namespace {

using namespace fernmoor;
using namespace tooltest;
using testjson::Value;

ToolResult compare(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "compare");
    return RunTableTool(arguments);
}

// The texts of a display row, joined by "|".
std::string displayRow(const Value& json, std::size_t row) {
    std::string text;
    // Members keep the order of the document, so the cells come out in the order the tool wrote
    // them.
    for (const auto& [name, cell] : json["display"]["rows"][row].members)
        text += (text.empty() ? "" : "|") + cell.text;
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
    // The state after the last press decides the status: rate=0 after a good row ends with 1, but
    // before a good row it only leaves its message. The row limit differs, since the refused
    // thirteenth press leaves the twelve rows on show and the status at 0.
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
        const ToolResult r = compare(c.arguments);
        EXPECT_EQ(r.code, c.code) << joined(c.arguments);
        EXPECT_EQ(r.err, c.err) << joined(c.arguments);
    }
    EXPECT_TRUE(contains(compare(thirteen).out, "\n12 M 1m "));
    EXPECT_FALSE(contains(compare(thirteen).out, "\n13 "));
}

TEST(CompareTool, BadArgumentsGetTheUsageAndExitTwo) {
    // These are refused as arguments. Values that can be read but are wrong entries, such as
    // principal=0 or years=41, belong to the test above with status 1. An option counts as
    // repeated in either spelling, so --format=csv followed by --format json is refused. An extra
    // payment must fall within the row's own years, which year 11 does not when years=10.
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
        {"--row", "", "--version=1"},
        {"--row", "", "--help", "--help"},
        // The table command's amount forms: no sign.
        {"--row", "rate=+5"},
        {"--row", "", "--extra", "+3=5"},
        {"--row", "", "--extra", "3=-5"},
    };
    for (const auto& arguments : bad) {
        const ToolResult r = compare(arguments);
        EXPECT_EQ(r.code, 2) << joined(arguments);
        EXPECT_TRUE(contains(r.err, "usage: fernmoor-table compare")) << joined(arguments);
        EXPECT_TRUE(r.out.empty()) << joined(arguments);
    }
    // The usage text doesn't show which check refused the line, so some messages are matched as
    // well.
    EXPECT_TRUE(contains(compare({"--row", "extras=26=100"}).err, " Year number does not exist."));
    EXPECT_TRUE(contains(compare({"--row", "", "--bogus"}).err, "unknown argument --bogus\n"));
    EXPECT_TRUE(contains(compare({"--row", "", "--format"}).err, "missing value for --format\n"));
}

// What each row shows, by the argument lines that lead to it.
TEST(CompareTool, KeysKeepThePreviousRowsValues) {
    struct Case {
        std::vector<std::string> arguments;
        std::size_t row; ///< the display row that shows it
        // Only the start of the joined row is compared, so a case can stop after the cells it is
        // about.
        const char* texts;
    };
    // The second case types 200000 for row 1 and nothing for row 2, which still shows $200,000.00.
    // In the third, row 2 changes only the compounding and keeps the weekly frequency, hence A
    // with w(a). --default-compounding holds for the first row whether it stands before or after
    // --row.
    const std::vector<Case> cases = {
        {{"--row", ""}, 0, "01 M 1m|25|25.00|12|$100,000.00|10.125|$917.53|$175,258.56"},
        {{"--row", "principal=200000", "--row", ""}, 1, "02 M 1m|25|25.00|12|$200,000.00|"},
        {{"--row", "frequency=weekly-acc", "--row", "compounding=annual"}, 1, "02 A w(a)|"},
        {{"--row", "frequency=biweekly-acc,years=30,rate=6.5"}, 0, "01 M b(a)|30|"},
        {{"--default-compounding", "semiannual", "--row", ""}, 0, "01 S 1m|"},
        {{"--row", "", "--default-compounding=quarterly"}, 0, "01 Q 1m|"},
        {{"--row", "frequency=2weeks"}, 0, "01 M 2wk|25|"},
        {{"--days", "360", "--row", "frequency=2weeks"},
         0,
         "01 M 2wk|25|25.00|26|$100,000.00|10.125|$423.47|$183,411.74"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        const ToolResult r = compare(arguments);
        EXPECT_EQ(r.code, 0) << joined(arguments) << r.err;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(displayRow(json(r), c.row).rfind(c.texts, 0), 0u) << joined(arguments) << "\n"
                                                                    << displayRow(json(r), c.row);
    }
    // The day count changes the interest of the day-based frequencies.
    const Value normal = json(compare({"--row", "frequency=2weeks", "--format", "json"}));
    const Value days360 =
        json(compare({"--days", "360", "--row", "frequency=2weeks", "--format", "json"}));
    EXPECT_EQ(normal["display"]["rows"][0]["total_interest"].text, "$169,925.75");
    // The last case above shows $183,411.74 for the same loan with 360 days.
    EXPECT_NE(days360["display"]["rows"][0]["total_interest"].text, "$169,925.75");
    EXPECT_EQ(days360["inputs"]["days_in_year"].text, "360");
    // The typed row holds the inputs and results the display row shows.
    const Value& row = normal["rows"][0];
    EXPECT_EQ(row["frequency"].text, "2weeks");
    EXPECT_EQ(row["payments_per_year"].text, "26");
    EXPECT_EQ(row["years"].text, "25");
    EXPECT_EQ(row["total_interest"].text.substr(0, 7), "169925.");
}

TEST(CompareTool, AdditionalPaymentsFromTheFirstRowReplacedAndErased) {
    // Row 1 takes --extra, row 2 replaces the whole set, row 3 types nothing and keeps it, and the
    // empty extras= of row 4 clears it. A zero amount, as in 7=0, leaves no payment for that year.
    const ToolResult r = compare({"--extra", "3=5000", "--row", "", "--row", "extras=5=1000;7=0",
                                  "--row", "", "--row", "extras=", "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Value v = json(r);
    // A star opens the third cell when extra payments were applied; row 4, without any, shows the
    // plain 25.00 there.
    EXPECT_EQ(displayRow(v, 0).rfind("01 M 1m|25|*", 0), 0u);
    EXPECT_EQ(displayRow(v, 3).rfind("04 M 1m|25|25.00", 0), 0u);
    // The lower grid as applied extras per row.
    auto applied = [&](std::size_t row) {
        std::string text;
        for (const Value& extra : v["rows"][row]["applied_extras"].elements)
            text += extra["year"].text + "=" + extra["amount"].text + " ";
        return text;
    };
    EXPECT_EQ(applied(0), "3=5000 ");
    EXPECT_EQ(applied(1), "5=1000 ");
    EXPECT_EQ(applied(2), "5=1000 ");
    EXPECT_EQ(applied(3), "");
    const Value& pairs = v["display"]["additional_payments"];
    // Row 4 has no payments and so no entry, which leaves three entries for four rows. The row
    // field counts from 1, so the entry at index 2 is row 3.
    ASSERT_EQ(pairs.elements.size(), 3u);
    EXPECT_EQ(pairs[2]["row"].text, "3");
    EXPECT_EQ(pairs[2]["payments"][0]["year"].text, "5");
    EXPECT_EQ(pairs[2]["payments"][0]["amount"].text, "1,000.00");
    // An unapplied, too-large payment marks nothing.
    const Value tooLarge = json(compare({"--row", "extras=1=100000", "--format", "json"}));
    EXPECT_TRUE(tooLarge["display"]["additional_payments"].elements.empty());
    EXPECT_TRUE(tooLarge["rows"][0]["applied_extras"].elements.empty());
    EXPECT_EQ(displayRow(tooLarge, 0).rfind("01 M 1m|25|25.00|12|$100,000.00", 0), 0u);
}

// The JSON chart is what "Show Graph" draws: a bar per row, the unrounded
// interest of its payments; nothing after a refused last press.
TEST(CompareTool, JsonChartHasABarPerRowWhileTheRowsCanBeShown) {
    const Value two =
        json(compare({"--row", "", "--row", "frequency=biweekly-acc", "--format", "json"}));
    ASSERT_EQ(two["chart"].elements.size(), 2u);
    EXPECT_EQ(two["chart"][0]["row"].text, "1");
    // The display row rounds this to $175,258.56; the chart keeps the third decimal.
    EXPECT_EQ(two["chart"][0]["total_interest"].text, "175258.555");
    EXPECT_EQ(two["chart"][1]["total_interest"].text.substr(0, 7), "120861.");
    // The refused press empties the chart and sets status 1, yet the JSON is still written, with
    // both presses and the display row of the first.
    const ToolResult refused = compare({"--row", "", "--row", "rate=0", "--format", "json"});
    EXPECT_EQ(refused.code, 1);
    const Value v = json(refused);
    EXPECT_TRUE(v["chart"].elements.empty());
    EXPECT_FALSE(v["ok"].boolean);
    EXPECT_EQ(v["error"].text, "No data to Print. Calculate.");
    EXPECT_EQ(v["presses"][1]["outcome"].text, "wrong-entry");
    EXPECT_EQ(v["presses"][1]["message"].text, "Wrong entry, try again");
    EXPECT_EQ(displayRow(v, 0).rfind("01 M 1m|", 0), 0u);
}

TEST(CompareTool, TextAndCsvListRowsAndPairs) {
    const std::vector<std::string> presses = {"--row", "", "--row",
                                              "extras=3=5000;5=12500,frequency=biweekly-acc"};
    std::vector<std::string> text = presses;
    const ToolResult t = compare(text);
    ASSERT_EQ(t.code, 0);
    EXPECT_TRUE(contains(t.out, "Row        Period  Retired  Per year     Mortgage    Rate"));
    EXPECT_TRUE(contains(t.out, "\n01 M 1m        25    25.00        12  $100,000.00  10.125"));
    // Row 1 had no extra payments, so only row 2 is listed.
    EXPECT_TRUE(contains(t.out, "\n\n* Additional Payments Applied\nRow  Year        Amount\n"
                                "  2     3      5,000.00\n  2     5     12,500.00\n"));

    std::vector<std::string> csv = presses;
    csv.insert(csv.end(), {"--format", "csv"});
    const ToolResult c = compare(csv);
    ASSERT_EQ(c.code, 0);
    EXPECT_EQ(c.out.substr(0, c.out.find("\r\n")),
              "Row,Period,Retired,Per year,Mortgage,Rate,Payment,Total interest");
    // Amounts of a thousand and more contain a comma and need quotes, unlike $917.53.
    EXPECT_TRUE(contains(c.out, "\r\n01 M 1m,25,25.00,12,\"$100,000.00\",10.125,$917.53,"));
    EXPECT_TRUE(
        contains(c.out, "\r\n\r\nRow,Year,Amount\r\n2,3,\"5,000.00\"\r\n2,5,\"12,500.00\"\r\n"));
}

// The report is the comparison printout, built from the same presses.
TEST(CompareTool, ReportIsThePrintout) {
    // The expected report comes straight from the model, with one calculate() for each --row. The
    // same input is used again with just the frequency changed, as the second --row keeps the
    // extra payments of the first.
    ComparisonModel model;
    ScheduleInput in = ComparisonStartInput(0, DayCountRow(NormalDayCountIndex));
    in.extraPayments.numberYears(25);
    for (int y = 1; y <= 25; ++y)
        in.extraPayments.setAmount(y, Money::fromInteger(100));
    model.calculate(in);
    in.frequency = PaymentFrequency::WeeklyAccelerated;
    model.calculate(in);

    // The line count given to the report goes with the font: 53 for standard and 58 for courier.
    for (auto [font, lines] : {std::pair{"standard", 53}, {"courier", 58}}) {
        std::string extras;
        // Builds 1=100;2=100 and so on up to 25=100, the same payments as set on the model above.
        for (int y = 1; y <= 25; ++y)
            extras += (y > 1 ? ";" : "") + std::to_string(y) + "=100";
        const ToolResult r =
            compare({"--row", "extras=" + extras, "--row", "frequency=weekly-acc", "--format",
                     "report", "--heading", "Plan B", "--printer-font", font});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, ReportText(BuildComparisonReport(model, "Plan B", lines))) << font;
        // Two rows with 25 payments each make the report run past one page with either font, so a
        // form feed must stand on a line of its own.
        EXPECT_TRUE(contains(r.out, "\n\f\n")) << font;
    }
}

} // namespace
