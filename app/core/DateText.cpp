/*
 * Turns dates into text in a locale's format and reads typed text back into dates. For many dates
 * in a row, ShortDateTextWriter wraps one DatePatternWriter, whose constructor splits the pattern
 * into parts and decides whether they can be written without QLocale. Each call of text() then
 * reuses the month left by the call before, so runs of nearby dates cost little more than the
 * day's digits. Reading goes the other way, trying formats in a fixed order and moving two-digit
 * years close to today.
 */
#include "app/core/DateText.h"

#include "money/DigitPairs.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace fernmoor {

namespace {

// QLocale reads "yy" as a year of the 1900s; move it next to today.
QDate nearToday(QDate date, QDate today) {
    // The two limits span exactly 100 years, so each two-digit year has one result. With today in
    // 2024 the range is 1974 to 2073: 1975 stays, while 1973 becomes 2073.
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

// The locale is looked up on each call, so a changed default locale shows at once, unlike in a
// writer from ShortDateTextWriter, which keeps the one it was made with.
QString ShortDateText(QDate date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

DatePatternWriter::DatePatternWriter(const QLocale& locale, const QString& pattern)
    : locale_(locale), pattern_(pattern) {
    // The digit table serves only locales that write 0-9. When this is false the parts stay empty
    // and text() goes straight to QLocale; readPattern may still clear the flag for a long
    // pattern.
    direct_ = locale_.zeroDigit() == QLatin1String("0");
    if (direct_)
        readPattern();
}

// The pattern as QLocale reads it: runs of one letter (d, M, y) are
// fields, text in single quotes is kept as it is ('' is a quote), and
// anything else, other letters too, is text.
void DatePatternWriter::readPattern() {
    auto addText = [this](const QString& text) {
        if (text.isEmpty())
            return;
        // Neighbouring pieces of text are joined into one part, so a quoted word and the blank
        // after it are copied together.
        if (parts_.empty() || parts_.back().field != Field::Text)
            parts_.push_back({Field::Text, {}});
        parts_.back().text += text.toStdString();
    };
    const qsizetype size = pattern_.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = pattern_[i];
        if (c == u'\'') {
            ++i;
            // This has to be tested before the quoted text is read: the loop below would take ''
            // as an empty quotation and lose the quote.
            if (i < size && pattern_[i] == u'\'') { // '' outside quotes
                addText(QStringLiteral("'"));
                ++i;
                continue;
            }
            QString quoted;
            // A doubled quote inside stands for one quote, so 'o''clock' gives o'clock. Without a
            // closing quote the text runs to the end of the pattern.
            while (i < size) {
                if (pattern_[i] == u'\'') {
                    if (i + 1 < size && pattern_[i + 1] == u'\'') {
                        quoted += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i; // the closing quote
                    break;
                }
                quoted += pattern_[i++];
            }
            addText(quoted);
            continue;
        }
        qsizetype run = 1;
        while (i + run < size && pattern_[i + run] == c)
            ++run;
        Field field = Field::Text;
        // Only 2 or 4 letters make a year field, and letters left over are read again in the next
        // round: yyy gives a two-digit year and then the text y. In the same way ddddd gives the
        // long day name followed by the day number.
        if (c == u'y') {
            run = run >= 4 ? 4 : run >= 2 ? 2 : 1;
            field = run == 4 ? Field::Year4 : run == 2 ? Field::Year2 : Field::Text;
        } else if (c == u'M' || c == u'd') {
            run = std::min<qsizetype>(run, 4);
            static constexpr Field Months[] = {Field::Month, Field::Month2, Field::MonthName,
                                               Field::LongMonthName};
            static constexpr Field Days[] = {Field::Day, Field::Day2, Field::DayName,
                                             Field::LongDayName};
            field = (c == u'M' ? Months : Days)[run - 1];
        }
        if (field == Field::Text)
            addText(pattern_.mid(i, run));
        else
            parts_.push_back({field, {}});
        i += run;
    }
    // Names are kept in UTF-8, so the sizes added up below are bytes, not characters. Slot 0 stays
    // empty because months and weekdays count from 1.
    for (int m = 1; m <= 12; ++m) {
        monthNames_[m] = locale_.monthName(m, QLocale::ShortFormat).toStdString();
        longMonthNames_[m] = locale_.monthName(m, QLocale::LongFormat).toStdString();
    }
    for (int d = 1; d <= 7; ++d) {
        dayNames_[d] = locale_.dayName(d, QLocale::ShortFormat).toStdString();
        longDayNames_[d] = locale_.dayName(d, QLocale::LongFormat).toStdString();
    }
    // The longest text the parts can make must fit the writer's buffer.
    auto longest = [](const auto& names) {
        std::size_t n = 0;
        for (const std::string& name : names)
            n = std::max(n, name.size());
        return n;
    };
    // writeParts checks no bounds, so this sum is what keeps it inside its buffers. Number fields
    // count as 4 bytes, the widest of them: dd/MM/yyyy adds up to 14 although it writes 10.
    std::size_t length = 0;
    for (const Part& part : parts_) {
        switch (part.field) {
        case Field::Text:
            length += part.text.size();
            break;
        case Field::DayName:
            length += longest(dayNames_);
            break;
        case Field::LongDayName:
            length += longest(longDayNames_);
            break;
        case Field::MonthName:
            length += longest(monthNames_);
            break;
        case Field::LongMonthName:
            length += longest(longMonthNames_);
            break;
        default:
            length += 4;
        }
    }
    direct_ = length <= MaxDirectLength;
    // One day-of-month field and no weekday: a month's texts differ only there.
    dayPart_ = parts_.size();
    // A dayPart_ equal to parts_.size() means that the month's text cannot be reused and every
    // date is written in full. For dd/MM/yyyy it is 0, with an empty prefix and a suffix such as
    // /02/2024.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Field f = parts_[i].field;
        if (f == Field::DayName || f == Field::LongDayName) {
            dayPart_ = parts_.size();
            break;
        }
        if (f == Field::Day || f == Field::Day2) {
            if (dayPart_ < parts_.size()) { // a second one
                dayPart_ = parts_.size();
                break;
            }
            dayPart_ = i;
        }
    }
}

// Leaves the cached month alone, so a date written here does not disturb the direct ones around
// it.
std::string DatePatternWriter::localeText(DayNumber day) const {
    return locale_.toString(DateOfDayNumber(day), pattern_).toStdString();
}

// Year and month come from year_ and month_, which must already be those of `day`. The caller
// provides a buffer large enough for the parts.
char* DatePatternWriter::writeParts(char* out, std::size_t first, std::size_t end, DayNumber day,
                                    int dayOfMonth) const {
    auto append = [&out](const std::string& text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    auto pair = [&out](int value) {
        std::memcpy(out, &TwoDigits[2 * value], 2);
        out += 2;
    };
    auto number = [&](int value) {
        if (value >= 10)
            pair(value);
        else
            *out++ = static_cast<char>('0' + value);
    };
    for (std::size_t i = first; i < end; ++i) {
        const Part& part = parts_[i];
        switch (part.field) {
        case Field::Text:
            append(part.text);
            break;
        case Field::Day:
            number(dayOfMonth);
            break;
        case Field::Day2:
            pair(dayOfMonth);
            break;
        // C++ remainders of negative days are negative, hence the + 7: day -1 becomes 6, then
        // weekday 3, a Wednesday.
        case Field::DayName:
        case Field::LongDayName: {
            // 1970-01-01, day 0, was a Thursday; Monday is weekday 1.
            const int weekday = ((day % 7 + 7) % 7 + 3) % 7 + 1;
            append((part.field == Field::DayName ? dayNames_ : longDayNames_)[weekday]);
            break;
        }
        case Field::Month:
            number(month_);
            break;
        case Field::Month2:
            pair(month_);
            break;
        case Field::MonthName:
            append(monthNames_[month_]);
            break;
        case Field::LongMonthName:
            append(longMonthNames_[month_]);
            break;
        case Field::Year2:
            pair(year_ % 100);
            break;
        // Split into two pairs, 2024 as 20 and 24; a year below 1000 gets leading zeros.
        case Field::Year4:
            pair(year_ / 100);
            pair(year_ % 100);
            break;
        }
    }
    return out;
}

std::string DatePatternWriter::text(DayNumber day) {
    if (!direct_ || day < FirstSupportedDay || day > LastSupportedDay)
        return localeText(day);
    // A day in the month of the one before needs no calendar conversion,
    // and with one day field only its digits change.
    if (day < monthFirst_ || day > monthLast_) {
        // Before the first date these values mean nothing, but the empty range (1 to 0) fails the
        // first test below and they are not used.
        const int nextYear = month_ == 12 ? year_ + 1 : year_;
        const int nextMonth = month_ == 12 ? 1 : month_ + 1;
        // Saves the calendar conversion when dates move forward. After January 2024 (days 19723 to
        // 19753), day 19760 is within the next 29 days, so February starts at 19754 and the day is
        // the 7th.
        if (monthLast_ >= monthFirst_ && day > monthLast_ &&
            day <= monthLast_ + DaysInMonth(nextYear, nextMonth)) { // the month after
            year_ = nextYear;
            month_ = nextMonth;
            monthFirst_ = monthLast_ + 1;
        } else {
            const CalendarDate date = CalendarDateOf(day);
            year_ = date.year;
            month_ = date.month;
            monthFirst_ = day - (date.day - 1);
        }
        monthLast_ = monthFirst_ + DaysInMonth(year_, month_) - 1;
        // The texts around the day are rebuilt only when the month changes, and only after year_
        // and month_ are set, since writeParts reads them.
        if (dayPart_ < parts_.size()) {
            const int dayOfMonth = day - monthFirst_ + 1;
            prefixLength_ = static_cast<std::size_t>(
                writeParts(monthPrefix_.data(), 0, dayPart_, day, dayOfMonth) -
                monthPrefix_.data());
            suffixLength_ = static_cast<std::size_t>(
                writeParts(monthSuffix_.data(), dayPart_ + 1, parts_.size(), day, dayOfMonth) -
                monthSuffix_.data());
        }
    }
    const int dayOfMonth = day - monthFirst_ + 1;
    char buffer[MaxDirectLength];
    char* out = buffer;
    if (dayPart_ < parts_.size()) {
        // Short texts are copied in one fixed-size move (the buffer has room
        // past them), which the compiler writes inline.
        const char* const bufferEnd = buffer + MaxDirectLength;
        // A short copy may write bytes past `length`; the next piece overwrites them or the final
        // length leaves them out. The pieces must therefore be written from left to right. The
        // second test keeps the fixed-size move inside the buffer.
        auto copy = [&out, bufferEnd](const char* text, std::size_t length) {
            if (length <= 16 && bufferEnd - out >= 16)
                std::memcpy(out, text, 16);
            else
                std::memcpy(out, text, length);
            out += length;
        };
        copy(monthPrefix_.data(), prefixLength_);
        if (parts_[dayPart_].field == Field::Day2 || dayOfMonth >= 10) {
            std::memcpy(out, &TwoDigits[2 * dayOfMonth], 2);
            out += 2;
        } else {
            *out++ = static_cast<char>('0' + dayOfMonth);
        }
        copy(monthSuffix_.data(), suffixLength_);
    } else {
        out = writeParts(out, 0, parts_.size(), day, dayOfMonth);
    }
    // A short text is copied in one fixed-size move too, then cut: a copy
    // of its own length would be a call to memcpy.
    const auto length = static_cast<std::size_t>(out - buffer);
    if (length < 16) {
        std::string text(buffer, 15);
        text.erase(length);
        return text;
    }
    return std::string(buffer, length);
}

// Copies of the returned function share one writer and its cached month, so they must not run on
// two threads at once either.
std::function<std::string(DayNumber)> ShortDateTextWriter() {
    const QLocale locale;
    auto writer =
        std::make_shared<DatePatternWriter>(locale, locale.dateFormat(QLocale::ShortFormat));
    return [writer](DayNumber day) { return writer->text(day); };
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
            // A four-digit year typed here is taken as it stands, without nearToday: with M/d/yy,
            // 2/7/1924 stays in 1924.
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

// Days before 1970 are negative. QDate counts 0 days to an invalid date, which would look like
// 1970-01-01, so check validity first.
DayNumber DayNumberOfDate(QDate date) {
    return static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(date));
}

QDate DateOfDayNumber(DayNumber day) {
    return QDate(1970, 1, 1).addDays(day);
}

} // namespace fernmoor
