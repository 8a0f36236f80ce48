/*
 * Runs typed box texts through the entry code and checks the value kept, the text then shown and
 * the error flag. The table gives a box's new text, the text it showed before and the stored
 * value, and one loop passes them to TakeOverEntry. The term limit is checked separately, on both
 * sides of its boundary.
 */
#include "present/TableEntry.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

struct TakeOverCase {
    const char* name;
    EntryBox box;
    TermUnit unit;
    const char* text;
    const char* shown;
    // Money counts ten-thousandths, so 100000'0000 stands for 100,000.00. A term is stored in
    // years even when typed in months: 50 months are 50 / 12 = 4.1667 years, kept as 41667 units.
    std::int64_t storedUnits;
    std::int64_t keptUnits;
    const char* shows;
    // A refused text leaves the stored value in place and shows it again; an emptied principal is
    // no error and becomes zero.
    bool wrongEntry;
};

// clang-format off
const TakeOverCase TakeOverCases[] = {
    {"typed principal",          EntryBox::Principal, TermUnit::Years,  "150000", "   $100,000.00", 100000'0000, 150000'0000, "     $150,000.00", false},
    {"shown principal kept",     EntryBox::Principal, TermUnit::Years,  "   $100,000.00", "   $100,000.00", 100000'0000, 100000'0000, "     $100,000.00", false},
    {"principal too large",      EntryBox::Principal, TermUnit::Years,  "99999999999999999999", "   $100,000.00", 100000'0000, 100000'0000, "     $100,000.00", true},
    {"principal wider than the box", EntryBox::Principal, TermUnit::Years, "12345678901234", "", 0, 12345678901234'0000, "$12,345,678,901,234.00", false},
    {"emptied principal",        EntryBox::Principal, TermUnit::Years,  "", "   $100,000.00", 100000'0000, 0, "            $.00", false},
    {"rate from the list",       EntryBox::Rate,      TermUnit::Years,  "10 ", "         10.125%", 10'1250, 10'0000, "         10.000%", false},
    {"years",                    EntryBox::Term,      TermUnit::Years,  "40", "            25", 25'0000, 40'0000, "              40", false},
    {"months become years",      EntryBox::Term,      TermUnit::Months, "50", "            48", 4'0000, 4'1667, "              50", false},
    {"480 months",               EntryBox::Term,      TermUnit::Months, "480", "            48", 4'0000, 40'0000, "             480", false},
};
// clang-format on

TEST(TableEntry, TakeOver) {
    for (const TakeOverCase& c : TakeOverCases) {
        SCOPED_TRACE(c.name);
        const TakeOver t =
            TakeOverEntry(c.box, c.text, c.shown, Money::fromUnits(c.storedUnits), "$", c.unit);
        EXPECT_EQ(t.value.units(), c.keptUnits);
        EXPECT_EQ(t.text, c.shows);
        EXPECT_EQ(t.wrongEntry, c.wrongEntry);
    }
}

// The limit itself is allowed: 480 months, which are 40 years, pass and 481 do not.
TEST(TableEntry, TermLimit) {
    EXPECT_FALSE(ExceedsTermLimit("            40", TermUnit::Years));
    EXPECT_TRUE(ExceedsTermLimit("45", TermUnit::Years));
    EXPECT_FALSE(ExceedsTermLimit("480", TermUnit::Months));
    EXPECT_TRUE(ExceedsTermLimit("481", TermUnit::Months));
    EXPECT_EQ(TermLimitText(TermUnit::Months), "Wrong entry, 480 Month limit.");
}

} // namespace
