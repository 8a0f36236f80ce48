#pragma once
// Writes JSON into one string: members and elements separated and indented
// as they come, strings escaped only where a byte needs it, amounts exact
// from their fixed-point value. Laid out over lines down to a set depth,
// with each object of an array on a line of its own (deeper values stay on
// one line), or all on one line for JSON Lines. The string grows ahead of
// the writing and is cut to what was written by finish().

#include "money/Money.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fernmoor {

class JsonWriter {
public:
    /// Appends to `out`. `lineDepth`: containers nested deeper than this are
    /// written on one line; 0 writes everything on one line.
    JsonWriter(std::string& out, int lineDepth);
    ~JsonWriter() { finish(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    /// Cuts the string to what was written; the writer is done.
    void finish();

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

    /// A whole object written by the caller: the separator is written and
    /// room made for `bytes`; the caller writes from the pointer returned and
    /// hands the end to commit(). For rows written many times over.
    char* rawObject(std::size_t bytes);
    void commit(char* end) { done(end); }

    /// Writers for rawObject's callers; each returns the end.
    static char* writeAmount(char* at, Money amount);        ///< room: 32 bytes
    static char* writeText(char* at, std::string_view text); ///< room: escapedRoom
    static std::size_t escapedRoom(std::string_view text) { return 6 * text.size() + 2; }

private:
    /// Room for `bytes` more after the separator; returns where to write.
    char* room(std::size_t bytes);
    /// Writes what comes before a value (comma, line break, indent) at `at`.
    char* separate(char* at, bool object);
    void open(char bracket);
    void close(char bracket);
    void literal(std::string_view text);
    void done(char* end) { used_ = static_cast<std::size_t>(end - out_.data()); }

    std::string& out_;
    std::size_t used_;
    int lineDepth_;
    int depth_ = 0;
    std::uint64_t nonEmpty_ = 0; ///< bit d: the container at depth d has a value
    std::uint64_t arrays_ = 0;   ///< bit d: the container at depth d is an array
    std::uint64_t broken_ = 0;   ///< bit d: its values are on lines of their own
    bool afterKey_ = false;
    bool finished_ = false;
};

/// Appends `text` as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace fernmoor
