// The value axis: round steps, zero always shown, a sensible axis for odd
// series (none, all zero, one huge value, negatives, not-a-number), and the
// tick texts with thousands grouping.

#include "ui/ChartAxis.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using ui::axisNumber;
using ui::chooseValueAxis;
using ui::ValueAxis;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Divides the step by the power of ten at or below it and compares what is left: 50000 / 10000
// gives 5, and 0.2 / 0.1 gives 2. The tolerance absorbs the rounding of pow and log10. 10 is in
// the list because the floor can land one power too low, which leaves a quotient next to 10
// instead of 1. The step has to be above zero for the logarithm to mean anything.
bool isRoundStep(double step) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
    const double f = step / magnitude;
    for (double nice : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(f - nice) < 1e-9)
            return true;
    return false;
}

} // namespace

TEST(chart_axis, covers_the_values_and_zero_with_round_steps) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double low;
        double high;
        double step;
    };
    const std::vector<Case> cases{
        {"balance", {250000, 241000, 120000, 3000}, 0, 250000, 50000},
        {"interest", {153000, 208000, 116000}, 0, 250000, 50000},
        {"one point", {1000}, 0, 1000, 200},
        {"all zero", {0, 0, 0}, 0, 1, 0.2},
        {"no points", {}, 0, 1, 0.2},
        {"negative and positive", {-50, 100}, -50, 100, 50},
        {"all negative", {-300, -20}, -300, 0, 50},
        {"not a number ignored", {NaN, 10, Inf, -Inf}, 0, 10, 2},
        {"huge next to tiny", {1e9, 1, 2}, 0, 1e9, 2e8},
        {"below a ten-thousandth", {1e-9}, 0, 1e-4, 1e-4},
    };
    for (const Case& c : cases) {
        const ValueAxis axis = chooseValueAxis(c.values, 6);
        EXPECT_DOUBLE_EQ(axis.low, c.low) << c.name;
        EXPECT_DOUBLE_EQ(axis.high, c.high) << c.name;
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.name;
        EXPECT_TRUE(isRoundStep(axis.step)) << c.name;
        // Looser than the rows need: the longest axis among them is -300 to 0 by 50, which has six
        // intervals.
        EXPECT_LE(axis.intervals(), 8) << c.name;
        // The last tick has to land on the upper end, as tick(5) = 250000 does for steps of 50000.
        // An interval count that is one off fails here.
        EXPECT_DOUBLE_EQ(axis.tick(axis.intervals()), axis.high) << c.name;
    }
}

TEST(chart_axis, extreme_values_keep_a_finite_axis_with_few_ticks) {
    // For -DBL_MAX with DBL_MAX, the plain difference of the two ends overflows to infinity. These
    // series are therefore checked for a usable axis, not for exact ends.
    for (const std::vector<double>& values : std::vector<std::vector<double>>{
             {DBL_MAX}, {-DBL_MAX, DBL_MAX}, {1e300, 1}, {DBL_MIN}, {-DBL_MAX}}) {
        const ValueAxis axis = chooseValueAxis(values, 6);
        EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
        EXPECT_LT(axis.low, axis.high);
        EXPECT_GE(axis.intervals(), 1);
        EXPECT_LE(axis.intervals(), 8);
        for (int i = 0; i <= axis.intervals(); ++i)
            EXPECT_TRUE(std::isfinite(axis.tick(i)));
    }
}

TEST(chart_axis, fraction_places_values_between_the_ends) {
    // The axis is 200 long and zero lies 50 above its low end, hence 50 / 200 = 0.25 below.
    const ValueAxis axis{-50, 150, 50};
    EXPECT_DOUBLE_EQ(axis.fraction(-50), 0);
    EXPECT_DOUBLE_EQ(axis.fraction(0), 0.25);
    EXPECT_DOUBLE_EQ(axis.fraction(150), 1);
    // A value past the end is held at 1, and not-a-number takes the place of zero, 0.25 here, not
    // that of the low end.
    EXPECT_DOUBLE_EQ(axis.fraction(1e9), 1);
    EXPECT_DOUBLE_EQ(axis.fraction(NaN), 0.25);
}

TEST(chart_axis, tick_texts_group_thousands_and_show_the_step_decimals) {
    struct Case {
        double value;
        double step;
        const char* text;
    };
    // The step decides the decimals: 0.0005 needs four, so 0.0015 keeps all of its digits.
    // -0.00001 rounds to zero at four decimals and must then lose its minus sign.
    for (const Case c :
         {Case{0, 50000, "0"}, Case{100000, 50000, "100,000"}, Case{1234567, 1, "1,234,567"},
          Case{999, 1, "999"}, Case{1000, 1000, "1,000"}, Case{-50000, 10000, "-50,000"},
          Case{0.4, 0.2, "0.4"}, Case{0.0015, 0.0005, "0.0015"}, Case{1.5, 0.5, "1.5"},
          Case{-0.00001, 0.0001, "0.0000"}, Case{2.5e20, 1e20, "2.5E+20"}, Case{NaN, 1, "0"},
          Case{5, 0, "5"}}) {
        EXPECT_EQ(axisNumber(c.value, c.step), c.text) << c.value << " step " << c.step;
    }
}
