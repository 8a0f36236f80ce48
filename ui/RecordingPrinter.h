#pragma once
// A printer for tests: it keeps what a real printer would have put on
// paper, page by page, as text lines (each line the characters at their
// columns, blanks between), with the fonts set and the images printed.

#include "ui/ColumnPrinter.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

namespace ui {

struct RecordedFont {
    QString name;
    double points;
    int page; ///< page index (0-based) of the first line printed in this font
    int line; ///< line index on that page
};

struct RecordedJob {
    std::vector<QStringList> pages;
    /// For every line of every page, the lines then reserved for its page,
    /// that line included (0: none).
    std::vector<std::vector<int>> reserved;
    std::vector<RecordedFont> fonts;
    QImage image;       ///< printImage() jobs: the widget as shown; printDrawing(): the page
    QRectF drawingArea; ///< printDrawing() jobs: where on the page the drawing went
    bool ended = false; ///< endJob() closed the job
    /// Every line of every page, in order.
    QStringList lines() const;
};

struct PrintRecord {
    std::vector<RecordedJob> jobs;
};

class RecordingPrinter : public ColumnPrinter {
public:
    /// The page a drawing is recorded on: US Letter in landscape, without
    /// margins, at this resolution (a printer's, well above the screen's).
    static constexpr int DrawingDotsPerInch = 150;
    static constexpr QSize DrawingPage{11 * DrawingDotsPerInch, 17 * DrawingDotsPerInch / 2};

    explicit RecordingPrinter(
        std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>());

    /// A factory whose printers all record into `record`.
    static PrinterFactory factory(std::shared_ptr<PrintRecord> record);

    const PrintRecord& record() const { return *record_; }
    /// The job being printed or the last one ended; throws if there is none.
    const RecordedJob& lastJob() const;

    /// Makes setFont() fail as on a machine without a printer.
    void setFontFailure(bool fail) { failFonts_ = fail; }

    QString fontName() const { return fontName_; }

    void setFont(const QString& name, double points) override;
    void printImage(QWidget& widget) override;
    void printDrawing(const QSizeF& designSize, const Drawing& paint) override;

protected:
    void startJob() override;
    void startPage() override;
    void writeLine(const std::vector<LineSegment>& segments) override;
    void finishJob() override;

private:
    RecordedJob& current();
    void resetFont();

    std::shared_ptr<PrintRecord> record_;
    std::vector<RecordedFont> pendingFonts_;
    QString fontName_;
    bool failFonts_ = false;
};

} // namespace ui
