/*
 * Records a text job call by call so that it can be replayed on another printer. Text and page
 * calls append a step and also go to ColumnPrinter, whose output hooks are empty here, so nothing
 * reaches paper while the report runs. finishJob moves the steps to lastJob_ and opens the
 * preview, which calls replay for the screen pages and again for the print. Images and drawings
 * skip the recording and give the preview a callback that draws them directly.
 */
#include "ui/PreviewPrinter.h"

#include <utility>

namespace ui {

PreviewPrinter::PreviewPrinter(PdfHooks pdf) : pdf_(std::move(pdf)) {}

PrinterFactory PreviewPrinter::factory() {
    return [] { return std::make_unique<PreviewPrinter>(); };
}

void PreviewPrinter::printAt(int column, const QString& text) {
    steps_.push_back({Step::Kind::PrintAt, column, 0, text});
    ColumnPrinter::printAt(column, text);
}

void PreviewPrinter::print(const QString& text) {
    steps_.push_back({Step::Kind::Print, 0, 0, text});
    ColumnPrinter::print(text);
}

void PreviewPrinter::endLine() {
    steps_.push_back({Step::Kind::EndLine, 0, 0, {}});
    ColumnPrinter::endLine();
}

void PreviewPrinter::setFont(const QString& name, double points) {
    // The font is tried first, so one that is refused leaves no step behind.
    fonts_.setFont(name, points); // throws as the printer would
    steps_.push_back({Step::Kind::SetFont, 0, points, name});
}

void PreviewPrinter::newPage() {
    steps_.push_back({Step::Kind::NewPage, 0, 0, {}});
    ColumnPrinter::newPage();
}

void PreviewPrinter::reserveLines(int lines) {
    steps_.push_back({Step::Kind::Reserve, lines, 0, {}});
    ColumnPrinter::reserveLines(lines);
}

void PreviewPrinter::replay(const std::vector<Step>& steps, TextPrinter& printer, int fromPage,
                            int toPage) {
    // A bound of 0 or less is open: 2 and 0 select page 2 to the end.
    auto chosen = [fromPage, toPage](int page) {
        return (fromPage <= 0 || page >= fromPage) && (toPage <= 0 || page <= toPage);
    };
    int page = 1;
    bool printedAPage = false;
    for (const Step& s : steps) {
        if (s.kind == Step::Kind::NewPage) {
            ++page;
            // For pages 2 to 3 of 4, the break into page 2 is dropped because nothing has been
            // printed yet, the break into 3 is passed on, and the one into 4 is not chosen.
            // Without the flag the output would begin with a blank page.
            if (printedAPage && chosen(page))
                printer.newPage();
            continue;
        }
        if (s.kind == Step::Kind::SetFont) {
            // Fonts carry over from the pages left out.
            try {
                printer.setFont(s.text, s.points);
            } catch (const PrinterError&) {
                // Checked when the report set it; a printer that fails now
                // prints in its standard font.
            }
            continue;
        }
        if (!chosen(page))
            continue;
        printedAPage = true;
        switch (s.kind) {
        case Step::Kind::PrintAt:
            printer.printAt(s.number, s.text);
            break;
        case Step::Kind::Print:
            printer.print(s.text);
            break;
        case Step::Kind::EndLine:
            printer.endLine();
            break;
        case Step::Kind::Reserve:
            printer.reserveLines(s.number);
            break;
        case Step::Kind::SetFont:
        case Step::Kind::NewPage:
            break;
        }
    }
    printer.endJob();
}

void PreviewPrinter::finishJob() {
    // Leaves steps_ empty for the next job, while lastJob_ stays available to printLastJob.
    lastJob_ = std::exchange(steps_, {});
    printed_ = PreviewAndPrint([this](TextPrinter& printer, int fromPage,
                                      int toPage) { replay(lastJob_, printer, fromPage, toPage); },
                               false, pdf_);
}

void PreviewPrinter::printImage(QWidget& widget) {
    if (jobOpen())
        endJob();
    // The preview runs an event loop in which the widget may be destroyed; the pointer is then
    // null and nothing is drawn.
    QPointer<QWidget> shown(&widget);
    printed_ = PreviewAndPrint(
        [shown](TextPrinter& printer, int, int) {
            if (shown)
                printer.printImage(*shown);
        },
        false, pdf_);
}

void PreviewPrinter::printDrawing(const QSizeF& designSize, const Drawing& paint) {
    if (jobOpen())
        endJob();
    // Capturing `paint` by reference holds because PreviewAndPrint returns only after its dialog
    // has closed.
    printed_ =
        PreviewAndPrint([designSize, &paint](TextPrinter& printer, int,
                                             int) { printer.printDrawing(designSize, paint); },
                        true, pdf_);
}

} // namespace ui
