#include "app/core/TypedDate.h"

#include "app/core/DateText.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace fernmoor {

namespace {

enum class Field { Day, Month, Year };

// The order of day, month and year in the locale's short date format
// ("M/d/yy" gives month, day, year).
std::array<Field, 3> localeOrder() {
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, Field>, 3> at{{{format.indexOf(u'd'), Field::Day},
                                                   {format.indexOf(u'M'), Field::Month},
                                                   {format.indexOf(u'y'), Field::Year}}};
    for (auto& [position, field] : at)
        if (position < 0)
            return {Field::Day, Field::Month, Field::Year};
    std::sort(at.begin(), at.end());
    return {at[0].second, at[1].second, at[2].second};
}

std::optional<QDate> readNumeric(const QString& text, QDate today) {
    // Three runs of digits; each separator a point, slash or dash, with
    // blanks around it allowed ("31. 1. 2026"), or blanks alone.
    static const QRegularExpression numeric(QStringLiteral(
        R"(^(\d{1,4})(?:\s*[./-]\s*|\s+)(\d{1,2})(?:\s*[./-]\s*|\s+)(\d{1,4})\.?$)"));
    const QRegularExpressionMatch m = numeric.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const std::array<QString, 3> parts{m.captured(1), m.captured(2), m.captured(3)};
    const std::array<Field, 3> order =
        parts[0].size() == 4 ? std::array{Field::Year, Field::Month, Field::Day} : localeOrder();
    int day = 0, month = 0, year = 0;
    bool twoDigitYear = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        switch (order[i]) {
        case Field::Day:
            if (part.size() > 2)
                return std::nullopt;
            day = part.toInt();
            break;
        case Field::Month:
            if (part.size() > 2)
                return std::nullopt;
            month = part.toInt();
            break;
        case Field::Year:
            if (part.size() != 2 && part.size() != 4)
                return std::nullopt;
            year = part.toInt();
            twoDigitYear = part.size() == 2;
            break;
        }
    }
    if (twoDigitYear) {
        // The year of the century that puts it within 50 years of today.
        year += today.year() - today.year() % 100;
        if (year < today.year() - 50)
            year += 100;
        else if (year > today.year() + 49)
            year -= 100;
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> ReadTypedDate(const QString& text, QDate today) {
    if (std::optional<QDate> date = ReadDateText(text, today))
        return date;
    return readNumeric(text, today);
}

} // namespace fernmoor
