/*
 * Checks the mappings between the enum values, the padded entries of the selection lists and the
 * short names. An enum's number is its index in the name array, so the order of values and texts
 * must match. A text that is not found gives an empty optional, and a value outside the list gives
 * an empty text.
 */
#include "present/ListEntries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace fernmoor;

TEST(ListEntries, EveryValueRoundTripsThroughItsEntryAndItsName) {
    for (Compounding c : AllCompoundings) {
        EXPECT_EQ(CompoundingOfEntry(CompoundingEntry(c)), c);
        EXPECT_EQ(CompoundingOfName(CompoundingNames[static_cast<int>(c)]), c);
    }
    for (PaymentFrequency f : AllFrequencies) {
        EXPECT_EQ(FrequencyOfEntry(FrequencyEntry(f)), f);
        EXPECT_EQ(FrequencyOfName(FrequencyNames[static_cast<int>(f)]), f);
    }
    // The loops visit known values only; comparing sizes also catches a surplus entry.
    EXPECT_EQ(CompoundingEntries.size(), AllCompoundings.size());
    EXPECT_EQ(FrequencyEntries.size(), AllFrequencies.size());
}

TEST(ListEntries, TheListsAreInTheWindowsOrder) {
    // A round trip would still succeed with two entries swapped, so some texts are pinned to their
    // values here.
    EXPECT_EQ(CompoundingEntry(Compounding::SemiAnnual), "   Semiannual");
    EXPECT_EQ(FrequencyEntry(PaymentFrequency::TwoWeeks), "      2 Weeks");
    EXPECT_EQ(FrequencyEntry(PaymentFrequency::BiweeklyAccelerated), " Biweekly(Acc)");
    EXPECT_EQ(FrequencyOfName("weekly-acc"), PaymentFrequency::WeeklyAccelerated);
}

// Entries are padded on the left only and differ even without their blanks.
TEST(ListEntries, EntriesAreLeftPaddedAndDistinct) {
    auto check = [](const auto& entries) {
        std::set<std::string> trimmed;
        for (std::string_view entry : entries) {
            EXPECT_EQ(entry.front(), ' ') << entry;
            EXPECT_NE(entry.back(), ' ') << entry;
            // The set merges equal texts, so an unchanged size proves that the entries are
            // distinct.
            trimmed.insert(std::string(entry.substr(entry.find_first_not_of(' '))));
        }
        EXPECT_EQ(trimmed.size(), entries.size());
    };
    check(CompoundingEntries);
    check(FrequencyEntries);
}

TEST(ListEntries, OnlyTheFullTextMatches) {
    // Near misses: no padding, a short name, nothing at all, a trailing blank and a different
    // number of leading blanks. Lookup neither trims nor ignores case.
    for (std::string_view text : {"Monthly", "monthly", "", "      Monthly ", "       Monthly"}) {
        EXPECT_FALSE(FrequencyOfEntry(text).has_value()) << '"' << text << '"';
        EXPECT_FALSE(CompoundingOfEntry(text).has_value()) << '"' << text << '"';
    }
    EXPECT_FALSE(FrequencyOfName("      Monthly").has_value());
    EXPECT_FALSE(CompoundingOfName("semi-annual").has_value());
    // Numbers past either end of the enum must not be used as an index.
    EXPECT_TRUE(FrequencyEntry(static_cast<PaymentFrequency>(6)).empty());
    EXPECT_TRUE(CompoundingEntry(static_cast<Compounding>(-1)).empty());
}

} // namespace
