#include "format/NumberFormat.h"

#include "money/DigitPairs.h"

#include <algorithm>
#include <array>
#include <bit>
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

// "000" .. "999": the digits of a group at once (pairs: TwoDigits).
constexpr auto ThreeDigits = [] {
    std::array<char, 3000> digits{};
    for (int i = 0; i < 1000; ++i) {
        digits[3 * i] = static_cast<char>('0' + i / 100);
        digits[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
        digits[3 * i + 2] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// 10^0 .. 10^19: every power of ten a 64-bit count can reach.
constexpr auto PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Number of decimal digits of `value`, none for 0: the bit width gives
// the count or one less (1233 / 4096 is just above log10(2)), and one
// comparison with a power of ten decides.
int digitCount(std::uint64_t value) {
    const int bits = 64 - std::countl_zero(value | 1);
    const int guess = bits * 1233 >> 12;
    return guess + (value >= PowersOfTen[guess] ? 1 : 0);
}

// A figure taken apart before any character is written, so that its length
// is known and it is written straight into its final place.
struct FigureParts {
    bool negative = false;
    std::uint64_t whole = 0;    // the integer part
    std::uint32_t fraction = 0; // the value's decimals that are shown
    int fractionDigits = 0;     // how many of them
    int zeros = 0;              // "0" places after them
    bool point = false;
    int integerDigits = 0; // digits before the point, "0" places included
    bool grouping = false; // a comma before every group of three but the first

    int size() const {
        const int commas = grouping && integerDigits > 0 ? (integerDigits - 1) / 3 : 0;
        return negative + integerDigits + commas + point + fractionDigits + zeros;
    }
};

// A count of 10^-Decimals units (Decimals 0 or 4: whole numbers and money)
// rounded to the pattern's places, half away from zero, and laid out as the
// pattern says.
template <int Decimals> FigureParts figureParts(std::int64_t value, const DisplayPattern& p) {
    static_assert(Decimals == 0 || Decimals == 4);
    FigureParts f;
    const int places = p.maxFractionDigits;
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    f.whole = magnitude;
    int decimals = 0; // the value's decimals left after rounding
    if constexpr (Decimals == 4) {
        // Adding half of the last shown place rounds the magnitude half up,
        // which is half away from zero for the value; the whole part and
        // the shown decimals then come from one division each, by constants.
        static constexpr std::uint32_t Half[] = {5000, 500, 50, 5, 0};
        decimals = std::min(places, 4);
        const std::uint64_t rounded = magnitude + Half[decimals];
        f.whole = rounded / 10000;
        const auto rest = static_cast<std::uint32_t>(rounded - f.whole * 10000);
        switch (decimals) {
        case 1:
            f.fraction = rest / 1000;
            break;
        case 2:
            f.fraction = rest / 100;
            break;
        case 3:
            f.fraction = rest / 10;
            break;
        case 4:
            f.fraction = rest;
            break;
        }
    }
    f.negative = value < 0 && (f.whole != 0 || f.fraction != 0);

    // Trailing zeros go down to the pattern's minimum: first the places
    // beyond the value's decimals, then the value's own zero digits.
    f.zeros = places - decimals;
    f.fractionDigits = decimals;
    if (p.minFractionDigits < places) {
        f.zeros = std::max(p.minFractionDigits - decimals, 0);
        while (f.fractionDigits > p.minFractionDigits && f.fraction % 10 == 0) {
            f.fraction /= 10;
            --f.fractionDigits;
        }
    }
    f.point = f.zeros + f.fractionDigits > 0;
    f.integerDigits = std::max(digitCount(f.whole), p.minIntegerDigits);
    f.grouping = p.grouping;
    return f;
}

// Writes the figure's f.size() characters from `begin`, from the right:
// the fraction and groups of three by table, so no digit needs a test of
// its own, and nothing outside the figure's own characters is touched.
void writeFigure(char* begin, const FigureParts& f) {
    char* o = begin + f.size();
    if (f.zeros > 0) {
        o -= f.zeros;
        std::memset(o, '0', static_cast<std::size_t>(f.zeros));
    }
    const std::uint32_t fraction = f.fraction;
    switch (f.fractionDigits) {
    case 4:
        std::memcpy(o - 4, &TwoDigits[fraction / 100 * 2], 2);
        std::memcpy(o - 2, &TwoDigits[fraction % 100 * 2], 2);
        break;
    case 3:
        o[-3] = static_cast<char>('0' + fraction / 100);
        std::memcpy(o - 2, &TwoDigits[fraction % 100 * 2], 2);
        break;
    case 2:
        std::memcpy(o - 2, &TwoDigits[fraction * 2], 2);
        break;
    case 1:
        o[-1] = static_cast<char>('0' + fraction);
        break;
    }
    o -= f.fractionDigits;
    if (f.point)
        *--o = '.';

    // Full groups while more than three digits are left, then the leading
    // group's one to three digits.
    std::uint64_t whole = f.whole;
    int left = f.integerDigits;
    while (left > 3) {
        o -= 3;
        std::memcpy(o, &ThreeDigits[whole % 1000 * 3], 3);
        whole /= 1000;
        left -= 3;
        if (f.grouping)
            *--o = ',';
    }
    const char* group = &ThreeDigits[whole * 3];
    switch (left) {
    case 3:
        o[-3] = group[0];
        [[fallthrough]];
    case 2:
        o[-2] = group[1];
        [[fallthrough]];
    case 1:
        o[-1] = group[2];
        break;
    }
    o -= left;
    if (f.negative)
        o[-1] = '-';
}

// The figure as a string built in the caller's place. A string holds this
// many characters without allocating (the standard library's short-string
// room); the string starts with that many blanks, copied in one fixed-size
// move, and is cut to the figure once it is written. Starting from the
// figure's own length would be a call to memcpy, which costs more than the
// figure itself.
constexpr std::size_t ShortText = 15;
constexpr char Blanks[ShortText + 1] = "               ";

// Writes the figure over `text`, which holds at least ShortText characters.
void writeFigureOver(std::string& text, const FigureParts& f) {
    const auto size = static_cast<std::size_t>(f.size());
    if (size > text.size())
        text.resize(size);
    writeFigure(text.data(), f);
    text.erase(size);
}

// The general path of money kept out of line, so that the fixed-places
// path around it stays small.
[[gnu::noinline]] void writeMoneyOver(std::string& text, Money value,
                                      const DisplayPattern& pattern) {
    writeFigureOver(text, figureParts<4>(value.units(), pattern));
}

std::string figureString(const FigureParts& f) {
    std::string text(Blanks, ShortText);
    writeFigureOver(text, f);
    return text;
}

// Writes the figure over `out`.
void assignFigure(std::string& out, const FigureParts& f) {
    out.resize(static_cast<std::size_t>(f.size()));
    writeFigure(out.data(), f);
}

// Appends the figure right-aligned in `width` characters, never cut.
void appendFigure(std::string& out, const FigureParts& f, int width) {
    const int size = f.size();
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(std::max(width, size)), ' ');
    writeFigure(out.data() + out.size() - size, f);
}

// Groups of three for writing from the left with stores of four characters:
// ",000" .. ",999", so that a group is stored with its comma, or from its
// second character when there is no grouping (the fourth character stored
// then is the next entry's comma, which the next character written
// replaces); and the leading group with its digits at the left ("7", "42",
// "123", then filler).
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

constexpr auto LeadingGroups = [] {
    std::array<char, 4000> digits{};
    for (int i = 0; i < 1000; ++i) {
        char* d = &digits[4 * i];
        if (i >= 100)
            *d++ = static_cast<char>('0' + i / 100);
        if (i >= 10)
            *d++ = static_cast<char>('0' + i / 10 % 10);
        if (i >= 1)
            *d++ = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// The patterns of amounts in tables: "#" or one "0" before a point and a
// fixed number of places (every place "0"), for money below a bound that
// keeps the figure in a short string. Written from the left straight into
// `text` (which holds at least ShortText characters), in stores of whole
// groups: the digits of each group are known before any is written, so
// nothing depends on the figure's length. Anything else is left to the
// general path (false, `text` untouched).
template <int Places>
bool writeFixedPlaces(std::string& text, std::int64_t units, const DisplayPattern& p) {
    static_assert(Places >= 1 && Places <= 4);
    constexpr std::uint32_t Half = Places == 4 ? 0 : 5 * PowersOfTen[3 - Places];
    constexpr std::uint32_t Unit = static_cast<std::uint32_t>(PowersOfTen[4 - Places]);
    // Sign, 9 or 7 digits with commas, point and places: at most ShortText.
    constexpr std::uint64_t Bound = Places <= 2 ? 1'000'000'000 : 10'000'000;
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const std::uint64_t rounded = magnitude + Half;
    if (rounded >= Bound * 10000)
        return false;
    const auto whole = static_cast<std::uint32_t>(rounded / 10000);
    const std::uint32_t fraction = (static_cast<std::uint32_t>(rounded) - whole * 10000) / Unit;
    const std::uint32_t millions = whole / 1'000'000;
    const std::uint32_t thousands = whole / 1000 % 1000;
    const std::uint32_t ones = whole % 1000;

    char* const begin = text.data();
    char* o = begin;
    *o = '-';
    o += units < 0 && (whole | fraction) != 0;
    auto leading = [&](std::uint32_t group) {
        std::memcpy(o, &LeadingGroups[group * 4], 4);
        o += (group >= 100) + (group >= 10) + (group >= 1);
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
    o += Places;
    text.erase(static_cast<std::size_t>(o - begin));
    return true;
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
    bool written = false;
    if (pattern.minIntegerDigits <= 1 && pattern.minFractionDigits == pattern.maxFractionDigits) {
        switch (pattern.maxFractionDigits) {
        case 1:
            written = writeFixedPlaces<1>(text, value.units(), pattern);
            break;
        case 2:
            written = writeFixedPlaces<2>(text, value.units(), pattern);
            break;
        case 3:
            written = writeFixedPlaces<3>(text, value.units(), pattern);
            break;
        case 4:
            written = writeFixedPlaces<4>(text, value.units(), pattern);
            break;
        }
    }
    if (!written)
        writeMoneyOver(text, value, pattern);
    return text;
}

void FormatNumberInto(std::string& out, Money value, const DisplayPattern& pattern) {
    assignFigure(out, figureParts<4>(value.units(), pattern));
}

void AppendNumber(std::string& out, Money value, const DisplayPattern& pattern, int width) {
    appendFigure(out, figureParts<4>(value.units(), pattern), width);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatNumber(value, DisplayPattern(pattern));
}

std::string FormatNumber(Money value, std::string_view pattern) {
    return FormatNumber(value, DisplayPattern(pattern));
}

std::string FormatInteger(std::int64_t value, const DisplayPattern& pattern) {
    return figureString(figureParts<0>(value, pattern));
}

void AppendInteger(std::string& out, std::int64_t value, const DisplayPattern& pattern, int width) {
    appendFigure(out, figureParts<0>(value, pattern), width);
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
