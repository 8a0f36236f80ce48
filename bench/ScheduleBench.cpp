// The calculation and its texts, timed against baselines measured in the
// same run, with the ratios printed at the end:
// - the engine on the largest table the program makes (40 years of weekly
//   payments, one row per payment, dated) against a bare loop doing the same
//   arithmetic into the same rows (checked to give the same cells);
// - the engine's time per row at 5 and at 40 years (linear in the rows);
// - building the window's texts of that table against calculating it.
#include "engine/Schedule.h"
#include "present/MortgageDefaults.h"
#include "present/TablePresentation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace fernmoor;

ScheduleInput defaultMortgage() {
    ScheduleInput in = DefaultMortgageInput();
    in.tableKind = TableKind::Yearly;
    return in;
}

// Weekly payments, one row each, dated; at 1 % a 40-year loan runs (nearly)
// the whole term: the most rows there are.
ScheduleInput weeklyDated(int years) {
    ScheduleInput in = DefaultMortgageInput();
    in.termYears = Money::fromInteger(years);
    in.ratePercent = Money::fromInteger(1);
    in.frequency = PaymentFrequency::OneWeek;
    in.tableKind = TableKind::PerPayment;
    in.showDates = true;
    in.firstPayDate = *DayNumberOf({2027, 1, 1});
    return in;
}

