/*
 * Entry point: batch gets the raw descriptors because it streams its lines, while other commands
 * build a whole result that is delivered once.
 */
#include "tools/table/TableTool.h"
#include "tools/table/ToolOutput.h"

#include <unistd.h>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (fernmoor::IsBatchCommand(arguments))
        return fernmoor::RunBatchTool(arguments, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
    return fernmoor::DeliverToolResult(fernmoor::RunTableTool(arguments), STDOUT_FILENO,
                                       STDERR_FILENO);
}
