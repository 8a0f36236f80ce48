#include "tools/table/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace fernmoor {

namespace {

constexpr bool needsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// Writes `text` quoted and escaped at `at`, which has room for 6 bytes per
// byte of text and the quotes; returns the end.
char* writeString(char* at, std::string_view text) {
    *at++ = '"';
    // Most texts need no escape: copied whole.
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return needsEscape(static_cast<unsigned char>(c)); })) {
        at = std::copy(text.begin(), text.end(), at);
        *at++ = '"';
        return at;
    }
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!needsEscape(byte)) {
            *at++ = c;
            continue;
        }
        *at++ = '\\';
        switch (byte) {
        case '"':
        case '\\':
            *at++ = c;
            break;
        case '\n':
            *at++ = 'n';
            break;
        case '\r':
            *at++ = 'r';
            break;
        case '\t':
            *at++ = 't';
            break;
        default: {
            constexpr char Hex[] = "0123456789abcdef";
            const char escaped[] = {'u', '0', '0', Hex[byte >> 4], Hex[byte & 15]};
            at = std::copy(std::begin(escaped), std::end(escaped), at);
        }
        }
    }
    *at++ = '"';
    return at;
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + JsonWriter::escapedRoom(text));
    char* end = writeString(out.data() + start, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

JsonWriter::JsonWriter(std::string& out, int lineDepth)
    : out_(out), used_(out.size()), lineDepth_(lineDepth) {}

void JsonWriter::finish() {
    if (finished_)
        return;
    finished_ = true;
    out_.resize(used_);
}

char* JsonWriter::room(std::size_t bytes) {
    // The separator takes at most a comma, a line break and the indent.
    const std::size_t wanted = used_ + bytes + 2 * static_cast<std::size_t>(depth_) + 2;
    if (wanted > out_.size())
        out_.resize(std::max({wanted + 4096, 2 * out_.size(), out_.capacity()}));
    return out_.data() + used_;
}

char* JsonWriter::separate(char* at, bool object) {
    if (afterKey_) {
        afterKey_ = false;
        return at;
    }
    if (depth_ == 0)
        return at;
    const std::uint64_t bit = std::uint64_t{1} << depth_;
    const bool onLine =
        lineDepth_ > 0 && (depth_ <= lineDepth_ || (object && (arrays_ & bit) != 0));
    if (nonEmpty_ & bit) {
        *at++ = ',';
        if (!onLine)
            *at++ = ' ';
    }
    nonEmpty_ |= bit;
    if (onLine) {
        broken_ |= bit;
        *at++ = '\n';
        at = std::fill_n(at, 2 * depth_, ' ');
    }
    return at;
}

void JsonWriter::open(char bracket) {
    char* at = separate(room(1), bracket == '{');
    *at++ = bracket;
    done(at);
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
    char* at = room(2);
    if (broken) {
        *at++ = '\n';
        at = std::fill_n(at, 2 * depth_, ' ');
    }
    *at++ = bracket;
    if (depth_ == 0 && lineDepth_ > 0)
        *at++ = '\n';
    done(at);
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
    // Member names are the program's own and need no escapes.
    char* at = separate(room(name.size() + 4), false);
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    *at++ = ':';
    *at++ = ' ';
    done(at);
    afterKey_ = true;
    return *this;
}

void JsonWriter::string(std::string_view text) {
    char* at = separate(room(escapedRoom(text)), false);
    done(writeString(at, text));
}

char* JsonWriter::writeAmount(char* at, Money amount) {
    const std::int64_t units = amount.units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    if (units < 0)
        *at++ = '-';
    at = std::to_chars(at, at + 24, magnitude / Money::Scale).ptr;
    auto fraction = static_cast<unsigned>(magnitude % Money::Scale);
    if (fraction == 0)
        return at;
    *at = '.';
    int digits = 4;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    for (int i = digits; i >= 1; --i, fraction /= 10)
        at[i] = static_cast<char>('0' + fraction % 10);
    return at + digits + 1;
}

char* JsonWriter::writeText(char* at, std::string_view text) {
    return writeString(at, text);
}

char* JsonWriter::rawObject(std::size_t bytes) {
    return separate(room(bytes), true);
}

void JsonWriter::number(Money amount) {
    done(writeAmount(separate(room(32), false), amount));
}

void JsonWriter::number(std::int64_t value) {
    char* at = separate(room(24), false);
    done(std::to_chars(at, at + 24, value).ptr);
}

void JsonWriter::number(double value) {
    if (!std::isfinite(value)) {
        null();
        return;
    }
    char* at = separate(room(32), false);
    done(std::to_chars(at, at + 32, value).ptr);
}

void JsonWriter::literal(std::string_view text) {
    char* at = separate(room(text.size()), false);
    done(std::copy(text.begin(), text.end(), at));
}

void JsonWriter::boolean(bool value) {
    literal(value ? "true" : "false");
}

void JsonWriter::null() {
    literal("null");
}

} // namespace fernmoor
