#pragma once
// The mortgage tables window's starting values: 100,000.00 at 10.125 %
// over 25 years, monthly compounding and payments, 365 days, no additional
// payments. The command-line tool starts from them too.

#include "engine/Schedule.h"

namespace fernmoor {

/// The starting values with one row per payment.
inline ScheduleInput DefaultMortgageInput() {
    ScheduleInput in;
    in.principal = Money::fromInteger(100000);
    in.ratePercent = Money::fromUnits(101250);
    in.termYears = Money::fromInteger(25);
    in.compounding = Compounding::Monthly;
    in.frequency = PaymentFrequency::Monthly;
    in.dayCount = DayCountRow(NormalDayCountIndex);
    in.tableKind = TableKind::PerPayment;
    return in;
}

} // namespace fernmoor
