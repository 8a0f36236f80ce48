#include "present/ModelTexts.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"

namespace fernmoor {

std::string DaysInYearText(bool normalInterestYear, float daysInYear) {
    if (normalInterestYear)
        return "Normal";
    return FormatNumber(static_cast<double>(daysInYear), daysInYear == 365.25f ? "###.##" : "###");
}

std::string RateFactorText(double periodicRate) {
    return FormatNumber(periodicRate, "0.########");
}

std::string PaymentsPerYearText(int periodsPerYear) {
    return RightAlignFigure(FormatNumber(static_cast<double>(periodsPerYear), "###"), 12);
}

} // namespace fernmoor
