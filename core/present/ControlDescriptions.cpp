/*
 * Splits a list of names at its blanks and adds one text to each named entry; new entries go to
 * the end, so first mention fixes the order.
 */
#include "present/ControlDescriptions.h"

#include <algorithm>

namespace fernmoor {

void AddToDescriptions(ControlDescriptions& descriptions, std::string_view names,
                       std::string_view text) {
    std::size_t at = 0;
    while (at < names.size()) {
        // Without min() the last name would end at npos, and end + 1 would wrap to 0 and restart
        // the loop.
        const std::size_t end = std::min(names.find(' ', at), names.size());
        const std::string_view name = names.substr(at, end - at);
        at = end + 1;
        if (name.empty())
            continue;
        auto it = std::find_if(descriptions.begin(), descriptions.end(),
                               [&](const auto& d) { return d.first == name; });
        if (it == descriptions.end())
            descriptions.emplace_back(std::string(name), std::string(text));
        else
            (it->second += ' ') += text;
    }
}

} // namespace fernmoor
