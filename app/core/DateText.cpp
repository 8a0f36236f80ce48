#include "app/core/DateText.h"

#include <QLocale>

namespace fernmoor {

namespace {

// QLocale reads "yy" as a year of the 1900s; move it next to today.
QDate nearToday(QDate date, QDate today) {
    while (date.year() < today.year() - 50)
        date = date.addYears(100);
    while (date.year() > today.year() + 49)
        date = date.addYears(-100);
    return date;
}

bool hasFourDigitYear(const QString& format) {
    return format.contains(QLatin1String("yyyy"));
}

} // namespace

QString ShortDateText(QDate date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

std::function<std::string(DayNumber)> ShortDateTextWriter() {
    return [](DayNumber day) { return ShortDateText(DateOfDayNumber(day)).toStdString(); };
}

std::optional<QDate> ReadDateText(const QString& text, QDate today) {
    const QString trimmed = text.trimmed();
    const QLocale locale;
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString format = locale.dateFormat(type);
        QDate date = locale.toDate(trimmed, format);
        if (date.isValid())
            return hasFourDigitYear(format) ? date : nearToday(date, today);
        // Short formats with "yy" also accept a typed four-digit year.
        if (!hasFourDigitYear(format)) {
            QString wide = QString(format).replace(QLatin1String("yy"), QLatin1String("yyyy"));
            date = locale.toDate(trimmed, wide);
            if (date.isValid())
                return date;
        }
    }
    QDate iso = QDate::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

DayNumber DayNumberOfDate(QDate date) {
    return static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(date));
}

QDate DateOfDayNumber(DayNumber day) {
    return QDate(1970, 1, 1).addDays(day);
}

} // namespace fernmoor
