// fernmoor-table --format report: the printed table as text lines, a form
// feed line between pages.
#include "tools/table/TableTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using fernmoor::ToolResult;

// The list is taken by value, so the format can be put in front without changing the caller's
// arguments.
ToolResult report(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--format", "report"});
    return fernmoor::RunTableTool(arguments);
}

// getline drops the line ends and adds no empty line after the last one, but blank lines inside
// the text stay as empty strings. The tests below count on that when they index lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// One printed report: its arguments, the number of pages it must fill and how it must end.
struct PagesCase {
    const char* name;
    std::vector<std::string> arguments;
    int pages;
    const char* lastLine; ///< the start of the last line that is not empty
};

class TableReportTool : public testing::TestWithParam<PagesCase> {};

TEST_P(TableReportTool, PagesSeparatedByAFormFeedLine) {
    ToolResult r = report(GetParam().arguments);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    const std::vector<std::string> all = lines(r.out);
    // Form feeds stand between pages, so the count starts at 1: seven pages have six of them.
    int pages = 1;
    for (const std::string& line : all) {
        if (line.find('\f') != std::string::npos) {
            // The form feed must be alone on its line, not attached to printed text.
            EXPECT_EQ(line, "\f");
            ++pages;
        }
    }
    EXPECT_EQ(pages, GetParam().pages);
    EXPECT_EQ(all.front(), ""); // the printer set-up's line
    // Searches from the end past any blank lines; the check after it keeps an entirely blank
    // report from being dereferenced.
    auto last = std::find_if(all.rbegin(), all.rend(), [](auto& l) { return !l.empty(); });
    ASSERT_NE(last, all.rend());
    EXPECT_EQ(last->rfind(GetParam().lastLine, 0), 0u) << *last;
}

// The font matters for the page count: 30 months fill two pages in the standard font and one in
// Courier. The lambda makes each case's name part of the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableReportTool,
    testing::Values(
        PagesCase{"DefaultStandardFont", {}, 7, " Total:"},
        PagesCase{"Courier", {"--printer-font", "courier"}, 7, " Total:"},
        PagesCase{"StandardFont30Months", {"--months", "30"}, 2, " Total:"},
        PagesCase{"Courier30Months", {"--months=30", "--printer-font=courier"}, 1, " Total:"},
        PagesCase{"Yearly", {"--annual"}, 1, " Total:"},
        // A started year is printed even when the row count rounds to 0.
        PagesCase{"FiveMonthsYearly", {"--months", "5", "--annual"}, 1, " Total:"},
        PagesCase{"AdditionalPayments", {"--annual", "--extra", "2=5000"}, 1, " Year     2"}),
    [](const auto& info) { return info.param.name; });

TEST(TableReportTool, HeadingLoanWordingAndDates) {
    ToolResult r = report({"--heading", "Car loan", "--principal", "20000", "--months", "3",
                           "--first-date", "2023-01-31"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> all = lines(r.out);
    // Fatal, as the checks below index lines up to 26 without a bounds check.
    ASSERT_GT(all.size(), 27u);
    EXPECT_EQ(all[1], " Car loan");
    EXPECT_EQ(all[3], "                                Personal Loan Table");
    EXPECT_EQ(all[10].substr(0, 33), "  $20,000.00    10.125%        3 ");
    EXPECT_EQ(all[21],
              "    Date      Payment     Payment       Balance      Interest      Principal");
    // The first interest is one month's share: 20,000 x 10.125 % / 12 = 168.75.
    EXPECT_EQ(all[24].substr(0, 21), " 2023-01-31    168.75");
    // February has no 31st, so its payment falls on the 28th, yet March returns to the 31st: the
    // shortened day must not carry over to later dates.
    EXPECT_EQ(all[25].substr(0, 12), " 2023-02-28 ");
    EXPECT_EQ(all[26].substr(0, 12), " 2023-03-31 ");
}

// Covers a zero rate, a term that is too long and a zero principal. Each gives the same message on
// standard error and leaves standard output empty, without even a blank page.
TEST(TableReportTool, NothingToPrint) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--rate", "0"}, {"--years", "41"}, {"--principal", "0"}}) {
        ToolResult r = report(arguments);
        EXPECT_EQ(r.code, 1) << arguments[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, " No data to Print. Calculate.\n");
    }
}

// An unknown font, an option without its value and a repeated option are refused, the last even
// when both values agree.
TEST(TableReportTool, BadReportArgumentsExitTwo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--printer-font", "wide"},
          {"--printer-font"},
          {"--printer-font", "courier", "--printer-font", "courier"},
          {"--heading", "a", "--heading", "b"}}) {
        ToolResult r = report(arguments);
        EXPECT_EQ(r.code, 2) << arguments[0];
        EXPECT_TRUE(r.out.empty());
    }
}

// An amount larger than the loan is not applied: the text and the report
// list the years the schedule applied, 3, 5 and 7, not the first three
// years holding an amount.
TEST(TableReportTool, ListsTheYearsTheScheduleApplied) {
    const std::vector<std::string> extras{"--annual", "--extra", "1=99999999", "--extra",  "3=5000",
                                          "--extra",  "5=2000",  "--extra",    "7=1234.50"};
    const std::string years = " Year     3              5,000.00\n"
                              " Year     5              2,000.00\n"
                              " Year     7              1,234.50\n";
    // The same list is checked in both formats. They differ in the title line, which the report
    // begins with a blank and the text does not.
    const ToolResult text = fernmoor::RunTableTool(extras);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("\nAdditional  Payments     Applied\n\n" + years), std::string::npos)
        << text.out;
    const ToolResult r = report(extras);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string block = "\n Additional  Payments     Applied\n\n" + years + "\n";
    // Must come first: with a shorter output the unsigned subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(r.out.size(), block.size());
    // Comparing the tail shows that nothing is printed after the list.
    EXPECT_EQ(r.out.substr(r.out.size() - block.size()), block);
}

// A typed heading's control characters print as blanks, so the heading
// stays one line that moves no printer.
TEST(TableReportTool, ControlCharactersOfTheHeadingPrintAsBlanks) {
    // Escape, bell and delete each become one blank, so the bell and the space after it give the
    // two blanks before "home", and the delete leaves one at the end. The first blank of the
    // expected line is the margin.
    const ToolResult r = report({"--annual", "--heading", "Smith\x1b[2J\x07 home\x7f"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> all = lines(r.out);
    ASSERT_GT(all.size(), 2u);
    EXPECT_EQ(all[1], " Smith [2J  home ");
    // The next line is empty, so the heading did not run over.
    EXPECT_EQ(all[2], "");
}

} // namespace
