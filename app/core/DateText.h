#pragma once
// Dates as the user sees them: the system's short date format.

#include "money/Dates.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace fernmoor {

/// The date in the short date format of the current locale, no time of day.
QString ShortDateText(QDate date);

/// ShortDateText of a day number in UTF-8, for the grid and the printout.
std::function<std::string(DayNumber)> ShortDateTextWriter();

/// Reads a date typed or stored as text: the locale's short date format,
/// then its long format, then ISO (YYYY-MM-DD). A two-digit year is taken in
/// the century that puts it within 50 years of `today`.
std::optional<QDate> ReadDateText(const QString& text, QDate today);

/// Conversions between QDate and the engine's day numbers.
DayNumber DayNumberOfDate(QDate date);
QDate DateOfDayNumber(DayNumber day);

} // namespace fernmoor
