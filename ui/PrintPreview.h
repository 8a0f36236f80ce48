#pragma once
// The print preview every printout opens before anything is printed: the
// pages exactly as they will print, drawn by the same printer code, with
// page navigation and zoom. "Print" (Ctrl+P) prints through the standard
// print dialog (printer, copies, pages, paper); on a machine without a
// printer it saves a PDF through the file dialog instead. Escape or closing
// the preview prints nothing.

#include "ui/SystemPrinter.h"

#include <QDialog>

#include <functional>

class QPrintPreviewWidget;
class QPrinter;
class QLabel;

namespace ui {

/// Puts one print job on a printer: the lines and pages of a report, or a
/// drawing, ending the job. `fromPage` to `toPage` (from 1) are the pages
/// to print; 0 and 0 print them all.
using PrintJob = std::function<void(TextPrinter& printer, int fromPage, int toPage)>;

/// Where a PDF goes when there is no printer (see SystemPrinter).
struct PdfHooks {
    SystemPrinter::SavePathHook askSavePath;
    SystemPrinter::SaveFailedHook saveFailed;
    SystemPrinter::ReplaceHook askToReplace;
};

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    PrintPreview(PrintJob job, bool landscape, PdfHooks pdf, QWidget* parent = nullptr);
    ~PrintPreview() override;

    /// The pages shown.
    int pageCount() const;
    QPrintPreviewWidget& view() const { return *view_; }

    /// Prints the job (the print dialog, or a PDF without a printer) and
    /// closes the preview; a cancelled print dialog keeps it open.
    void print();

private:
    void showPage();

    PrintJob job_;
    PdfHooks pdf_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

/// Shows the preview of `job` modally over the active window (through
/// ui::runModal) and prints it if the user asks to. Returns true when it
/// was printed.
bool PreviewAndPrint(const PrintJob& job, bool landscape, const PdfHooks& pdf);

} // namespace ui
