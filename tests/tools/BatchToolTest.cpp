/*
 * Tests the batch command from the splitting of a line to the exit status of a whole run. batch()
 * passes the input and both outputs through temporary files, because RunBatchTool works on file
 * descriptors, and jsonLines() turns the output into values the tests can look up. The tests hold
 * the tool to input order, to one object for each line that isn't blank, and to an exit status of
 * 0, 1 or 2.
 */
#include "ToolRun.h"

#include "tools/table/BatchTool.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace fernmoor;
using namespace tooltest;

TEST(BatchTool, LinesSplitAsAShellSplitsThem) {
    struct Case {
        const char* line;
        std::optional<std::vector<std::string>> words;
    };
    // nullopt means a quote was never closed, while an empty vector means a line without words.
    // Within double quotes the backslash is dropped before a quote or another backslash, but \n
    // stays two characters. Quoted and bare parts that touch form one word, and '' still counts as
    // an empty word.
    const Case cases[] = {
        {"", std::vector<std::string>{}},
        {"  --rate\t6.5   --annual ", std::vector<std::string>{"--rate", "6.5", "--annual"}},
        {"--heading 'Smith residence'", std::vector<std::string>{"--heading", "Smith residence"}},
        {"--heading \"A \\\"quoted\\\" \\\\ $5\"",
         std::vector<std::string>{"--heading", "A \"quoted\" \\ $5"}},
        {"--heading \"keeps \\n as it is\"",
         std::vector<std::string>{"--heading", "keeps \\n as it is"}},
        {"--heading it\\'s", std::vector<std::string>{"--heading", "it's"}},
        {"a'b'\"c\"d", std::vector<std::string>{"abcd"}},
        {"--heading ''", std::vector<std::string>{"--heading", ""}},
        {"--years 5\r", std::vector<std::string>{"--years", "5"}},
        {"--heading 'open", std::nullopt},
        {"--heading \"open", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// Runs batch over `input` with the batch arguments; returns status and output.
struct BatchRun {
    int code;
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

BatchRun batch(const std::string& input, std::vector<std::string> arguments = {}) {
    char inName[] = "/tmp/fernmoor-batch-in-XXXXXX";
    char outName[] = "/tmp/fernmoor-batch-out-XXXXXX";
    char errName[] = "/tmp/fernmoor-batch-err-XXXXXX";
    // mkstemp writes the real names over the X's, so the arrays must be writable and are used
    // again below to read and remove the files.
    const int inFd = mkstemp(inName), outFd = mkstemp(outName), errFd = mkstemp(errName);
    EXPECT_EQ(write(inFd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // The write left the offset at the end, where the tool would find nothing to read.
    lseek(inFd, 0, SEEK_SET);
    arguments.insert(arguments.begin(), "batch");
    const int code = RunBatchTool(arguments, inFd, outFd, errFd);
    close(inFd);
    close(outFd);
    close(errFd);
    BatchRun run{code, readFile(outName), readFile(errName)};
    for (const char* name : {inName, outName, errName})
        std::remove(name);
    return run;
}

std::vector<testjson::Value> jsonLines(const std::string& out) {
    std::vector<testjson::Value> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::optional<testjson::Value> value = testjson::Parse(line);
        // A line that fails to parse is reported and left out, which shifts the later indexes, so
        // a test should check the count before it indexes.
        EXPECT_TRUE(value) << line;
        if (value)
            lines.push_back(*value);
    }
    return lines;
}

TEST(BatchTool, OneJsonLinePerRunInInputOrderWithItsStatus) {
    const std::string input = "--years 1\n"
                              "\n"
                              "--rate 0\n"
                              "--bogus 5\n"
                              "solve --for rate --payment 1400 --principal 250000 --years 30\n"
                              "solve --for rate --payment 1\n"
                              "--format csv\n"
                              "--heading 'not closed\n"
                              "--annual --format json";
    // The blank second line yields no object but still counts, so the nine lines give eight
    // objects numbered 1 and 3 to 9. The last line runs although no line break ends it.
    const BatchRun r = batch(input);
    EXPECT_EQ(r.code, 2);
    const std::vector<testjson::Value> lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 8u);
    std::vector<std::string> numbers, ok;
    for (const testjson::Value& line : lines) {
        EXPECT_EQ(line["format"].text, "fernmoor-table 2");
        numbers.push_back(line["line"].text);
        // A line with bad arguments carries bad_options; one whose arguments were accepted but
        // which gave no result doesn't.
        ok.push_back(line["ok"].boolean ? "ok" : line.has("bad_options") ? "bad" : "failed");
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(
        ok, (std::vector<std::string>{"ok", "failed", "bad", "ok", "failed", "bad", "bad", "ok"}));
    EXPECT_EQ(lines[0]["rows"].elements.size(), 12u);
    EXPECT_EQ(lines[1]["error"].text, "Wrong entry, try again");
    EXPECT_EQ(lines[2]["error"].text, "unknown argument --bogus");
    EXPECT_EQ(lines[3]["solved"]["for"].text, "rate");
    EXPECT_TRUE(contains(lines[4]["error"].text, "no rate from 0.001 %"));
    EXPECT_EQ(lines[7]["inputs"]["table"].text, "yearly");
    EXPECT_TRUE(contains(r.err, "line 3: Wrong entry, try again\n"));
    EXPECT_TRUE(contains(r.err, "line 4: unknown argument --bogus\n"));
    // Each object is one line: no line breaks inside.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 8);
}

TEST(BatchTool, ExitStatusIsTheWorstLine) {
    EXPECT_EQ(batch("--years 1\n--years 2\n").code, 0);
    EXPECT_EQ(batch("--years 1\n--rate 0\n").code, 1);
    EXPECT_EQ(batch("--years 1\n--rate 0\n--bogus\n").code, 2);
    EXPECT_EQ(batch("").code, 0);
    // Faulty batch arguments give 2 even when there is no line to run.
    EXPECT_EQ(batch("", {"--jobs", "x"}).code, 2);
    EXPECT_EQ(batch("", {"--jobs", "1", "--jobs", "2"}).code, 2);
    EXPECT_EQ(batch("", {"--version"}).out, run({"--version"}).out);
}

// Many threads give the same bytes as one.
TEST(BatchTool, ThreadsKeepTheOrder) {
    std::string input;
    for (int i = 0; i < 400; ++i) {
        // For i = 7 this gives "--years 8 --rate 3 --bogus". Eight of the 400 lines are bad in
        // this way, so the error messages have to keep their order too.
        input += "--years " + std::to_string(1 + i % 40) + " --rate " + std::to_string(3 + i % 7) +
                 (i % 3 == 0 ? " --annual" : "") + (i % 50 == 7 ? " --bogus" : "") + "\n";
    }
    const BatchRun one = batch(input);
    for (const char* jobs : {"4", "0"}) {
        const BatchRun many = batch(input, {"--jobs", jobs});
        EXPECT_EQ(many.code, one.code) << jobs;
        // EXPECT_TRUE keeps a mismatch from printing both outputs in full.
        EXPECT_TRUE(many.out == one.out) << jobs;
        EXPECT_EQ(many.err, one.err) << jobs;
    }
    EXPECT_EQ(jsonLines(one.out).size(), 400u);
}

} // namespace
