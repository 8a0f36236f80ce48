// The display-pattern formatter: no figure reads "nan" or "inf", none is cut
// (the text read back is the value rounded to the decimals shown), and the
// fast paths for money and whole numbers write exactly what the general
// decimal-text path writes.
#include "FuzzChecks.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"

#include <charconv>
#include <cmath>

using namespace fernmoor;

namespace {

// The patterns the windows and reports use, and any other.
const char* const Patterns[] = {"###",        "0",      "###,,###.00", "###.00",     "####,,###.00",
                                "###.000",    "#",      "00",          "0.########", "##,,###.00",
                                "####",       "000",    "0.000",       "0.00",       ",000",
                                "#.########", "###.##", "###,###.00"};

// The figure's value, its grouping commas left out; nothing when it is not
// a plain decimal figure.
std::optional<long double> valueOf(const std::string& figure) {
    std::string plain;
    for (char c : figure)
        if (c != ',')
            plain += c;
    if (plain.empty() || plain == "-" || plain == ".")
        return 0.0L;
    if (plain.front() == '.' || (plain.size() > 1 && plain[0] == '-' && plain[1] == '.'))
        plain.insert(plain.front() == '-' ? 1 : 0, "0");
    char* end = nullptr;
    const long double v = std::strtold(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size())
        return std::nullopt;
    return v;
}

void checkFigure(const std::string& figure, long double value, const DisplayPattern& pattern,
                 const char* what) {
    fuzz::check(fuzz::showsNoNonNumber(figure), "figure shows a non-number", figure);
    const std::optional<long double> back = valueOf(figure);
    fuzz::check(back.has_value(), "figure is not a number", figure);
    const long double step = std::pow(10.0L, -pattern.maxFractionDigits);
    const long double slack = step * 0.5L + std::fabs(value) * 1e-15L;
    fuzz::check(std::fabs(*back - value) <= slack, what, figure);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string ownPattern = in.ConsumeRandomLengthString(24);
    const bool useOwn = in.ConsumeBool();
    const DisplayPattern pattern(useOwn ? std::string_view(ownPattern)
                                        : std::string_view(in.PickValueInArray(Patterns)));
    const int width = in.ConsumeIntegralInRange(0, 20);

    // Money: the fast path against the exact text.
    const Money money = Money::fromUnits(in.ConsumeIntegral<std::int64_t>());
    const std::string figure = FormatNumber(money, pattern);
    fuzz::check(figure == FormatDecimalText(money.toExactString(), pattern),
                "money fast path differs", money.toExactString());
    checkFigure(figure, std::strtold(money.toExactString().c_str(), nullptr), pattern,
                "money figure is cut");
    // Whole numbers.
    const std::int64_t whole = in.ConsumeIntegral<std::int64_t>();
    const std::string wholeFigure = FormatInteger(whole, pattern);
    fuzz::check(wholeFigure == FormatDecimalText(std::to_string(whole), pattern),
                "whole-number fast path differs", std::to_string(whole));
    std::string wholeCell;
    AppendInteger(wholeCell, whole, pattern, width);
    fuzz::check(wholeCell == RightAlignFigure(wholeFigure, width), "appended integer differs",
                wholeFigure);

    // Doubles, the non-numbers among them: by their shortest round-trip text.
    const double value = in.ConsumeFloatingPoint<double>();
    const std::string doubleFigure = FormatNumber(value, pattern);
    fuzz::check(fuzz::showsNoNonNumber(doubleFigure), "double shows a non-number", doubleFigure);
    if (std::isfinite(value)) {
        char text[400];
        const auto [end, error] =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        if (error == std::errc())
            fuzz::check(doubleFigure ==
                            FormatDecimalText(std::string_view(text, end - text), pattern),
                        "double path differs", std::string_view(text, end - text));
    }
    const std::string plain = PlainNumberText(value);
    fuzz::check(fuzz::showsNoNonNumber(plain), "plain number shows a non-number", plain);
    return 0;
}
