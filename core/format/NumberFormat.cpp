#include "format/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fernmoor {

namespace {

// A decimal number as digit strings: sign, integer digits (no leading
// zeros, possibly empty) and fraction digits.
struct Decimal {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

Decimal decimalOf(double value) {
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed);
    std::string_view text(buffer.data(), ec == std::errc() ? end - buffer.data() : 0);
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    auto point = text.find('.');
    d.integer = std::string(text.substr(0, point));
    if (point != std::string_view::npos)
        d.fraction = std::string(text.substr(point + 1));
    return d;
}

Decimal decimalOf(Money value) {
    std::string text = value.toExactString();
    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.erase(0, 1);
    }
    auto point = text.find('.');
    d.integer = text.substr(0, point);
    d.fraction = text.substr(point + 1);
    return d;
}

struct Pattern {
    int minIntegerDigits = 0; // "0" places before the point
    bool grouping = false;    // a comma among the integer places
    bool hasPoint = false;
    int minFractionDigits = 0; // "0" places after the point
    int maxFractionDigits = 0; // all places after the point
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    auto point = pattern.find('.');
    for (char c : pattern.substr(0, point)) {
        if (c == '0')
            ++p.minIntegerDigits;
        else if (c == ',')
            p.grouping = true;
    }
    if (point != std::string_view::npos) {
        p.hasPoint = true;
        for (char c : pattern.substr(point + 1)) {
            if (c == '0' || c == '#') {
                ++p.maxFractionDigits;
                if (c == '0')
                    p.minFractionDigits = p.maxFractionDigits;
            }
        }
    }
    return p;
}

// Adds one unit in the last place of a digit string; returns the carry.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return false;
        }
    }
    return true;
}

// Rounds to `places` fraction digits, half away from zero.
void roundTo(Decimal& d, int places) {
    if (static_cast<int>(d.fraction.size()) <= places) {
        d.fraction.append(places - d.fraction.size(), '0');
        return;
    }
    bool up = d.fraction[places] >= '5';
    d.fraction.resize(places);
    if (up && incrementDigits(d.fraction)) {
        if (d.integer.empty())
            d.integer = "0";
        if (incrementDigits(d.integer))
            d.integer.insert(0, "1");
    }
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string format(Decimal d, std::string_view patternText) {
    Pattern p = parsePattern(patternText);
    roundTo(d, p.maxFractionDigits);
    while (static_cast<int>(d.fraction.size()) > p.minFractionDigits && d.fraction.back() == '0')
        d.fraction.pop_back();
    auto firstNonZero = d.integer.find_first_not_of('0');
    d.integer = firstNonZero == std::string::npos ? "" : d.integer.substr(firstNonZero);
    if (static_cast<int>(d.integer.size()) < p.minIntegerDigits)
        d.integer.insert(0, p.minIntegerDigits - d.integer.size(), '0');

    bool isZero = d.integer.find_first_not_of('0') == std::string::npos &&
                  d.fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !isZero) ? "-" : "";
    out += p.grouping ? groupThousands(d.integer) : d.integer;
    if (p.hasPoint && !d.fraction.empty())
        out += "." + d.fraction;
    return out;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return format(decimalOf(value), pattern);
}

std::string FormatNumber(Money value, std::string_view pattern) {
    return format(decimalOf(value), pattern);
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
