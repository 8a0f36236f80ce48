#include "present/Report.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

TEST(ReportText, PlacesSegmentsAtTheirColumnsAndSeparatesPages) {
    Report report{
        {true, {{}, {{2, "Heading"}}, {{1, "A"}, {13, "B13"}, {40, "C40"}}}},
        {false, {{{40, "Page 2"}}}},
    };
    EXPECT_EQ(ReportText(report), "\n"
                                  " Heading\n"
                                  "A           B13                        C40\n"
                                  "\f\n"
                                  "                                       Page 2\n");
}

struct PlacementCase {
    const char* name;
    ReportLine line;
    const char* text;
};

class ReportTextPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ReportTextPlacement, FollowsThePrinter) {
    EXPECT_EQ(ReportText({{false, {GetParam().line}}}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportTextPlacement,
    testing::Values(
        // A column already passed continues on the next line, as on paper.
        PlacementCase{"PassedColumn", {{1, "abcdef"}, {4, "x"}}, "abcdef\n   x\n"},
        PlacementCase{"TouchingIsNotPassed", {{1, "abc"}, {4, "d"}}, "abcd\n"},
        // Line breaks inside a text start the next line at the margin.
        PlacementCase{"CrLfInsideText", {{2, "one\r\ntwo\nthree"}}, " one\ntwo\nthree\n"},
        PlacementCase{"TrailingCrLfLeavesAnEmptyLine", {{2, "one\r\n"}}, " one\n\n"},
        // Columns count characters, not bytes.
        PlacementCase{"MultiByteSymbol", {{1, "\u20ac5"}, {5, "x"}}, "\u20ac5  x\n"},
        PlacementCase{"EmptyTextPrintsNothing", {{2, ""}}, "\n"},
        PlacementCase{"ColumnBelowOne", {{0, "a"}}, "a\n"}),
    [](const auto& info) { return info.param.name; });

// Long texts are read several bytes at a time: a line break and the
// characters before it must be found wherever they fall in that reading.
TEST(ReportText, FindsBreaksAndCountsCharactersAtEveryPlaceInALongText) {
    for (const std::string letter : {"a", "\xc3\xa9"}) { // one byte, or two (é)
        for (const std::string lineBreak : {"\n", "\r\n", "\r"}) {
            for (int before = 0; before <= 20; ++before) {
                std::string first;
                for (int i = 0; i < before; ++i)
                    first += letter;
                const std::string second = first + "b";
                const ReportLine line{{3, first + lineBreak + second}, {30, "x"}};
                const std::string expected = (before > 0 ? "  " + first : std::string()) + "\n" +
                                             second + std::string(29 - (before + 1), ' ') + "x\n";
                EXPECT_EQ(ReportText({{false, {line}}}), expected)
                    << before << " of " << letter << " before " << int(lineBreak[0]);
            }
        }
    }
}

TEST(ReportText, EmptyReportIsEmptyText) {
    EXPECT_EQ(ReportText({}), "");
}

} // namespace
