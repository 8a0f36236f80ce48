/*
 * Checks the search for a rate, term, principal or additional payment that meets a target, at two
 * levels. The lower one parses arguments, calls Solve and recalculates the table with the answer
 * and with a value one step further, so the answer is proved to be a boundary without a stored
 * figure. The upper one runs the whole command and looks at its exit code, its output in each
 * format and its messages: 0 for an answer, 1 when no value fits, 2 for bad arguments.
 */
#include "ToolRun.h"

#include "tools/table/SolveTool.h"

namespace {

using namespace fernmoor;
using namespace tooltest;

// The arguments leave out the word "solve": ParseSolveArguments takes them without it, while the
// tests that use run put it in front.
struct SolveCase {
    const char* name;
    std::vector<std::string> arguments;
};

// One step past the answer in the direction that must miss the target:
// 0.001 % more, one year (or month) fewer, a cent more principal, a cent
// less additional payment. Nothing when the answer is at the range's end.
std::optional<Money> stepFurther(SolveFor target, Money value) {
    // Amounts and rates count in ten-thousandths: 10 units are 0.001, taking a rate of 10.125 to
    // 10.126, and 100 units are 0.01. Extra and Lump leave the switch for the last return, where
    // an answer of 0 has no smaller neighbour.
    switch (target) {
    case SolveFor::Rate:
        return value + Money::fromUnits(10);
    case SolveFor::Years:
        // A term of 1 is the shortest, so it has no step.
        return value > Money::fromInteger(1) ? std::optional(value - Money::fromInteger(1))
                                             : std::nullopt;
    case SolveFor::Principal:
        return value + Money::fromUnits(100);
    case SolveFor::Extra:
    case SolveFor::Lump:
        break;
    }
    return value > Money{} ? std::optional(value - Money::fromUnits(100)) : std::nullopt;
}

// Puts the value into the request and calculates the table afresh, so the verdict does not depend
// on what Solve reported. The request must hold a solve target, as it is dereferenced unchecked.
bool meets(const TableRequest& request, Money value) {
    const TableRequest solved = WithSolvedValue(request, value);
    return MeetsTarget(*request.solve, CalculateTable(solved.input));
}

// The answer meets its target and one step further does not, in a few
// dozen calculations.
TEST(SolveTool, EachAnswerIsTheBoundaryOfItsTarget) {
    // Besides ordinary loans, some cases aim at the edges: a target equal to the shown payment of
    // 917.53, which must still count as met, and targets so easy that the answer may have no
    // further step.
    const SolveCase cases[] = {
        {"rate for a payment",
         {"--for", "rate", "--payment", "1400", "--principal", "250000", "--years", "30"}},
        {"rate at the shown payment itself", {"--for", "rate", "--payment", "917.53"}},
        {"rate, weekly on 360 days",
         {"--for", "rate", "--payment", "300", "--frequency", "1week", "--days", "360"}},
        {"rate, accelerated with extras",
         {"--for", "rate", "--payment", "600", "--frequency", "biweekly-acc", "--extra", "2=3000"}},
        {"years for a payment",
         {"--for", "years", "--payment", "2000", "--principal", "250000", "--rate", "6.5"}},
        {"years, one is enough", {"--for", "years", "--payment", "100000"}},
        {"months of a loan",
         {"--for", "years", "--months", "12", "--principal", "20000", "--payment", "500"}},
        {"principal for a payment",
         {"--for", "principal", "--payment", "1800", "--rate", "6", "--years", "30"}},
        {"principal, semimonthly, quarterly",
         {"--for", "principal", "--payment", "733.21", "--frequency", "semimonthly",
          "--compounding", "quarterly"}},
        {"extra each year", {"--for", "extra", "--paid-off-by", "15"}},
        {"extra from year 3",
         {"--for", "extra", "--paid-off-by", "10", "--from-year", "3", "--frequency", "2weeks"}},
        {"extra not needed", {"--for", "extra", "--paid-off-by", "25"}},
        {"lump in year 5", {"--for", "lump", "--paid-off-by", "15", "--in-year", "5"}},
        {"lump ending the first year",
         {"--for", "lump", "--paid-off-by", "1", "--in-year", "1", "--annual"}},
        {"lump, weekly, dated",
         {"--for", "lump", "--paid-off-by", "12", "--in-year", "2", "--frequency", "weekly-acc",
          "--first-date", "2025-01-15"}},
    };
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedArguments parsed = ParseSolveArguments(c.arguments);
        // Fatal, because the request is dereferenced next; the parser's error is shown instead.
        ASSERT_TRUE(parsed.request) << parsed.error;
        const TableRequest& request = *parsed.request;
        const SolveAnswer answer = Solve(request);
        ASSERT_TRUE(answer.value) << answer.why;
        EXPECT_TRUE(meets(request, *answer.value)) << answer.value->toExactString();
        const std::optional<Money> further = stepFurther(request.solve->target, *answer.value);
        // Meeting the target alone would also be true of a needlessly low rate or a needlessly
        // large extra. Only the failure one step on shows that the answer is the limit.
        if (further) {
            EXPECT_FALSE(meets(request, *further)) << further->toExactString();
        }
        // Holds the search to few calculations: trying rates one by one in steps of 0.001 would
        // take 10,125 of them to reach 10.125 %.
        EXPECT_LE(answer.calculations, 48);
    }
}

