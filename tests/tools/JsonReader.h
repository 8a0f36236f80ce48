#pragma once
// A strict JSON reader for the tool's tests: the whole text must be one
// value, numbers keep their text so tests can check how they were written,
// and objects keep their members' order.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testjson {

enum class Kind { Null, Bool, Number, String, Array, Object };

struct Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text; ///< a number's text as written, or a string's value
    std::vector<Value> elements;
    std::vector<std::pair<std::string, Value>> members;

    /// The member `name`; fails the lookup with a null kind when missing.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](std::size_t index) const { return elements.at(index); }
    bool has(std::string_view name) const;
    double number() const { return std::stod(text); }
    std::vector<std::string> names() const;
};

/// Nothing when `text` is not exactly one JSON value (blanks around it allowed).
std::optional<Value> Parse(std::string_view text);

} // namespace testjson
