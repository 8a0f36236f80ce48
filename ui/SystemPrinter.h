#pragma once
// The real printer: the system's default printer through Qt's print
// support. A machine without a printer renders the job to a temporary PDF
// instead, and when the job ends asks where to save it (cancelling discards
// it; a save that fails says so), so a report never vanishes without a trace.
// A file of that name is replaced only after the user agreed, and only once
// the new one is completely written beside it; the saved PDF gets the mode
// of any new file (0666 less the umask), a replaced one keeps its own.
//
// Text is drawn line by line at the left margin of the printable area,
// each run of text at (column - 1) character widths of the current font.
// The standard font is Liberation Mono 10 pt (fixed pitch, so columns line
// up). The lines reserved for a page are set closer when the font's own
// spacing would not fit them on the sheet, so a report page is one sheet
// whatever its length; a page that fills up beyond what was reserved
// continues on a new sheet; the page number the report reads does not
// change.

#include "ui/ColumnPrinter.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>

#include <functional>
#include <memory>

class QPrinter;

namespace ui {

class SystemPrinter : public ColumnPrinter {
public:
    enum class Destination {
        DefaultPrinter, ///< the default printer, or a PDF when there is none
        Pdf,            ///< always a PDF (as on a machine without a printer)
        Device,         ///< the QPrinter given (a print preview, a chosen printer)
    };

    /// Asks where to save a PDF job; an empty path discards it. The default
    /// shows a file dialog through ui::runModal.
    using SavePathHook = std::function<QString(const QString& suggestedPath)>;

    /// Tells the user a PDF could not be saved. The default shows a
    /// message box over the active window.
    using SaveFailedHook = std::function<void(const QString& message)>;

    /// Asks whether the existing file at a path chosen may be replaced; no
    /// asks for another path. The default shows a Yes/No box.
    using ReplaceHook = std::function<bool(const QString& path)>;

    explicit SystemPrinter(Destination destination = Destination::DefaultPrinter,
                           SavePathHook askSavePath = {}, SaveFailedHook saveFailed = {},
                           ReplaceHook askToReplace = {});
    /// Draws every job on `device`, which the caller owns and has set up
    /// (a printer chosen in the print dialog, or a print preview's); the
    /// margins and the orientation are set for each job as on any printer.
    explicit SystemPrinter(QPrinter& device);
    /// An open job is abandoned: nothing more is printed or saved.
    ~SystemPrinter() override;

    /// A factory of default-printer SystemPrinters.
    static PrinterFactory factory();

    /// The paper of the jobs that become a PDF, from the next job on (A4
    /// unless set); a printer's jobs use its own paper.
    void setPdfPageSize(const QPageSize& size) { pdfPageSize_ = size; }

    void setFont(const QString& name, double points) override;
    void printImage(QWidget& widget) override;
    void printDrawing(const QSizeF& designSize, const Drawing& paint) override;

protected:
    void startJob() override;
    void startPage() override;
    void writeLine(const std::vector<LineSegment>& segments) override;
    void finishJob() override;

private:
    bool openDevice(bool landscape = false);
    void closeDevice(bool deliver);

    Destination destination_;
    SavePathHook askSavePath_;
    SaveFailedHook saveFailed_;
    ReplaceHook askToReplace_;
    QPrinter* device_ = nullptr;             // the caller's, for Destination::Device
    std::unique_ptr<QPrinter> ownedPrinter_; // the default printer's or the PDF's
    QPrinter* printer_ = nullptr;            // the one the open job draws on
    QPainter painter_;
    QString pdfPath_; // the temporary PDF of a job without a printer
    QPageSize pdfPageSize_{QPageSize::A4};
    QFont font_;
    double y_ = 0;         // top of the next line, device pixels
    bool deadJob_ = false; // the device could not be opened
};

} // namespace ui
