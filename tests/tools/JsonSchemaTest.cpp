// The version 2 JSON: every member by name, in order, with its type, for
// runs that stop at each stage of the calculation; and every amount exact.
#include "ToolRun.h"

#include "engine/Schedule.h"
#include "present/MortgageDefaults.h"

#include <regex>

namespace {

using namespace tooltest;
using testjson::Kind;
using testjson::Value;

// Exact fixed-point text: no exponent, no trailing zero, at most four decimals.
bool exactAmount(const Value& v) {
    // The optional fraction is up to three digits followed by one from 1 to 9, so 0.5 and
    // 1234.5678 match while 0.50, 5. and 01 do not. regex_match has to cover the whole text, so an
    // exponent such as 1e3 fails too.
    static const std::regex amount(R"(-?(0|[1-9]\d*)(\.\d{0,3}[1-9])?)");
    return v.kind == Kind::Number && std::regex_match(v.text, amount);
}
// Takes the integer part of exactAmount without its fraction: 10 passes, 10.0 and 010 fail.
bool wholeNumber(const Value& v) {
    static const std::regex whole(R"(-?(0|[1-9]\d*))");
    return v.kind == Kind::Number && std::regex_match(v.text, whole);
}

// The names are compared as whole lists, so a missing, an extra and a reordered member all fail.
// Both checks let the test go on; a later lookup of a missing member then yields a null kind.
void expectNames(const Value& v, const std::vector<std::string>& names, const std::string& where) {
    EXPECT_EQ(v.kind, Kind::Object) << where;
    EXPECT_EQ(v.names(), names) << where;
}

void expectYearAmounts(const Value& list, const std::string& where) {
    // ASSERT_EQ returns from this helper alone, and the calling test goes on with its next check.
    // It also needs the helper to return void.
    ASSERT_EQ(list.kind, Kind::Array) << where;
    for (const Value& item : list.elements) {
        expectNames(item, {"year", "amount"}, where);
        EXPECT_TRUE(wholeNumber(item["year"])) << where;
        EXPECT_TRUE(exactAmount(item["amount"])) << where;
    }
}

// An amount, or null when the calculation did not get that far.
void expectAmountOrNull(const Value& v, bool reached, const std::string& where) {
    // A value printed for a stage that was not reached fails as well. A missing member would read
    // as Null here, so callers check its presence with expectNames first.
    if (reached)
        EXPECT_TRUE(exactAmount(v)) << where << " " << v.text;
    else
        EXPECT_EQ(v.kind, Kind::Null) << where;
}

// Checks one table document from top to bottom. `months` chooses the names that depend on the
// term's unit, and the document's own `ok` decides which values must be present and which must be
// null.
void expectTableSchema(const Value& v, bool months, const std::string& name) {
    expectNames(v, {"format", "ok", "error", "inputs", "summary", "rows", "chart", "display"},
                name);
    EXPECT_EQ(v["format"].text, "fernmoor-table 2");
    // This one is fatal because `ok` steers the checks below: a missing member would read as false
    // and the document would be judged as a failed run.
    ASSERT_EQ(v["ok"].kind, Kind::Bool) << name;
    const bool ok = v["ok"].boolean;
    EXPECT_EQ(v["error"].kind, ok ? Kind::Null : Kind::String) << name;
    // With `months` set, the input is named "months" and the results "months_to_final_payment";
    // otherwise both begin with "years".
    const std::string term = months ? "months" : "years";

    const Value& in = v["inputs"];
    expectNames(in,
                {"principal", "rate_percent", term, "compounding", "frequency", "days_in_year",
                 "table", "first_date", "extras"},
                name + " inputs");
    for (const char* amount : {"principal", "rate_percent", "days_in_year"})
        EXPECT_TRUE(exactAmount(in[amount])) << name << " " << amount;
    EXPECT_TRUE(exactAmount(in[term])) << name;
    EXPECT_EQ(in["compounding"].kind, Kind::String);
    EXPECT_EQ(in["frequency"].kind, Kind::String);
    EXPECT_TRUE(in["table"].text == "per-payment" || in["table"].text == "yearly") << name;
    // Either kind is accepted here, but the choice binds the rows: each row's date must have the
    // same kind as this member.
    EXPECT_TRUE(in["first_date"].kind == Kind::Null || in["first_date"].kind == Kind::String);
    expectYearAmounts(in["extras"], name + " extras");

    const Value& s = v["summary"];
    expectNames(s,
                {"payment", "payments_per_year", "periodic_rate", term + "_to_final_payment",
                 "total_paid", "total_interest", "interest_saved", "balance_left",
                 "applied_extras"},
                name + " summary");
    // The payment's own kind tells whether that stage was reached, so a run that fails later may
    // still show it. payments_per_year must go with it: a whole number beside a payment, null
    // without one.
    const bool payment = s["payment"].kind != Kind::Null;
    expectAmountOrNull(s["payment"], payment, name);
    EXPECT_TRUE(payment ? wholeNumber(s["payments_per_year"])
                        : s["payments_per_year"].kind == Kind::Null)
        << name;
    // Only the kind is checked, so this number is not held to the four decimals of exactAmount.
    EXPECT_TRUE(s["periodic_rate"].kind == Kind::Number || s["periodic_rate"].kind == Kind::Null);
    // Unlike the payment, these totals depend on the complete calculation, so they follow `ok`:
    // amounts on success, null on failure.
    for (const char* amount : {"total_paid", "total_interest", "interest_saved", "balance_left"})
        expectAmountOrNull(s[amount], ok, name + " " + amount);
    if (s["applied_extras"].kind != Kind::Null)
        expectYearAmounts(s["applied_extras"], name + " applied");

    // The member must be an array even in a failed run; an empty one passes, as the loop then has
    // nothing to check.
    ASSERT_EQ(v["rows"].kind, Kind::Array);
    for (const Value& row : v["rows"].elements) {
        expectNames(row,
                    {"number", "year", "date", "interest", "principal", "balance",
                     "cumulative_interest", "cumulative_principal"},
                    name + " row");
        EXPECT_TRUE(wholeNumber(row["number"]) && wholeNumber(row["year"])) << name;
        // Rows carry a date string when a first date was given and null when it was not.
        EXPECT_EQ(row["date"].kind, in["first_date"].kind) << name;
        for (const char* amount :
             {"interest", "principal", "balance", "cumulative_interest", "cumulative_principal"})
            EXPECT_TRUE(exactAmount(row[amount])) << name << " " << amount;
    }
    ASSERT_EQ(v["chart"].kind, Kind::Array);
    for (const Value& bar : v["chart"].elements) {
        expectNames(bar, {"year", "balance"}, name + " chart");
        EXPECT_TRUE(exactAmount(bar["balance"])) << name;
    }

    const Value& d = v["display"];
    expectNames(
        d, {"result_cells", "first_column_header", "grid_rows", "total_row", "additional_payments"},
        name + " display");
    expectNames(d["result_cells"],
                {"days_in_year", "interest_rate_factor", "payments_each_year", "payment",
                 term + "_to_final_payment", "total_paid", "interest_saved"},
                name + " cells");
    // Display cells are finished text, so a JSON number fails here even where the summary holds
    // the same figure as a number.
    for (const auto& [cell, text] : d["result_cells"].members)
        EXPECT_TRUE(text.kind == Kind::String || text.kind == Kind::Null) << name << cell;
    // The grid's lines and its total row share these columns, so a change to one list of names
    // applies to both.
    const std::vector<std::string> grid{
        "label", "interest", "principal", "balance", "cumulative_interest", "cumulative_principal"};
    for (const Value& line : d["grid_rows"].elements) {
        expectNames(line, grid, name + " grid");
        for (const auto& [cell, text] : line.members)
            EXPECT_EQ(text.kind, Kind::String) << name << cell;
    }
    // Only a successful run is held to having a total row; for a failed one nothing is asked of
    // this member.
    if (ok)
        expectNames(d["total_row"], grid, name + " total");
    for (const Value& line : d["additional_payments"].elements) {
        expectNames(line, {"year", "amount"}, name + " listing");
        EXPECT_EQ(line["amount"].kind, Kind::String);
    }
}

// Each case gives the arguments, the exit code they must lead to and whether the term is in
// months. One schema check then serves the successful runs and those that stop early.
TEST(JsonSchema, TableRunsAtEveryStage) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        bool months;
    };
    // The extra of 0.0001 is the smallest amount, a single fixed-point unit, and 2024-02-29 exists
    // only in a leap year. The last three cases fail at different points, so different members
    // turn null.
    const Case cases[] = {
        {"default", {}, 0, false},
        {"yearly dated with extras",
         {"--annual", "--first-date", "2024-02-29", "--extra", "2=5000", "--extra", "4=0.0001"},
         0,
         false},
        {"loan in months",
         {"--principal", "20000", "--months", "50", "--frequency", "1week"},
         0,
         true},
        {"semimonthly, 360 days", {"--frequency", "semimonthly", "--days", "360"}, 0, false},
        {"rate zero: the rates only", {"--rate", "0"}, 1, false},
        {"41 years: nothing", {"--years", "41"}, 1, false},
        {"never repaid", {"--rate", "50", "--years", "40"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Value v = tableJson(c.arguments, c.code);
        expectTableSchema(v, c.months, c.name);
        // The document and the exit code must tell the same story: `ok` is true for code 0 and
        // false for code 1.
        EXPECT_EQ(v["ok"].boolean, c.code == 0);
    }
}

// The amounts are the engine's fixed-point values, digit for digit.
TEST(JsonSchema, AmountsAreTheCalculationsValues) {
    // The input is built here through the engine and again below through arguments. Both must
    // describe the same loan, so a change to one needs the same change to the other.
    fernmoor::ScheduleInput in = fernmoor::DefaultMortgageInput();
    in.frequency = fernmoor::PaymentFrequency::WeeklyAccelerated;
    in.extraPayments.numberYears(25);
    // A unit is a ten-thousandth, so 12345678 units are the 1234.5678 passed to --extra below.
    in.extraPayments.setAmount(2, fernmoor::Money::fromUnits(12345678));
    const fernmoor::ScheduleResult result = fernmoor::CalculateSchedule(in);
    ASSERT_TRUE(result.succeeded());
    const Value v = tableJson({"--frequency", "weekly-acc", "--extra", "2=1234.5678"});
    const Value& rows = v["rows"];
    // Fatal, since the loop below indexes the rows with a checked at(), which would throw if there
    // were fewer of them.
    ASSERT_EQ(rows.elements.size(), static_cast<std::size_t>(result.gridRows));
    // Brings the engine's text to the JSON form: 5.0000 loses its zeros to become "5." and then
    // the bare point to become "5". The trimming relies on a decimal point in the text; without
    // one, 100 would shrink to 1.
    auto exact = [](fernmoor::Money m) {
        std::string text = m.toExactString();
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    };
    // The schedule is read from index 1 and the JSON array from 0, so k = 1 pairs schedule[1] with
    // rows[0].
    for (int k = 1; k <= result.gridRows; ++k) {
        const fernmoor::ScheduleRow& row = result.schedule[static_cast<std::size_t>(k)];
        const Value& line = rows[static_cast<std::size_t>(k - 1)];
        // The row comparisons are fatal so that a first difference, which cumulative columns would
        // carry on, is reported once and not for every later row.
        ASSERT_EQ(line["interest"].text, exact(row.interest)) << k;
        ASSERT_EQ(line["principal"].text, exact(row.principal)) << k;
        ASSERT_EQ(line["balance"].text, exact(row.balance)) << k;
        ASSERT_EQ(line["cumulative_interest"].text, exact(row.cumulativeInterest)) << k;
        ASSERT_EQ(line["cumulative_principal"].text, exact(row.cumulativePrincipal)) << k;
    }
    EXPECT_EQ(v["summary"]["total_paid"].text, exact(result.totalPaid));
    EXPECT_EQ(v["summary"]["applied_extras"][0]["amount"].text, "1234.5678");
}

// The first list mixes plain defaults and a row with extras with values that make a table run
// fail, 41 years and rate 0. The second holds nothing but rate 0.
TEST(JsonSchema, ComparisonRunsWithRefusedPresses) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--row", "", "--row", "extras=3=5000;5=0.5,frequency=2weeks",
                                   "--row", "years=41", "--row", "rate=0"},
          {"--row", "rate=0"}}) {
        std::vector<std::string> all{"compare"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        all.insert(all.end(), {"--format", "json"});
        const fernmoor::ToolResult r = run(all);
        const Value v = json(r);
        expectNames(v, {"format", "ok", "error", "inputs", "presses", "rows", "chart", "display"},
                    "compare");
        // The expected state comes from the run's own exit code, so the same checks fit both
        // lists.
        EXPECT_EQ(v["ok"].boolean, r.code == 0);
        EXPECT_EQ(v["error"].kind, r.code == 0 ? Kind::Null : Kind::String);
        expectNames(v["inputs"], {"days_in_year", "default_compounding", "extras"}, "inputs");
        for (const Value& press : v["presses"].elements) {
            expectNames(press, {"press", "outcome", "message"}, "press");
            // An added row needs no explanation and has a null message; any other outcome must
            // come with a text.
            EXPECT_EQ(press["message"].kind,
                      press["outcome"].text == "row-added" ? Kind::Null : Kind::String);
        }
        for (const Value& row : v["rows"].elements) {
            expectNames(row,
                        {"row", "principal", "rate_percent", "years", "compounding", "frequency",
                         "payments_per_year", "payment", "years_to_final_payment", "total_interest",
                         "applied_extras"},
                        "row");
            // No null is allowed here, unlike in a table's summary: a row that is listed has all
            // its results.
            for (const char* amount : {"principal", "rate_percent", "years", "payment",
                                       "years_to_final_payment", "total_interest"})
                EXPECT_TRUE(exactAmount(row[amount])) << amount << " " << row[amount].text;
            expectYearAmounts(row["applied_extras"], "row applied");
        }
        for (const Value& bar : v["chart"].elements) {
            expectNames(bar, {"row", "total_interest"}, "bar");
            EXPECT_TRUE(exactAmount(bar["total_interest"]));
        }
        expectNames(v["display"], {"rows", "additional_payments"}, "display");
        for (const Value& row : v["display"]["rows"].elements)
            expectNames(row,
                        {"scenario", "period", "retired", "per_year", "mortgage", "rate", "payment",
                         "total_interest"},
                        "display row");
        // Each entry ties a row to its list of payments; an empty list passes.
        for (const Value& pair : v["display"]["additional_payments"].elements) {
            expectNames(pair, {"row", "payments"}, "pair");
            for (const Value& payment : pair["payments"].elements)
                expectNames(payment, {"year", "amount"}, "pair payment");
        }
    }
}

} // namespace
