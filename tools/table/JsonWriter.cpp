#include "tools/table/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fernmoor {

namespace {

constexpr bool needsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!needsEscape(c))
            continue;
        out.append(text.data() + start, i - start);
        start = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            constexpr char Hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(text.data() + start, text.size() - start);
    out += '"';
}

JsonWriter::JsonWriter(std::string& out, int lineDepth) : out_(out), lineDepth_(lineDepth) {}

void JsonWriter::beforeValue(bool object) {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ == 0)
        return;
    const std::uint64_t bit = std::uint64_t{1} << depth_;
    const bool onLine =
        lineDepth_ > 0 && (depth_ <= lineDepth_ || (object && (arrays_ & bit) != 0));
    if (nonEmpty_ & bit)
        out_ += onLine ? "," : ", ";
    nonEmpty_ |= bit;
    if (onLine) {
        broken_ |= bit;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(2 * depth_), ' ');
    }
}

void JsonWriter::open(char bracket) {
    beforeValue(bracket == '{');
    out_ += bracket;
    ++depth_;
    const std::uint64_t bit = std::uint64_t{1} << depth_;
    nonEmpty_ &= ~bit;
    broken_ &= ~bit;
    if (bracket == '[')
        arrays_ |= bit;
    else
        arrays_ &= ~bit;
}

void JsonWriter::close(char bracket) {
    const bool broken = broken_ & (std::uint64_t{1} << depth_);
    --depth_;
    if (broken) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(2 * depth_), ' ');
    }
    out_ += bracket;
    if (depth_ == 0 && lineDepth_ > 0)
        out_ += '\n';
}

void JsonWriter::beginObject() {
    open('{');
}
void JsonWriter::endObject() {
    close('}');
}
void JsonWriter::beginArray() {
    open('[');
}
void JsonWriter::endArray() {
    close(']');
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    // Member names are the program's own and need no escapes.
    out_ += '"';
    out_ += name;
    out_ += "\": ";
    afterKey_ = true;
    return *this;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    AppendJsonString(out_, text);
}

void JsonWriter::number(Money amount) {
    beforeValue();
    const std::int64_t units = amount.units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    if (units < 0)
        out_ += '-';
    std::array<char, 24> digits;
    const auto [end, ec] =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude / Money::Scale);
    out_.append(digits.data(), end);
    auto fraction = static_cast<unsigned>(magnitude % Money::Scale);
    if (fraction == 0)
        return;
    char decimals[5] = {'.', '0', '0', '0', '0'};
    for (int i = 4; i >= 1; --i, fraction /= 10)
        decimals[i] = static_cast<char>('0' + fraction % 10);
    std::size_t length = 5;
    while (decimals[length - 1] == '0')
        --length;
    out_.append(decimals, length);
}

void JsonWriter::number(std::int64_t value) {
    beforeValue();
    std::array<char, 24> digits;
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out_.append(digits.data(), end);
}

void JsonWriter::number(double value) {
    if (!std::isfinite(value)) {
        null();
        return;
    }
    beforeValue();
    std::array<char, 40> text;
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    out_.append(text.data(), end);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

} // namespace fernmoor
