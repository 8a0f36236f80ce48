#pragma once
// What one fernmoor-table run produced, and its delivery: the output is
// built in memory and written once, and a write that fails (a full disk, a
// closed output) is reported and changes the exit status, so a script
// never takes lost output for success.

#include <string>
#include <string_view>

namespace fernmoor {

/// Exit status when the output could not be written.
inline constexpr int OutputLostStatus = 3;

struct ToolResult {
    int code = 0;
    std::string out; ///< for standard output
    std::string err; ///< for standard error
};

/// Writes all of `text` to the file descriptor `fd`; returns errno's value
/// of the failure, or 0.
int WriteAll(int fd, std::string_view text);

/// The message of a failed write with that errno value:
/// "fernmoor-table: cannot write the output: REASON".
std::string OutputLostMessage(int error);

/// Writes `result.out` to `outFd`, then `result.err` to `errFd`. A failed
/// output adds the message to standard error and gives OutputLostStatus.
/// Returns the exit status.
int DeliverToolResult(const ToolResult& result, int outFd, int errFd);

} // namespace fernmoor
