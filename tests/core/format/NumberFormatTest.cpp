#include "format/NumberFormat.h"

#include "format/TextAlign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace fernmoor;

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberFormat, DisplayPatterns) {
    const FormatCase cases[] = {
        {1234567.891, "####,,###.00", "1,234,567.89"},
        {100000, "####,,###.00", "100,000.00"},
        {917.52698, "###,,###.00", "917.53"},
        {99926.223, "###,###.00", "99,926.22"},
        {0, "###,###.00", ".00"}, // a zero integer part prints nothing
        {0, "###,,###.00", ".00"},
        {0.5, "###.00", ".50"},
        {-1234.5, "###,###.00", "-1,234.50"},
        {-0.001, "###.00", ".00"}, // rounds to zero: no sign
        {999.995, "###.00", "1000.00"},
        {999999.999, "###,###.00", "1,000,000.00"},
        {1e20, "###,###.00", "100,000,000,000,000,000,000.00"},
        {10.125, "###.000", "10.125"},
        {10, "###.000", "10.000"},
        {365.25, "###.##", "365.25"},
        {365, "###", "365"},
        {12, "###", "12"},
        {0, "###", ""},
        {2080, "####", "2080"},
        {5, "00", "05"},
        {12, "00", "12"},
        {24.423076923, "###.00", "24.42"},
        {0.0084375000254, "0.########", "0.0084375"},
        {0.00420988963, "0.########", "0.00420989"},
        {0, "0.########", "0"},
        {0.008264837633, "#.########", ".00826484"},
        {1.5, "#.########", "1.5"},
        // Halves go away from zero, judged on the shortest round-trip text:
        // 2.675 is 2.67499999... in binary but reads "2.675".
        {2.675, "###.00", "2.68"},
        {-2.675, "###.00", "-2.68"},
        {0.5, "###", "1"},
        {2.5, "###", "3"},
        {1.005, "###.00", "1.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(NumberFormat, MoneyIsFormattedFromItsExactDecimal) {
    EXPECT_EQ(FormatNumber(Money::fromUnits(50), "###.00"), ".01");
    EXPECT_EQ(FormatNumber(Money::fromUnits(-50), "###.00"), "-.01");
    EXPECT_EQ(FormatNumber(Money::fromUnits(49), "###.00"), ".00");
    EXPECT_EQ(FormatNumber(Money::fromUnits(999262230), "####,,###.00"), "99,926.22");
    EXPECT_EQ(FormatNumber(Money::fromUnits(INT64_MAX), "###,###.00"), "922,337,203,685,477.58");
    EXPECT_EQ(FormatNumber(Money::fromUnits(250000), "###"), "25");
    EXPECT_EQ(FormatNumber(Money::fromUnits(0), "0.00"), "0.00");
    // A pattern longer than any the program uses still shows every place.
    const std::string places(50, '0');
    EXPECT_EQ(FormatNumber(Money::fromUnits(-15000), "0." + places), "-1.5" + places.substr(1));
    EXPECT_EQ(FormatInteger(7, DisplayPattern(places)), places.substr(1) + "7");
    EXPECT_EQ(FormatNumber(Money::fromUnits(5), "0." + places), "0.0005" + places.substr(4));
    EXPECT_EQ(FormatInteger(-3, DisplayPattern("0." + places)), "-3." + places);
}

// Money and whole numbers are formatted from their integer digits, doubles
// from their decimal text; where a value is both (a sixteenth of a unit is
// exact in binary and in four decimals) the two must agree.
TEST(NumberFormat, IntegerDigitsAndDecimalTextAgree) {
    const char* patterns[] = {"####,,###.00", "###,###.00", "###.00", "###",    "####",
                              "0.00",         "0",          "00",     "###.##", "0.000",
                              "#,###.0000",   "0.000000",   "#",      "0.0",    "0000,000"};
    std::mt19937_64 random(3);
    std::uniform_int_distribution<std::int64_t> sixteenths(-(std::int64_t{1} << 40),
                                                           std::int64_t{1} << 40);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t n = i < 100 ? i - 50 : sixteenths(random) >> (i % 40);
        const Money money = Money::fromUnits(n * 625);
        const std::int64_t whole = n >> 4;
        for (const char* text : patterns) {
            const DisplayPattern pattern(text);
            const std::string expected = FormatNumber(money.toDouble(), pattern);
            EXPECT_EQ(FormatNumber(money, pattern), expected) << n << "/16 " << text;
            EXPECT_EQ(FormatInteger(whole, pattern), FormatNumber(double(whole), pattern))
                << whole << " " << text;
        }
    }
}

// Amounts in tables take a path of their own (fixed places, one "0" or
// none before the point, a bounded size); every other pattern and every
// larger amount the general one. Both must give the text of the general
// formatting of the exact decimal, across the places where they part:
// halves at each place, carries into a new group, the size bounds, zero and
// negatives, the ends of the 64-bit range.
TEST(NumberFormat, EveryPathAgreesWithTheExactDecimal) {
    const char* patterns[] = {"####,,###.00", "###,,###.00", "###,###.00", "###.00",  "0.00",
                              "#.0",          "0.0",         "#,###.000",  "0.0000",  "#,##0.0000",
                              "00.00",        "###.##",      "###",        "0",       "000,000.00",
                              "#,###",        ".00",         "0.00000",    "#,###.0#"};
    // Whole units near the bounds and group edges, each with offsets in
    // ten-thousandths around the halves of every place.
    const std::int64_t wholes[] = {
        0,         1,          9,          999,         1000,          999'999,        1'000'000,
        9'999'999, 10'000'000, 99'999'999, 999'999'999, 1'000'000'000, 123'456'789'012};
    const std::int64_t offsets[] = {0,    1,    4,    5,    6,    49,   50,   51,   499,  500, 501,
                                    4999, 5000, 5001, 9949, 9950, 9994, 9995, 9999, 1234, 5678};
    std::vector<std::int64_t> units = {INT64_MAX, INT64_MIN, INT64_MIN + 1, INT64_MAX - 5000};
    for (std::int64_t whole : wholes)
        for (std::int64_t offset : offsets)
            for (std::int64_t sign : {1, -1})
                units.push_back(sign * (whole * Money::Scale + offset));

    const DisplayPattern grouped("#,###.00");
    for (std::int64_t n : units) {
        const Money money = Money::fromUnits(n);
        EXPECT_EQ(FormatGroupedCents(money), FormatDecimalText(money.toExactString(), grouped))
            << money.toExactString();
    }

    const std::string prefix = "x";
    for (const char* text : patterns) {
        const DisplayPattern pattern(text);
        for (std::int64_t n : units) {
            const Money money = Money::fromUnits(n);
            const std::string expected = FormatDecimalText(money.toExactString(), pattern);
            const std::string context = money.toExactString() + " with " + text;
            EXPECT_EQ(FormatNumber(money, pattern), expected) << context;
            const std::string whole = FormatDecimalText(std::to_string(n), pattern);
            EXPECT_EQ(FormatInteger(n, pattern), whole) << n << " with " << text;
            for (int width : {0, 8, 20}) {
                std::string line = prefix;
                AppendInteger(line, n, pattern, width);
                EXPECT_EQ(line, prefix + RightAlignFigure(whole, width)) << n << " with " << text;
            }
        }
    }
}

// The same over many random amounts, from cents to the largest money
// holds: a fault in one digit group or one rounding would show on some.
TEST(NumberFormat, RandomAmountsAgreeWithTheExactDecimal) {
    const char* patterns[] = {"####,,###.00", "###.00", "0.00", "#.0", "#,###", "0.0000", "0.000"};
    std::mt19937_64 random(20261225);
    std::uniform_int_distribution<int> digits(1, 18);
    const DisplayPattern grouped("#,###.00");
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes spread evenly over the digit counts, both signs.
        const std::int64_t bound = static_cast<std::int64_t>(std::pow(10.0, digits(random)));
        std::int64_t n = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(bound));
        if (random() % 2 != 0)
            n = -n;
        const Money money = Money::fromUnits(n);
        const std::string exact = money.toExactString();
        EXPECT_EQ(FormatGroupedCents(money), FormatDecimalText(exact, grouped)) << exact;
        for (const char* text : patterns) {
            const DisplayPattern pattern(text);
            EXPECT_EQ(FormatNumber(money, pattern), FormatDecimalText(exact, pattern))
                << exact << " with " << text;
        }
    }
}

