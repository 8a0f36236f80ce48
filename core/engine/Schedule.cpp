#include "engine/Schedule.h"

#include "engine/Frequency.h"
#include "format/NumberFormat.h"
#include "format/TextAlign.h"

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

std::string daysInYearText(const FrequencyRule& rule, float daysInYear) {
    if (rule.daysLabelNormal)
        return "Normal";
    return FormatNumber(static_cast<double>(daysInYear), daysInYear == 365.25f ? "###.##" : "###");
}

class Calculation {
public:
    Calculation(const ScheduleInput& input, ScheduleResult& result)
        : in_(input), out_(result), schedule_(result.schedule) {}

    void run();

private:
    ScheduleRow& row(int k) {
        if (k < 0 || k > MaxScheduleRow)
            throw WrongEntry{};
        if (static_cast<std::size_t>(k) >= schedule_.size())
            schedule_.resize(k + 1);
        return schedule_[k];
    }

    int generatePayments(const FrequencyRule& rule, double payment, double scheduleRate);
    void correctFinalPayment(int lastRow);
    int foldIntoYears(int lastRow);
    DayNumber nextPaymentDate();

    const ScheduleInput& in_;
    ScheduleResult& out_;
    std::vector<ScheduleRow>& schedule_;

    double balance_ = 0;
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

    const std::optional<FrequencyRule> rule = FrequencyRuleOf(in_.frequencyEntry, in_.dayCount);
    const std::optional<int> compounding = CompoundingPeriodsOf(in_.compoundingEntry);
    const double principal = in_.principal.toDouble();
    const double years = in_.termYears.toDouble();
    const bool yearly = in_.tableKind == TableKind::Yearly;
    if (rule) {
        dateUnit_ = yearly ? DateUnit::Month : rule->dateUnit;
        dateStep_ = yearly ? 12 : rule->dateStep;
        dateOffset_ = yearly ? -12 : rule->firstDateOffset;
    }

    if (years >= 41) {
        out_.error = CalculationError::TermLimit;
        return;
    }
    if (!rule || !compounding)
        throw WrongEntry{};
    const int n = *compounding;

    // Rates.
    const float r = AnnualRateFraction(in_.ratePercent.toDouble());
    out_.monthlyRate = finite(MonthlyRate(r, n));
    out_.periodicRate = finite(PeriodicRate(r, n, rule->ratePeriods));
    const double monthlyRate8 = Round8(out_.monthlyRate);
    const double periodicRate8 = Round8(out_.periodicRate);
    out_.daysInYearText = daysInYearText(*rule, in_.dayCount.daysInYear);
    out_.rateFactorText = FormatNumber(out_.periodicRate, "0.########");
    out_.stage = CalculationStage::RatesKnown;

    // Discount factor: only here is the base rounded to single precision.
    const float base = static_cast<float>(1 + r / static_cast<double>(n));
    const double discount = Round8(divide(1, std::pow(static_cast<double>(base), years * n)));
    const double annuityDivisor = 1 - discount;
    const double baseline = divide(principal * out_.monthlyRate, annuityDivisor) * 12 * years;

    // Every frequency pays its share of the monthly payment.
    const double shareRate = out_.monthlyRate * rule->shareMultiplier / rule->shareDivisor;
    const double payment = divide(principal * shareRate, annuityDivisor);
    const double scheduleRate = rule->usesMonthlyRate ? monthlyRate8 : periodicRate8;

    out_.periodsPerYear = rule->periodsPerYear;
    out_.paymentsPerYearText = RightAlign(FormatNumber(double(rule->periodsPerYear), "###"), 12);
    out_.payment = finite(payment);
    out_.monthlyBaselineTotal = finite(baseline);
    out_.stage = CalculationStage::PaymentKnown;

    int lastRow = generatePayments(*rule, payment, scheduleRate);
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

    const ScheduleRow& last = schedule_[lastRow];
    out_.totalPaid = last[ColCumulativeInterest] + last[ColCumulativePrincipal];
    const double savings = baseline - out_.totalPaid.toDouble();
    out_.interestSavings = savings <= 10 ? 0 : savings;
    out_.stage = CalculationStage::TotalsKnown;
}

