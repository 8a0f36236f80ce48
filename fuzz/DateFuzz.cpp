// The date reader and the calendar arithmetic of payment dates: a date read
// writes back as the same text, month and day steps stay in the calendar,
// and the run writer of a schedule's dates writes what the plain one does.
#include "FuzzChecks.h"

#include "money/Dates.h"

using namespace fernmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int months = in.ConsumeIntegral<int>();
    const int days = in.ConsumeIntegral<int>();
    const int step = in.ConsumeIntegralInRange(1, 31);
    const int count = in.ConsumeIntegralInRange(0, 60);
    const std::string text = in.ConsumeRemainingBytesAsString();

    const std::optional<DayNumber> read = ParseIsoDate(text);
    if (!read)
        return 0;
    fuzz::check(IsoDateText(*read) == text, "date does not write back", text);
    const CalendarDate date = CalendarDateOf(*read);
    fuzz::check(DayNumberOf(date) == read, "calendar date does not convert back", text);

    for (const std::optional<DayNumber> moved : {AddMonths(*read, months), AddDays(*read, days)}) {
        if (!moved)
            continue;
        const CalendarDate c = CalendarDateOf(*moved);
        fuzz::check(c.year >= 1 && c.year <= 9999 && DayNumberOf(c) == moved,
                    "a step leaves the calendar", text);
        fuzz::check(ParseIsoDate(IsoDateText(*moved)) == moved, "a moved date does not read back",
                    text);
    }
    IsoDateWriter writer;
    DayNumber day = *read;
    for (int i = 0; i < count; ++i) {
        const std::optional<DayNumber> next = AddDays(day, step);
        if (!next)
            break;
        day = *next;
        fuzz::check(writer.text(day) == IsoDateText(day), "date run writer differs", text);
    }
    return 0;
}
