#include "present/ModelTexts.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"

namespace fernmoor {

std::string DaysInYearText(bool normalInterestYear, float daysInYear) {
    if (normalInterestYear)
        return "Normal";
    return FormatNumber(static_cast<double>(daysInYear), daysInYear == 365.25f ? "###.##" : "###");
}

// The factor's cell holds ten characters, "0." and eight decimals. A factor
// of 10 or more (a rate beyond 1,000% a period, which only a mistyped rate
// gives) keeps fewer decimals, so that its figure is not cut.
std::string RateFactorText(double periodicRate) {
    constexpr std::size_t CellWidth = 10;
    std::string text = FormatNumber(periodicRate, "0.########");
    for (int decimals = 7; text.size() > CellWidth && decimals >= 0; --decimals)
        text = FormatNumber(periodicRate, decimals > 0 ? "0." + std::string(decimals, '#') : "0");
    return text;
}

std::string PaymentsPerYearText(int periodsPerYear) {
    return RightAlignFigure(FormatNumber(static_cast<double>(periodsPerYear), "###"), 12);
}

} // namespace fernmoor
