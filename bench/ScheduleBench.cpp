// Time per schedule for the default mortgage and for the largest table the
// program makes (40 years of weekly payments, one row per payment, dated),
// with and without building the texts the window shows.
#include "engine/Schedule.h"
#include "present/MortgageDefaults.h"
#include "present/TablePresentation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fernmoor;

ScheduleInput defaultMortgage() {
    ScheduleInput in = DefaultMortgageInput();
    in.tableKind = TableKind::Yearly;
    return in;
}

ScheduleInput largestCase() {
    ScheduleInput in = defaultMortgage();
    in.termYears = Money::fromInteger(40);
    // At 1 % the loan runs (nearly) the whole term: the most rows there are.
    in.ratePercent = Money::fromInteger(1);
    in.frequency = PaymentFrequency::OneWeek;
    in.tableKind = TableKind::PerPayment;
    in.showDates = true;
    in.firstPayDate = *DayNumberOf({2027, 1, 1});
    return in;
}

void run(benchmark::State& state, const ScheduleInput& in, bool present) {
    PresentationOptions options;
    for (auto _ : state) {
        ScheduleResult result = CalculateSchedule(in);
        if (present) {
            TablePresentation shown = PresentSchedule(result, in, options);
            benchmark::DoNotOptimize(shown.rows.data());
        }
        benchmark::DoNotOptimize(result.schedule.data());
    }
    state.counters["rows"] = static_cast<double>(CalculateSchedule(in).gridRows);
}

void DefaultMortgage(benchmark::State& state) {
    run(state, defaultMortgage(), false);
}
void LargestSchedule(benchmark::State& state) {
    run(state, largestCase(), false);
}
void LargestScheduleWithTexts(benchmark::State& state) {
    run(state, largestCase(), true);
}

BENCHMARK(DefaultMortgage)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestSchedule)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestScheduleWithTexts)->Unit(benchmark::kMicrosecond);

} // namespace
