/*
 * Sorts typed character codes into those passed on and those refused, with both entry points
 * sharing one filter that differs only in accepting the point.
 */
#include "format/KeyFilters.h"

namespace fernmoor {

namespace {

FilteredKey filter(std::int16_t code, bool allowPoint) {
    if (code == KeyBackspace || code == KeyDelete || (allowPoint && code == KeyDecimalPoint))
        return {code, false};
    if (code < '0' || code > '9')
        return {0, true};
    return {code, false};
}

} // namespace

FilteredKey DecimalKeyFilter(std::int16_t code, char16_t decimalSeparator) {
    // Without the check on code, a negative code could match a high separator after the cast.
    if (decimalSeparator != u'.' && static_cast<char16_t>(code) == decimalSeparator && code > 0)
        return {KeyDecimalPoint, false};
    return filter(code, true);
}

FilteredKey DigitKeyFilter(std::int16_t code) {
    return filter(code, false);
}

} // namespace fernmoor
