#include "format/NumberFormat.h"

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

// A figure is built in a string the caller gets: it holds this many
// characters without allocating (the standard library's short-string room),
// starts with that many blanks, copied in one fixed-size move, and is cut to
// the figure once it is written. Starting from the figure's own length would
// be a call to memcpy, which costs more than the figure itself.
constexpr std::size_t ShortText = 15;
constexpr char Blanks[ShortText + 1] = "               ";

// Groups of three for writing from the left with stores of four characters:
// ",000" .. ",999", so that a group is stored with its comma, or from its
// second character when there is no grouping, or (the leading group) from
// its first digit that is not a leading zero. The characters stored past
// the group are the next entry's, which the next characters written replace
// or the figure's end cuts off.
constexpr auto CommaGroups = [] {
    std::array<char, 4001> digits{};
    for (int i = 0; i < 1000; ++i) {
        digits[4 * i] = ',';
        digits[4 * i + 1] = static_cast<char>('0' + i / 100);
        digits[4 * i + 2] = static_cast<char>('0' + i / 10 % 10);
        digits[4 * i + 3] = static_cast<char>('0' + i % 10);
    }
    digits[4000] = ',';
    return digits;
}();

constexpr std::uint32_t PowerOfTen(int n) {
    std::uint32_t power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// The patterns of amounts and whole numbers in tables: "#" or one "0"
// before the point and a fixed number of places (every place "0", or
// none), for a value below a bound that keeps the figure in a short string.
// Written from the left straight into `begin` (room for at least ShortText
// characters), in stores of whole groups: the digits of each group are
// known before any is written, so nothing depends on the figure's length.
// Returns the figure's end; anything else is left to the exact decimal path
// (nullptr, nothing written).
template <int Places>
[[gnu::always_inline]] inline char* writeFixedPlaces(char* const begin, std::int64_t units,
                                                     const DisplayPattern& p) {
    static_assert(Places >= 0 && Places <= 4);
    constexpr std::uint32_t Half = Places == 4 ? 0 : 5 * PowerOfTen(3 - Places);
    constexpr std::uint32_t Unit = PowerOfTen(4 - Places);
    // Sign, 9 or 7 digits with commas, point and places: at most ShortText.
    constexpr std::uint64_t Bound = Places <= 2 ? 1'000'000'000 : 10'000'000;
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const std::uint64_t rounded = magnitude + Half;
    if (rounded >= Bound * 10000)
        return nullptr;
    const auto whole = static_cast<std::uint32_t>(rounded / 10000);
    const std::uint32_t fraction = (static_cast<std::uint32_t>(rounded) - whole * 10000) / Unit;
    const std::uint32_t millions = whole / 1'000'000;
    const std::uint32_t thousands = whole / 1000 % 1000;
    const std::uint32_t ones = whole % 1000;

    char* o = begin;
    *o = '-';
    o += units < 0 && (whole | fraction) != 0;
    auto leading = [&](std::uint32_t group) {
        const int digits = (group >= 100) + (group >= 10) + (group >= 1);
        std::memcpy(o, &CommaGroups[group * 4 + 4 - digits], 4);
        o += digits;
    };
    const int grouping = p.grouping;
    auto next = [&](std::uint32_t group) {
        std::memcpy(o, &CommaGroups[group * 4 + 1 - grouping], 4);
        o += 3 + grouping;
    };
    if (millions != 0) {
        leading(millions);
        next(thousands);
        next(ones);
    } else if (thousands != 0) {
        leading(thousands);
        next(ones);
    } else {
        leading(ones);
        if (whole == 0 && p.minIntegerDigits == 1)
            *o++ = '0';
    }

    if constexpr (Places == 0)
        return o;
    *o++ = '.';
    if constexpr (Places == 4) {
        std::memcpy(o, &TwoDigits[fraction / 100 * 2], 2);
        std::memcpy(o + 2, &TwoDigits[fraction % 100 * 2], 2);
    } else if constexpr (Places == 3) {
        o[0] = static_cast<char>('0' + fraction / 100);
        std::memcpy(o + 1, &TwoDigits[fraction % 100 * 2], 2);
    } else if constexpr (Places == 2) {
        std::memcpy(o, &TwoDigits[fraction * 2], 2);
    } else {
        o[0] = static_cast<char>('0' + fraction);
    }
    return o + Places;
}

// The fixed places of `pattern`, when it has them; nullptr otherwise.
char* writeFixed(char* begin, std::int64_t units, const DisplayPattern& pattern) {
    if (pattern.minIntegerDigits > 1 || pattern.minFractionDigits != pattern.maxFractionDigits)
        return nullptr;
    switch (pattern.maxFractionDigits) {
    case 0:
        return writeFixedPlaces<0>(begin, units, pattern);
    case 1:
        return writeFixedPlaces<1>(begin, units, pattern);
    case 2:
        return writeFixedPlaces<2>(begin, units, pattern);
    case 3:
        return writeFixedPlaces<3>(begin, units, pattern);
    case 4:
        return writeFixedPlaces<4>(begin, units, pattern);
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
    std::string text(Blanks, ShortText);
    if (char* end = writeFixed(text.data(), value.units(), pattern))
        text.erase(static_cast<std::size_t>(end - text.data()));
    else
        text = exactMoneyText(value, pattern);
    return text;
}

std::string FormatGroupedCents(Money value) {
    static constexpr DisplayPattern Grouped{"#,###.00"};
    std::string text(Blanks, ShortText);
    if (char* end = writeFixedPlaces<2>(text.data(), value.units(), Grouped))
        text.erase(static_cast<std::size_t>(end - text.data()));
    else
        text = exactMoneyText(value, Grouped);
    return text;
}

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
    char figure[ShortText + 1];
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
