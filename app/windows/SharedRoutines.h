#pragma once
// Routines several windows share: the about box, the printer set-up before
// a report and at every new page, and the end of a print job.

#include "app/core/AppState.h"

#include <QString>

class QWidget;

namespace ui {
class TextPrinter;
}

namespace fernmoor {

/// The about box's message: the program's name and version over a rule.
QString AboutText();

/// Shows the about box.
void ShowAbout(QWidget* parent);

/// Prints one empty line (so every page starts with one) and applies the
/// printer font setting: Courier New 11 pt and 58 lines per page, or the
/// printer's standard font and 53 lines. A printer failure means 53 lines.
void PrinterSetup(AppState& state, ui::TextPrinter& printer);

/// Ends the page and the job, so the report goes to the printer.
void EndPrintJob(ui::TextPrinter& printer);

} // namespace fernmoor
