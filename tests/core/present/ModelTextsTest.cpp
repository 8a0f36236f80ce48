/*
 * Pins the texts of the days-in-year label, the rate factor and the payments-per-year figure by
 * comparing them with fixed strings.
 */
#include "present/ModelTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

TEST(ModelTexts, DaysInYearLabel) {
    struct Case {
        bool normal;
        float days;
        const char* expected;
    };
    // A normal year hides the day count, so 365.25 and 360 give the same word.
    const Case cases[] = {
        {true, 365.25f, "Normal"},  {true, 360.0f, "Normal"}, {false, 365.0f, "365"},
        {false, 365.25f, "365.25"}, {false, 360.0f, "360"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInYearText(c.normal, c.days), c.expected) << c.days;
}

TEST(ModelTexts, RateFactorAndPaymentsPerYear) {
    EXPECT_EQ(RateFactorText(0.0084375000254), "0.0084375");
    EXPECT_EQ(RateFactorText(0.00420988963), "0.00420989");
    EXPECT_EQ(RateFactorText(0), "0");
    // A mistyped rate's factor keeps to the cell's ten characters.
    EXPECT_EQ(RateFactorText(9.87654321), "9.87654321");
    // The point counts as a character: three whole digits leave six decimals, five leave four, and
    // nine leave none, so 123456789.5 rounds to 123456790.
    EXPECT_EQ(RateFactorText(407.24951521), "407.249515");
    EXPECT_EQ(RateFactorText(16634.35026042), "16634.3503");
    EXPECT_EQ(RateFactorText(123456789.5), "123456790");
    EXPECT_EQ(PaymentsPerYearText(12), "          12");
    EXPECT_EQ(PaymentsPerYearText(52), "          52");
}

} // namespace
