/*
 * Builds the about text and drives the printer directly, with PrinterSetup leaving the page length
 * in the shared state.
 */
#include "app/windows/SharedRoutines.h"

#include "ui/MessageBox.h"
#include "ui/TextPrinter.h"

namespace fernmoor {

QString AboutText() {
    return QStringLiteral("       Fernmoor v2.16\r\n") + QString(7, ' ') + QString(35, '_') +
           QStringLiteral("\r\n");
}

void ShowAbout(QWidget* parent) {
    ui::MessageBox::show(parent, AboutText(), " Fernmoor", ui::Buttons::Ok, ui::Icon::Information);
}

void PrinterSetup(AppState& state, ui::TextPrinter& printer) {
    try {
        printer.endLine();
        if (state.settings.printerFontChoice == 1) {
            printer.setFont("Courier New", 11);
            // Stored only after setFont has succeeded; if it or endLine throws, the catch stores
            // 53 instead, so linesPerPage is set on both paths.
            state.linesPerPage = 58;
        } else {
            state.linesPerPage = 53;
        }
    } catch (const ui::PrinterError&) {
        state.linesPerPage = 53;
    }
}

void EndPrintJob(ui::TextPrinter& printer) {
    printer.newPage();
    printer.endJob();
}

} // namespace fernmoor
