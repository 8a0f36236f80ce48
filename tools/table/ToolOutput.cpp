/*
 * Writes a finished result to file descriptors and settles the exit status, letting a failed
 * output write override the result's own code.
 */
#include "tools/table/ToolOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace fernmoor {

int WriteAll(int fd, std::string_view text) {
    // write may take only part of the text, so the rest is offered again; a signal's interruption
    // is retried, not reported.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string OutputLostMessage(int error) {
    return std::string("fernmoor-table: cannot write the output: ") + std::strerror(error) + "\n";
}

int DeliverToolResult(const ToolResult& result, int outFd, int errFd) {
    const int error = WriteAll(outFd, result.out);
    WriteAll(errFd, result.err);
    if (error == 0)
        return result.code;
    WriteAll(errFd, OutputLostMessage(error));
    return OutputLostStatus;
}

} // namespace fernmoor
