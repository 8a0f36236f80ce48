#pragma once
// The amortization engine: from the loan inputs, the compounding period and
// the payment frequency it computes the payment, the schedule (per payment
// or folded into years), the totals and the interest saved. A pure function
// of a plain input returning numbers only; a failure is a value in the
// result that says which message applies and how far the calculation got,
// so a window can keep exactly what it had shown.
//
// Layers: money/ (amounts, rounding, dates) below this engine; format/ and
// present/ above it turn its numbers into the texts users read.

#include "engine/DayCount.h"
#include "engine/ExtraPayments.h"
#include "engine/Frequency.h"
#include "money/Dates.h"
#include "money/Money.h"

#include <optional>
#include <vector>

namespace fernmoor {

constexpr int MaxScheduleRow = 2100;
constexpr int MaxYearRow = 45;
/// A term of this many years or more is refused (CalculationError::TermLimit).
constexpr int RefusedTermYears = 41;

/// True when the calculation refuses `termYears` as too long.
inline bool BeyondTermLimit(Money termYears) {
    return termYears.toDouble() >= RefusedTermYears;
}

/// One row of the schedule: a payment, or after a yearly calculation a year.
struct ScheduleRow {
    int termYear = 0;  ///< year of the term (per-payment tables without dates)
    int number = 0;    ///< payment number, or year number in yearly tables
    DayNumber day = 0; ///< date of the payment (or of the year's first payment)
    Money interest;
    Money principal; ///< including an additional payment
    Money balance;   ///< remaining after the payment (or the year)
    Money cumulativeInterest;
    Money cumulativePrincipal;

    friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

enum class TableKind { Yearly = 1, PerPayment = 2 };

struct ScheduleInput {
    Money principal;   ///< the principal amount
    Money ratePercent; ///< annual interest rate in percent
    Money termYears;   ///< term in years, four decimals (months / 12 for a loan)
    Compounding compounding = Compounding::Monthly;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    DayCount dayCount;
    ExtraPayments extraPayments;
    TableKind tableKind = TableKind::Yearly;
    bool showDates = false;
    std::optional<DayNumber> firstPayDate; ///< needed when showDates is set

    // Options of the comparison rows, which need less than a table window.
    /// Computes what plain monthly payments would cost over the term, the
    /// base of the interest savings; without it the savings stay 0.
    bool withMonthlyBaseline = true;
};

/// An additional payment the calculation applied.
struct AppliedExtra {
    int year = 0;       ///< the year of the term it was applied in
    int yearNumber = 0; ///< the number the additional payments dialog shows for it
    Money amount;

    friend bool operator==(const AppliedExtra&, const AppliedExtra&) = default;
};

/// How far a calculation got; each stage's values are valid once reached.
enum class CalculationStage {
    Started,      ///< nothing computed
    RatesKnown,   ///< the rates and the interest year
    PaymentKnown, ///< payments per year and the payment
    TermKnown,    ///< payments recorded and years to the final payment
    TableReady,   ///< schedule rows, grid rows and row count
    TotalsKnown,  ///< total paid, savings: the calculation is complete
};

enum class CalculationError {
    None,
    TermLimit,  ///< more years than the term limit allows
    WrongEntry, ///< any other entry the calculation cannot use
};

struct ScheduleResult {
    CalculationStage stage = CalculationStage::Started;
    CalculationError error = CalculationError::None;

    // RatesKnown
    double monthlyRate = 0;
    double periodicRate = 0;         ///< unrounded, per payment period
    bool normalInterestYear = false; ///< monthly payments: the day count plays no part
    float daysInYear = 0;            ///< the day count's days (365.25 ... 360)

    // PaymentKnown
    int periodsPerYear = 0;
    double payment = 0;
    double monthlyBaselineTotal = 0; ///< what plain monthly payments cost over the term

    // TermKnown
    int paymentsRecorded = 0; ///< payments in the table before any yearly folding
    float termInYears = 0;    ///< payments recorded / payments per year, single precision
    double loopInterest = 0;  ///< the interest of the payments recorded, summed unrounded
    std::vector<AppliedExtra> appliedExtras; ///< every amount other than 0 applied, in year order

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
