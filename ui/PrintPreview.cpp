/*
 * Shows a print job in a dialog and, on request, runs the same job again on a real printer or into
 * a PDF. The job is a callback run afresh for each output, so it must be repeatable:
 * paintRequested hands it the preview's printer and all pages, print() the chosen printer and
 * range. The dialog result carries the outcome: print() accepts, closing rejects, and
 * PreviewAndPrint turns that into its bool.
 */
#include "ui/PrintPreview.h"

#include "ui/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QVBoxLayout>

namespace ui {

namespace {

// The printer the preview lays its pages out for: the default printer's
// paper, or the PDF's when there is no printer.
std::unique_ptr<QPrinter> layoutPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (info.isNull())
        printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace

PrintPreview::PrintPreview(PrintJob job, bool landscape, PdfHooks pdf, QWidget* parent)
    : QDialog(parent), job_(std::move(job)), pdf_(std::move(pdf)),
      previewPrinter_(layoutPrinter()) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    previewPrinter_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    view_ = new QPrintPreviewWidget(previewPrinter_.get(), this);
    view_->setObjectName(QStringLiteral("preview"));
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        SystemPrinter onPage(*printer);
        job_(onPage, 0, 0);
    });

    auto* tools = new QToolBar(this);
    QAction* printAction =
        tools->addAction(QStringLiteral("&Print\u2026"), this, &PrintPreview::print);
    printAction->setObjectName(QStringLiteral("print"));
    printAction->setShortcut(QKeySequence::Print);
    addAction(printAction);
    tools->addSeparator();
    tools->addAction(QStringLiteral("First"), view_, [this] { view_->setCurrentPage(1); });
    // The paging actions do no range check of their own: on page 1 this asks for page 0, which the
    // preview widget ignores.
    tools->addAction(QStringLiteral("Previous"), view_,
                     [this] { view_->setCurrentPage(view_->currentPage() - 1); });
    pageLabel_ = new QLabel(this);
    tools->addWidget(pageLabel_);
    tools->addAction(QStringLiteral("Next"), view_,
                     [this] { view_->setCurrentPage(view_->currentPage() + 1); });
    tools->addAction(QStringLiteral("Last"), view_,
                     [this] { view_->setCurrentPage(view_->pageCount()); });
    tools->addSeparator();
    tools->addAction(QStringLiteral("Zoom in"), view_, [this] { view_->zoomIn(); });
    tools->addAction(QStringLiteral("Zoom out"), view_, [this] { view_->zoomOut(); });
    tools->addAction(QStringLiteral("Fit width"), view_, [this] { view_->fitToWidth(); });
    tools->addAction(QStringLiteral("Whole page"), view_, [this] { view_->fitInView(); });
    tools->addSeparator();
    tools->addAction(QStringLiteral("&Close"), this, &QDialog::reject);
    // The paging actions leave the label alone; it is rewritten when the widget reports a change.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::showPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(view_);
    resize(landscape ? QSize(980, 720) : QSize(860, 900));
}

PrintPreview::~PrintPreview() = default;

int PrintPreview::pageCount() const {
    // Lays the preview out first, which runs the whole job, so that the count is right even before
    // the dialog has been shown.
    view_->updatePreview();
    return view_->pageCount();
}

void PrintPreview::showPage() {
    pageLabel_->setText(
        QStringLiteral(" Page %1 of %2 ").arg(view_->currentPage()).arg(view_->pageCount()));
}

void PrintPreview::print() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        SystemPrinter pdf(SystemPrinter::Destination::Pdf, pdf_.askSavePath, pdf_.saveFailed,
                          pdf_.askToReplace);
        job_(pdf, 0, 0);
        accept();
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // Copied before the dialog opens, so that it starts from the paper and orientation of the
    // preview and the user can still change them.
    printer.setPageLayout(previewPrinter_->pageLayout());
    QPrintDialog dialog(&printer, this);
    // The preview owns this dialog, so a close of the preview is held back until the print dialog
    // returns. Cancelling leaves the preview open.
    if (runModal(dialog) != QDialog::Accepted)
        return;
    SystemPrinter chosen(printer);
    // QPrinter gives 0 and 0 when no range was picked, which the job takes as all pages; a choice
    // of 2 to 3 arrives as 2 and 3.
    job_(chosen, printer.fromPage(), printer.toPage());
    accept();
}

bool PreviewAndPrint(const PrintJob& job, bool landscape, const PdfHooks& pdf) {
    // Without an active window the preview has no parent, and runModal then holds back the close
    // of every other top-level window while it is open.
    PrintPreview preview(job, landscape, pdf, QApplication::activeWindow());
    // The pointer is an arrow while the user looks, whatever step waits.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = runModal(preview);
    QApplication::restoreOverrideCursor();
    return result == QDialog::Accepted;
}

} // namespace ui
