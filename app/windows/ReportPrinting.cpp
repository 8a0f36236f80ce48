#include "app/windows/ReportPrinting.h"

#include "app/windows/SharedRoutines.h"
#include "ui/TextPrinter.h"

namespace fernmoor {

namespace {

void printLine(const ReportLine& line, ui::TextPrinter& printer) {
    for (const ReportSegment& segment : line)
        printer.printAt(segment.column, QString::fromStdString(segment.text));
    printer.endLine();
}

} // namespace

void SendReport(const Report& report, AppState& state, ui::TextPrinter& printer) {
    for (std::size_t p = 0; p < report.size(); ++p) {
        const ReportPage& page = report[p];
        if (p > 0) {
            printer.newPage();
            if (page.startsWithPrinterSetup)
                PrinterSetup(state, printer);
        }
        // The set-up printed the page's first, empty line.
        std::size_t first = page.startsWithPrinterSetup && !page.lines.empty() ? 1 : 0;
        for (std::size_t l = first; l < page.lines.size(); ++l)
            printLine(page.lines[l], printer);
    }
    EndPrintJob(printer);
}

} // namespace fernmoor
