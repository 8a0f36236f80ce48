#include "money/Rounding.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace fernmoor {

namespace {

__extension__ typedef __int128 Int128;

constexpr std::int64_t EightDecimals = 100000000;

// From 2^26 on, the neighbours of a double are more than 1e-8 apart, so the
// shortest text of the double already has at most eight decimals.
constexpr double NoRoundingLimit = 67108864.0;
// Below this a value's shortest text rounds to 0 at eight decimals.
constexpr double ZeroLimit = 4e-9;

// A positive finite double as mantissa x 2^exponent, mantissa below 2^53.
struct Binary {
    std::int64_t mantissa;
    int exponent;
    bool lowerGapHalved; // a power of two: the double below is half as far
};

Binary binaryOf(double a) {
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0)
        return {static_cast<std::int64_t>(fraction), -1074, false};
    return {static_cast<std::int64_t>(fraction | (std::uint64_t{1} << 52)), biased - 1075,
            fraction == 0 && biased > 1};
}

} // namespace

double RoundHalfEven(double value) {
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1;
    if (fraction < 0.5)
        return whole;
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

std::optional<std::int16_t> ToInt16(double value) {
    if (std::isnan(value))
        return std::nullopt;
    double rounded = RoundHalfEven(value);
    if (rounded < INT16_MIN || rounded > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

// Works in units of 1e-8, scaled by 2^shift so that the value, the edges of
// the interval of reals that read back as it, and the half-way points are
// all exact integers. The shortest decimal reading back as the value lies in
// that interval: when the interval holds an eight-decimal point the shortest
// decimal has at most eight decimals and the value stays; otherwise, when it
// holds the half-way point, the shortest decimal has nine decimals (the one
// nearest the value, a tie going to the even digit); otherwise the value and
// its shortest decimal round alike and the exact value decides.
double Round8(double x) {
    if (!std::isfinite(x))
        return 0;
    const double a = std::fabs(x);
    if (a >= NoRoundingLimit)
        return x;
    if (a < ZeroLimit)
        return 0;

    const Binary b = binaryOf(a);
    const int shift = 2 - b.exponent; // a = mantissa * 2^exponent, exponent in -80..-27
    const Int128 scale = Int128{1} << shift;
    const Int128 value = Int128{b.mantissa} * 4 * EightDecimals;
    const Int128 upper = (Int128{b.mantissa} * 4 + 2) * EightDecimals;
    const Int128 lower = (Int128{b.mantissa} * 4 - (b.lowerGapHalved ? 1 : 2)) * EightDecimals;
    const bool edgesInside = b.mantissa % 2 == 0; // an edge reads back as the even neighbour
    auto inside = [&](Int128 point) {
        return edgesInside ? (point >= lower && point <= upper) : (point > lower && point < upper);
    };

    const std::int64_t whole = static_cast<std::int64_t>(value / scale);
    bool up;
    if (inside(Int128{whole} * scale) || inside(Int128{whole + 1} * scale)) {
        return x;
    } else if (inside(Int128{whole} * scale + scale / 2)) {
        // The nine-decimal points inside, nearest to the value, ties to even;
        // compared at ten times the scale, where tenths of a unit are whole.
        auto insideTenfold = [&](Int128 point) {
            return edgesInside ? (point >= lower * 10 && point <= upper * 10)
                               : (point > lower * 10 && point < upper * 10);
        };
        int best = -1;
        Int128 bestDistance = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const Int128 point = (Int128{whole} * 10 + digit) * scale;
            if (!insideTenfold(point))
                continue;
            const Int128 distance = point > value * 10 ? point - value * 10 : value * 10 - point;
            if (best < 0 || distance < bestDistance ||
                (distance == bestDistance && digit % 2 == 0)) {
                best = digit;
                bestDistance = distance;
            }
        }
        up = best >= 5;
    } else {
        up = (value - Int128{whole} * scale) * 2 > scale;
    }
    const double rounded = static_cast<double>(whole + (up ? 1 : 0)) / EightDecimals;
    return x < 0 && rounded != 0 ? -rounded : rounded;
}

} // namespace fernmoor
