#include "format/KeyFilters.h"
#include "format/TextAlign.h"
#include "money/Dates.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace fernmoor;

TEST(RightAlign, PadsOnTheLeftAndCutsLongTextsToTheirLeftmostCharacters) {
    EXPECT_EQ(RightAlign("$", 2), " $");
    EXPECT_EQ(RightAlign("12345678", 4), "1234");
    EXPECT_EQ(RightAlign("abc", 3), "abc");
    EXPECT_EQ(RightAlign("", 3), "   ");
    EXPECT_EQ(RightAlign("abc", 0), "");
    EXPECT_EQ(RightAlign("abc", -1), "");
    // Characters, not bytes: a euro sign is one character.
    EXPECT_EQ(RightAlign("\u20ac", 2), " \u20ac");
    EXPECT_EQ(RightAlign("\u20ac12", 2), "\u20ac1");
}

TEST(RightAlign, FiguresAreNeverCut) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"$2,039,376.49", 12, "$2,039,376.49"},
        {"$12,643,829.66", 12, "$12,643,829.66"},
        {"$917.53", 12, "     $917.53"},
        {"$1,000,000.00", 13, "$1,000,000.00"},
        {"12", 0, "12"},
        {"\u20ac1,234.00", 10, " \u20ac1,234.00"}, // the euro sign is one character
    };
    for (const auto& [figure, width, expected] : cases)
        EXPECT_EQ(RightAlignFigure(figure, width), expected) << figure << " in " << width;
}

// A printed figure keeps its right edge and starts earlier, never before column 1.
TEST(RightAlign, PrintedFigureKeepsItsRightEdge) {
    const std::tuple<int, int, const char*, int> cases[] = {
        {20, 12, "$917.53", 25},       // fits: right-aligned, edge at 31
        {20, 12, "$2,039,376.49", 19}, // one longer: starts one column earlier
        {20, 12, "$12,643,829.66", 18},
        {1, 12, "$2,039,376.49", 1}, // no room to the left: column 1
        {3, 4, "123456789", 1},
        {5, 4, "1234", 5},
    };
    for (const auto& [column, width, figure, start] : cases) {
        EXPECT_EQ(FigureStartColumn(column, width, figure), start) << figure << " at " << column;
        if (start > 1) { // the right edge stays where the width put it
            EXPECT_EQ(start + CharacterCount(figure) - 1, column + width - 1) << figure;
        }
    }
}

TEST(KeyFilters, DecimalAndDigitFilters) {
    struct Case {
        int code;
        bool decimalPasses;
        bool digitPasses;
    };
    const Case cases[] = {
        {'0', true, true},   {'5', true, true},   {'9', true, true},   {'.', true, false},
        {8, true, true},     {127, true, true},   {'a', false, false}, {'-', false, false},
        {'/', false, false}, {':', false, false}, {' ', false, false}, {',', false, false},
    };
    for (const Case& c : cases) {
        auto code = static_cast<std::int16_t>(c.code);
        FilteredKey decimal = DecimalKeyFilter(code);
        FilteredKey digit = DigitKeyFilter(code);
        EXPECT_EQ(decimal.code, c.decimalPasses ? code : 0) << c.code;
        EXPECT_EQ(decimal.refused, !c.decimalPasses) << c.code;
        EXPECT_EQ(digit.code, c.digitPasses ? code : 0) << c.code;
        EXPECT_EQ(digit.refused, !c.digitPasses) << c.code;
    }
}

// Where the desktop writes decimals with a comma, the comma key gives the
// point; the point itself still passes, and no other key changes.
TEST(KeyFilters, TheLocalesDecimalSeparatorBecomesThePoint) {
    struct Case {
        char16_t separator;
        int code;
        int gives; // 0 = refused
    };
    const Case cases[] = {
        {u',', ',', '.'}, {u',', '.', '.'}, {u',', '5', '5'},         {u',', ';', 0},
        {u'.', ',', 0},   {u'.', '.', '.'}, {u'\u066B', 0x066B, '.'}, {u',', 8, 8},
    };
    for (const Case& c : cases) {
        const FilteredKey key = DecimalKeyFilter(static_cast<std::int16_t>(c.code), c.separator);
        EXPECT_EQ(key.code, c.gives) << c.code;
        EXPECT_EQ(key.refused, c.gives == 0) << c.code;
    }
    EXPECT_TRUE(DigitKeyFilter(',').refused);
}

