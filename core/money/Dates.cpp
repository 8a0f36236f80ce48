#include "money/Dates.h"

#include <chrono>
#include <cstdio>

namespace fernmoor {

using namespace std::chrono;

namespace {

bool inSupportedRange(const year_month_day& ymd) {
    return ymd.year() >= year(1) && ymd.year() <= year(9999);
}

// The supported years 1..9999 as day numbers, so that adding days needs no
// calendar conversion to check the range.
constexpr std::int64_t FirstSupportedDay = sys_days(year(1) / 1 / 1).time_since_epoch().count();
constexpr std::int64_t LastSupportedDay = sys_days(year(9999) / 12 / 31).time_since_epoch().count();

} // namespace

std::optional<DayNumber> DayNumberOf(CalendarDate date) {
    year_month_day ymd{year(date.year), month(static_cast<unsigned>(date.month)),
                       day(static_cast<unsigned>(date.day))};
    if (!ymd.ok() || !inSupportedRange(ymd))
        return std::nullopt;
    return static_cast<DayNumber>(sys_days(ymd).time_since_epoch().count());
}

CalendarDate CalendarDateOf(DayNumber dayNumber) {
    year_month_day ymd{sys_days(days(dayNumber))};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::optional<DayNumber> AddMonths(DayNumber dayNumber, int monthCount) {
    if (monthCount > 12 * 10000 || monthCount < -12 * 10000)
        return std::nullopt;
    year_month_day start{sys_days(days(dayNumber))};
    year_month_day target = start + months(monthCount);
    if (!inSupportedRange(target))
        return std::nullopt;
    if (!target.ok())
        target = year_month_day_last(target.year(), month_day_last(target.month()));
    return static_cast<DayNumber>(sys_days(target).time_since_epoch().count());
}

std::optional<DayNumber> AddDays(DayNumber dayNumber, int dayCount) {
    const std::int64_t result = static_cast<std::int64_t>(dayNumber) + dayCount;
    if (result < FirstSupportedDay || result > LastSupportedDay)
        return std::nullopt;
    return static_cast<DayNumber>(result);
}

std::string IsoDateText(DayNumber dayNumber) {
    const CalendarDate d = CalendarDateOf(dayNumber);
    if (d.year < 0 || d.year > 9999) { // outside the supported years: as printf writes it
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
        return buffer;
    }
    std::string text = "0000-00-00";
    auto put = [&](int at, int value, int width) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            text[i] = static_cast<char>('0' + value % 10);
    };
    put(0, d.year, 4);
    put(5, d.month, 2);
    put(8, d.day, 2);
    return text;
}

std::optional<DayNumber> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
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
