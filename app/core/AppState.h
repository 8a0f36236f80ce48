#pragma once
// The program's shared state: one object, created in main and handed to
// every window, holding the values the windows exchange. Windows gather what
// the user typed into it, call the engine, and show what comes back.
//
// Folder layout: app/ (start-up, settings, this state), app/windows/ (one
// class per window), engine/ (the calculation), shared/ (formatting and
// presentation), ui/ (the Qt layer).

#include "app/core/Clock.h"
#include "engine/DayCount.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QUrl;

namespace ui {
class TextPrinter;
}

namespace fernmoor {

struct AppState {
    // Settings kept in the settings file.
    std::int16_t PrinterFontChoice = 0;  ///< 0 the printer's standard font, 1 Courier New 11 pt
    QString UserName;                    ///< shown on the main menu when not empty
    QString CurrencySymbol;              ///< in front of every amount
    std::int16_t DefaultCompounding = 0; ///< 0 Monthly .. 4 Annual

    // The interest-year day count in force (not stored: every start uses 365).
    std::int16_t DaysIndex = 0;
    float DaysInYear = 0;
    double BiweeklyPeriods = 0;
    double WeeklyPeriods = 0;

    std::int16_t LinesPerPage = 0; ///< printed lines before a page break
    QString FirstPayDate;          ///< first payment date, as short date text

    // Editing and printing hand-offs between windows.
    std::int16_t EditStarted = 0; ///< 0: the next typed key first empties the box
    std::int16_t HelpShown = 0;
    QString PrintHeading; ///< the typed report heading; "1" means cancelled

    /// Where the settings file lives; empty means beside the executable
    /// (or the user's configuration folder when that is not writable).
    QString settingsDirectory;

    // Services the windows use; main sets the real ones, tests their own.
    const Clock* clock = nullptr;
    /// Makes the printer a report prints on.
    std::function<std::unique_ptr<ui::TextPrinter>()> printerFactory;
    /// Opens a document in the desktop's viewer without waiting for it:
    /// false when the viewer could not be started; `failedLater` runs if
    /// the viewer reports afterwards that it could not show the document.
    std::function<bool(const QUrl&, std::function<void()> failedLater)> openUrl;

    /// Sets DaysIndex and the three values of its row of the day-count table.
    void applyDayCountRow(int index) {
        DayCount row = DayCountRow(index);
        DaysIndex = static_cast<std::int16_t>(row.index);
        DaysInYear = row.daysInYear;
        BiweeklyPeriods = row.biweeklyPeriods;
        WeeklyPeriods = row.weeklyPeriods;
    }

    /// The day count in force, as the engine takes it.
    DayCount dayCount() const { return {DaysIndex, DaysInYear, BiweeklyPeriods, WeeklyPeriods}; }
};

} // namespace fernmoor
