#pragma once
// JSON string literals for fernmoor-table's outputs.

#include <string>
#include <string_view>

namespace fernmoor {

/// `text` as a JSON string, quotes included, control characters escaped.
std::string JsonString(std::string_view text);

} // namespace fernmoor
