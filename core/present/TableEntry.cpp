/*
 * Converts between a box's stored value and its text, in both directions. TakeOverEntry joins the
 * two: an edited text goes through EntryValue, which strips the display marks and reads the
 * number, and the value kept goes back through BoxText. Terms are stored in years throughout, and
 * months exist only in the text.
 */
#include "present/TableEntry.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/CalculationMessages.h"

namespace fernmoor {

std::string PrincipalBoxText(Money principal, std::string_view currencySymbol) {
    return RightAlignFigure(std::string(currencySymbol) + FormatNumber(principal, "####,,###.00"),
                            16);
}

std::string RateBoxText(Money ratePercent) {
    return RightAlignFigure(FormatNumber(ratePercent, "###.000"), 15) + "%";
}

std::string TermBoxText(Money termYears, TermUnit unit) {
    const Money shown = unit == TermUnit::Months ? termYears * 12 : termYears;
    return RightAlignFigure(FormatNumber(shown, "###"), 16);
}

std::string BoxText(EntryBox box, Money value, std::string_view currencySymbol, TermUnit unit) {
    switch (box) {
    case EntryBox::Principal:
        return PrincipalBoxText(value, currencySymbol);
    case EntryBox::Rate:
        return RateBoxText(value);
    // The term leaves the switch for the return below, so that every path returns a text.
    case EntryBox::Term:
        break;
    }
    return TermBoxText(value, unit);
}

int TermLimit(TermUnit unit) {
    return unit == TermUnit::Months ? 480 : 40;
}

bool ExceedsTermLimit(std::string_view termText, TermUnit unit) {
    // Compared in the box's own unit, without converting to years: with Months, 480 passes and 481
    // exceeds the limit.
    return TextToNumber(termText) > TermLimit(unit);
}

std::string TermLimitText(TermUnit unit) {
    return unit == TermUnit::Months ? "Wrong entry, 480 Month limit." : TermLimitMessage;
}

namespace {

// A shown value edited in place (Delete edits without emptying the box
// first) still has its display form: the currency symbol it starts with
// and the grouping commas are read past, so it reads as the number shown.
// Neither can be typed.
std::string WithoutDisplayMarks(std::string_view text, std::string_view currencySymbol) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    // The padding has to be gone by now, as the symbol is matched only at the very start. With the
    // symbol "$", "   $1,250.00" ends up as "1250.00".
    if (!currencySymbol.empty() && text.starts_with(currencySymbol))
        text.remove_prefix(currencySymbol.size());
    std::string plain;
    for (char c : text) {
        if (c != ',')
            plain += c;
    }
    return plain;
}

} // namespace

std::optional<Money> EntryValue(EntryBox box, std::string_view text,
                                std::string_view currencySymbol, TermUnit unit) {
    double value = TextToNumber(WithoutDisplayMarks(text, currencySymbol));
    // 50 months are stored as about 4.1667 years, which TermBoxText multiplies by 12 and rounds
    // back to 50.
    if (box == EntryBox::Term && unit == TermUnit::Months)
        value /= 12;
    return Money::tryFromDouble(value);
}

TakeOver TakeOverEntry(EntryBox box, std::string_view text, std::string_view shownText,
                       Money stored, std::string_view currencySymbol, TermUnit unit) {
    TakeOver out;
    out.value = stored;
    if (text != shownText) {
        if (std::optional<Money> value = EntryValue(box, text, currencySymbol, unit))
            out.value = *value;
        else
            out.wrongEntry = true;
    }
    // Rebuilt after a wrong entry too, so the box returns to the previous value's text.
    out.text = BoxText(box, out.value, currencySymbol, unit);
    return out;
}

} // namespace fernmoor
