/*
 * Plays a built report to the printer page by page. SendReport starts a new page for every report
 * page but the first, reserves its lines, runs PrinterSetup where the page asks for it, and prints
 * the segments line by line at their columns. EndPrintJob then closes the job.
 */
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
        // A failed endLine or setFont lands in the catch below, so the Courier length is returned
        // only once the font is set.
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
        // The set-up prints the page's first, empty line.
        const bool setUp = page.startsWithPrinterSetup;
        const std::size_t first = setUp && !page.lines.empty() ? 1 : 0;
        const std::vector<ReportLine> rest(page.lines.begin() + first, page.lines.end());
        // The page's lines stay on its sheet, however many the report put on it.
        const int lines = PrintedLineCount(rest);
        if (p > 0) {
            printer.newPage();
            // Reserved before anything prints on the page: with 39 lines in `rest`, a set-up page
            // reserves 40, because PrinterSetup ends one more line itself.
            printer.reserveLines(lines + (setUp ? 1 : 0));
            if (setUp)
                PrinterSetup(settings, printer);
        } else {
            printer.reserveLines(lines);
        }
        for (const ReportLine& line : rest)
            printLine(line, printer);
    }
    EndPrintJob(printer);
}

} // namespace fernmoor
