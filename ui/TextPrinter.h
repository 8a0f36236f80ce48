#pragma once
// The printer as the reports see it: pages of text lines in the current
// printer font, with a print position that moves along the current line.
// Columns are character widths of the current font, counted from 1 at the
// left margin.
//
// A job opens with its first page at the first line printed. newPage()
// numbers the next page at once, but the page itself starts only when a
// line is printed on it, so ending the job right after a new page adds no
// empty page. Only setFont() reports failures; printing never throws, so a
// report goes on when the printer is missing.

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QWidget;

namespace ui {

/// A printer failure the caller can catch: no printer, or a font that is
/// not available.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;

    /// Prints `text` starting at `column` of the current line; when the print
    /// position is already past that column, at `column` of the next line.
    /// A CR LF (or a lone LF or CR) inside the text starts a new line.
    virtual void printAt(int column, const QString& text) = 0;
    /// Prints `text` at the print position, with no separator.
    virtual void print(const QString& text) = 0;
    /// Ends the current line; ending an empty line prints an empty line.
    virtual void endLine() = 0;
    /// Sets the font for the lines that follow. Throws PrinterError when
    /// there is no printer or the face is not available.
    virtual void setFont(const QString& name, double points) = 0;
    /// The number of the current page, from 1.
    virtual int page() const = 0;
    /// Ends the current page: the next line is the first of a new page.
    virtual void newPage() = 0;
    /// The current page goes on for `lines` more lines, then ends: a printer
    /// whose sheet would not hold them at the font's own line spacing sets
    /// them closer, so that the page stays on one sheet. The reservation
    /// ends with the page.
    virtual void reserveLines(int lines) = 0;
    /// Sends the pages so far to the printer and closes the job. The next
    /// print starts a new job at page 1 in the printer's standard font.
    virtual void endJob() = 0;
    /// Prints `widget` as shown on the screen, as one page of its own job
    /// (an open text job is ended first).
    virtual void printImage(QWidget& widget) = 0;

    /// Paints a drawing into `area` (device pixels of the page).
    using Drawing = std::function<void(QPainter& painter, const QRectF& area)>;
    /// Prints a drawing as one landscape page of its own job (an open text
    /// job is ended first): `paint` draws at the printer's own resolution
    /// into the largest rectangle of the page with the proportions of
    /// `designSize`, so lines and text come out sharp.
    virtual void printDrawing(const QSizeF& designSize, const Drawing& paint) = 0;
};

/// The largest rectangle of `designSize`'s proportions that fits `page`,
/// centred across it and at its top; empty when either size is empty.
QRectF FitDrawing(const QSizeF& designSize, const QRectF& page);

/// Makes the printer a report prints on. The program keeps one of these in
/// its shared state; tests put a recording printer's factory in its place.
using PrinterFactory = std::function<std::unique_ptr<TextPrinter>()>;

} // namespace ui
