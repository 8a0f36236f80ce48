#pragma once
// The amortization engine: from the loan inputs and the two list choices it
// computes the payment, the schedule (per payment or folded into years), the
// totals and the interest saved. A pure function of a plain input; a failure
// is a value in the result that says which message applies and how far the
// calculation got, so a window can keep exactly what it had shown.
//
// Library layout: engine/ (this calculation, standard library only),
// shared/ (formatting and the window-independent presentation), ui/ (the Qt
// layer), app/ (start-up, settings, windows).

#include "engine/DayCount.h"
#include "engine/ExtraPayments.h"
#include "money/Dates.h"
#include "money/Money.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fernmoor {

constexpr int MaxScheduleRow = 2100;
constexpr int MaxYearRow = 45;

/// Columns of a schedule row.
enum ScheduleColumn {
    ColTermYear = 0, ///< year of the term (per-payment tables without dates)
    ColNumber = 1,   ///< payment number, or year number in yearly tables
    ColInterest = 2,
    ColPrincipal = 3,
    ColBalance = 4,
    ColCumulativeInterest = 5,
    ColCumulativePrincipal = 6,
    ColDate = 7, ///< day number of the payment (or of the year's first payment)
};

using ScheduleRow = std::array<Money, 8>;

enum class TableKind { Yearly = 1, PerPayment = 2 };

struct ScheduleInput {
    Money principal;   ///< the principal amount
    Money ratePercent; ///< annual interest rate in percent
    Money termYears;   ///< term in years, four decimals (months / 12 for a loan)
    std::string compoundingEntry;
    std::string frequencyEntry;
    DayCount dayCount;
    ExtraPayments extraPayments;
    TableKind tableKind = TableKind::Yearly;
    bool showDates = false;
    std::optional<DayNumber> firstPayDate; ///< needed when showDates is set
};

/// How far a calculation got; each stage's values are valid once reached.
enum class CalculationStage {
    Started,      ///< nothing computed
    RatesKnown,   ///< days-in-year and rate factor texts
    PaymentKnown, ///< payments per year and the payment
    TermKnown,    ///< payments recorded and years to the final payment
    TableReady,   ///< schedule rows, grid rows and row count
    TotalsKnown,  ///< total paid, savings: the calculation is complete
};

enum class CalculationError {
    None,
    TermLimit,  ///< "Wrong entry, 40 Years limit." titled with the window caption
    WrongEntry, ///< "Wrong entry, try again" titled "Help"
};

inline constexpr const char* TermLimitMessage = "Wrong entry, 40 Years limit.";
inline constexpr const char* WrongEntryMessage = "Wrong entry, try again";
inline constexpr const char* WrongEntryTitle = "Help";

struct ScheduleResult {
    CalculationStage stage = CalculationStage::Started;
    CalculationError error = CalculationError::None;

    // RatesKnown
    double monthlyRate = 0;
    double periodicRate = 0;
    std::string daysInYearText; ///< "Normal", the day count, or 365.25
    std::string rateFactorText; ///< the unrounded periodic rate, "0.########"

    // PaymentKnown
    int periodsPerYear = 0;
    std::string paymentsPerYearText; ///< right-aligned in 12 characters
    double payment = 0;
    double monthlyBaselineTotal = 0; ///< what plain monthly payments cost over the term

    // TermKnown
    int paymentsRecorded = 0; ///< payments in the table before any yearly folding
    float termInYears = 0;    ///< payments recorded / payments per year, single precision

    // TableReady
    std::vector<ScheduleRow> schedule;   ///< rows 0..gridRows; row 0 stays zero
    std::vector<ScheduleRow> yearTotals; ///< rows 0..45 (yearly tables only)
    int gridRows = 0;
    int rowCount = 0; ///< 0 = no current results

    // TotalsKnown
    Money totalPaid;
    double interestSavings = 0;
    int appliedExtraCount = 0;

    bool succeeded() const { return stage == CalculationStage::TotalsKnown; }
    bool reached(CalculationStage s) const { return stage >= s; }
};

ScheduleResult CalculateSchedule(const ScheduleInput& input);

} // namespace fernmoor
