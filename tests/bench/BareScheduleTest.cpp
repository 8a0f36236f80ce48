// The engine benchmark's baseline must do the engine's work: the same cells
// for every weekly table it stands in for.
#include "BareSchedule.h"

#include "engine/Schedule.h"

#include <gtest/gtest.h>

namespace {

using namespace fernmoor;

TEST(BareSchedule, GivesTheEnginesCells) {
    struct Case {
        int years;
        std::int64_t rateUnits; // percent, ten-thousandths
        int dayCountIndex;
    };
    const Case cases[] = {{40, 10000, 0}, {5, 10000, 0},  {25, 101250, 0},
                          {40, 10000, 6}, {1, 600000, 0}, {30, 45000, 2}};
    for (const Case& c : cases) {
        ScheduleInput in;
        in.principal = Money::fromInteger(100000);
        in.ratePercent = Money::fromUnits(c.rateUnits);
        in.termYears = Money::fromInteger(c.years);
        in.frequency = PaymentFrequency::OneWeek;
        in.dayCount = DayCountRow(c.dayCountIndex);
        in.tableKind = TableKind::PerPayment;
        in.showDates = true;
        in.firstPayDate = DayNumberOf({2027, 1, 1});
        const ScheduleResult engine = CalculateSchedule(in);
        ASSERT_TRUE(engine.succeeded()) << c.years << " " << c.rateUnits;
        EXPECT_EQ(bench::BareWeeklySchedule(in), engine.schedule) << c.years << " " << c.rateUnits;
    }
}

} // namespace
