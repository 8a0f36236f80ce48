// Round8 works on the binary value alone; it must agree with formatting the
// value with "#.########" and reading the text back, on every double.
#include "format/NumberFormat.h"
#include "money/Rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace fernmoor;

double throughText(double x) {
    return TextToNumber(FormatNumber(x, "#.########"));
}

// Bit-for-bit, so that a negative zero would show.
void expectSame(double x) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Round8(x)), std::bit_cast<std::uint64_t>(throughText(x)))
        << std::hexfloat << x << " gives " << Round8(x) << ", the text gives " << throughText(x);
}

// The doubles around a decimal point k / 10^digits: the nearest double and
// a few neighbours on either side.
void addAround(std::vector<double>& values, double k, double divisor) {
    double v = k / divisor;
    values.push_back(v);
    double up = v, down = v;
    for (int i = 0; i < 3; ++i) {
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
        values.push_back(up);
        values.push_back(down);
    }
}

TEST(Round8, WorkedRatesAndSmallCases) {
    const std::pair<double, double> cases[] = {
        {0.008264837633, 0.00826484},
        {0.004209894, 0.00420989},
        {0, 0},
        {0.000000005, 0.00000001},
        {0.0000000049, 0},
        {-0.000000005, -0.00000001},
        {1.5, 1.5},
        {123.456789125, 123.45678913},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(Round8(x), expected) << x;
    EXPECT_EQ(Round8(HUGE_VAL), 0);
    EXPECT_EQ(Round8(std::nan("")), 0);
}

TEST(Round8, AgreesWithTheTextRoundTripOnRandomValues) {
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_real_distribution<double> exponent(-12, 9);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
        expectSame(x);
        expectSame(unit(random) * 0.02);
    }
    // Any bit pattern at all, within and beyond the rounding range.
    for (int i = 0; i < 100000; ++i)
        expectSame(std::bit_cast<double>(random()));
}

TEST(Round8, AgreesWithTheTextRoundTripAtTiesAndGridPoints) {
    std::mt19937_64 random(7);
    std::vector<double> values;
    // Eight-decimal magnitudes from tiny to the largest where rounding matters.
    for (double top : {1e2, 1e5, 1e8, 1e11, 1e13, 1e15, 6.7e15}) {
        std::uniform_int_distribution<std::int64_t> pick(0, static_cast<std::int64_t>(top));
        for (int i = 0; i < 3000; ++i) {
            const double k = static_cast<double>(pick(random));
            addAround(values, 2 * k + 1, 2e8);     // the half-way points
            addAround(values, k, 1e8);             // the eight-decimal points
            addAround(values, 10 * k + 5, 1e9);    // nine decimals ending in 5
            addAround(values, 100 * k + 45, 1e10); // ten decimals ending in 45
            addAround(values, 100 * k + 55, 1e10);
        }
    }
    for (double x : values) {
        expectSame(x);
        expectSame(-x);
    }
}

} // namespace
