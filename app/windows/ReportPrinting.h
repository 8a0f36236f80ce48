#pragma once
// Puts a built report on paper through the printer layer.

#include "app/core/AppState.h"
#include "present/Report.h"

namespace ui {
class TextPrinter;
}

namespace fernmoor {

/// Sends a built report to the printer. Page 1's printer set-up has already
/// been done by the caller (it sets LinesPerPage before the report is built),
/// so page 1's set-up line is not printed again. Every later page that starts
/// with the printer set-up runs PrinterSetup (font and its empty line); other
/// pages start with the new page alone. The job then ends with EndPrintJob,
/// also for an empty report, so the job the caller's set-up opened is closed.
void SendReport(const Report& report, AppState& state, ui::TextPrinter& printer);

} // namespace fernmoor
