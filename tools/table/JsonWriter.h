#pragma once
// Writes JSON into one string: members and elements separated and indented
// as they come, strings escaped only where a byte needs it, amounts exact
// from their fixed-point value. Laid out over lines down to a set depth,
// with each object of an array on a line of its own (deeper values stay on
// one line), or all on one line for JSON Lines.

#include "money/Money.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fernmoor {

class JsonWriter {
public:
    /// `lineDepth`: containers nested deeper than this are written on one
    /// line; 0 writes everything on one line.
    JsonWriter(std::string& out, int lineDepth);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The next member's name (plain ASCII, written as it is); its value follows.
    JsonWriter& key(std::string_view name);

    void string(std::string_view text);
    void number(Money amount); ///< exact, at most four decimals: 1234.5, -0.0001
    void number(std::int64_t value);
    void number(int value) { number(static_cast<std::int64_t>(value)); }
    /// A rate or factor: the shortest text that reads back as `value`.
    void number(double value);
    void boolean(bool value);
    void null();

private:
    void beforeValue(bool object = false);
    void open(char bracket);
    void close(char bracket);

    std::string& out_;
    int lineDepth_;
    int depth_ = 0;
    std::uint64_t nonEmpty_ = 0; ///< bit d: the container at depth d has a value
    std::uint64_t arrays_ = 0;   ///< bit d: the container at depth d is an array
    std::uint64_t broken_ = 0;   ///< bit d: its values are on lines of their own
    bool afterKey_ = false;
};

/// Appends `text` as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace fernmoor
