/*
 * Parses JSON text into Value trees for the tests. Parse() runs a Reader over the text, where
 * document() calls the recursive read() and then demands that nothing but white space is left. The
 * parsing methods share one position, which moves only forward, and the syntax errors they detect
 * travel up as nullopt, so a caller gets no partial value. Looking up an absent name gives a
 * shared default Value instead of failing.
 */
#include "JsonReader.h"

#include <cctype>

namespace testjson {

namespace {

// operator[] returns a reference to this object, so a chain such as v["a"]["b"] still works when
// "a" is absent. It looks the same as a JSON null; has() tells the two apart.
const Value Missing{};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Value> document() {
        std::optional<Value> value = read();
        skip();
        // With {} x the position stops at the x, short of the end, and the text is refused.
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void skip() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != text_.npos)
            ++at_;
    }
    // White space before the character is consumed even when the character doesn't match.
    bool take(char c) {
        skip();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w)
            return false;
        at_ += w.size();
        return true;
    }

    std::optional<std::string> string() {
        if (!take('"'))
            return std::nullopt;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return out;
            // Raw line breaks and other control characters are refused inside a string. The cast
            // keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and being refused
            // with them.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return std::nullopt;
            const char e = text_[at_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                if (at_ + 4 > text_.size())
                    return std::nullopt;
                const unsigned code = std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16);
                at_ += 4;
                if (code >= 0x80)
                    return std::nullopt; // the tool escapes only control characters
                out += static_cast<char>(code);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Returns the number as written, without conversion, so that a test can compare 175258.555
    // digit by digit.
    std::optional<std::string> number() {
        const std::size_t start = at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                ++at_;
            return at_ - from;
        };
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        const std::size_t whole = at_;
        // 05 is refused because two digits were read from a leading 0, while in 0.5 the count
        // stops at one. text_[whole] is looked at only after a digit was found, so it is within
        // the text.
        if (digits() == 0 || (text_[whole] == '0' && at_ - whole > 1))
            return std::nullopt;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (digits() == 0)
                return std::nullopt;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (digits() == 0)
                return std::nullopt;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    std::optional<Value> read() {
        skip();
        if (at_ >= text_.size())
            return std::nullopt;
        Value value;
        // Only looks at the character, because string() and number() have to read it themselves.
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            value.kind = Kind::Object;
            // The loop below needs at least one member, so {} is handled first. For the same
            // reason a trailing comma, as in {"a":1,}, fails.
            if (take('}'))
                return value;
            do {
                std::optional<std::string> name = string();
                if (!name || !take(':'))
                    return std::nullopt;
                std::optional<Value> member = read();
                if (!member)
                    return std::nullopt;
                value.members.emplace_back(std::move(*name), std::move(*member));
            } while (take(','));
            return take('}') ? std::optional(value) : std::nullopt;
        }
        if (c == '[') {
            ++at_;
            value.kind = Kind::Array;
            if (take(']'))
                return value;
            do {
                std::optional<Value> element = read();
                if (!element)
                    return std::nullopt;
                value.elements.push_back(std::move(*element));
            } while (take(','));
            return take(']') ? std::optional(value) : std::nullopt;
        }
        if (c == '"') {
            std::optional<std::string> text = string();
            if (!text)
                return std::nullopt;
            value.kind = Kind::String;
            value.text = std::move(*text);
            return value;
        }
        if (word("null"))
            return value;
        if (word("true") || word("false")) {
            value.kind = Kind::Bool;
            // Both words end in e, and the letter before it is u in true but s in false.
            value.boolean = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
            return value;
        }
        std::optional<std::string> text = number();
        if (!text)
            return std::nullopt;
        value.kind = Kind::Number;
        value.text = std::move(*text);
        return value;
    }

    // The text isn't copied and must outlive the Reader.
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

const Value& Value::operator[](std::string_view name) const {
    // If a name occurs twice, the first one wins, though read() keeps both in members.
    for (const auto& [key, value] : members) {
        if (key == name)
            return value;
    }
    return Missing;
}

bool Value::has(std::string_view name) const {
    for (const auto& member : members) {
        if (member.first == name)
            return true;
    }
    return false;
}

std::vector<std::string> Value::names() const {
    std::vector<std::string> all;
    for (const auto& member : members)
        all.push_back(member.first);
    return all;
}

// The result holds its own strings, so the text may be gone once this returns.
std::optional<Value> Parse(std::string_view text) {
    return Reader(text).document();
}

} // namespace testjson