// Generates the payments into the schedule; returns the last row written.
int Calculation::generatePayments(const FrequencyRule& rule, double payment, double scheduleRate) {
    const int periodsPerYear = rule.periodsPerYear;
    const int bound = toInt16(in_.termYears.toDouble() * rule.loopPeriods);
    const bool perPayment = in_.tableKind == TableKind::PerPayment;

    balance_ = in_.principal.toDouble();
    double interest = scheduleRate * balance_;
    double principal = payment - interest;
    double cumulativeInterest = 0;
    double cumulativePrincipal = 0;
    int termYear = 0;
    int lastRow = 0;

    for (int k = 1; k <= bound; ++k) {
        if ((k - 1) % periodsPerYear == 0) {
            // An additional payment joins the principal of its year's first
            // payment, unless it would pay more than is left.
            termYear = (k - 1) / periodsPerYear + 1;
            if (termYear > MaxYearRow)
                throw WrongEntry{};
            const Money extra = in_.extraPayments.amount(termYear);
            const Money left = Money::fromDouble(balance_) - row(k - 1)[ColPrincipal];
            if (!(extra >= left)) {
                principal = (Money::fromDouble(principal) + extra).toDouble();
                if (extra != Money{})
                    ++out_.appliedExtraCount;
            }
        }
        const double paidInterest = interest;
        const double paidPrincipal = principal;
        balance_ -= principal;
        interest = scheduleRate * balance_;
        principal = payment - interest;
        if (paidInterest <= 0) // the previous payment already cleared the loan
            return k - 1;

        cumulativeInterest += paidInterest;
        cumulativePrincipal += paidPrincipal;
        ScheduleRow& r = row(k);
        r[ColNumber] = Money::fromInteger(k);
        r[ColInterest] = Money::fromDouble(paidInterest);
        r[ColPrincipal] = Money::fromDouble(paidPrincipal);
        r[ColBalance] = Money::fromDouble(balance_);
        r[ColCumulativeInterest] = Money::fromDouble(cumulativeInterest);
        r[ColCumulativePrincipal] = Money::fromDouble(cumulativePrincipal);
        if (perPayment) {
            if (in_.showDates)
                r[ColDate] = Money::fromInteger(nextPaymentDate());
            else
                r[ColTermYear] = Money::fromInteger(termYear);
        }
        lastRow = k;
    }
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
    const Money balanceBefore = lastRow == 1 ? in_.principal : before[ColBalance];
    last[ColPrincipal] = balanceBefore;
    last[ColCumulativeInterest] = last[ColInterest] + before[ColCumulativeInterest];
    last[ColCumulativePrincipal] = last[ColBalance] + last[ColCumulativePrincipal];
    last[ColBalance] = balanceBefore - last[ColPrincipal];
}

// Replaces the per-payment rows by one row per year; returns the year count.
int Calculation::foldIntoYears(int lastRow) {
    const int years = toInt16(static_cast<double>(out_.termInYears) + 0.49);
    const int periodsPerYear = out_.periodsPerYear;
    auto& totals = out_.yearTotals;
    bool paidOff = false;
    for (int y = 1; y <= years && !paidOff; ++y) {
        if (y > MaxYearRow)
            throw WrongEntry{};
        totals[y][ColNumber] = Money::fromInteger(y);
        for (int k = (y - 1) * periodsPerYear + 1; k <= y * periodsPerYear && k <= lastRow; ++k) {
            const ScheduleRow& payment = row(k);
            totals[y][ColInterest] += payment[ColInterest];
            totals[y][ColPrincipal] += payment[ColPrincipal];
            totals[y][ColBalance] = payment[ColBalance];
            totals[y][ColCumulativeInterest] = payment[ColCumulativeInterest];
            totals[y][ColCumulativePrincipal] = payment[ColCumulativePrincipal];
            if (payment[ColBalance] <= Money{}) {
                paidOff = true;
                break;
            }
        }
    }
    for (int y = 1; y <= years; ++y) {
        if (y > MaxYearRow)
            throw WrongEntry{};
        ScheduleRow& r = row(y);
        if (in_.showDates) {
            if (!in_.firstPayDate)
                throw WrongEntry{};
            r[ColDate] =
                Money::fromInteger(checkedDate(AddMonths(*in_.firstPayDate, 12 * (y - 1))));
        } else {
            r[ColNumber] = Money::fromInteger(y);
        }
        for (int c = ColInterest; c <= ColCumulativePrincipal; ++c)
            r[c] = totals[y][c];
    }
    return years;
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
