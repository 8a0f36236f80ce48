#pragma once
// Calendar dates as whole day numbers (days since 1970-01-01), with the
// month arithmetic payment schedules need.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fernmoor {

using DayNumber = std::int32_t;

struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

/// The day number of a real calendar date, nothing for 30 February and the like.
std::optional<DayNumber> DayNumberOf(CalendarDate date);
CalendarDate CalendarDateOf(DayNumber day);
/// The days of `month` (1..12) in `year`: 28 to 31 (0 for another month).
int DaysInMonth(int year, int month);

/// `months` calendar months after `day`; a day that does not exist in the
/// target month becomes that month's last day (31 January + 1 month is the
/// end of February). Nothing when the result leaves the years 1..9999.
std::optional<DayNumber> AddMonths(DayNumber day, int months);
/// The supported years 1..9999 as day numbers: 0001-01-01 and 9999-12-31.
inline constexpr DayNumber FirstSupportedDay = -719162;
inline constexpr DayNumber LastSupportedDay = 2932896;

/// Nothing when the result leaves the years 1..9999. Inline: a schedule adds
/// days for every payment.
inline std::optional<DayNumber> AddDays(DayNumber day, int days) {
    const std::int64_t result = static_cast<std::int64_t>(day) + days;
    if (result < FirstSupportedDay || result > LastSupportedDay)
        return std::nullopt;
    return static_cast<DayNumber>(result);
}

/// "YYYY-MM-DD".
std::string IsoDateText(DayNumber day);
/// IsoDateText for a run of days, such as a schedule's payment dates: a day
/// in the same month as the day before only changes the day's two digits,
/// with no calendar conversion.
class IsoDateWriter {
public:
    std::string text(DayNumber day);

private:
    DayNumber monthFirst_ = 1; // the month of the last text, as day numbers;
    DayNumber monthLast_ = 0;  // empty until a text is written
    char text_[10] = {};
};

/// Reads exactly "YYYY-MM-DD" of a real date.
std::optional<DayNumber> ParseIsoDate(std::string_view text);

} // namespace fernmoor
