/*
 * Reads the whole input, cuts it into numbered lines and runs them in chunks, while the calling
 * thread writes the results in input order. A line passes through word splitting, a format check,
 * the table or solve parser and then the calculation; a refusal on the way becomes that line's
 * JSON instead of ending the batch. Workers and writer share an array of chunks, a done flag in
 * each, and a semaphore bounding the chunks taken but not yet written. The exit status is the
 * highest code among the lines, unless the output is lost.
 */
#include "tools/table/BatchTool.h"

#include "tools/table/JsonWriter.h"
#include "tools/table/SolveTool.h"
#include "tools/table/TableTool.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <malloc.h>
#include <memory>
#include <semaphore>
#include <thread>
#include <unistd.h>

namespace fernmoor {

const char* const BatchUsage =
    "usage: fernmoor-table batch [--jobs N] < LINES\n"
    "       fernmoor-table batch --version\n"
    "Reads one run per line from standard input: the options of fernmoor-table, or\n"
    "\"solve\" and its options, quoted as a shell quotes them. Blank lines are skipped.\n"
    "Writes one JSON object per line (JSON Lines) in the order of the input, each\n"
    "the run's JSON (see fernmoor-table --help) with \"line\", its line number. A line\n"
    "whose options are refused gets {\"format\", \"line\", \"ok\": false, \"error\",\n"
    "\"bad_options\": true}; one whose solve finds no value gets {\"format\", \"line\",\n"
    "\"ok\": false, \"error\"}. Either way the other lines go on. --format may only be json.\n"
    "--jobs N runs N lines at a time on N threads (0: one per core; default 1).\n"
    "Exit status: 0 every line succeeded, 1 some calculation failed, 2 some line\n"
    "had bad options, 3 the output could not be written.\n";

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            // A word is stored because one was begun, not because it has characters, so '' yields
            // an empty word and a run of blanks yields none.
            if (inWord)
                words.push_back(std::move(word));
            // The word may just have been moved from, which leaves its content unspecified, so it
            // is cleared before it is used again.
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            // Quoted text is appended to the current word, not stored as its own: --heading='My
            // loan' stays one word.
            word.append(line.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= line.size())
                    return std::nullopt;
                if (line[i] == '"')
                    break;
                // The backslash is dropped before these four characters and kept before others:
                // "a\"b" gives a"b, while "a\nb" keeps both the backslash and the n.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos)
                    ++i;
                word += line[i];
            }
        } else if (c == '\\') {
            // A backslash that ends the line has nothing to keep and is dropped, but the word it
            // began still counts.
            if (++i < line.size())
                word += line[i];
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

namespace {

// Builds the result for a line without a calculated answer. Code 2 and "bad_options" go together
// for refused options; code 1 without that key marks a solve that found no value. The same reason
// goes to `err` with the line number in front.
ToolResult refusedLine(int lineNumber, const std::string& why, bool badOptions) {
    ToolResult run;
    run.code = badOptions ? 2 : 1;
    JsonWriter json(run.out, 0);
    json.beginObject();
    json.key("format").string("fernmoor-table 2");
    json.key("line").number(lineNumber);
    json.key("ok").boolean(false);
    json.key("error").string(why);
    if (badOptions)
        json.key("bad_options").boolean(true);
    json.endObject();
    json.finish();
    run.out += '\n';
    run.err = "line " + std::to_string(lineNumber) + ": " + why + "\n";
    return run;
}

// The format a line asks for, when it is not json.
std::optional<std::string> otherFormat(const std::vector<std::string>& words) {
    // Looks at every --format in the line, in both spellings, so one that is not json is found
    // even if a later one says json. A --format that ends the line has no value here and is left
    // to the parser.
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string value;
        if (words[i] == "--format" && i + 1 < words.size())
            value = words[i + 1];
        else if (words[i].starts_with("--format="))
            value = words[i].substr(9);
        else
            continue;
        if (value != "json")
            return value;
    }
    return std::nullopt;
}

} // namespace

