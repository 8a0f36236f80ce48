/*
 * Pins how Money, a signed 64-bit count of ten-thousandths, is made from doubles, computed with
 * and written out. A table of worked values fixes what tryFromDouble gives, and the random tests
 * then use it as the reference for fromDouble and for the batch form fromDoubles. Out-of-range or
 * non-finite input shows as an empty optional from tryFromDouble and as a MoneyOverflow exception
 * from the other two; overflowing arithmetic throws the same exception.
 */
#include "money/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using fernmoor::Money;
using fernmoor::MoneyOverflow;

namespace {

// One row of the table: units is value times 10000 after rounding, so 10.125 becomes 101250. The
// name ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FromDoubleCase {
    const char* name;
    double value;
    std::int64_t units;
};

class MoneyFromDouble : public testing::TestWithParam<FromDoubleCase> {};

TEST_P(MoneyFromDouble, RoundsToNearestTenThousandthHalvesToEven) {
    const auto& c = GetParam();
    auto money = Money::tryFromDouble(c.value);
    // Stops here on an empty optional, since the next line dereferences it.
    ASSERT_TRUE(money.has_value());
    EXPECT_EQ(money->units(), c.units);
    EXPECT_EQ(Money::fromDouble(c.value).units(), c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyFromDouble,
    testing::Values(FromDoubleCase{"whole", 100000.0, 1000000000},
                    FromDoubleCase{"four_decimals", 10.125, 101250},
                    // 1/32 and 3/32 are exact binary halves of a ten-thousandth: ties to even.
                    FromDoubleCase{"exact_tie_down_to_even", 0.03125, 312},
                    FromDoubleCase{"exact_tie_up_to_even", 0.09375, 938},
                    FromDoubleCase{"negative_exact_tie", -0.03125, -312},
                    // The double product lands on 66912.5 while the exact value is above it.
                    FromDoubleCase{"product_rounding_error_decides", 0.00669125 * 1000, 66913},
                    FromDoubleCase{"just_below_half", 0.00004999, 0},
                    FromDoubleCase{"negative", -73.77696, -737770},
                    // -73.77695 is stored a little above -73.77695: no tie, rounds toward it.
                    FromDoubleCase{"binary_value_not_a_tie", -73.77695, -737769},
                    FromDoubleCase{"largest", 922337203685477.0, 9223372036854770000}),
    [](const auto& info) { return std::string(info.param.name); });

// fromDouble decides most values from the rounded product; it must agree
// with the exact conversion everywhere, near-ties above all.
TEST(Money, FastConversionAgreesWithTheExactOne) {
    std::mt19937_64 random(42);
    // Exponents, not values, are drawn evenly, so tiny and huge amounts are equally likely. The
    // top, 10^14.5 or about 3.2e14, stays under the limit of about 9.22e14, so the reference has a
    // value for every draw.
    std::uniform_real_distribution<double> exponent(-6, 14.5);
    // Four times the fast path's limit of 2^40, so ties fall on both sides of it.
    std::uniform_int_distribution<std::int64_t> units(-(std::int64_t{1} << 42),
                                                      std::int64_t{1} << 42);
    auto check = [](double x) {
        auto exact = Money::tryFromDouble(x);
        // A failed ASSERT leaves only this lambda; the loops below carry on with the next value.
        ASSERT_TRUE(exact.has_value()) << x;
        EXPECT_EQ(Money::fromDouble(x), *exact) << std::hexfloat << x;
    };
    for (int i = 0; i < 200000; ++i) {
        const double x = std::pow(10.0, exponent(random));
        check(i % 2 ? x : -x);
        // The doubles nearest a half of a ten-thousandth, and their neighbours.
        const double tie = (static_cast<double>(units(random)) + 0.5) / 10000;
        double up = tie, down = tie;
        check(tie);
        for (int step = 0; step < 4; ++step) {
            // The assignment inside the call moves up one double further on each step, so four
            // neighbours above the tie are tried, and likewise four below.
            check(up = std::nextafter(up, HUGE_VAL));
            check(down = std::nextafter(down, -HUGE_VAL));
        }
    }
    // Around the limit of the fast path, 2^40 ten-thousandths.
    for (double x : {109951162.7776, 109951162.77765, -109951162.77765, 109951162.7775})
        check(x);
}

// fromDoubles rounds two at a time; each value, a near-tie beside an easy
// one in the same pair above all, comes out as the exact conversion gives it.
TEST(Money, ManyAtOnceAgreeWithTheExactConversion) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> units(-(std::int64_t{1} << 42),
                                                      std::int64_t{1} << 42);
    // Ten values, an even number, so that each tie the loop adds shares a pair with the easy value
    // pushed after it. Keep the count even when adding cases.
    std::vector<double> values{0.03125,
                               0.09375,
                               -0.03125,
                               0.00669125 * 1000,
                               -73.77695,
                               109951162.77765,
                               -109951162.77765,
                               922337203685477.0,
                               0,
                               -0.0};
    for (int i = 0; i < 20000; ++i) {
        const double tie = (static_cast<double>(units(random)) + 0.5) / 10000;
        // Every third value is the tie itself; the others sit one double above it for odd i and
        // one below for even i.
        values.push_back(i % 3 ? std::nextafter(tie, i % 2 ? HUGE_VAL : -HUGE_VAL) : tie);
        values.push_back(static_cast<double>(units(random)) / 7777);
    }
    values.push_back(12.34567); // an odd count leaves one value after the pairs
    std::vector<Money> out(values.size());
    Money::fromDoubles(values.data(), out.data(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(out[i], *Money::tryFromDouble(values[i])) << std::hexfloat << values[i];

    for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e15}) {
        // The bad value comes second, so a check of the first of the pair alone would miss it.
        const double pair[] = {1.5, bad};
        Money two[2];
        EXPECT_THROW(Money::fromDoubles(pair, two, 2), MoneyOverflow) << bad;
    }
}

