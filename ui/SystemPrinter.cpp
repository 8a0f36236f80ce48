#include "ui/SystemPrinter.h"

#include "ui/FileReplace.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// Small margins, so that a report page of 11-point Courier New fits on a
// letter sheet as well as on A4.
const QMarginsF ReportMargins(0.5, 0.3, 0.25, 0.3); // inches: left, top, right, bottom

QString askWithDialog(const QString& suggestedPath) {
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Save the report as PDF"),
                       suggestedPath, QStringLiteral("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The printer asks itself, in a box tests can answer.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void showSaveFailure(const QString& message) {
    MessageBox::show(QApplication::activeWindow(), message, QStringLiteral("Print"));
}

bool askToReplace(const QString& path) {
    return MessageBox::show(QApplication::activeWindow(),
                            QStringLiteral("%1 already exists.\r\nDo you want to replace it?")
                                .arg(QDir::toNativeSeparators(path)),
                            QStringLiteral("Print"), Buttons::YesNo, Icon::Question) == Answer::Yes;
}

// Puts the finished PDF where the user chose, through a temporary file in
// that folder renamed over any file of that name, so a failure keeps the old
// file; an empty text when it is there, else why not.
QString deliverPdf(const QString& temporary, const QString& target) {
    QFile pdf(temporary);
    if (!pdf.open(QIODevice::ReadOnly))
        return pdf.errorString();
    const QByteArray content = pdf.readAll();
    if (pdf.error() != QFileDevice::NoError)
        return pdf.errorString();
    return ReplaceFileContent(target, content).reason;
}

} // namespace

SystemPrinter::SystemPrinter(Destination destination, SavePathHook askSavePath,
                             SaveFailedHook saveFailed, ReplaceHook askToReplace)
    : destination_(destination), askSavePath_(std::move(askSavePath)),
      saveFailed_(std::move(saveFailed)), askToReplace_(std::move(askToReplace)),
      font_(printerStandardFont()) {
    if (!askSavePath_)
        askSavePath_ = askWithDialog;
    if (!saveFailed_)
        saveFailed_ = showSaveFailure;
    if (!askToReplace_)
        askToReplace_ = ui::askToReplace;
}

SystemPrinter::~SystemPrinter() {
    if (painter_.isActive())
        closeDevice(false);
}

PrinterFactory SystemPrinter::factory() {
    return [] { return std::make_unique<SystemPrinter>(); };
}

void SystemPrinter::setFont(const QString& name, double points) {
    if (deadJob_)
        throw PrinterError("the printer could not be opened");
    if (!isFaceInstalled(name))
        throw PrinterError("font " + name.toStdString() + " is not available");
    if (points <= 0)
        throw PrinterError("font size must be positive");
    font_ = designFont(name, points, false);
}

SystemPrinter::SystemPrinter(QPrinter& device) : SystemPrinter(Destination::Device) {
    device_ = &device;
}

bool SystemPrinter::openDevice(bool landscape) {
    pdfPath_.clear();
    bool toPdf = false;
    if (device_) {
        printer_ = device_;
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        toPdf = destination_ == Destination::Pdf || info.isNull();
        ownedPrinter_ = toPdf ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                              : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer_ = ownedPrinter_.get();
    }
    printer_->setDocName(QStringLiteral("Fernmoor report"));
    if (toPdf) {
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("fernmoor-report-XXXXXX.pdf")));
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        pdfPath_ = file.fileName();
        file.close();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath_);
        printer_->setPageSize(pdfPageSize_);
    }
    printer_->setPageMargins(ReportMargins, QPageLayout::Inch);
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    y_ = 0;
    return painter_.begin(printer_);
}

void SystemPrinter::closeDevice(bool deliver) {
    if (painter_.isActive())
        painter_.end();
    printer_ = nullptr;
    ownedPrinter_.reset();
    if (pdfPath_.isEmpty())
        return;
    const QString temporary = pdfPath_;
    pdfPath_.clear();
    // A file of the name chosen is replaced only when the user says so;
    // otherwise the choice is asked again.
    QString target = QDir::home().filePath(QStringLiteral("Fernmoor report.pdf"));
    while (deliver) {
        target = askSavePath_(target);
        if (target.isEmpty())
            break;
        if (QFileInfo::exists(target) && !askToReplace_(target))
            continue;
        const QString reason = deliverPdf(temporary, target);
        if (!reason.isEmpty())
            saveFailed_(QStringLiteral("The report could not be saved as %1.\r\n%2")
                            .arg(QDir::toNativeSeparators(target), reason));
        break;
    }
    QFile::remove(temporary);
}

void SystemPrinter::startJob() {
    deadJob_ = !openDevice();
    if (deadJob_)
        closeDevice(false);
}

void SystemPrinter::startPage() {
    if (deadJob_)
        return;
    printer_->newPage();
    y_ = 0;
}

void SystemPrinter::writeLine(const std::vector<LineSegment>& segments) {
    if (deadJob_)
        return;
    const QFont font(font_, printer_);
    painter_.setFont(font);
    const QFontMetricsF fm(font, printer_);
    const double pageHeight =
        printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // The lines reserved for the page share what is left of the sheet when
    // the font's own spacing would not leave room for them all (Courier
    // New 11 pt then prints a long report page at about 6 lines per inch, as
    // on a typewriter). Each line takes at most its share of the rest, so
    // the last one reserved still lands on the sheet, whatever the fonts.
    double lineHeight = fm.lineSpacing();
    if (const int lines = reservedLines(); lines > 0 && pageHeight > y_)
        lineHeight = std::min(lineHeight, (pageHeight - y_) / lines);
    // Half a pixel of slack: a sheet's lines are added up one by one, and the
    // rounding of that sum must not push the sheet's last line onto a sheet
    // of its own.
    if (y_ > 0 && y_ + lineHeight > pageHeight + 0.5) {
        printer_->newPage();
        y_ = 0;
    }
    const double charWidth = fm.horizontalAdvance(QLatin1Char('0'));
    painter_.setPen(Qt::black);
    for (const LineSegment& s : segments)
        painter_.drawText(QPointF((s.column - 1) * charWidth, y_ + fm.ascent()), s.text);
    y_ += lineHeight;
}

void SystemPrinter::finishJob() {
    if (!deadJob_)
        closeDevice(true);
    deadJob_ = false;
    font_ = printerStandardFont();
}

void SystemPrinter::printImage(QWidget& widget) {
    if (jobOpen())
        endJob();
    const QPixmap picture = widget.grab();
    if (!openDevice()) {
        closeDevice(false);
        return;
    }
    // At the size it has on the screen, made smaller only if the page is.
    const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    const QScreen* screen = widget.screen();
    const double screenDpi = screen ? screen->logicalDotsPerInch() : 96.0;
    double scale = printer_->resolution() / screenDpi / picture.devicePixelRatio();
    scale = std::min(
        {scale, page.width() / double(picture.width()), page.height() / double(picture.height())});
    painter_.drawPixmap(QRectF(0, 0, picture.width() * scale, picture.height() * scale), picture,
                        QRectF(picture.rect()));
    closeDevice(true);
}

void SystemPrinter::printDrawing(const QSizeF& designSize, const Drawing& paint) {
    if (jobOpen())
        endJob();
    if (!openDevice(true)) {
        closeDevice(false);
        return;
    }
    const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    const QRectF area = FitDrawing(designSize, QRectF(QPointF(0, 0), QSizeF(page.size())));
    if (!area.isEmpty() && paint)
        paint(painter_, area);
    closeDevice(true);
}

} // namespace ui
