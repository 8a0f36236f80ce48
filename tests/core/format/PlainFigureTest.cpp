#include "format/PlainFigure.h"

#include <gtest/gtest.h>

namespace fernmoor {
namespace {

// What a copied grid cell becomes in the spreadsheet's cell.
TEST(PlainFigure, ShownFiguresBecomePlainNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {" 10,082.74", "10082.74"},
        {"   $100,000.00", "100000.00"},
        {"$1,234,567.89", "1234567.89"},
        {".00", "0.00"},
        {"$.00", "0.00"},
        {"-1,000.50", "-1000.50"},
        {"DM1,000.00", "1000.00"},
        {"\xE2\x82\xAC"
         "12.50",
         "12.50"}, // the euro sign
        {"25", "25"},
        {"10.125", "10.125"},
        {"  7  ", "7"},
        // Not figures: kept as shown, without the outer blanks.
        {"01 M 1m", "01 M 1m"},
        {"*16.50", "*16.50"},
        {"1/31/97", "1/31/97"},
        {"12,34.00", "12,34.00"},
        {"1,2345", "1,2345"},
        {",123", ",123"},
        {"ABC12", "ABC12"},
        {"$", "$"},
        {"", ""},
        {"   ", ""},
        {"10.125%", "10.125%"},
        {"1.2.3", "1.2.3"},
    };
    for (const auto& [shown, plain] : cases)
        EXPECT_EQ(PlainFigure(shown), plain) << shown;
}

} // namespace
} // namespace fernmoor