// Goes from the cheapest check to the calculation and returns at the first refusal, so a refused
// line calculates nothing. It uses no state shared between lines, which lets several threads call
// it at once.
ToolResult RunBatchLine(std::string_view line, int lineNumber) {
    std::optional<std::vector<std::string>> words = SplitCommandLine(line);
    if (!words)
        return refusedLine(lineNumber, "a quote is not closed", true);
    const bool solve = !words->empty() && words->front() == "solve";
    // The parsers take options alone, so the command word has to go before they see the list. It
    // counts as a command in first place only.
    if (solve)
        words->erase(words->begin());
    if (const std::optional<std::string> format = otherFormat(*words))
        return refusedLine(lineNumber, "batch writes JSON, not " + *format, true);
    const ParsedArguments parsed =
        solve ? ParseSolveArguments(*words) : ParseTableArguments(*words);
    if (!parsed.request)
        return refusedLine(lineNumber, parsed.error, true);
    TableRequest request = *parsed.request;
    if (request.helpRequested || request.versionRequested)
        return refusedLine(lineNumber, "--help and --version are not runs", true);
    // A line need not name a format, so JSON is set here whatever the parser left in the request.
    request.format = OutputFormat::Json;
    JsonContext context;
    context.lineDepth = 0;
    context.line = lineNumber;
    ToolResult run;
    if (solve) {
        run = SolveOutput(request, context);
        // An empty output is how a solve without an answer is told apart from one with a result.
        // Its message is reused without the command's prefix and the final newline: the first ": "
        // in "fernmoor-table solve: WHY" is at 20, so 22 characters go, and later colons in WHY
        // stay.
        if (run.out.empty()) {
            // "fernmoor-table solve: WHY\n"
            std::string_view why = run.err;
            why.remove_prefix(std::min(why.find(": ") + 2, why.size()));
            return refusedLine(lineNumber, std::string(why.substr(0, why.size() - 1)), false);
        }
    } else {
        run = TableOutput(request, CalculateTable(request.input), context);
    }
    run.out += '\n';
    if (!run.err.empty())
        run.err = "line " + std::to_string(lineNumber) + ": " + run.err;
    return run;
}

namespace {

// A view into the input text with its line number; the text has to outlive it.
struct Line {
    std::string_view text;
    int number = 0;
};

std::vector<Line> runLines(std::string_view input) {
    std::vector<Line> lines;
    int number = 0;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        ++number;
        const std::string_view text = input.substr(start, end - start);
        if (text.find_first_not_of(" \t\r") != std::string_view::npos)
            lines.push_back({text, number});
        start = end + 1;
    }
    return lines;
}

// Runs the lines and writes their output in order, on `jobs` threads. The
// threads take the lines in chunks, each chunk's results kept until the
// writing reaches it; a thread takes a new chunk only while few enough are
// waiting to be written, so the memory held stays small whatever the
// input's length.
class BatchRun {
public:
    // The chunk count is rounded up, so 33 lines make (33 + 15) / 16 = 3 chunks. It reads the
    // member `lines_`, not the moved-from parameter, so `lines_` must stay declared before
    // `chunkCount_`, and that before `chunks_`. There are two slots per job, which lets workers
    // run somewhat ahead of the writer.
    BatchRun(std::vector<Line> lines, int jobs, int outFd, int errFd)
        : lines_(std::move(lines)), chunkCount_((lines_.size() + ChunkLines - 1) / ChunkLines),
          chunks_(std::make_unique<Chunk[]>(chunkCount_)), jobs_(jobs),
          slots_(static_cast<std::ptrdiff_t>(2 * jobs)), outFd_(outFd), errFd_(errFd) {}

    int run() {
        std::vector<std::jthread> threads;
        // With one job no thread is started, and the loop below runs a chunk itself just before
        // writing it.
        for (int t = 0; t < jobs_ && jobs_ > 1; ++t)
            threads.emplace_back([this] { work(); });
        for (std::size_t c = 0; c < chunkCount_ && writeError_ == 0; ++c) {
            Chunk& chunk = chunks_[c];
            // The acquire pairs with the release in work(), so the results are fully visible here
            // once the flag reads true.
            if (jobs_ > 1)
                chunk.done.wait(false, std::memory_order_acquire);
            else
                runChunk(c);
            write(chunk);
            // The slot is returned after the chunk is written, not when it is calculated; this is
            // what limits the finished results held in memory.
            slots_.release();
        }
        flush();
        // Set before the slots are released, so that a woken thread sees it and leaves instead of
        // taking another chunk. This matters when a write error ends the loop early.
        stop_.store(true);
        slots_.release(jobs_); // wakes a thread waiting for a slot
        // Destroying the jthreads joins them, so no worker is still using the chunks when this
        // object goes away.
        threads.clear();
        if (writeError_ != 0) {
            WriteAll(errFd_, OutputLostMessage(writeError_));
            return OutputLostStatus;
        }
        return worst_;
    }

private:
    static constexpr std::size_t ChunkLines = 16;
    static constexpr std::size_t DirectWrite = 64 * 1024; ///< bytes written without gathering

