// fernmoor-tool-bench: fernmoor-table against the floor it runs on, each
// case timed against its baseline in the same repetitions:
// - each output format of the largest table (40 years of weekly payments,
//   one row per payment, dated) against calculating it with its texts;
// - one process writing a one-year CSV against /bin/true;
// - batch on one thread against the same lines run as one process each;
// - batch on every core, and on four, against batch on one thread.
#include "Pairs.h"

#include "present/MortgageDefaults.h"
#include "tools/table/BatchTool.h"
#include "tools/table/TableOutputs.h"
#include "tools/table/TableTool.h"

#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace fernmoor;

template <typename T> void keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

TableRequest weeklyDated(OutputFormat format) {
    TableRequest request;
    request.input = DefaultMortgageInput();
    request.input.termYears = Money::fromInteger(40);
    request.input.ratePercent = Money::fromInteger(1);
    request.input.frequency = PaymentFrequency::OneWeek;
    request.input.showDates = true;
    request.input.firstPayDate = ParseIsoDate("2027-01-01");
    request.term = Money::fromInteger(40);
    request.format = format;
    return request;
}

// Runs `words` as a process with its output thrown away; false when it
// could not start or failed.
bool runProcess(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A sweep: 25-year mortgages, one row per payment, rates and principals varied.
std::vector<std::string> sweepLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("--principal " + std::to_string(150000 + 1000 * (i % 100)) + " --rate " +
                        std::to_string(3 + (i % 40) / 8.0).substr(0, 5) + " --years 25");
    return lines;
}

// The batch input as a file read from its start on every run.
class BatchInput {
public:
    explicit BatchInput(const std::vector<std::string>& lines) {
        char name[] = "/tmp/fernmoor-tool-bench-XXXXXX";
        fd_ = mkstemp(name);
        unlink(name);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        if (write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::perror("fernmoor-tool-bench");
        null_ = open("/dev/null", O_WRONLY);
    }
    ~BatchInput() {
        close(fd_);
        close(null_);
    }
    int run(int jobs) const {
        lseek(fd_, 0, SEEK_SET);
        return RunBatchTool({"batch", "--jobs", std::to_string(jobs)}, fd_, null_, null_);
    }

private:
    int fd_ = -1;
    int null_ = -1;
};

} // namespace

int main(int argc, char** argv) {
    bench::Options options;
    if (!bench::ReadOptions(argc, argv, options))
        return 2;
    const std::string program = FERNMOOR_TABLE_PROGRAM;
    // The heap as batch sets it: freed blocks are reused, not unmapped, so
    // the figures hold the writing rather than the kernel's page faults.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    std::vector<bench::Figure> figures;
    const TableRequest texts = weeklyDated(OutputFormat::Text);
    auto calculationWithTexts = [texts] {
        const ScheduleResult result = CalculateTable(texts.input);
        keep(PresentSchedule(result, texts.input, texts.presentation));
    };
    for (auto [name, format] : {std::pair{"text", OutputFormat::Text},
                                {"csv", OutputFormat::Csv},
                                {"json", OutputFormat::Json},
                                {"report", OutputFormat::Report}}) {
        const TableRequest request = weeklyDated(format);
        figures.push_back({std::string("--format ") + name + ", 40 years weekly dated",
                           "the calculation with its texts",
                           [request] {
                               keep(TableOutput(request, CalculateTable(request.input), {}));
                           },
                           calculationWithTexts, 1, 1, "table", 3});
    }

    const std::vector<std::string> oneYear{program, "--years", "1", "--format", "csv"};
    if (!runProcess(oneYear) || !runProcess({"/bin/true"})) {
        std::fprintf(stderr, "cannot run %s or /bin/true\n", program.c_str());
        return 1;
    }
    figures.push_back({"one process, a one-year CSV", "/bin/true",
                       [oneYear] { runProcess(oneYear); }, [] { runProcess({"/bin/true"}); }, 1,
                       1, "process", 1.6});

    constexpr int ProcessLines = 200;
    const std::vector<std::string> lines = sweepLines(ProcessLines);
    const BatchInput fewLines(lines);
    std::vector<std::vector<std::string>> processes;
    for (const std::string& line : lines) {
        std::vector<std::string> words{program};
        const std::vector<std::string> split = SplitCommandLine(line).value();
        words.insert(words.end(), split.begin(), split.end());
        words.insert(words.end(), {"--format", "json"});
        processes.push_back(words);
    }
    figures.push_back({"batch, one thread, 25-year monthly JSON lines",
                       "the same lines, a process each", [&fewLines] { fewLines.run(1); },
                       [processes] {
                           for (const auto& words : processes)
                               runProcess(words);
                       },
                       ProcessLines, ProcessLines, "line", 0.1});

    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    constexpr int ScalingLines = 3000;
    const BatchInput manyLines(sweepLines(ScalingLines));
    // On a machine with other work the cores it keeps busy are missing from
    // the first figure; four threads show the scaling where cores are free.
    figures.push_back({"batch, " + std::to_string(cores) + " threads", "batch, one thread",
                       [&manyLines] { manyLines.run(0); }, [&manyLines] { manyLines.run(1); },
                       ScalingLines, ScalingLines, "line", 1.0 / (0.7 * cores)});
    figures.push_back({"batch, 4 threads", "batch, one thread", [&manyLines] { manyLines.run(4); },
                       [&manyLines] { manyLines.run(1); }, ScalingLines, ScalingLines, "line",
                       1.0 / (0.7 * 4)});
    return bench::RunFigures(figures, options);
}
