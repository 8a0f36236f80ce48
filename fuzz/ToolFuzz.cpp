// The command-line parser and tool: any argument list ends with a known
// exit code, and the text, CSV and JSON of one run agree: the same exit
// code and the same rows of figures. The JSON is compared by
// its figures, not by its key names.
#include "FuzzChecks.h"

#include "tools/table/CompareTool.h"
#include "tools/table/TableTool.h"

#include <cmath>
#include <sstream>
#include <variant>

using namespace fernmoor;

namespace {

// Half of the arguments come from here, see the switch in LLVMFuzzerTestOneInput. An empty
// argument and an option with its value joined on are among them.
const char* const Options[] = {"--principal",
                               "--rate",
                               "--years",
                               "--months",
                               "--compounding",
                               "--frequency",
                               "--days",
                               "--annual",
                               "--first-date",
                               "--extra",
                               "--heading",
                               "--printer-font",
                               "--help",
                               "--version",
                               "--format",
                               "--row",
                               "--default-compounding",
                               "-x",
                               "",
                               "--principal=5"};
// Good and bad values stand side by side: 2024-02-29 is a day in the calendar, 2026-02-29 is not.
const char* const Values[] = {"250000",
                              "6.5",
                              "30",
                              "480",
                              "0",
                              "-1",
                              "1e9",
                              "monthly",
                              "annual",
                              "biweekly-acc",
                              "weekly-acc",
                              "2weeks",
                              "365.25",
                              "360",
                              "2026-02-29",
                              "2024-02-29",
                              "3=5000",
                              "45=1",
                              "0=1",
                              "courier",
                              "nan",
                              "inf",
                              "99999999999999999999",
                              ".5",
                              "1,000"};

using Row = std::vector<long long>; // figures in cents

// Turns a printed figure into whole cents, so that the formats compare as integers: "$1,234.50"
// loses its sign and comma and becomes 123450. Gives nullopt for blank text and for text that is
// not wholly one finite number.
std::optional<long long> cents(std::string text) {
    std::string plain;
    for (char c : text)
        if (c != ',' && c != '$' && c != ' ' && c != '\r')
            plain += c;
    if (plain.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(plain.c_str(), &end);
    // strtod stops at the first character it can't use, so "12abc" leaves end short of the last
    // character and is refused. It also reads "nan" and "inf", which have no value in cents.
    if (end != plain.c_str() + plain.size() || !std::isfinite(v))
        return std::nullopt;
    // Rounds instead of cutting off: 0.29 * 100 is a little under 29 as a double and would
    // otherwise become 28.
    return std::llround(v * 100);
}

// The last five figures of each CSV data line.
std::vector<Row> csvRows(const std::string& csv) {
    // Splits at every comma, quoted or not. A comma inside a front column only adds fields at the
    // front, so counting five from the end still finds the figures.
    std::vector<Row> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::stringstream s(line);
        std::string f;
        while (std::getline(s, f, ','))
            fields.push_back(f);
        Row row;
        // With seven fields this starts at index 2. The test for five keeps the unsigned
        // subtraction from wrapping; a shorter line gives a shorter row. A field with no figure
        // becomes -1, so the ones after it keep their places.
        for (std::size_t i = fields.size() >= 5 ? fields.size() - 5 : 0; i < fields.size(); ++i)
            row.push_back(cents(fields[i]).value_or(-1));
        rows.push_back(row);
    }
    return rows;
}

// The table lines of the text output: between the column headings and the
// total line, the last five figures of each.
std::vector<Row> textRows(const std::string& text) {
    std::vector<Row> rows;
    std::istringstream lines(text);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.find("Cumulative Principal") != std::string::npos) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line.rfind("Total:", 0) == 0 || line.find("Additional") != std::string::npos)
            break;
        std::vector<std::string> words;
        std::istringstream w(line);
        for (std::string word; w >> word;)
            words.push_back(word);
        // A row needs a leading word besides its five figures; blank and shorter lines are passed
        // over. The subtraction below relies on this, and every row returned has exactly five
        // entries.
        if (words.size() < 6)
            continue;
        Row row;
        for (std::size_t i = words.size() - 5; i < words.size(); ++i)
            row.push_back(cents(words[i]).value_or(-1));
        rows.push_back(row);
    }
    return rows;
}

