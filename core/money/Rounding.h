#pragma once
// Decimal and integer roundings shared by the calculation and the display
// patterns. None of them goes through text.

#include <cstdint>
#include <optional>

namespace fernmoor {

/// Nearest integer, halves to even.
double RoundHalfEven(double value);

/// Nearest 16-bit integer, halves to even; nothing when out of range or NaN.
std::optional<std::int16_t> ToInt16(double value);

/// `x` rounded to eight decimals, exactly as the display pattern "#.########"
/// rounds it and the text reads back: the shortest decimal that reads back
/// as `x` is rounded half away from zero, and the nearest double to the
/// rounded decimal is returned. 0 for a value that is not finite.
double Round8(double x);

} // namespace fernmoor