TEST(Dates, MonthArithmeticClampsToTheEndOfTheMonth) {
    const DayNumber jan31 = *DayNumberOf({2023, 1, 31});
    const std::pair<int, const char*> cases[] = {
        {0, "2023-01-31"}, {1, "2023-02-28"},  {2, "2023-03-31"},
        {3, "2023-04-30"}, {13, "2024-02-29"}, {-2, "2022-11-30"},
    };
    for (const auto& [months, expected] : cases)
        EXPECT_EQ(IsoDateText(*AddMonths(jan31, months)), expected) << months;
    EXPECT_EQ(IsoDateText(*AddDays(jan31, 14)), "2023-02-14");
    EXPECT_FALSE(AddMonths(*DayNumberOf({9999, 12, 1}), 1).has_value());
    EXPECT_FALSE(AddDays(*DayNumberOf({1, 1, 1}), -1).has_value());
    // The supported range ends exactly at 1-01-01 and 9999-12-31.
    const DayNumber last = *DayNumberOf({9999, 12, 31});
    EXPECT_EQ(AddDays(last - 7, 7), last);
    EXPECT_FALSE(AddDays(last, 1).has_value());
    EXPECT_EQ(AddDays(*DayNumberOf({1, 1, 8}), -7), DayNumberOf({1, 1, 1}));
    EXPECT_FALSE(AddDays(0, INT32_MAX).has_value());
    EXPECT_FALSE(AddDays(INT32_MIN, INT32_MIN).has_value());
}

TEST(Dates, IsoTextRoundTripsAndRefusesImpossibleDates) {
    EXPECT_EQ(IsoDateText(*ParseIsoDate("1996-12-21")), "1996-12-21");
    EXPECT_EQ(*ParseIsoDate("1970-01-01"), 0);
    for (const char* bad : {"2023-02-30", "2023-13-01", "2023-1-01", "20230101", "abcd-ef-gh", ""})
        EXPECT_FALSE(ParseIsoDate(bad).has_value()) << bad;
    // Every supported year writes four digits and reads back as the same day.
    for (DayNumber day = *DayNumberOf({1, 1, 1}); day <= *DayNumberOf({9999, 12, 31}); day += 7) {
        const std::string text = IsoDateText(day);
        ASSERT_EQ(text.size(), 10u) << day;
        ASSERT_EQ(ParseIsoDate(text), day) << text;
    }
    EXPECT_EQ(IsoDateText(*DayNumberOf({5, 3, 9})), "0005-03-09");
    CalendarDate d = CalendarDateOf(*DayNumberOf({2024, 2, 29}));
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
}

// The writer remembers the month of the last day it wrote; whatever the
// order and the steps, each text is the one IsoDateText writes.
TEST(Dates, DateWriterAgreesWithIsoTextInAnyOrder) {
    const DayNumber start = *DayNumberOf({1999, 12, 1});
    const DayNumber end = *DayNumberOf({2001, 3, 31});
    for (int step : {1, 7, 14, 29, 31, 400}) {
        IsoDateWriter forward, backward;
        for (DayNumber day = start; day <= end; day += step)
            ASSERT_EQ(forward.text(day), IsoDateText(day)) << step << " " << day;
        for (DayNumber day = end; day >= start; day -= step)
            ASSERT_EQ(backward.text(day), IsoDateText(day)) << -step << " " << day;
    }
    IsoDateWriter jumps;
    const DayNumber leap = *DayNumberOf({2024, 2, 29});
    const DayNumber last = *DayNumberOf({9999, 12, 31});
    for (DayNumber day : {leap, leap + 1, leap - 28, last, last + 1, last, *DayNumberOf({1, 1, 1}),
                          *DayNumberOf({1, 1, 1}) - 1, leap})
        EXPECT_EQ(jumps.text(day), IsoDateText(day)) << day;
}

// Counted eight bytes at a time: every length and position of the
// multi-byte characters, against counting the lead bytes one by one.
TEST(TextHelpers, CharacterCountOfMixedTexts) {
    const std::vector<std::string> pieces{"a", "\xc2\xa3", "\xe2\x82\xac", "\xf0\x9f\x92\xb6",
                                          " ", "\x7f",     "\xff"};
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += pieces[static_cast<std::size_t>(i * 7 % 11) % pieces.size()];
        int lead = 0;
        for (unsigned char c : text)
            lead += (c & 0xC0) != 0x80 ? 1 : 0;
        for (std::size_t start = 0; start < 9 && start < text.size(); ++start) {
            int expected = 0;
            for (std::size_t k = start; k < text.size(); ++k)
                expected += (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80 ? 1 : 0;
            ASSERT_EQ(CharacterCount(std::string_view(text).substr(start)), expected) << i;
        }
        ASSERT_EQ(CharacterCount(text), lead);
    }
}

} // namespace
