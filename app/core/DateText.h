#pragma once
// Dates as the user sees them: the system's short date format.

#include "money/Dates.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fernmoor {

/// The date in the short date format of the current locale, no time of day.
QString ShortDateText(QDate date);

/// Writes dates as QLocale::toString(date, pattern) does, in UTF-8, without
/// a QLocale call per date: the pattern is read once into its fields and
/// the text between them, and each date is written from digit tables. A
/// locale whose digits are not 0-9, a pattern whose text could be longer
/// than MaxDirectLength bytes, and a day outside the years 1..9999 are left
/// to QLocale. Not for use from two threads at once: it keeps the month of
/// the last date.
class DatePatternWriter {
public:
    DatePatternWriter(const QLocale& locale, const QString& pattern);

    static constexpr std::size_t MaxDirectLength = 128;

    std::string text(DayNumber day);

private:
    enum class Field {
        Text,
        Day,
        Day2,
        DayName,
        LongDayName,
        Month,
        Month2,
        MonthName,
        LongMonthName,
        Year2,
        Year4
    };
    struct Part {
        Field field = Field::Text;
        std::string text; // Field::Text only
    };
    void readPattern();
    std::string localeText(DayNumber day) const;
    /// Writes parts [first, end) for `day` of the current month; returns the end.
    char* writeParts(char* out, std::size_t first, std::size_t end, DayNumber day,
                     int dayOfMonth) const;

    QLocale locale_;
    QString pattern_;
    bool direct_ = true; // written from the parts, not by QLocale
    std::vector<Part> parts_;
    std::array<std::string, 13> monthNames_, longMonthNames_; // by month 1..12
    std::array<std::string, 8> dayNames_, longDayNames_;      // by weekday 1 (Monday)..7
    // The month of the last date written, as day numbers; empty at first.
    DayNumber monthFirst_ = 1;
    DayNumber monthLast_ = 0;
    int year_ = 0;
    int month_ = 0;
    // With one day field (the part dayPart_), the month's text around it.
    std::size_t dayPart_ = 0;
    std::array<char, MaxDirectLength> monthPrefix_{}, monthSuffix_{};
    std::size_t prefixLength_ = 0;
    std::size_t suffixLength_ = 0;
};

/// ShortDateText of a day number in UTF-8, for the grid and the printout:
/// the current locale's short date pattern is read once, when this is called.
std::function<std::string(DayNumber)> ShortDateTextWriter();

/// Reads a date typed or stored as text: the locale's short date format,
/// then its long format, then ISO (YYYY-MM-DD). A two-digit year is taken in
/// the century that puts it within 50 years of `today`.
std::optional<QDate> ReadDateText(const QString& text, QDate today);

/// Conversions between QDate and the engine's day numbers.
DayNumber DayNumberOfDate(QDate date);
QDate DateOfDayNumber(DayNumber day);

} // namespace fernmoor
