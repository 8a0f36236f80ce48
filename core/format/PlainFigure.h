#pragma once
// A figure as the windows show it, made plain for a spreadsheet: no blanks
// around it, no currency symbol, no thousands grouping, a zero before a
// bare decimal point. " $100,000.00" gives "100000.00", ".00" gives "0.00".

#include <string>
#include <string_view>

namespace fernmoor {

/// The plain number of a shown figure; any text that is not a figure
/// ("01 M 1m", "*16.50", a date) comes back without its outer blanks only.
/// A currency symbol is one or two characters before the digits that are
/// neither digits, blanks nor any of ".,-*+%/".
std::string PlainFigure(std::string_view text);

} // namespace fernmoor
