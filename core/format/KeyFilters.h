#pragma once
// Keystroke filters of the numeric entry boxes. They take a character code
// and return the code to use, 0 meaning "discard the key"; the caller sounds
// the beep when a key is refused (`refused` tells it to) and types the code
// returned when it differs from the key (the decimal separator of a
// comma-decimal locale becomes the point every figure is written with).

#include <cstdint>

namespace fernmoor {

struct FilteredKey {
    std::int16_t code = 0; ///< the key to pass on, 0 = discard
    bool refused = false;  ///< the key was refused: the caller beeps
};

constexpr std::int16_t KeyBackspace = 8;
constexpr std::int16_t KeyEnter = 13;
constexpr std::int16_t KeyDoubleQuote = 34;
constexpr std::int16_t KeyDecimalPoint = 46;
constexpr std::int16_t KeyDelete = 127;

/// Digits, the decimal point (any number of them), backspace and delete pass.
/// `decimalSeparator` is the desktop locale's: when it is not the point,
/// that key passes as the point too (the comma in de_DE or fr_CA).
FilteredKey DecimalKeyFilter(std::int16_t code, char16_t decimalSeparator = u'.');
/// As DecimalKeyFilter, but the decimal point is refused.
FilteredKey DigitKeyFilter(std::int16_t code);

} // namespace fernmoor
