#pragma once
// Reading a date the user types: every form ReadDateText reads, and the
// numeric forms people type in their locale's order of day, month and year
// whatever separator and digit count they use ("31.1.2026" in de_DE,
// "1/31/2026" in en_US), and ISO dates (2026-01-31) everywhere.

#include <QDate>
#include <QString>

#include <optional>

namespace fernmoor {

/// The date `text` names, or nothing. Day, month and year stand in the
/// order of the current locale's short date format, unless the text starts
/// with a four-digit year (ISO order). A two-digit year is placed within 50
/// years of `today`, as ReadDateText places it.
std::optional<QDate> ReadTypedDate(const QString& text, QDate today);

} // namespace fernmoor
