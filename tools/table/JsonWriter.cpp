/*
 * Writes JSON through raw pointers into a string grown ahead of need. A value asks room() for its
 * largest size, lets separate() put the comma, line break or indent, writes its bytes and hands
 * the end to done(), which moves used_. Past used_ the string holds filler until finish() cuts it,
 * so it must not be read earlier. Bit masks indexed by depth keep the state of the open
 * containers, which limits nesting to 63 levels.
 */
#include "tools/table/JsonWriter.h"

#include "money/DigitPairs.h"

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

// A whole number's digits at `at`, two at a time from the end; returns the end.
char* writeWhole(char* at, std::uint64_t value) {
    if (value >= 100'000'000)
        return std::to_chars(at, at + 24, value).ptr;
    // Counting the digits first fixes the end, so pairs can be filled in backwards: 12345 has five
    // digits and is written as 45, then 23, then the single 1.
    int digits = 1;
    for (std::uint64_t bound = 10; value >= bound && digits < 8; bound *= 10)
        ++digits;
    char* end = at + digits;
    char* p = end;
    while (value >= 100) {
        p -= 2;
        std::memcpy(p, &TwoDigits[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        p -= 2;
        std::memcpy(p, &TwoDigits[2 * value], 2);
    } else {
        *--p = static_cast<char>('0' + value);
    }
    return end;
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    // The resize may move the buffer, so text must not be a view into out.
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
    // Growing may move the buffer, so a pointer from an earlier room() call is dead after this.
    // Taking at least the capacity uses memory the caller has already reserved.
    if (wanted > out_.size())
        out_.resize(std::max({wanted + 4096, 2 * out_.size(), out_.capacity()}));
    return out_.data() + used_;
}

char* JsonWriter::separate(char* at, bool object) {
    // A value after its key stays on the key's line; the comma and the indent were written before
    // the key.
    if (afterKey_) {
        afterKey_ = false;
        return at;
    }
    if (depth_ == 0)
        return at;
    const std::uint64_t bit = std::uint64_t{1} << depth_;
    // With lineDepth 1, numbers in an array at depth 2 stay on one line, while objects in that
    // array each start a new one.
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
    // The bracket is a value of the outer container, so depth_ rises only after it is written. The
    // bits of the new depth are then reset, since an earlier sibling may have left them set.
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
    // Read before depth_ drops, as the bit belongs to the container being closed. An empty
    // container never sets it and closes as {} or [].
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
    // Negating as unsigned keeps the lowest int64 value from overflowing.
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    if (units < 0)
        *at++ = '-';
    at = writeWhole(at, magnitude / Money::Scale);
    const auto fraction = static_cast<unsigned>(magnitude % Money::Scale);
    if (fraction == 0)
        return at;
    // Four decimals by digit pairs, then the trailing zeros dropped.
    *at = '.';
    // For 1234.5 the fraction is 5000, written as 50 and 00 and cut to .5. The cut stops before
    // the point because a zero fraction has already returned.
    std::memcpy(at + 1, &TwoDigits[2 * (fraction / 100)], 2);
    std::memcpy(at + 3, &TwoDigits[2 * (fraction % 100)], 2);
    char* end = at + 5;
    while (end[-1] == '0')
        --end;
    return end;
}

char* JsonWriter::writeText(char* at, std::string_view text) {
    return writeString(at, text);
}

char* JsonWriter::rawObject(std::size_t bytes) {
    // used_ stays put until commit(), so another write in between would land on the same bytes.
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
    // JSON has no notation for infinity or NaN.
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
