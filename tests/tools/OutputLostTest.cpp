// Output that cannot be written is never success: a full device and a
// closed standard output both end with exit status 3 and the reason.
#include "tools/table/ToolOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace fernmoor;

// A file for standard error, read back after the run.
class ErrorFile {
public:
    // mkstemp creates and opens the file and writes the final name over the X's, so it needs a
    // writable array, and the path can be copied only after the call.
    ErrorFile() {
        char name[] = "/tmp/fernmoor-table-err-XXXXXX";
        fd_ = mkstemp(name);
        path_ = name;
    }
    ~ErrorFile() {
        close(fd_);
        std::remove(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Opens the file anew by its path, so reading starts at the beginning although writing has
    // moved the position of fd_ to the end.
    std::string text() const {
        std::ifstream in(path_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    int fd_ = -1;
    std::string path_;
};

TEST(OutputLost, AFullDeviceAndAClosedDescriptor) {
    // This Linux device opens normally but refuses every write with "No space left on device".
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    constexpr int Closed = -1; // a descriptor closed just before the write
    struct Case {
        const char* name;
        int fd;
        std::string out;
        int code;
        const char* reason; ///< nothing when the output is not lost
    };
    // A lost output replaces code 0 and code 1 alike. In the last case there is nothing to write,
    // so the full device does no harm and code 1 stays.
    const Case cases[] = {
        {"full device", full, "a table\n", 0, "No space left on device"},
        {"full device, a failed calculation's output", full, "partial\n", 1,
         "No space left on device"},
        {"closed", Closed, "a table\n", 0, "Bad file descriptor"},
        {"a large output", full, std::string(1 << 20, 'x'), 0, "No space left on device"},
        {"nothing to write is not lost", full, "", 1, nullptr},
    };
    for (const Case& c : cases) {
        ErrorFile err;
        int fd = c.fd;
        // Duplicating and closing at once gives a number that was valid but now refers to nothing.
        // `err` must exist before this: a file opened afterwards could be given the freed number,
        // and the output would land in it.
        if (fd == Closed) {
            fd = dup(full);
            close(fd);
        }
        const int status = DeliverToolResult({c.code, c.out, "a message\n"}, fd, err.fd());
        // The run's own message must come first and the reason for the loss after it.
        if (c.reason) {
            EXPECT_EQ(status, OutputLostStatus) << c.name;
            EXPECT_EQ(err.text(),
                      std::string("a message\nfernmoor-table: cannot write the output: ") +
                          c.reason + "\n")
                << c.name;
        } else {
            EXPECT_EQ(status, c.code) << c.name;
            EXPECT_EQ(err.text(), "a message\n") << c.name;
        }
    }
    close(full);
}

// The program itself, as a shell runs it: every command and format.
TEST(OutputLost, TheProgramExitsThreeInEveryFormat) {
    // These are pieces of a shell line, so '' passes an empty argument. The redirection from
    // /dev/null gives batch an empty input instead of the test's own.
    const std::vector<std::string> commands = {
        "--format text",
        "--format csv",
        "--format json",
        "--format report",
        "--help",
        "--version",
        "compare --row ''",
        "compare --row '' --format csv",
        "compare --row '' --format json",
        "compare --row '' --format report",
        "solve --for rate --payment 900 --format json",
        "batch < /dev/null --version",
    };
    // The second form closes standard output. The two fail for different reasons, so only the
    // start of the message is checked.
    for (const char* redirect : {">/dev/full", ">&-"}) {
        for (const std::string& command : commands) {
            ErrorFile err;
            const std::string line = std::string(FERNMOOR_TABLE_PROGRAM) + " " + command + " " +
                                     redirect + " 2>" + err.path();
            // system returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
            // WIFEXITED holds.
            const int status = std::system(line.c_str());
            ASSERT_TRUE(WIFEXITED(status)) << line;
            EXPECT_EQ(WEXITSTATUS(status), 3) << line;
            EXPECT_NE(err.text().find("fernmoor-table: cannot write the output: "),
                      std::string::npos)
                << line << "\n"
                << err.text();
        }
    }
}

TEST(OutputLost, BatchStopsAtTheFirstLostLine) {
    ErrorFile err;
    // The shell's printf turns each \n into a line end, and its -- keeps the leading dashes of the
    // text from being read as options.
    const std::string line = "printf -- '--years 1\\n--years 2\\n' | " +
                             std::string(FERNMOOR_TABLE_PROGRAM) + " batch --jobs 2 >/dev/full 2>" +
                             err.path();
    const int status = std::system(line.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // A pipeline's status is that of its last command, here the tool. Two lines were given, yet
    // the message may appear only once.
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(err.text(), "fernmoor-table: cannot write the output: No space left on device\n");
}

} // namespace