TEST(Money, OutOfRangeOrNotFiniteIsAFailureTheCallerSees) {
    // 9.3e14 is the close case: 9.3e18 ten-thousandths against a 64-bit maximum of about 9.22e18.
    for (double x : {1e15, -1e15, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), 9.3e14}) {
        EXPECT_FALSE(Money::tryFromDouble(x).has_value()) << x;
        EXPECT_THROW(Money::fromDouble(x), MoneyOverflow) << x;
    }
}

TEST(Money, ArithmeticOverflowThrowsInsteadOfWrapping) {
    Money top = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    Money bottom = Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(top + Money::fromUnits(1), MoneyOverflow);
    EXPECT_THROW(bottom - Money::fromUnits(1), MoneyOverflow);
    // The lowest 64-bit value has no positive counterpart, as the maximum is one smaller in
    // magnitude.
    EXPECT_THROW(-bottom, MoneyOverflow);
    EXPECT_THROW(top * 2, MoneyOverflow);
    EXPECT_THROW(top * Money::fromInteger(2), MoneyOverflow);
    // The integer fits in 64 bits, but scaled by 10000 it is 1e19 and does not.
    EXPECT_THROW(Money::fromInteger(1000000000000000), MoneyOverflow);
}

TEST(Money, ArithmeticIsExact) {
    Money a = Money::fromUnits(15000); // 1.5
    Money b = Money::fromUnits(22500); // 2.25
    EXPECT_EQ((a + b).units(), 37500);
    EXPECT_EQ((a - b).units(), -7500);
    // 15000 * 22500 is 337500000, divided by the scale 33750, that is 3.375.
    EXPECT_EQ((a * b).units(), 33750);
    EXPECT_EQ((a * 3).units(), 45000);
    // Products round to four decimals, halves to even.
    EXPECT_EQ((Money::fromUnits(1) * Money::fromUnits(5000)).units(), 0);
    // 3 * 5000 / 10000 is 1.5, which goes to the even 2, whereas the 0.5 above goes to 0.
    EXPECT_EQ((Money::fromUnits(3) * Money::fromUnits(5000)).units(), 2);
    EXPECT_EQ((Money::fromUnits(-3) * Money::fromUnits(5000)).units(), -2);
    EXPECT_LT(b, a * 2);
    EXPECT_EQ(Money::fromInteger(7), Money::fromUnits(70000));
}

TEST(Money, ConvertsToDoubleAndExactText) {
    EXPECT_EQ(Money::fromUnits(999262230).toDouble(), 99926.223);
    EXPECT_EQ(Money::fromUnits(-123400).toExactString(), "-12.3400");
    EXPECT_EQ(Money::fromUnits(5).toExactString(), "0.0005");
    EXPECT_EQ(Money().toExactString(), "0.0000");
    // The magnitude here does not fit in a signed 64-bit integer, so text made by simply negating
    // the units would overflow.
    EXPECT_EQ(Money::fromUnits(std::numeric_limits<std::int64_t>::min()).toExactString(),
              "-922337203685477.5808");
}

} // namespace
