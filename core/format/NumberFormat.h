#pragma once
// Number <-> text conversions every window and report shares: display
// patterns such as "###,,###.00", the plain number text of labels, the
// leading-number reading of typed values. The integer roundings come with
// money/Rounding.h.

#include "money/Money.h"
#include "money/Rounding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fernmoor {

/// A display pattern, read once: "#" a digit shown only when significant,
/// "0" a digit always shown, a comma among the integer digits turns on
/// thousands grouping (a doubled comma acts as one), "." the decimal point.
class DisplayPattern {
public:
    constexpr explicit DisplayPattern(std::string_view pattern) {
        const auto point = pattern.find('.');
        for (char c : pattern.substr(0, point)) {
            if (c == '0')
                ++minIntegerDigits;
            else if (c == ',')
                grouping = true;
        }
        if (point == std::string_view::npos)
            return;
        hasPoint = true;
        for (char c : pattern.substr(point + 1)) {
            if (c == '0' || c == '#') {
                ++maxFractionDigits;
                if (c == '0')
                    minFractionDigits = maxFractionDigits;
            }
        }
    }

    int minIntegerDigits = 0; ///< "0" places before the point
    bool grouping = false;    ///< a comma among the integer places
    bool hasPoint = false;
    int minFractionDigits = 0; ///< "0" places after the point
    int maxFractionDigits = 0; ///< all places after the point
};

/// Formats `value` with a display pattern. The value is rounded to the
/// decimals shown, half away from zero, on its exact decimal value; a double
/// is taken by its shortest round-trip text. A zero integer part with "#"
/// digits prints nothing: 0 with "###.00" is ".00".
std::string FormatNumber(double value, const DisplayPattern& pattern);
std::string FormatNumber(Money value, const DisplayPattern& pattern);
/// FormatNumber(value, "#,###.00"), the amounts of a table's cells,
/// without reading a pattern.
std::string FormatGroupedCents(Money value);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(Money value, std::string_view pattern);
/// A whole number with a display pattern, as FormatNumber formats it.
std::string FormatInteger(std::int64_t value, const DisplayPattern& pattern);
/// As FormatInteger, appended to `out` right-aligned in `width` characters
/// (leading blanks; a longer figure is kept whole). A table's cells are
/// built in place with it.
void AppendInteger(std::string& out, std::int64_t value, const DisplayPattern& pattern,
                   int width = 0);
/// An exact decimal text ("-12.3400", digits with an optional sign and
/// point) with a display pattern, rounded as FormatNumber rounds. The
/// general path that the money and whole-number forms must agree with.
std::string FormatDecimalText(std::string_view decimal, const DisplayPattern& pattern);

/// The standard number-to-text conversion of labels: a blank in front of a
/// number that is not negative (" 5", "-5").
std::string PlainNumberText(double value);

/// The value of the leading number in `text`: blanks anywhere are skipped, an
/// optional sign, digits and one decimal point are read, and anything else
/// (a letter, a currency symbol, a thousands separator) ends the number.
/// 0 when the text does not start with a number; a number too small for a
/// double reads as 0, one too large as infinity.
double TextToNumber(std::string_view text);

} // namespace fernmoor
