/*
 * Keeps print jobs in memory as text lines, font changes and images instead of printing them.
 * startJob appends a job to the shared record, and startPage, writeLine and finishJob then work on
 * the record's last job. Printers that share a record must therefore finish one job before another
 * starts. Images and drawings are appended as complete jobs in one step, after an open text job
 * has been ended.
 */
#include "ui/RecordingPrinter.h"

#include "ui/Fonts.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ui {

QStringList RecordedJob::lines() const {
    QStringList all;
    for (const QStringList& p : pages)
        all << p;
    return all;
}

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintRecord> record)
    : record_(std::move(record)) {
    resetFont();
}

PrinterFactory RecordingPrinter::factory(std::shared_ptr<PrintRecord> record) {
    return [record] { return std::make_unique<RecordingPrinter>(record); };
}

const RecordedJob& RecordingPrinter::lastJob() const {
    if (record_->jobs.empty())
        throw std::logic_error("nothing was printed");
    return record_->jobs.back();
}

// Needs a job in the record, since back() on an empty list is undefined; startJob must have run.
RecordedJob& RecordingPrinter::current() {
    return record_->jobs.back();
}

void RecordingPrinter::resetFont() {
    const QFont standard = printerStandardFont();
    fontName_ = standard.family();
}

void RecordingPrinter::setFont(const QString& name, double points) {
    if (failFonts_)
        throw PrinterError("no printer to set the font on");
    fontName_ = name;
    if (jobOpen()) {
        const RecordedJob& job = current();
        const int page = static_cast<int>(job.pages.size()) - 1;
        current().fonts.push_back({name, points, page, static_cast<int>(job.pages.back().size())});
    } else {
        pendingFonts_.push_back({name, points, 0, 0});
    }
}

void RecordingPrinter::startJob() {
    RecordedJob job;
    job.pages.emplace_back();
    job.reserved.emplace_back();
    job.fonts = std::move(pendingFonts_);
    pendingFonts_.clear();
    record_->jobs.push_back(std::move(job));
}

void RecordingPrinter::startPage() {
    current().pages.emplace_back();
    current().reserved.emplace_back();
}

void RecordingPrinter::writeLine(const std::vector<LineSegment>& segments) {
    QString line;
    for (const LineSegment& s : segments) {
        // Columns count from 1. After "AB", a segment at column 6 gets 3 blanks and starts at
        // index 5; one whose column is already filled is appended without a gap.
        if (line.size() < s.column - 1)
            line += QString(s.column - 1 - line.size(), u' ');
        line += s.text;
    }
    current().pages.back() << line;
    current().reserved.back().push_back(reservedLines());
}

void RecordingPrinter::finishJob() {
    current().ended = true;
    resetFont();
}

void RecordingPrinter::printImage(QWidget& widget) {
    if (jobOpen())
        endJob();
    RecordedJob job;
    job.pages.emplace_back();
    job.image = widget.grab().toImage();
    job.ended = true;
    record_->jobs.push_back(std::move(job));
}

void RecordingPrinter::printDrawing(const QSizeF& designSize, const Drawing& paint) {
    if (jobOpen())
        endJob();
    RecordedJob job;
    job.pages.emplace_back();
    job.image = QImage(DrawingPage, QImage::Format_RGB32);
    // 150 / 0.0254 is about 5905.5, rounded to 5906 dots per metre, for a page of 1650 by 1275
    // dots.
    const int dotsPerMetre = qRound(DrawingDotsPerInch / 0.0254);
    job.image.setDotsPerMeterX(dotsPerMetre);
    job.image.setDotsPerMeterY(dotsPerMetre);
    job.image.fill(Qt::white);
    job.drawingArea = FitDrawing(designSize, QRectF(job.image.rect()));
    if (!job.drawingArea.isEmpty() && paint) {
        // The painter must be gone before the image is moved into the record, hence the block.
        // With an empty area or no paint function the page stays white.
        QPainter painter(&job.image);
        paint(painter, job.drawingArea);
    }
    job.ended = true;
    record_->jobs.push_back(std::move(job));
}

} // namespace ui
