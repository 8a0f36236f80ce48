// fernmoor-bench: the calculation and its texts, each against a baseline
// timed in the same repetitions:
// - the engine on the largest table the program makes (40 years of weekly
//   payments, one row per payment, dated) against a bare loop giving the
//   same cells;
// - the engine's time per row at 40 years against 5 years (linear in rows);
// - the window's texts of that table, with ISO dates and with the window's
//   short dates (en_US), against calculating it.
#include "BareSchedule.h"
#include "Pairs.h"

#include "app/core/DateText.h"
#include "engine/Schedule.h"
#include "present/MortgageDefaults.h"
#include "present/TablePresentation.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace {

using namespace fernmoor;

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

// Keeps a result alive past the timed call, so no work is left out.
template <typename T> void keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Options options;
    if (!bench::ReadOptions(argc, argv, options))
        return 2;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const ScheduleInput forty = weeklyDated(40);
    const ScheduleInput five = weeklyDated(5);
    const ScheduleResult result = CalculateSchedule(forty);
    if (!result.succeeded() || bench::BareWeeklySchedule(forty) != result.schedule) {
        std::fprintf(stderr, "the bare loop's cells differ from the engine's\n");
        return 1;
    }
    const double rows40 = result.gridRows;
    const double rows5 = CalculateSchedule(five).gridRows;

    PresentationOptions iso;
    PresentationOptions window;
    window.dateText = ShortDateTextWriter();

    auto engine = [&] { keep(CalculateSchedule(forty)); };
    const std::vector<bench::Figure> figures{
        {"engine, 40 years weekly dated (2,079 rows)", "bare loop", engine,
         [&] { keep(bench::BareWeeklySchedule(forty)); }, 1, 1, "table", 1.5},
        {"engine per row, 40 years against 5 years", "5 years", engine,
         [&] { keep(CalculateSchedule(five)); }, rows40, rows5, "row", 1.1},
        {"texts of those rows, ISO dates", "engine",
         [&] { keep(PresentSchedule(result, forty, iso)); }, engine, 1, 1, "table", 2.5},
        {"texts of those rows, the window's dates", "engine",
         [&] { keep(PresentSchedule(result, forty, window)); }, engine, 1, 1, "table", 2.5},
    };
    return bench::RunFigures(figures, options);
}
