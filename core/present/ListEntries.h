#pragma once
// The compounding and payment frequency lists as the windows show them (the
// exact padded entries, in list order), the names the command-line tool
// takes for them, and the mapping of both to the engine's values.

#include "engine/Frequency.h"

#include <array>
#include <optional>
#include <string_view>

namespace fernmoor {

/// The compounding list, in the order the windows show it.
inline constexpr std::array<std::string_view, 5> CompoundingEntries{
    "      Monthly", "    Bimonthly", "    Quarterly", "   Semiannual", "       Annual"};

/// The payment frequency list, in the order the windows show it.
inline constexpr std::array<std::string_view, 6> FrequencyEntries{
    "      Monthly", "  Semimonthly",  "      2 Weeks",
    "      1 Week",  " Biweekly(Acc)", "   Weekly(Acc)"};

/// The list entry of a value; empty for a value outside the enum.
std::string_view CompoundingEntry(Compounding compounding);
std::string_view FrequencyEntry(PaymentFrequency frequency);

/// The value of a list entry, matched by its full text, blanks included.
std::optional<Compounding> CompoundingOfEntry(std::string_view entry);
std::optional<PaymentFrequency> FrequencyOfEntry(std::string_view entry);

/// The command-line names: monthly|bimonthly|quarterly|semiannual|annual and
/// monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc.
inline constexpr std::array<std::string_view, 5> CompoundingNames{
    "monthly", "bimonthly", "quarterly", "semiannual", "annual"};
inline constexpr std::array<std::string_view, 6> FrequencyNames{
    "monthly", "semimonthly", "2weeks", "1week", "biweekly-acc", "weekly-acc"};

std::optional<Compounding> CompoundingOfName(std::string_view name);
std::optional<PaymentFrequency> FrequencyOfName(std::string_view name);

} // namespace fernmoor
