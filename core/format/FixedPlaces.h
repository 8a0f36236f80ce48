#pragma once
// The fast path of FormatNumber for fixed places, in a header so that the
// many cells of a table are written inline: the compiler then overlaps the
// digits of a row's figures. Everything it does not take goes to the exact
// decimal path, which it is tested against.

#include "format/NumberFormat.h"
#include "money/DigitPairs.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace fernmoor {

namespace fixed_places {

// A figure is built in a string the caller gets: it holds this many
// characters without allocating (the standard library's short-string room),
// starts with that many blanks, copied in one fixed-size move, and is cut to
// the figure once it is written. Starting from the figure's own length would
// be a call to memcpy, which costs more than the figure itself.
inline constexpr std::size_t ShortText = 15;
inline constexpr char Blanks[ShortText + 1] = "               ";

// Groups of three for writing from the left with stores of four characters:
// ",000" .. ",999", so that a group is stored with its comma, or from its
// second character when there is no grouping, or (the leading group) from
// its first digit that is not a leading zero. The characters stored past
// the group are the next entry's, which the next characters written replace
// or the figure's end cuts off.
inline constexpr auto CommaGroups = [] {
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
[[gnu::always_inline]] inline char* write(char* const begin, std::int64_t units,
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

inline constexpr DisplayPattern GroupedCents{"#,###.00"};

/// A grouped-cents figure the fixed places do not take (out of line).
std::string exactGroupedCents(Money value);

} // namespace fixed_places

/// FormatNumber(value, "#,###.00"), the amounts of a table's cells, without
/// reading a pattern.
inline std::string FormatGroupedCents(Money value) {
    std::string text(fixed_places::Blanks, fixed_places::ShortText);
    if (char* end = fixed_places::write<2>(text.data(), value.units(), fixed_places::GroupedCents))
        text.erase(static_cast<std::size_t>(end - text.data()));
    else
        text = fixed_places::exactGroupedCents(value);
    return text;
}

} // namespace fernmoor
