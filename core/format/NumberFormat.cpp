#include "format/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace fernmoor {

namespace {

// The digits of a number rounded to the pattern's decimals, written into a
// buffer the caller owns: `integer` digits (leading zeros allowed) followed
// by exactly the pattern's `maxFractionDigits` fraction digits.
struct Digits {
    bool negative = false;
    const char* integer = nullptr;
    int integerCount = 0;
    const char* fraction = nullptr;
    int fractionCount = 0;
};

// Lays the rounded digits out as the pattern says, into one string.
std::string layout(const Digits& d, const DisplayPattern& p) {
    int fractionCount = d.fractionCount;
    while (fractionCount > p.minFractionDigits && d.fraction[fractionCount - 1] == '0')
        --fractionCount;
    const char* integer = d.integer;
    int integerCount = d.integerCount;
    while (integerCount > 0 && *integer == '0') {
        ++integer;
        --integerCount;
    }
    bool isZero = integerCount == 0;
    for (int i = 0; i < fractionCount && isZero; ++i)
        isZero = d.fraction[i] == '0';

    const int padding = std::max(0, p.minIntegerDigits - integerCount);
    const int shownInteger = integerCount + padding;
    const int commas = p.grouping && shownInteger > 0 ? (shownInteger - 1) / 3 : 0;
    const bool sign = d.negative && !isZero;
    const bool point = p.hasPoint && fractionCount > 0;
    std::string out(static_cast<std::size_t>(sign + shownInteger + commas + point + fractionCount),
                    '0');
    char* o = out.data();
    if (sign)
        *o++ = '-';
    for (int i = 0; i < shownInteger; ++i) {
        if (i > 0 && commas && (shownInteger - i) % 3 == 0)
            *o++ = ',';
        *o++ = i < padding ? '0' : integer[i - padding];
    }
    if (point) {
        *o++ = '.';
        std::memcpy(o, d.fraction, static_cast<std::size_t>(fractionCount));
    }
    return out;
}

// Adds one unit in the last place of `count` digits; returns the carry.
bool incrementDigits(char* digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// A decimal text such as "-12.345" (the shortest text of a double) rounded
// to the pattern's places, half away from zero, and laid out.
std::string formatDecimalText(std::string_view text, const DisplayPattern& p) {
    Digits d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto pointAt = text.find('.');
    const std::string_view integer = text.substr(0, pointAt);
    const std::string_view fraction =
        pointAt == std::string_view::npos ? std::string_view{} : text.substr(pointAt + 1);
    const int places = p.maxFractionDigits;

    // A spare leading zero takes the carry of rounding up.
    const std::size_t size = 1 + integer.size() + static_cast<std::size_t>(places);
    std::array<char, 512> local;
    std::unique_ptr<char[]> large;
    char* buffer = size <= local.size() ? local.data() : (large.reset(new char[size]), large.get());
    buffer[0] = '0';
    std::copy(integer.begin(), integer.end(), buffer + 1);
    char* fractionDigits = buffer + 1 + integer.size();
    const std::size_t kept = std::min(fraction.size(), static_cast<std::size_t>(places));
    std::copy_n(fraction.begin(), kept, fractionDigits);
    std::fill_n(fractionDigits + kept, static_cast<std::size_t>(places) - kept, '0');
    if (fraction.size() > kept && fraction[kept] >= '5')
        incrementDigits(buffer, static_cast<int>(size));

    d.integer = buffer;
    d.integerCount = static_cast<int>(1 + integer.size());
    d.fraction = fractionDigits;
    d.fractionCount = places;
    return layout(d, p);
}

// "00" .. "99" and "000" .. "999": the digits of a pair or a group at once.
constexpr auto TwoDigits = [] {
    std::array<char, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[2 * i] = static_cast<char>('0' + i / 10);
        digits[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

constexpr auto ThreeDigits = [] {
    std::array<char, 3000> digits{};
    for (int i = 0; i < 1000; ++i) {
        digits[3 * i] = static_cast<char>('0' + i / 100);
        digits[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
        digits[3 * i + 2] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// The exact decimal text of a count of 10^-decimals units ("-12.3400").
std::string exactText(std::int64_t value, int decimals) {
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    const auto places = static_cast<std::size_t>(decimals);
    if (places > 0) {
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return value < 0 ? "-" + digits : digits;
}

// Room for the text of any count with a pattern of at most MaxScaledPlaces
// "0" and fraction places: 20 digits or the "0" places, their commas, the
// fraction, point and sign, and the three characters a short leading group
// writes in front of itself.
constexpr int MaxScaledPlaces = 48;
constexpr int ScaledRoom = 128;

// A whole count of 10^-decimals units (decimals 0..4) rounded to the
// pattern's places, half away from zero, and written from the right so that
// it ends at `end`; returns where the text starts. Digits go in pairs and
// groups of three from tables, with no test per digit. The pattern has at
// most MaxScaledPlaces places ("0" places and fraction places together).
char* writeScaled(char* end, std::int64_t value, int decimals, const DisplayPattern& p) {
    const int places = p.maxFractionDigits;
    // Constant divisors, so that no division instruction is needed.
    switch (places < decimals ? decimals - places : 0) {
    case 1:
        value = DivideRoundHalfAway(value, 10);
        break;
    case 2:
        value = DivideRoundHalfAway(value, 100);
        break;
    case 3:
        value = DivideRoundHalfAway(value, 1000);
        break;
    case 4:
        value = DivideRoundHalfAway(value, 10000);
        break;
    }
    decimals = std::min(decimals, places);
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);

    // The value's decimals, then zeros, make the fraction's places.
    std::uint64_t whole = magnitude;
    std::uint32_t fraction = 0;
    switch (decimals) {
    case 1:
        fraction = static_cast<std::uint32_t>(magnitude % 10);
        whole = magnitude / 10;
        break;
    case 2:
        fraction = static_cast<std::uint32_t>(magnitude % 100);
        whole = magnitude / 100;
        break;
    case 3:
        fraction = static_cast<std::uint32_t>(magnitude % 1000);
        whole = magnitude / 1000;
        break;
    case 4:
        fraction = static_cast<std::uint32_t>(magnitude % 10000);
        whole = magnitude / 10000;
        break;
    }

    char* o = end;
    if (p.hasPoint && places > 0) {
        // Trailing zeros go down to the pattern's minimum: first the places
        // beyond the value's decimals, then the value's own zero digits.
        int zeros = places - decimals;
        int digits = decimals;
        if (p.minFractionDigits < places) {
            zeros = std::max(p.minFractionDigits - decimals, 0);
            while (digits > p.minFractionDigits && fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
        }
        o -= zeros;
        std::memset(o, '0', static_cast<std::size_t>(zeros));
        // All four places of the fraction, of which the last `digits` count.
        std::memcpy(o - 2, &TwoDigits[fraction % 100 * 2], 2);
        std::memcpy(o - 4, &TwoDigits[fraction / 100 % 100 * 2], 2);
        o -= digits;
        if (zeros + digits > 0)
            *--o = '.';
    }

    // Full groups of three while more digits, or more "0" places, follow;
    // each group but the leading one has a comma in front when grouping.
    int needed = p.minIntegerDigits;
    while (whole >= 1000 || needed > 3) {
        o -= 3;
        std::memcpy(o, &ThreeDigits[whole % 1000 * 3], 3);
        whole /= 1000;
        needed -= 3;
        if (p.grouping)
            *--o = ',';
    }
    // The leading group: its significant digits, at least the "0" places left.
    const int significant = (whole >= 100) + (whole >= 10) + (whole >= 1);
    std::memcpy(o - 3, &ThreeDigits[whole * 3], 3);
    o -= std::max(significant, needed);

    if (value < 0 && magnitude != 0)
        *--o = '-';
    return o;
}

// Formats a count of 10^-decimals units and hands the text to `sink`.
template <class Sink>
void formatScaled(std::int64_t value, int decimals, const DisplayPattern& p, Sink&& sink) {
    if (p.maxFractionDigits + p.minIntegerDigits > MaxScaledPlaces) { // an unusually long pattern
        sink(std::string_view(formatDecimalText(exactText(value, decimals), p)));
        return;
    }
    char buffer[ScaledRoom];
    char* end = buffer + ScaledRoom;
    const char* start = writeScaled(end, value, decimals, p);
    sink(std::string_view(start, static_cast<std::size_t>(end - start)));
}

// Appends `text` right-aligned in `width` characters, never cut.
void appendFigure(std::string& out, std::string_view text, int width) {
    const int length = static_cast<int>(text.size()); // digits, commas, point, sign
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(text);
}

} // namespace

std::string FormatNumber(double value, const DisplayPattern& pattern) {
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed);
    return formatDecimalText({buffer.data(), ec == std::errc() ? end : buffer.data()}, pattern);
}

std::string FormatNumber(Money value, const DisplayPattern& pattern) {
    std::string out;
    formatScaled(value.units(), 4, pattern, [&](std::string_view text) { out = text; });
    return out;
}

void FormatNumberInto(std::string& out, Money value, const DisplayPattern& pattern) {
    formatScaled(value.units(), 4, pattern, [&](std::string_view text) { out = text; });
}

void AppendNumber(std::string& out, Money value, const DisplayPattern& pattern, int width) {
    formatScaled(value.units(), 4, pattern,
                 [&](std::string_view text) { appendFigure(out, text, width); });
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatNumber(value, DisplayPattern(pattern));
}

std::string FormatNumber(Money value, std::string_view pattern) {
    return FormatNumber(value, DisplayPattern(pattern));
}

std::string FormatInteger(std::int64_t value, const DisplayPattern& pattern) {
    std::string out;
    formatScaled(value, 0, pattern, [&](std::string_view text) { out = text; });
    return out;
}

void AppendInteger(std::string& out, std::int64_t value, const DisplayPattern& pattern, int width) {
    formatScaled(value, 0, pattern, [&](std::string_view text) { appendFigure(out, text, width); });
}

std::string FormatDecimalText(std::string_view text, const DisplayPattern& pattern) {
    return formatDecimalText(text, pattern);
}

std::string PlainNumberText(double value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    return value < 0 ? text : " " + text;
}

double TextToNumber(std::string_view text) {
    std::string number;
    bool digitsSeen = false;
    bool pointSeen = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            digitsSeen = true;
        } else if (c == '.' && !pointSeen) {
            number += c;
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digitsSeen)
        return 0;
    bool negative = number.front() == '-';
    std::string_view digits(number);
    if (number.front() == '-' || number.front() == '+')
        digits.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Out of range either way: a number below 1 underflows to 0, a larger one
    // overflows to infinity.
    if (ec == std::errc::result_out_of_range)
        value = digits.find_first_not_of('0') == digits.find('.') ? 0 : HUGE_VAL;
    return negative ? -value : value;
}

} // namespace fernmoor
