#include "format/NumberFormat.h"

#include "format/FixedPlaces.h"

#include "money/DigitPairs.h"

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

// The fixed places of `pattern`, when it has them; nullptr otherwise.
char* writeFixed(char* begin, std::int64_t units, const DisplayPattern& pattern) {
    if (pattern.minIntegerDigits > 1 || pattern.minFractionDigits != pattern.maxFractionDigits)
        return nullptr;
    switch (pattern.maxFractionDigits) {
    case 0:
        return fixed_places::write<0>(begin, units, pattern);
    case 1:
        return fixed_places::write<1>(begin, units, pattern);
    case 2:
        return fixed_places::write<2>(begin, units, pattern);
    case 3:
        return fixed_places::write<3>(begin, units, pattern);
    case 4:
        return fixed_places::write<4>(begin, units, pattern);
    }
    return nullptr;
}

// Money that the fixed places do not take, from its exact decimal text; out
// of line, so that the fixed-places path around it stays small.
[[gnu::noinline]] std::string exactMoneyText(Money value, const DisplayPattern& pattern) {
    return formatDecimalText(value.toExactString(), pattern);
}

} // namespace

std::string FormatNumber(double value, const DisplayPattern& pattern) {
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed);
    return formatDecimalText({buffer.data(), ec == std::errc() ? end : buffer.data()}, pattern);
}

std::string FormatNumber(Money value, const DisplayPattern& pattern) {
    std::string text(fixed_places::Blanks, fixed_places::ShortText);
    if (char* end = writeFixed(text.data(), value.units(), pattern))
        text.erase(static_cast<std::size_t>(end - text.data()));
    else
        text = exactMoneyText(value, pattern);
    return text;
}

namespace fixed_places {

std::string exactGroupedCents(Money value) {
    return exactMoneyText(value, GroupedCents);
}

} // namespace fixed_places

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatNumber(value, DisplayPattern(pattern));
}

std::string FormatNumber(Money value, std::string_view pattern) {
    return FormatNumber(value, DisplayPattern(pattern));
}

// A whole number that money holds exactly is formatted as money; a larger
// one from its decimal text.
std::string FormatInteger(std::int64_t value, const DisplayPattern& pattern) {
    constexpr std::int64_t Largest = INT64_MAX / Money::Scale;
    if (value >= -Largest && value <= Largest)
        return FormatNumber(Money::fromUnits(value * Money::Scale), pattern);
    return formatDecimalText(std::to_string(value), pattern);
}

// The row numbers of a table are written straight onto their cell.
void AppendInteger(std::string& out, std::int64_t value, const DisplayPattern& pattern, int width) {
    char figure[fixed_places::ShortText + 1];
    const bool small = value > -1'000'000'000 && value < 1'000'000'000;
    if (char* end = small ? writeFixed(figure, value * Money::Scale, pattern) : nullptr) {
        const auto size = static_cast<int>(end - figure);
        out.append(static_cast<std::size_t>(std::max(width - size, 0)), ' ');
        out.append(figure, static_cast<std::size_t>(size));
        return;
    }
    const std::string text = FormatInteger(value, pattern);
    out.append(static_cast<std::size_t>(std::max(width - static_cast<int>(text.size()), 0)), ' ');
    out += text;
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