TEST(SolveTool, KnownAnswers) {
    // The default mortgage shows $917.53 at 10.125 %.
    const ParsedArguments parsed = ParseSolveArguments({"--for", "rate", "--payment", "917.53"});
    ASSERT_TRUE(parsed.request);
    // 101250 units of a ten-thousandth are 10.125.
    EXPECT_EQ(Solve(*parsed.request).value, Money::fromUnits(101250));
    // 25 years shows $917.53; 24 years pays more.
    const ParsedArguments years = ParseSolveArguments({"--for", "years", "--payment", "917.53"});
    EXPECT_EQ(Solve(*years.request).value, Money::fromInteger(25));
}

TEST(SolveTool, PrintsTheAnswerThenItsCalculation) {
    const ToolResult text = run({"solve", "--for", "rate", "--payment", "917.53"});
    ASSERT_EQ(text.code, 0) << text.err;
    // rfind with position 0 can match only at the start, so a result of 0 means the output begins
    // with this text.
    EXPECT_EQ(text.out.rfind("Solved for rate: 10.125\n\nPrincipal $100,000.00  rate 10.125%", 0),
              0u)
        << text.out;

    const ToolResult jsonRun = run(
        {"solve", "--for", "lump", "--paid-off-by", "15", "--in-year", "5", "--format", "json"});
    ASSERT_EQ(jsonRun.code, 0) << jsonRun.err;
    const testjson::Value v = json(jsonRun);
    EXPECT_EQ(v["solved"]["for"].text, "lump");
    // The lump is read from the output, not fixed here. It must then appear digit for digit among
    // the inputs and the applied extras, which shows that the printed table was calculated with
    // the answer.
    const std::string lump = v["solved"]["value"].text;
    EXPECT_EQ(v["inputs"]["extras"][0]["year"].text, "5");
    EXPECT_EQ(v["inputs"]["extras"][0]["amount"].text, lump);
    EXPECT_EQ(v["summary"]["applied_extras"][0]["amount"].text, lump);
    // A bound and not an equality, since the loan may end before the 15 years are over.
    EXPECT_LE(std::stod(v["summary"]["years_to_final_payment"].text), 15.0);

    const ToolResult csv = run({"solve", "--for", "years", "--payment", "1000", "--format", "csv"});
    // The answer comes first as a small table of its own; an empty line, seen as two line ends in
    // a row, parts it from the schedule.
    EXPECT_EQ(csv.out.rfind("For,Value\r\nyears,", 0), 0u) << csv.out;
    EXPECT_TRUE(contains(csv.out, "\r\n\r\nPayment,Year,Interest,"));

    const ToolResult report =
        run({"solve", "--for", "principal", "--payment", "1000", "--format", "report"});
    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.out.rfind("Solved for principal: ", 0), 0u);
}

// Here the arguments are valid but no value fits, so the code is 1, nothing goes to standard
// output and the reason goes to standard error.
TEST(SolveTool, NoValueInRangeExitsOneWithTheReason) {
    struct Case {
        std::vector<std::string> arguments;
        const char* why;
    };
    // A loan in months has its limit named in months, 480 being 40 x 12. In the last case the loan
    // at 50 % over 40 years already fails on its own.
    const Case cases[] = {
        {{"--for", "rate", "--payment", "200"}, "no rate from 0.001 % gives a payment of at most"},
        {{"--for", "years", "--payment", "100"}, "no term up to 40 years"},
        {{"--for", "years", "--months", "1", "--payment", "10"}, "no term up to 480 months"},
        {{"--for", "lump", "--paid-off-by", "40", "--in-year", "40", "--rate", "50", "--years",
          "40"},
         "the calculation fails without the additional payment"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"solve"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ToolResult r = run(arguments);
        EXPECT_EQ(r.code, 1) << joined(arguments);
        EXPECT_TRUE(r.out.empty()) << joined(arguments);
        EXPECT_TRUE(contains(r.err, c.why)) << joined(arguments) << r.err;
    }
}

// Each list breaks a rule of the arguments: a target missing, unknown, repeated or without its own
// option, an option of another target, or a year out of range. Paying off by year 26 is refused
// because the default term is 25, and a payment in year 11 or 12 comes too late for a loan to end
// by year 10.
TEST(SolveTool, BadTargetsExitTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--payment", "900"},
        {"--for", "payment"},
        {"--for", "rate"},
        {"--for", "rate", "--payment", "900", "--paid-off-by", "10"},
        {"--for", "rate", "--payment", "-900"},
        {"--for", "extra"},
        {"--for", "extra", "--paid-off-by", "26"},
        {"--for", "extra", "--paid-off-by", "0"},
        {"--for", "extra", "--paid-off-by", "10", "--from-year", "11"},
        {"--for", "extra", "--paid-off-by", "10", "--in-year", "2"},
        {"--for", "lump", "--paid-off-by", "10"},
        {"--for", "lump", "--paid-off-by", "10", "--in-year", "12"},
        {"--for", "rate", "--for", "years", "--payment", "900"},
    };
    for (const auto& arguments : bad) {
        std::vector<std::string> all{"solve"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const ToolResult r = run(all);
        EXPECT_EQ(r.code, 2) << joined(all);
        // The usage shown must be that of solve itself.
        EXPECT_TRUE(contains(r.err, "usage: fernmoor-table solve")) << joined(all);
    }
}

} // namespace