TEST(NumberFormat, PlainNumberTextHasLeadingBlankWhenNotNegative) {
    EXPECT_EQ(PlainNumberText(5), " 5");
    EXPECT_EQ(PlainNumberText(0), " 0");
    EXPECT_EQ(PlainNumberText(-5), "-5");
    EXPECT_EQ(PlainNumberText(12.5), " 12.5");
}

TEST(NumberFormat, TextToNumberReadsTheLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"   25", 25},
        {"10.125%", 10.125},
        {"$100", 0},
        {"1,234", 1},
        {"1 2 3", 123},
        {"abc", 0},
        {"", 0},
        {"-5", -5},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"  - 5", -5},
        {"+7", 7},
        {"   $100,000.00", 0},
        {"48 months", 48},
        {"-", 0},
        {".", 0},
        {"         10.125%", 10.125},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextToNumber(text), expected) << '"' << text << '"';
    EXPECT_TRUE(std::isinf(TextToNumber(std::string(400, '9'))));
    EXPECT_TRUE(std::isinf(TextToNumber("-" + std::string(400, '9') + ".5")));
    // Too small for a double: 0, however it is written.
    const std::string tiny = std::string(400, '0') + "1";
    for (const std::string& text : {"0." + tiny, "." + tiny, "-0." + tiny, "000." + tiny})
        EXPECT_EQ(TextToNumber(text), 0) << text;
}

TEST(NumberFormat, SixteenBitConversionRoundsHalfToEven) {
    const std::pair<double, int> cases[] = {{2.5, 2},          {3.5, 4},           {-2.5, -2},
                                            {0.4167, 0},       {24.42 + 0.49, 25}, {32767.4, 32767},
                                            {-32768.5, -32768}};
    for (const auto& [value, expected] : cases) {
        auto converted = ToInt16(value);
        ASSERT_TRUE(converted.has_value()) << value;
        EXPECT_EQ(*converted, expected) << value;
    }
    EXPECT_FALSE(ToInt16(32767.5).has_value());
    EXPECT_FALSE(ToInt16(-40000).has_value());
    EXPECT_FALSE(ToInt16(std::nan("")).has_value());
    EXPECT_FALSE(ToInt16(HUGE_VAL).has_value());
}

} // namespace
