#include "engine/Schedule.h"

#include "money/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fernmoor {

namespace {

// Raised inside the calculation for anything that makes it a wrong entry:
// a division by zero, a value out of range, a table index out of bounds.
struct WrongEntry {};

double finite(double x) {
    if (!std::isfinite(x))
        throw WrongEntry{};
    return x;
}

double divide(double numerator, double denominator) {
    if (denominator == 0)
        throw WrongEntry{};
    return finite(numerator / denominator);
}

int toInt16(double x) {
    auto value = ToInt16(x);
    if (!value)
        throw WrongEntry{};
    return *value;
}

DayNumber checkedDate(std::optional<DayNumber> day) {
    if (!day)
        throw WrongEntry{};
    return *day;
}

// The values the payment step hands to the payment loop.
struct Payment {
    double amount = 0;
    double scheduleRate = 0; ///< the rounded rate the interest is charged at
};

class Calculation {
public:
    Calculation(const ScheduleInput& input, ScheduleResult& result)
        : in_(input), out_(result), schedule_(result.schedule) {}

    void run();

private:
    // Row k, added when it is new, for the steps after the payment loop; a
    // row past the schedule's limit is a wrong entry.
    ScheduleRow& row(int k) {
        if (k < 0 || k > MaxScheduleRow)
            throw WrongEntry{};
        if (static_cast<std::size_t>(k) >= schedule_.size())
            schedule_.resize(k + 1);
        return schedule_[k];
    }

    void computeRates(const FrequencyRule& rule, int compounding);
    Payment computePayment(const FrequencyRule& rule, int compounding);
    int generatePayments(const FrequencyRule& rule, const Payment& payment);
    double yearStartPrincipal(int termYear, double balance, double principal);
    void correctFinalPayment(int lastRow);
    int foldIntoYears(int lastRow);
    void computeTotals(int lastRow);
    DayNumber nextPaymentDate();

    const ScheduleInput& in_;
    ScheduleResult& out_;
    std::vector<ScheduleRow>& schedule_;

