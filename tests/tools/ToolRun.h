#pragma once
// Running fernmoor-table's commands in the tests, and reading their JSON.

#include "JsonReader.h"
#include "tools/table/TableTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tooltest {

inline fernmoor::ToolResult run(const std::vector<std::string>& arguments) {
    return fernmoor::RunTableTool(arguments);
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

inline std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments)
        text += a + " ";
    return text;
}

/// The JSON of a run; an empty object (and a test failure) when it is not JSON.
inline testjson::Value json(const fernmoor::ToolResult& result) {
    std::optional<testjson::Value> value = testjson::Parse(result.out);
    EXPECT_TRUE(value) << "not JSON:\n" << result.out;
    testjson::Value empty;
    empty.kind = testjson::Kind::Object;
    return value ? *value : empty;
}

/// The JSON of a table run with `arguments` and --format json.
inline testjson::Value tableJson(std::vector<std::string> arguments, int code = 0) {
    arguments.insert(arguments.end(), {"--format", "json"});
    const fernmoor::ToolResult result = run(arguments);
    EXPECT_EQ(result.code, code) << joined(arguments) << result.err;
    return json(result);
}

} // namespace tooltest
