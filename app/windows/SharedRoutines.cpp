#include "app/windows/SharedRoutines.h"

#include "FernmoorVersion.h"
#include "ui/MessageBox.h"
#include "ui/TextPrinter.h"

namespace fernmoor {

QString AboutText() {
    return QStringLiteral("       Fernmoor v") + QString::fromLatin1(FernmoorVersion) +
           QStringLiteral("\r\n") + QString(7, ' ') + QString(35, '_') + QStringLiteral("\r\n");
}

void ShowAbout(QWidget* parent) {
    ui::MessageBox::show(parent, AboutText(), " Fernmoor", ui::Buttons::Ok, ui::Icon::Information);
}

void PrinterSetup(AppState& state, ui::TextPrinter& printer) {
    try {
        printer.endLine();
        if (state.settings.PrinterFontChoice == 1) {
            printer.setFont("Courier New", 11);
            state.LinesPerPage = 58;
        } else {
            state.LinesPerPage = 53;
        }
    } catch (const ui::PrinterError&) {
        state.LinesPerPage = 53;
    }
}

void EndPrintJob(ui::TextPrinter& printer) {
    printer.newPage();
    printer.endJob();
}

} // namespace fernmoor