    double balance_ = 0;
    double baseline_ = 0;
    // Payment-date state: the date unit and step of this table, the count of
    // dated payments, the previous date and the running offset.
    DateUnit dateUnit_ = DateUnit::Month;
    int dateStep_ = 1;
    int dateOffset_ = -1;
    int datedPayments_ = 0;
    DayNumber previousDate_ = 0;
};

void Calculation::run() {
    out_.yearTotals.assign(MaxYearRow + 1, ScheduleRow{});
    schedule_.assign(1, ScheduleRow{});

    const std::optional<FrequencyRule> rule = FrequencyRuleOf(in_.frequency, in_.dayCount);
    const std::optional<int> compounding = CompoundingPeriodsOf(in_.compounding);
    const bool yearly = in_.tableKind == TableKind::Yearly;
    if (rule) {
        dateUnit_ = yearly ? DateUnit::Month : rule->dateUnit;
        dateStep_ = yearly ? 12 : rule->dateStep;
        dateOffset_ = yearly ? -12 : rule->firstDateOffset;
    }

    if (BeyondTermLimit(in_.termYears)) {
        out_.error = CalculationError::TermLimit;
        return;
    }
    if (!rule || !compounding)
        throw WrongEntry{};

    computeRates(*rule, *compounding);
    const Payment payment = computePayment(*rule, *compounding);
    // A payment that does not cover the first period's interest never repays
    // the loan: its balance would only grow.
    if (payment.amount - payment.scheduleRate * in_.principal.toDouble() <= 0)
        throw WrongEntry{};

    int lastRow = generatePayments(*rule, payment);
    if (balance_ < 2 && lastRow > 0)
        correctFinalPayment(lastRow);
    if (lastRow == 0)
        throw WrongEntry{};
    out_.paymentsRecorded = lastRow;
    out_.termInYears = static_cast<float>(static_cast<double>(lastRow) / out_.periodsPerYear);
    out_.stage = CalculationStage::TermKnown;

    if (yearly)
        lastRow = foldIntoYears(lastRow);
    out_.gridRows = lastRow;
    out_.rowCount = yearly ? toInt16(out_.termInYears) : lastRow + 1;
    schedule_.resize(lastRow + 1);
    out_.stage = CalculationStage::TableReady;

    computeTotals(lastRow);
}

void Calculation::computeRates(const FrequencyRule& rule, int compounding) {
    const float r = AnnualRateFraction(in_.ratePercent.toDouble());
    out_.monthlyRate = finite(MonthlyRate(r, compounding));
    out_.periodicRate = finite(PeriodicRate(r, compounding, rule.ratePeriods));
    out_.normalInterestYear = rule.normalInterestYear;
    out_.daysInYear = in_.dayCount.daysInYear;
    out_.stage = CalculationStage::RatesKnown;
}

Payment Calculation::computePayment(const FrequencyRule& rule, int compounding) {
    const double principal = in_.principal.toDouble();
    const double years = in_.termYears.toDouble();
    const float r = AnnualRateFraction(in_.ratePercent.toDouble());
    const double n = compounding;

    // Discount factor: only here is the base rounded to single precision.
    const float base = static_cast<float>(1 + r / n);
    const double discount = Round8(divide(1, std::pow(static_cast<double>(base), years * n)));
    const double annuityDivisor = 1 - discount;
    if (in_.withMonthlyBaseline)
        baseline_ = divide(principal * out_.monthlyRate, annuityDivisor) * 12 * years;

    // Every frequency pays its share of the monthly payment.
    const double shareRate = out_.monthlyRate * rule.shareMultiplier / rule.shareDivisor;
    const double amount = divide(principal * shareRate, annuityDivisor);

    out_.periodsPerYear = rule.periodsPerYear;
    out_.payment = finite(amount);
    out_.monthlyBaselineTotal = finite(baseline_);
    out_.stage = CalculationStage::PaymentKnown;
    return {amount, Round8(rule.usesMonthlyRate ? out_.monthlyRate : out_.periodicRate)};
}

// An additional payment joins the principal of its year's first payment,
// unless it would pay more than is left; returns that payment's principal.
double Calculation::yearStartPrincipal(int termYear, double balance, double principal) {
    if (termYear > MaxYearRow)
        throw WrongEntry{};
    const Money extra = in_.extraPayments.amount(termYear);
    const Money left = Money::fromDouble(balance) - schedule_.back().principal;
    if (extra >= left)
        return principal;
    if (extra != Money{}) {
        ++out_.appliedExtraCount;
        out_.appliedExtras.push_back({termYear, in_.extraPayments.yearNumber(termYear), extra});
    }
    return (Money::fromDouble(principal) + extra).toDouble();
}

// Generates the payments into the schedule; returns the last row written.
// Year by year: first the arithmetic of the year's payments, a chain of
// doubles with nothing else in the loop, so its state stays in registers;
// then the rows, each figure rounded to fixed point, appended to room
// reserved for the whole table. The date range is checked once.
int Calculation::generatePayments(const FrequencyRule& rule, const Payment& payment) {
    const int periodsPerYear = rule.periodsPerYear;
    const int bound = toInt16(in_.termYears.toDouble() * rule.loopPeriods);
    const int writable = std::min(bound, MaxScheduleRow);
    // One payment past the schedule's last row is looked at: due, it makes
    // the table too long.
    const int last = bound > writable ? writable + 1 : writable;
    const bool perPayment = in_.tableKind == TableKind::PerPayment;
    const bool dated = perPayment && in_.showDates;
    const double rate = payment.scheduleRate;
    const double amount = payment.amount;
    schedule_.reserve(static_cast<std::size_t>(std::max(writable, 0)) + 1);

    // Payments a whole number of days apart whose dates all lie in the
    // supported years are dated by adding the step; any other table goes
    // through nextPaymentDate, which checks each date.
    const bool steppedDays =
        dated && rule.dateUnit == DateUnit::Day && rule.dateStep > 0 && in_.firstPayDate &&
        AddDays(*in_.firstPayDate, rule.dateStep + rule.firstDateOffset) &&
        AddDays(*in_.firstPayDate, rule.dateStep * std::max(writable, 1) + rule.firstDateOffset);
    DayNumber day = steppedDays ? *in_.firstPayDate + rule.dateStep + rule.firstDateOffset : 0;
    const int dayStep = rule.dateStep;

    // A year's figures, five per payment in the order of the row's amounts.
    constexpr int Figures = 5;
    std::array<double, Figures * MaxPeriodsPerYear> figures;
    std::array<Money, Figures * MaxPeriodsPerYear> amounts;
    if (periodsPerYear < 1 || periodsPerYear > MaxPeriodsPerYear)
        throw WrongEntry{};

    double balance = in_.principal.toDouble();
    double interest = rate * balance;
    double principal = amount - interest;
    double cumulativeInterest = 0;
    double cumulativePrincipal = 0;
    int lastRow = 0;
    bool cleared = false;
    for (int first = 1, termYear = 1; first <= last && !cleared;
         first += periodsPerYear, ++termYear) {
        principal = yearStartPrincipal(termYear, balance, principal);
        const int payments = std::min(periodsPerYear, last - first + 1);
        int due = 0;
        for (; due < payments; ++due) {
            const double paidInterest = interest;
            const double paidPrincipal = principal;
            balance -= principal;
            interest = rate * balance;
            principal = amount - interest;
            if (paidInterest <= 0) { // the previous payment already cleared the loan
                cleared = true;
                break;
            }
            cumulativeInterest += paidInterest;
            cumulativePrincipal += paidPrincipal;
            double* f = &figures[static_cast<std::size_t>(Figures * due)];
            f[0] = paidInterest;
            f[1] = paidPrincipal;
            f[2] = balance;
            f[3] = cumulativeInterest;
            f[4] = cumulativePrincipal;
        }
        if (first + due - 1 > writable)
            throw WrongEntry{};
        Money::fromDoubles(figures.data(), amounts.data(), static_cast<std::size_t>(Figures * due));
        for (int i = 0; i < due; ++i) {
            const Money* m = &amounts[static_cast<std::size_t>(Figures * i)];
            int rowYear = 0;
            DayNumber rowDay = 0;
            if (steppedDays) {
                rowDay = day;
                day += dayStep;
            } else if (dated) {
                rowDay = nextPaymentDate();
            } else if (perPayment) {
                rowYear = termYear;
            }
            schedule_.push_back({rowYear, first + i, rowDay, m[0], m[1], m[2], m[3], m[4]});
        }
        lastRow = first + due - 1;
    }
    balance_ = balance;
    out_.loopInterest = cumulativeInterest;
    return lastRow;
}

// Semi-monthly payments fall on the first date's day of each month and 14
// days later; every other frequency counts units from the first date itself.
DayNumber Calculation::nextPaymentDate() {
    if (!in_.firstPayDate)
        throw WrongEntry{};
    ++datedPayments_;
    if (out_.periodsPerYear == 24 && datedPayments_ % 2 == 0)
        return checkedDate(AddDays(previousDate_, 14));
    const int units = dateStep_ + dateOffset_;
    previousDate_ = checkedDate(dateUnit_ == DateUnit::Month ? AddMonths(*in_.firstPayDate, units)
                                                             : AddDays(*in_.firstPayDate, units));
    dateOffset_ += dateStep_;
    return previousDate_;
}

// The last payment pays exactly what was left, so the loan ends at zero.
void Calculation::correctFinalPayment(int lastRow) {
    ScheduleRow& last = row(lastRow);
    const ScheduleRow& before = row(lastRow - 1);
    const Money balanceBefore = lastRow == 1 ? in_.principal : before.balance;
    last.principal = balanceBefore;
    last.cumulativeInterest = last.interest + before.cumulativeInterest;
    last.cumulativePrincipal = last.balance + last.cumulativePrincipal;
    last.balance = balanceBefore - last.principal;
}

// Replaces the per-payment rows by one row per year; returns the year count.
int Calculation::foldIntoYears(int lastRow) {
    int years = toInt16(static_cast<double>(out_.termInYears) + 0.49);
    const int periodsPerYear = out_.periodsPerYear;
    auto& totals = out_.yearTotals;
    bool paidOff = false;
    for (int y = 1; y <= years && !paidOff; ++y) {
        if (y > MaxYearRow)
            throw WrongEntry{};
        totals[y].number = y;
        for (int k = (y - 1) * periodsPerYear + 1; k <= y * periodsPerYear && k <= lastRow; ++k) {
            const ScheduleRow& payment = schedule_[k]; // k <= lastRow < size
            totals[y].interest += payment.interest;
            totals[y].principal += payment.principal;
            totals[y].balance = payment.balance;
            totals[y].cumulativeInterest = payment.cumulativeInterest;
            totals[y].cumulativePrincipal = payment.cumulativePrincipal;
            if (payment.balance <= Money{}) {
                paidOff = true;
                break;
            }
        }
        // A balance that shows 0 before the last payment recorded (a last
        // payment of less than a ten-thousandth) ends the table in this year:
        // the years after it would be empty rows, their running totals 0.
        if (paidOff)
            years = y;
    }
    for (int y = 1; y <= years; ++y) {
        if (y > MaxYearRow)
            throw WrongEntry{};
        ScheduleRow& r = row(y);
        if (in_.showDates) {
            if (!in_.firstPayDate)
                throw WrongEntry{};
            r.day = checkedDate(AddMonths(*in_.firstPayDate, 12 * (y - 1)));
        } else {
            r.number = y;
        }
        r.interest = totals[y].interest;
        r.principal = totals[y].principal;
        r.balance = totals[y].balance;
        r.cumulativeInterest = totals[y].cumulativeInterest;
        r.cumulativePrincipal = totals[y].cumulativePrincipal;
    }
    return years;
}

void Calculation::computeTotals(int lastRow) {
    const ScheduleRow& last = schedule_[lastRow];
    out_.totalPaid = last.cumulativeInterest + last.cumulativePrincipal;
    const double savings = baseline_ - out_.totalPaid.toDouble();
    out_.interestSavings = !in_.withMonthlyBaseline || savings <= 10 ? 0 : savings;
    out_.stage = CalculationStage::TotalsKnown;
}

} // namespace

ScheduleResult CalculateSchedule(const ScheduleInput& input) {
    ScheduleResult result;
    try {
        Calculation(input, result).run();
    } catch (const WrongEntry&) {
        result.error = CalculationError::WrongEntry;
    } catch (const MoneyOverflow&) {
        result.error = CalculationError::WrongEntry;
    }
    return result;
}

} // namespace fernmoor
