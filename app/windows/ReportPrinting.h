#pragma once
// Puts a built report on paper through the printer layer: the printer
// set-up before the report and at its new pages, the pages' lines, and the
// end of the job.

#include "app/core/AppState.h"
#include "present/Report.h"

namespace ui {
class TextPrinter;
}

namespace fernmoor {

/// Prints one empty line (so every page starts with one) and applies the
/// printer font setting. Returns the page length the report is built for:
/// CourierNewPageLength with Courier New 11 pt, else StandardFontPageLength
/// in the printer's standard font, also when the printer fails.
int PrinterSetup(const PersistentSettings& settings, ui::TextPrinter& printer);

/// Ends the page and the job, so the report goes to the printer.
void EndPrintJob(ui::TextPrinter& printer);

/// Sends a built report to the printer. Page 1's printer set-up has already
/// been done by the caller (its page length is the one the report was built
/// for), so page 1's set-up line is not printed again. Every later page that
/// starts with the printer set-up runs PrinterSetup (font and its empty
/// line); other pages start with the new page alone. Each page reserves its
/// lines, so it stays on one sheet however many it holds. The job then ends
/// with EndPrintJob, also for an empty report, so the job the caller's
/// set-up opened is closed.
void SendReport(const Report& report, const PersistentSettings& settings, ui::TextPrinter& printer);

} // namespace fernmoor
