#include "app/windows/ReportPrinting.h"

#include "ui/TextPrinter.h"

namespace fernmoor {

namespace {

void printLine(const ReportLine& line, ui::TextPrinter& printer) {
    for (const ReportSegment& segment : line)
        printer.printAt(segment.column, QString::fromStdString(segment.text));
    printer.endLine();
}

} // namespace

int PrinterSetup(const PersistentSettings& settings, ui::TextPrinter& printer) {
    try {
        printer.endLine();
        if (settings.printerFontChoice != 1)
            return StandardFontPageLength;
        printer.setFont("Courier New", 11);
        return CourierNewPageLength;
    } catch (const ui::PrinterError&) {
        return StandardFontPageLength;
    }
}

void EndPrintJob(ui::TextPrinter& printer) {
    printer.newPage();
    printer.endJob();
}

void SendReport(const Report& report, const PersistentSettings& settings,
                ui::TextPrinter& printer) {
    for (std::size_t p = 0; p < report.size(); ++p) {
        const ReportPage& page = report[p];
        if (p > 0) {
            printer.newPage();
            if (page.startsWithPrinterSetup)
                PrinterSetup(settings, printer);
        }
        // The set-up printed the page's first, empty line.
        std::size_t first = page.startsWithPrinterSetup && !page.lines.empty() ? 1 : 0;
        for (std::size_t l = first; l < page.lines.size(); ++l)
            printLine(page.lines[l], printer);
    }
    EndPrintJob(printer);
}

} // namespace fernmoor