// The plainest exact rounding to ten-thousandths, halves to even: the
// rounded product, unless it sits on a half, where the product's rounding
// error decides.
Money bareMoney(double x) {
    const double scaled = x * 10000;
    const double whole = std::floor(scaled);
    if (scaled - whole == 0.5) {
        const double error = std::fma(x, 10000, -scaled);
        if (error != 0)
            return Money::fromUnits(static_cast<std::int64_t>(error > 0 ? whole + 1 : whole));
    }
    return Money::fromUnits(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

// The weekly schedule written out by hand: the engine's arithmetic on
// plain doubles, no checks, no additional payments, dates by adding days.
// Row 0 stays zero, as the engine leaves it.
void bareWeeklyLoop(const ScheduleInput& in, std::vector<ScheduleRow>& rows) {
    const FrequencyRule rule = *FrequencyRuleOf(in.frequency, in.dayCount);
    const double n = *CompoundingPeriodsOf(in.compounding);
    const float r = AnnualRateFraction(in.ratePercent.toDouble());
    const double years = in.termYears.toDouble();
    const double p = in.principal.toDouble();
    const double monthly = MonthlyRate(r, 12);
    const double rate = Round8(PeriodicRate(r, 12, rule.ratePeriods));
    const float base = static_cast<float>(1 + r / n);
    const double divisor = 1 - Round8(1 / std::pow(static_cast<double>(base), years * n));
    const double payment = p * (monthly * rule.shareMultiplier / rule.shareDivisor) / divisor;
    const int bound = static_cast<int>(std::nearbyint(years * rule.loopPeriods));

    rows.resize(static_cast<std::size_t>(bound) + 1);
    double balance = p, cumulativeInterest = 0, cumulativePrincipal = 0;
    double interest = rate * balance, principal = payment - interest;
    int last = 0;
    for (int k = 1; k <= bound; ++k) {
        // A year's first payment takes its principal part in fixed point
        // (where an additional payment would join it).
        if ((k - 1) % rule.periodsPerYear == 0)
            principal = bareMoney(principal).toDouble();
        const double paidInterest = interest, paidPrincipal = principal;
        balance -= principal;
        interest = rate * balance;
        principal = payment - interest;
        if (paidInterest <= 0)
            break;
        cumulativeInterest += paidInterest;
        cumulativePrincipal += paidPrincipal;
        ScheduleRow& row = rows[k];
        row.number = k;
        row.day = *in.firstPayDate + 7 * (k - 1);
        row.interest = bareMoney(paidInterest);
        row.principal = bareMoney(paidPrincipal);
        row.balance = bareMoney(balance);
        row.cumulativeInterest = bareMoney(cumulativeInterest);
        row.cumulativePrincipal = bareMoney(cumulativePrincipal);
        last = k;
    }
    if (balance < 2) {
        ScheduleRow& row = rows[last];
        const Money before = last == 1 ? in.principal : rows[last - 1].balance;
        row.principal = before;
        row.cumulativeInterest = row.interest + rows[last - 1].cumulativeInterest;
        row.cumulativePrincipal = row.balance + row.cumulativePrincipal;
        row.balance = before - row.principal;
    }
    rows.resize(static_cast<std::size_t>(last) + 1);
}

void DefaultMortgage(benchmark::State& state) {
    const ScheduleInput in = defaultMortgage();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateSchedule(in).schedule.data());
}

void Engine(benchmark::State& state) {
    const ScheduleInput in = weeklyDated(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateSchedule(in).schedule.data());
    state.counters["rows"] = CalculateSchedule(in).gridRows;
}

void BareLoop(benchmark::State& state) {
    const ScheduleInput in = weeklyDated(static_cast<int>(state.range(0)));
    std::vector<ScheduleRow> rows;
    bareWeeklyLoop(in, rows);
    if (rows != CalculateSchedule(in).schedule) {
        state.SkipWithError("the bare loop's cells differ from the engine's");
        return;
    }
    for (auto _ : state) {
        std::vector<ScheduleRow> fresh;
        bareWeeklyLoop(in, fresh);
        benchmark::DoNotOptimize(fresh.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size() - 1);
}

void Presentation(benchmark::State& state) {
    const ScheduleInput in = weeklyDated(static_cast<int>(state.range(0)));
    const ScheduleResult result = CalculateSchedule(in);
    const PresentationOptions options;
    for (auto _ : state) {
        TablePresentation shown = PresentSchedule(result, in, options);
        benchmark::DoNotOptimize(shown.rows.data());
    }
    state.counters["rows"] = result.gridRows;
}

BENCHMARK(DefaultMortgage)->Unit(benchmark::kMicrosecond);
BENCHMARK(Engine)->Arg(5)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareLoop)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(Presentation)->Arg(40)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then each figure beside its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            auto rows = run.counters.find("rows");
            Figure& figure = figures_[run.run_name.str()];
            if (figure.fromMedian && !median)
                continue;
            figure.nanoseconds = run.GetAdjustedRealTime() * 1000; // reported in microseconds
            figure.rows = rows == run.counters.end() ? 0 : rows->second.value;
            figure.fromMedian = median;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        ratio("engine, 40 years weekly dated", "Engine/40", "bare loop", "BareLoop/40", false);
        ratio("engine per row, 40 years", "Engine/40", "per row, 5 years", "Engine/5", true);
        ratio("presentation of 40 years", "Presentation/40", "engine", "Engine/40", false);
    }

private:
    struct Figure {
        double nanoseconds = 0;
        double rows = 0;
        bool fromMedian = false;
    };

    void ratio(const char* what, const std::string& name, const char* baseline,
               const std::string& baselineName, bool perRow) {
        auto a = figures_.find(name), b = figures_.find(baselineName);
        if (a == figures_.end() || b == figures_.end() || b->second.nanoseconds == 0) {
            std::printf("%-32s not measured\n", what);
            return;
        }
        double x = a->second.nanoseconds, y = b->second.nanoseconds;
        if (perRow) {
            x /= a->second.rows;
            y /= b->second.rows;
        }
        const char* unit = perRow ? "ns/row" : "us";
        const double scale = perRow ? 1 : 1e-3;
        std::printf("%-32s %9.2f %-6s vs %-18s %9.2f %-6s ratio %.2f\n", what, x * scale, unit,
                    baseline, y * scale, unit, x / y);
    }

    std::map<std::string, Figure> figures_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
