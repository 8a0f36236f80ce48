/*
 * Turns a displayed amount such as "$1,234.50" into the bare "1234.50". The text is trimmed, cut
 * after a leading symbol and an optional minus, split at its first point, checked, and only then
 * rebuilt without commas. When a check fails, the trimmed text comes back otherwise unchanged.
 */
#include "format/PlainFigure.h"

#include <cctype>
#include <string_view>

namespace fernmoor {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The length of a currency symbol at the start of `text`: the characters
// (UTF-8 sequences counted as one) before the first digit, sign or point,
// when there are one or two of them.
std::size_t symbolLength(std::string_view text) {
    std::size_t at = 0;
    int characters = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (isDigit(c) || c == '.' || c == '-')
            break;
        // npos means the text is not a plain figure, while 0 means it has no symbol; "+5" and "US
        // 5" therefore come back as shown.
        if (c == ' ' || c == ',' || c == '*' || c == '+' || c == '%' || c == '/')
            return std::string_view::npos;
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at; // the rest of a UTF-8 character
        if (++characters > 2)
            return std::string_view::npos;
    }
    // Text such as "ab" is counted whole, leaving an empty figure that PlainFigure rejects for
    // having no digits.
    return at;
}

// Digits grouped by commas in threes ("1,234,567") or not at all.
bool wellGrouped(std::string_view digits) {
    if (digits.find(',') == std::string_view::npos)
        return true;
    const std::size_t first = digits.find(',');
    if (first == 0 || first > 3)
        return false;
    // For "1,234,567" this finds commas at 1 and 5; "1,23" fails because its 4 characters are
    // fewer than the 5 needed.
    for (std::size_t at = first; at < digits.size(); at += 4)
        if (digits[at] != ',' || digits.size() < at + 4)
            return false;
    return true;
}

} // namespace

std::string PlainFigure(std::string_view text) {
    const std::string_view shown = trimmed(text);
    const std::size_t symbol = symbolLength(shown);
    if (symbol == std::string_view::npos)
        return std::string(shown);
    std::string_view figure = shown.substr(symbol);
    const bool negative = !figure.empty() && figure.front() == '-';
    if (negative)
        figure.remove_prefix(1);
    const std::size_t point = figure.find('.');
    const std::string_view whole = figure.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : figure.substr(point + 1);
    bool digits = false;
    for (char c : whole) {
        if (!isDigit(c) && c != ',')
            return std::string(shown);
        digits = digits || isDigit(c);
    }
    for (char c : fraction) {
        if (!isDigit(c))
            return std::string(shown);
        digits = true;
    }
    if (!digits || !wellGrouped(whole))
        return std::string(shown);
    std::string plain = negative ? "-" : "";
    for (char c : whole)
        if (c != ',')
            plain += c;
    // A figure with no whole part gains a zero, so ".50" becomes "0.50" and "-.5" becomes "-0.5".
    if (plain.empty() || plain == "-")
        plain += '0';
    // Fraction digits are copied unrounded, and "5." keeps its point.
    if (point != std::string_view::npos)
        (plain += '.') += fraction;
    return plain;
}

} // namespace fernmoor
