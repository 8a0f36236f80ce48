/*
 * Converts between calendar dates, day numbers and ISO text, leaving the calendar rules mostly to
 * std::chrono. Parsing ends in DayNumberOf, which refuses unreal dates and years outside 1..9999,
 * while both text writers start from CalendarDateOf and copy digits out of a shared pair table.
 * IsoDateWriter alone keeps state between calls: the month it last wrote and that text.
 */
#include "money/Dates.h"

#include "money/DigitPairs.h"

#include <chrono>
#include <cstdio>

namespace fernmoor {

using namespace std::chrono;

namespace {

bool inSupportedRange(const year_month_day& ymd) {
    return ymd.year() >= year(1) && ymd.year() <= year(9999);
}

// Ties the header's literal day numbers to the calendar at compile time.
static_assert(FirstSupportedDay == sys_days(year(1) / 1 / 1).time_since_epoch().count());
static_assert(LastSupportedDay == sys_days(year(9999) / 12 / 31).time_since_epoch().count());

} // namespace

std::optional<DayNumber> DayNumberOf(CalendarDate date) {
    year_month_day ymd{year(date.year), month(static_cast<unsigned>(date.month)),
                       day(static_cast<unsigned>(date.day))};
    // The check must precede the conversion: sys_days would silently carry 30 February 2023 over
    // to 2 March.
    if (!ymd.ok() || !inSupportedRange(ymd))
        return std::nullopt;
    return static_cast<DayNumber>(sys_days(ymd).time_since_epoch().count());
}

CalendarDate CalendarDateOf(DayNumber dayNumber) {
    year_month_day ymd{sys_days(days(dayNumber))};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int DaysInMonth(int yearNumber, int monthNumber) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monthNumber < 1 || monthNumber > 12)
        return 0;
    // 2000 is a leap year, 1900 is not.
    const bool leap = yearNumber % 4 == 0 && (yearNumber % 100 != 0 || yearNumber % 400 == 0);
    return Days[monthNumber - 1] + (monthNumber == 2 && leap ? 1 : 0);
}

std::optional<DayNumber> AddMonths(DayNumber dayNumber, int monthCount) {
    // From a supported start, 10000 years either way still fits std::chrono::year, so the range
    // check below sees the true year.
    if (monthCount > 12 * 10000 || monthCount < -12 * 10000)
        return std::nullopt;
    year_month_day start{sys_days(days(dayNumber))};
    year_month_day target = start + months(monthCount);
    if (!inSupportedRange(target))
        return std::nullopt;
    // Adding months keeps the day, so 2023-01-31 plus one month is first the unreal 2023-02-31,
    // then 2023-02-28.
    if (!target.ok())
        target = year_month_day_last(target.year(), month_day_last(target.month()));
    return static_cast<DayNumber>(sys_days(target).time_since_epoch().count());
}

std::string IsoDateText(DayNumber dayNumber) {
    const CalendarDate d = CalendarDateOf(dayNumber);
    if (d.year < 0 || d.year > 9999) { // outside the supported years: as printf writes it
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
        return buffer;
    }
    // Points at two characters without a terminator; the value must be 0..99, as both halves of a
    // year up to 9999 are.
    auto pair = [](int value) { return &TwoDigits[2 * value]; };
    const char* century = pair(d.year / 100);
    const char* year = pair(d.year % 100);
    const char* month = pair(d.month);
    const char* day = pair(d.day);
    const char text[10] = {century[0], century[1], year[0], year[1], '-',
                           month[0],   month[1],   '-',     day[0],  day[1]};
    return std::string(text, sizeof text);
}

std::string IsoDateWriter::text(DayNumber dayNumber) {
    if (dayNumber < monthFirst_ || dayNumber > monthLast_) {
        const CalendarDate d = CalendarDateOf(dayNumber);
        if (d.year < 0 || d.year > 9999) {
            // An empty range, so the next call cannot reuse the buffer.
            monthFirst_ = 1;
            monthLast_ = 0;
            return IsoDateText(dayNumber);
        }
        const std::string full = IsoDateText(dayNumber);
        full.copy(text_, sizeof text_);
        // For 2024-02-15, day 19768, the month runs from 19754 to 19782; day 19770 then only needs
        // its digits set to 17.
        monthFirst_ = dayNumber - (d.day - 1);
        monthLast_ = monthFirst_ + DaysInMonth(d.year, d.month) - 1;
        return full;
    }
    const int day = dayNumber - monthFirst_ + 1;
    text_[8] = TwoDigits[2 * day];
    text_[9] = TwoDigits[2 * day + 1];
    return std::string(text_, sizeof text_);
}

std::optional<DayNumber> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Accepts digits only, so a sign or blank within a field fails.
    auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d)
        return std::nullopt;
    return DayNumberOf({*y, *m, *d});
}

} // namespace fernmoor
