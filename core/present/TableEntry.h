#pragma once
// The three value boxes of the table windows: what each box shows for a
// stored value, the term limit checked when the term box is left, and the
// value a box's text stands for when it is taken over.

#include "money/Money.h"
#include "present/TablePresentation.h"

#include <optional>
#include <string>
#include <string_view>

namespace fernmoor {

enum class EntryBox { Principal, Rate, Term };

/// The principal as the box shows it after a take-over: the currency symbol
/// and the amount, right-aligned in 16 characters (a longer figure is kept
/// whole, as every figure the boxes show).
std::string PrincipalBoxText(Money principal, std::string_view currencySymbol);
/// The rate, right-aligned in 15 characters, then "%".
std::string RateBoxText(Money ratePercent);
/// The term right-aligned in 16 characters: years, or for a term kept in
/// months the months again (4.1667 years show 50).
std::string TermBoxText(Money termYears, TermUnit unit);

/// The text a box shows for `value` (for the term: the stored years).
std::string BoxText(EntryBox box, Money value, std::string_view currencySymbol, TermUnit unit);

/// The longest term the term box accepts: 40 years or 480 months.
int TermLimit(TermUnit unit);
/// True when the term box's text reads above the limit.
bool ExceedsTermLimit(std::string_view termText, TermUnit unit);
/// The limit's message, "Wrong entry, 40 Years limit." or "Wrong entry, 480 Month limit.".
std::string TermLimitText(TermUnit unit);

/// The value stored for a box's text: the leading number (for a term kept in
/// months, the months / 12 in years), read past a leading currency symbol
/// and grouping commas, so that the box's own display form edited in place
/// reads as the number it shows. Nothing when the value cannot be held.
std::optional<Money> EntryValue(EntryBox box, std::string_view text,
                                std::string_view currencySymbol, TermUnit unit);

/// What leaving a box with an edit in progress keeps.
struct TakeOver {
    Money value;
    std::string text;        ///< what the box shows afterwards
    bool wrongEntry = false; ///< the typed value could not be held; previous value kept
};

/// Takes a box's text over. When the box still shows exactly `shownText`,
/// the text the program put there, the stored value stays as it is (the
/// figure shown is rounded to cents).
TakeOver TakeOverEntry(EntryBox box, std::string_view text, std::string_view shownText,
                       Money stored, std::string_view currencySymbol, TermUnit unit);

} // namespace fernmoor
