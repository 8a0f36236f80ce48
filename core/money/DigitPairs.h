#pragma once
// "00" .. "99", two characters each: the digits of a pair at once, for the
// texts written in hot loops (figures, dates).

#include <array>

namespace fernmoor {

inline constexpr std::array<char, 200> TwoDigits = [] {
    std::array<char, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[2 * i] = static_cast<char>('0' + i / 10);
        digits[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

} // namespace fernmoor