// A small JSON reader: every array of arrays or objects, as rows of the
// figures their elements or members (numbers or texts) hold.
struct JsonReader {
    // A view, not a copy: the text must outlive the reader.
    std::string_view s;
    // The read position, shared by blanks(), value() and text().
    std::size_t i = 0;
    std::vector<std::vector<Row>> tables;
    // Once false it stays false, and the loops in value() end on it.
    bool ok = true;

    void blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t'))
            ++i;
    }
    // Returns the figure of a scalar, when it has one; fills `row` for an array.
    std::optional<long long> value(Row* row) {
        // Calls itself for members and elements. Objects and arrays return nullopt and hand their
        // figures over through row; with a null row those are dropped, but tables found further
        // down are still collected.
        blanks();
        if (i >= s.size())
            return ok = false, std::nullopt;
        const char c = s[i];
        if (c == '{') {
            ++i;
            blanks();
            if (i < s.size() && s[i] == '}')
                return ++i, std::nullopt;
            while (ok) {
                blanks();
                text();
                blanks();
                if (i >= s.size() || s[i] != ':')
                    return ok = false, std::nullopt;
                ++i;
                // An object in an array is a row of its members' figures.
                blanks();
                // A nested member adds nothing to the row, while a scalar without a figure adds
                // -1: {"a":1,"b":"x","c":[2]} gives 100 and -1.
                const bool nested = i < s.size() && (s[i] == '{' || s[i] == '[');
                const std::optional<long long> member = value(nullptr);
                if (row && !nested)
                    row->push_back(member.value_or(-1));
                blanks();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == '}')
                    return ++i, std::nullopt;
                ok = false;
            }
            return std::nullopt;
        }
        if (c == '[') {
            ++i;
            std::vector<Row> inner;
            bool allArrays = true;
            blanks();
            if (i < s.size() && s[i] == ']')
                return ++i, std::nullopt;
            while (ok) {
                Row element;
                blanks();
                const bool isArray = i < s.size() && (s[i] == '[' || s[i] == '{');
                const std::optional<long long> v = value(isArray ? &element : nullptr);
                if (isArray)
                    inner.push_back(element);
                else
                    allArrays = false;
                // A nested array or object returns no figure, so it leaves -1 in the outer row.
                if (row)
                    row->push_back(v.value_or(-1));
                blanks();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == ']') {
                    ++i;
                    break;
                }
                ok = false;
            }
            // [[1,2],[3,4]] is stored as the rows 100 200 and 300 400. With a scalar among the
            // elements nothing is stored for this array.
            if (allArrays && !inner.empty())
                tables.push_back(inner);
            return std::nullopt;
        }
        if (c == '"')
            return cents(text());
        const std::size_t start = i;
        while (i < s.size() && std::string_view(",]} \n\r\t").find(s[i]) == std::string_view::npos)
            ++i;
        const std::string word(s.substr(start, i - start));
        // Valid JSON without a figure, so ok must stay as it is. Another bare word that cents()
        // refuses, such as nan, clears it below.
        if (word == "true" || word == "false" || word == "null")
            return std::nullopt;
        const std::optional<long long> v = cents(word);
        if (!v)
            ok = false;
        return v;
    }
    std::string text() {
        if (i >= s.size() || s[i] != '"')
            return ok = false, std::string();
        std::string out;
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            // Drops the backslash and keeps the next character as it stands, so an escaped quote
            // does not end the text; \n comes out as n.
            if (s[i] == '\\' && i + 1 < s.size())
                ++i;
            out += s[i];
        }
        // An unclosed text leaves i one past the size after the step below. The reader compares i
        // with the size before it reads a character, and new code here must do the same.
        if (i >= s.size())
            ok = false;
        ++i;
        return out;
    }
};

// Names the first differing row, counted from 1, with both sides in cents, as in "row 2: 100 200 /
// 100 201". It looks only at rows both lists have, so the text is empty when one list is merely
// longer; the caller prints the two sizes for that.
std::string firstDifference(const std::vector<Row>& a, const std::vector<Row>& b) {
    for (std::size_t r = 0; r < std::min(a.size(), b.size()); ++r) {
        if (a[r] != b[r]) {
            std::string out = "row " + std::to_string(r + 1) + ":";
            for (long long v : a[r])
                out += " " + std::to_string(v);
            out += " /";
            for (long long v : b[r])
                out += " " + std::to_string(v);
            return out;
        }
    }
    return {};
}

