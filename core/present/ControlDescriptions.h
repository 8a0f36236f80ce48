#pragma once
// What the quick help says of each control it explains, gathered from the
// help's lines: a screen reader gives it as the control's description.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fernmoor {

/// (control name, description) pairs, in the order of the help.
using ControlDescriptions = std::vector<std::pair<std::string, std::string>>;

/// Adds `text` to the description of each control in `names` (separated by
/// blanks); a control described before gets it after a blank.
void AddToDescriptions(ControlDescriptions& descriptions, std::string_view names,
                       std::string_view text);

} // namespace fernmoor
