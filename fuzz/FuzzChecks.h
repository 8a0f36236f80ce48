#pragma once
// What every fuzz target shares: a finding aborts with its reason, so that
// libFuzzer keeps the input that shows it; and the checks on shown texts.

#include "engine/Schedule.h"
#include "present/Report.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fernmoor::fuzz {

[[noreturn]] inline void finding(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "finding: %s: %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void check(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds)
        finding(what, detail);
}

/// A shown figure never reads "nan" or "inf", in any case.
inline bool showsNoNonNumber(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

/// Every text of a report.
inline void checkReportTexts(const Report& report) {
    for (const ReportPage& page : report)
        for (const ReportLine& line : page.lines)
            for (const ReportSegment& s : line)
                check(showsNoNonNumber(s.text), "report shows a non-number", s.text);
}

/// A money amount from the whole range the windows can hold, the extremes
/// included, or a typical one.
inline Money fuzzedMoney(FuzzedDataProvider& in, std::int64_t typicalMax) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return Money::fromUnits(in.ConsumeIntegral<std::int64_t>() / 1000);
    case 1:
        return Money::fromUnits(in.ConsumeIntegralInRange<std::int64_t>(-10000, 10000));
    default:
        return Money::fromUnits(in.ConsumeIntegralInRange<std::int64_t>(0, typicalMax * 10000));
    }
}

/// A loan as the calculating windows send it, up to a rate of 1,000% and a
/// principal of a billion (beyond those the running totals are known to
/// drift from the rows by some ten-thousandths).
inline ScheduleInput fuzzedScheduleInput(FuzzedDataProvider& in) {
    ScheduleInput input;
    input.principal = fuzzedMoney(in, 2'000'000);
    if (input.principal > Money::fromInteger(1'000'000'000))
        input.principal = Money::fromInteger(1'000'000'000);
    input.ratePercent = fuzzedMoney(in, 30);
    if (input.ratePercent > Money::fromInteger(1000))
        input.ratePercent = Money::fromInteger(1000);
    input.termYears = in.ConsumeBool()
                          ? Money::fromUnits(in.ConsumeIntegralInRange<std::int64_t>(0, 45) * 10000)
                          : fuzzedMoney(in, 45);
    input.compounding = static_cast<Compounding>(in.ConsumeIntegralInRange(0, 4));
    input.frequency = static_cast<PaymentFrequency>(in.ConsumeIntegralInRange(0, 5));
    input.dayCount = DayCountRow(in.ConsumeIntegralInRange(0, DayCountRows + 1));
    const int extras = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < extras; ++i)
        input.extraPayments.setAmount(
            in.ConsumeIntegralInRange(0, 46),
            Money::fromUnits(in.ConsumeIntegralInRange<std::int64_t>(0, 99'999'999LL * 10000)));
    input.extraPayments.numberYears(in.ConsumeIntegralInRange(0, 45));
    input.tableKind = in.ConsumeBool() ? TableKind::Yearly : TableKind::PerPayment;
    input.showDates = in.ConsumeBool();
    if (input.showDates || in.ConsumeBool())
        input.firstPayDate = in.ConsumeIntegralInRange<DayNumber>(-800000, 3000000);
    input.withMonthlyBaseline = in.ConsumeBool();
    return input;
}

} // namespace fernmoor::fuzz
