#pragma once
// The program's shared state: one object, created in main and handed to
// every window. It holds only what several windows read: the settings kept
// in the settings file, the interest-year day count and the first payment
// date, plus the services main plugs in. What a single window works with
// (its edit flag, its schedule) stays in that window.
//
// Folder layout: app/core (start-up, settings, this state), app/windows (one
// class per window), core/ (money, engine, format, present), ui/ (the Qt layer).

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

/// The four settings the settings file keeps.
struct PersistentSettings {
    std::int16_t printerFontChoice = 0;  ///< 0 the printer's standard font, 1 Courier New 11 pt
    QString userName;                    ///< shown on the main menu when not empty
    QString currencySymbol;              ///< in front of every amount
    std::int16_t defaultCompounding = 0; ///< 0 Monthly .. 4 Annual
};

/// The interest-year day count in force (not stored: every start uses 365).
/// The index and the three values of its row change only together.
class DayCountSetting {
public:
    /// Makes row `index` of the day-count table the one in force; an index
    /// outside the table gives the normal 365-day row.
    void apply(int index) { row_ = DayCountRow(index); }

    std::int16_t daysIndex() const { return static_cast<std::int16_t>(row_.index); }
    float daysInYear() const { return row_.daysInYear; }
    double biweeklyPeriods() const { return row_.biweeklyPeriods; }
    double weeklyPeriods() const { return row_.weeklyPeriods; }

    /// The row, as the engine takes it.
    const DayCount& row() const { return row_; }

private:
    DayCount row_ = DayCountRow(NormalDayCountIndex);
};

/// The answer of the print header dialog.
struct PrintHeading {
    QString text;           ///< the heading to print first, possibly empty
    bool cancelled = false; ///< the printout is abandoned
};

struct AppState {
    PersistentSettings settings;
    DayCountSetting dayCount;
    QString firstPayDate; ///< first payment date, as short date text
    /// The last printout's heading answer, whichever window printed: a print
    /// heading dialog closed without a button repeats it.
    PrintHeading printHeading;

    /// Where the settings file lives; empty means beside the executable
    /// (or the user's configuration folder when that is not writable).
    QString settingsDirectory;

    // Services the windows use; main sets the real ones, tests their own.
    const Clock* clock = nullptr;
    /// Makes the printer a report prints on.
    std::function<std::unique_ptr<ui::TextPrinter>()> printerFactory;
    /// Opens a document in the desktop's viewer without waiting for it:
    /// false when the viewer could not be started; `failedLater` runs if
    /// the viewer reports soon afterwards that it could not show the document.
    std::function<bool(const QUrl&, std::function<void()> failedLater)> openUrl;
};

} // namespace fernmoor
