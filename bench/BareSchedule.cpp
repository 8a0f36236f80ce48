/*
 * Computes a weekly payment schedule in plain floating point, rounding to Money mainly for the
 * rows it stores. It derives a level payment, walks the balance down payment by payment, then
 * settles the last row.
 */
#include "BareSchedule.h"

#include <cmath>

namespace bench {

using namespace fernmoor;

namespace {

// The plain rounding to ten-thousandths: halves away from zero, no exact
// tie test (no table here has a cell on a tie).
Money bareMoney(double x) {
    // The cast cuts toward zero, so the half is added away from it: 1.23456 becomes 12346.1 and
    // then 12346 units, and -1.23456 becomes -12346.
    const double scaled = x * 10000;
    return Money::fromUnits(static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
}

} // namespace

// The frequency, the compounding and firstPayDate must all yield a value, as they are dereferenced
// untested. Additional payments in the input are not read.
std::vector<ScheduleRow> BareWeeklySchedule(const ScheduleInput& in) {
    const FrequencyRule rule = *FrequencyRuleOf(in.frequency, in.dayCount);
    const double n = *CompoundingPeriodsOf(in.compounding);
    const float r = AnnualRateFraction(in.ratePercent.toDouble());
    const double years = in.termYears.toDouble();
    const double p = in.principal.toDouble();
    const double monthly = MonthlyRate(r, 12);
    const double rate = Round8(PeriodicRate(r, 12, rule.ratePeriods));
    // The narrowing to float is part of the result: keeping the base in double would shift the
    // payment's last digits.
    const float base = static_cast<float>(1 + r / n);
    const double divisor = 1 - Round8(1 / std::pow(static_cast<double>(base), years * n));
    const double payment = p * (monthly * rule.shareMultiplier / rule.shareDivisor) / divisor;
    const int bound = static_cast<int>(std::nearbyint(years * rule.loopPeriods));
    const DayNumber first = *in.firstPayDate;

    std::vector<ScheduleRow> rows;
    rows.reserve(static_cast<std::size_t>(bound) + 1);
    // The blank row 0 lets row k hold payment k and gives row 1 a zero total to build on.
    rows.emplace_back();
    double balance = p, cumulativeInterest = 0, cumulativePrincipal = 0;
    double interest = rate * balance, principal = payment - interest;
    for (int k = 1; k <= bound; ++k) {
        // A year's first payment takes its principal part in fixed point
        // (where an additional payment would join it).
        if ((k - 1) % rule.periodsPerYear == 0)
            principal = bareMoney(principal).toDouble();
        // Saved because the next lines already work out the following payment. With rate 0.001,
        // payment 11 and balance 1000, this row gets 1 and 10, while the next interest becomes
        // 0.99.
        const double paidInterest = interest, paidPrincipal = principal;
        balance -= principal;
        interest = rate * balance;
        principal = payment - interest;
        if (paidInterest <= 0)
            break;
        cumulativeInterest += paidInterest;
        cumulativePrincipal += paidPrincipal;
        rows.push_back({0, k, first + 7 * (k - 1), bareMoney(paidInterest),
                        bareMoney(paidPrincipal), bareMoney(balance), bareMoney(cumulativeInterest),
                        bareMoney(cumulativePrincipal)});
    }
    // The last payment pays what was left.
    const std::size_t last = rows.size() - 1;
    if (balance < 2 && last > 0) {
        ScheduleRow& row = rows[last];
        // Row 0 has no balance, so a single payment starts from the loan itself.
        const Money before = last == 1 ? in.principal : rows[last - 1].balance;
        row.principal = before;
        row.cumulativeInterest = row.interest + rows[last - 1].cumulativeInterest;
        // Must precede the new balance: with 10.00 owed, 9.95 paid and 0.05 left, it adds that
        // 0.05 to the total.
        row.cumulativePrincipal = row.balance + row.cumulativePrincipal;
        row.balance = before - row.principal;
    }
    return rows;
}

} // namespace bench