    // The flag hands the results over: the worker owns them until it is set, the writer
    // afterwards. An atomic cannot be moved, so the chunks live in an array made at full size.
    struct Chunk {
        std::vector<ToolResult> results;
        std::atomic<bool> done{false};
    };

    void runChunk(std::size_t c) {
        Chunk& chunk = chunks_[c];
        const std::size_t first = c * ChunkLines;
        // The last chunk may be short: with 33 lines, chunk 2 covers just index 32.
        const std::size_t last = std::min(first + ChunkLines, lines_.size());
        chunk.results.reserve(last - first);
        for (std::size_t i = first; i < last; ++i)
            chunk.results.push_back(RunBatchLine(lines_[i].text, lines_[i].number));
    }

    void work() {
        for (;;) {
            // The slot comes before the chunk number. Numbers are handed out in order, so the
            // chunk the writer waits for already has its slot; taken the other way round, later
            // chunks could hold all the slots while that one waited for ever.
            slots_.acquire();
            const std::size_t c = next_.fetch_add(1);
            if (stop_.load() || c >= chunkCount_) {
                // Passes the slot on, so that another thread still waiting can wake and leave too.
                slots_.release();
                return;
            }
            runChunk(c);
            chunks_[c].done.store(true, std::memory_order_release);
            chunks_[c].done.notify_one();
        }
    }

    // Short lines are gathered into one write; a long one is written as it
    // is rather than copied.
    void write(Chunk& chunk) {
        for (ToolResult& result : chunk.results) {
            worst_ = std::max(worst_, result.code);
            err_ += result.err;
            if (result.out.size() >= DirectWrite) {
                // Earlier short lines are still in `out_` and must go out before this one to keep
                // the input order.
                flush();
                if (writeError_ == 0)
                    writeError_ = WriteAll(outFd_, result.out);
            } else {
                out_ += result.out;
            }
        }
        // Destroys the written results now, since the chunk itself lives until the end of the run.
        chunk.results = {};
        if (out_.size() >= DirectWrite)
            flush();
    }

    void flush() {
        // The first write error is kept and stops further output, while the messages in `err_` are
        // still written.
        if (writeError_ == 0)
            writeError_ = WriteAll(outFd_, out_);
        WriteAll(errFd_, err_);
        out_.clear();
        err_.clear();
    }

    std::vector<Line> lines_;
    std::size_t chunkCount_;
    std::unique_ptr<Chunk[]> chunks_;
    int jobs_;
    std::counting_semaphore<> slots_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    int outFd_, errFd_;
    std::string out_, err_;
    int worst_ = 0;
    int writeError_ = 0;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        // A read interrupted by a signal is tried again. End of input and any other error both end
        // the loop, and the text read so far is returned.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

int RunBatchTool(const std::vector<std::string>& arguments, int inFd, int outFd, int errFd) {
    static const std::vector<OptionRule> rules{
        {"--jobs"}, {"--help", false}, {"-h", false}, {"--version", false}};
    std::vector<GivenOption> given;
    // The first argument, the command word, is skipped, so the list must not be empty.
    std::optional<std::string> refused = ReadOptions(std::span(arguments).subspan(1), rules, given);
    int jobs = 1;
    bool help = false, version = false;
    for (const GivenOption& option : given) {
        if (option.name == "--jobs") {
            const std::optional<int> value = ReadWholeNumber(option.value);
            if (!value || *value > 1024)
                refused = "--jobs wants a number of threads, 0 for one per core: " + option.value;
            else
                jobs = *value;
        } else if (option.name == "--version") {
            version = true;
        } else {
            help = true;
        }
    }
    // A refusal wins over --help, and --help over --version, whatever their order on the command
    // line.
    if (refused) {
        return DeliverToolResult({2, {}, "fernmoor-table batch: " + *refused + "\n" + BatchUsage},
                                 outFd, errFd);
    }
    if (help)
        return DeliverToolResult({0, BatchUsage, {}}, outFd, errFd);
    if (version)
        return DeliverToolResult({0, VersionText(), {}}, outFd, errFd);
    // hardware_concurrency() may return 0 when the number of cores is unknown, so at least one job
    // is used.
    if (jobs == 0)
        jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Each line's output is a large block. Served by mmap, or given back to
    // the system when freed, every line would map and unmap pages (across
    // all the threads' cores); kept in the heap, the blocks are reused.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // The lines are views into this string, so it has to stay alive until run() returns.
    const std::string input = readAll(inFd);
    return BatchRun(runLines(input), jobs, outFd, errFd).run();
}

} // namespace fernmoor