struct Run {
    int code;
    std::string out;
    std::string err;
};

// The format comes first, so no option left without its value takes it.
Run run(bool compare, std::vector<std::string> arguments, const char* format) {
    // The list is this function's own copy, so the caller can pass the same one to the next run.
    arguments.insert(arguments.begin(), {"--format", format});
    const ToolResult result = compare ? RunCompareTool(arguments) : RunTableTool(arguments);
    return {result.code, result.out, result.err};
}

// The five last figures of a row in any table of the JSON.
bool jsonHasRows(const std::vector<std::vector<Row>>& tables, const std::vector<Row>& rows) {
    for (const std::vector<Row>& table : tables) {
        if (table.size() != rows.size())
            continue;
        bool same = true;
        for (std::size_t r = 0; r < rows.size() && same; ++r) {
            const Row& t = table[r];
            // Guards the unsigned subtraction below. Longer rows are fine, as their leading
            // columns are passed over.
            if (t.size() < 5) {
                same = false;
                break;
            }
            for (std::size_t k = 0; k < 5 && same; ++k) {
                // The JSON may hold four decimals where the CSV rounds to two.
                const long long a = t[t.size() - 5 + k];
                // A JSON 0.1250 becomes 13 cents, while a CSV that wrote 0.12 gives 12, hence the
                // leeway of one cent.
                same = std::llabs(a - rows[r][k]) <= 1;
            }
        }
        if (same)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // An empty input gives the lowest value of each range: the compare tool with no arguments.
    const bool compare = in.ConsumeIntegralInRange(0, 3) == 0;
    std::vector<std::string> arguments;
    const int count = in.ConsumeIntegralInRange(0, 12);
    for (int a = 0; a < count; ++a) {
        // Two of the four numbers lead to an option. When the input runs out, case 0 adds empty
        // strings until count is reached.
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            arguments.emplace_back(in.ConsumeRandomLengthString(16));
            break;
        case 1:
            arguments.emplace_back(in.PickValueInArray(Values));
            break;
        default:
            arguments.emplace_back(in.PickValueInArray(Options));
            break;
        }
    }
    // Bigger formats are asked for by the runs below.
    for (std::string& a : arguments)
        if (a == "--format")
            a = "--annual";

    std::string joined = compare ? "compare" : "";
    for (const std::string& a : arguments)
        joined += " '" + a + "'";
    const Run text = run(compare, arguments, "text");
    const Run csv = run(compare, arguments, "csv");
    const Run json = run(compare, arguments, "json");
    const Run report = run(compare, arguments, "report");
    for (const Run* r : {&text, &csv, &json, &report})
        fuzz::check(r->code >= 0 && r->code <= 3, "unknown exit code", std::to_string(r->code));
    fuzz::check(text.code == csv.code && csv.code == json.code, "formats end differently",
                joined + " " + std::to_string(text.code) + " " + std::to_string(csv.code) + " " +
                    std::to_string(json.code));
    // Matches the word wherever it stands, even as another option's value; such runs are held to
    // their exit codes only.
    for (const std::string& a : arguments)
        if (a == "--help" || a == "--version")
            return 0;
    if (compare || csv.code != 0 || json.out.empty())
        return 0;
    for (const Run* r : {&text, &csv, &json})
        fuzz::check(fuzz::showsNoNonNumber(r->out), "output shows a non-number", r->out);

    const std::vector<Row> fromCsv = csvRows(csv.out);
    const std::vector<Row> fromText = textRows(text.out);
    // textRows() gives exactly five figures a row, so equality also means that jsonHasRows() can
    // index five in each CSV row.
    fuzz::check(fromCsv == fromText, "text and CSV rows differ",
                joined + " " + std::to_string(fromText.size()) + " " +
                    std::to_string(fromCsv.size()) + " " + firstDifference(fromText, fromCsv) +
                    "\n" + text.out + "\n" + csv.out);
    JsonReader reader;
    reader.s = json.out;
    reader.value(nullptr);
    fuzz::check(reader.ok, "JSON does not read", json.out);
    // The reader stores no table without rows, so an empty CSV could never be matched and is let
    // through.
    fuzz::check(fromCsv.empty() || jsonHasRows(reader.tables, fromCsv), "JSON rows differ from CSV",
                joined + "\n" + json.out + "\n" + csv.out);
    return 0;
}
