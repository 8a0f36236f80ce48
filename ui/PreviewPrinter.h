#pragma once
// The program's printer: it takes a job as the reports and the chart print
// it, and at the job's end shows it in the print preview (ui::PrintPreview),
// from which the user prints it or not. The preview and the paper are drawn
// by the same SystemPrinter code from the same recorded job, so the preview
// shows exactly the pages that will print.

#include "ui/ColumnPrinter.h"
#include "ui/PrintPreview.h"
#include "ui/SystemPrinter.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace ui {

class PreviewPrinter : public ColumnPrinter {
public:
    explicit PreviewPrinter(PdfHooks pdf = {});

    /// A factory of PreviewPrinters with the default hooks.
    static PrinterFactory factory();

    void printAt(int column, const QString& text) override;
    void print(const QString& text) override;
    void endLine() override;
    void setFont(const QString& name, double points) override;
    void newPage() override;
    void reserveLines(int lines) override;
    void printImage(QWidget& widget) override;
    void printDrawing(const QSizeF& designSize, const Drawing& paint) override;

    /// Whether the last job was printed from its preview.
    bool printed() const { return printed_; }
    /// Puts the last text job on `printer` again, its pages `fromPage` to
    /// `toPage` (from 1; 0 and 0 for all), as the preview's print does.
    void printLastJob(TextPrinter& printer, int fromPage, int toPage) const {
        replay(lastJob_, printer, fromPage, toPage);
    }

protected:
    void startJob() override {}
    void startPage() override {}
    void writeLine(const std::vector<LineSegment>&) override {}
    void finishJob() override;

private:
    // One call of the text job, as the report made it.
    struct Step {
        enum class Kind { PrintAt, Print, EndLine, SetFont, NewPage, Reserve } kind;
        int number = 0;
        double points = 0;
        QString text;
    };
    static void replay(const std::vector<Step>& steps, TextPrinter& printer, int fromPage,
                       int toPage);

    PdfHooks pdf_;
    SystemPrinter fonts_; // checks a font as the paper's printer will
    std::vector<Step> steps_;
    std::vector<Step> lastJob_;
    bool printed_ = false;
};

} // namespace ui
