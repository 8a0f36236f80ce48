#pragma once
// Keystroke filters of the numeric entry boxes. They take a character code
// and return the code to use, 0 meaning "discard the key"; the caller sounds
// the beep when a key is refused (`refused` tells it to).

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
FilteredKey DecimalKeyFilter(std::int16_t code);
/// As DecimalKeyFilter, but the decimal point is refused.
FilteredKey DigitKeyFilter(std::int16_t code);

} // namespace fernmoor
