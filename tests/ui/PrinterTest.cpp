// The column and page rules of the printer, seen through the recording
// backend: what would be on paper, line by line and page by page.

#include "ui/ColumnPrinter.h"
#include "ui/RecordingPrinter.h"
#include "ui/TestMode.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <functional>

using ui::RecordingPrinter;
using ui::TextPrinter;

namespace {

QString blanks(int n) {
    return QString(n, u' ');
}

// A backend that notes, for each line it writes, the lines still reserved
// for its page (that line included).
class ReservationPrinter : public ui::ColumnPrinter {
public:
    // One entry for each writeLine call, in the order the lines reach the backend, so a test can
    // compare the whole sequence at once.
    std::vector<int> reserved;

    void setFont(const QString&, double) override {}
    void printImage(QWidget&) override {}
    void printDrawing(const QSizeF&, const Drawing&) override {}

protected:
    void startJob() override {}
    void startPage() override {}
    // The count is read while the line is being written, before it is taken off: the first line
    // after reserveLines(3) notes 3, not 2.
    void writeLine(const std::vector<ui::LineSegment>&) override {
        reserved.push_back(reservedLines());
    }
    void finishJob() override {}
};

} // namespace

// The tests make their own printers and records, so apart from test mode no state passes from one
// to the next. What a printer did is judged from its record, not from return values.
class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }

    void linesFromColumns() {
        // `print` makes its calls on a fresh printer and `lines` is what the finished job must
        // hold. One loop runs all the cases, so `name` goes into the failure message to tell them
        // apart.
        struct Case {
            const char* name;
            std::function<void(TextPrinter&)> print;
            QStringList lines;
        };
        const Case cases[] = {
            {"text starts at its column",
             [](TextPrinter& p) {
                 p.printAt(2, "Heading");
                 p.endLine();
             },
             {" Heading"}},
            {"several columns on one line",
             [](TextPrinter& p) {
                 // Columns count from 1, so column 2 leaves one blank. "Total:" fills columns 2 to
                 // 7, 28 blanks cover 8 to 35, "$1.00" takes 36 to 40, and 9 blanks cover 41 to
                 // 49.
                 p.printAt(2, "Total:");
                 p.printAt(36, "$1.00");
                 p.printAt(50, "$2.00");
                 p.endLine();
             },
             {" Total:" + blanks(28) + "$1.00" + blanks(9) + "$2.00"}},
            {"continue on the line without separator",
             [](TextPrinter& p) {
                 // print() has no column of its own: it carries on where the last text ended, so "
                 // 3" brings its own blank and "!" follows directly.
                 p.printAt(40, "Page");
                 p.print(" 3");
                 p.print("!");
                 p.endLine();
             },
             {blanks(39) + "Page 3!"}},
            {"column already passed goes to the next line",
             [](TextPrinter& p) {
                 p.printAt(10, "abcdef"); // ends at column 15
                 // Column 12 already holds a letter of "abcdef". The text moves down a line
                 // instead of overprinting, and keeps its column there: 11 blanks, then X.
                 p.printAt(12, "X");
                 p.endLine();
             },
             {blanks(9) + "abcdef", blanks(11) + "X"}},
            {"column just reached stays on the line",
             [](TextPrinter& p) {
                 p.printAt(1, "abc");
                 // "abc" fills columns 1 to 3, so 4 is the next free one. This is the boundary of
                 // the case above: a column equal to the current position does not count as
                 // passed.
                 p.printAt(4, "d");
                 p.endLine();
             },
             {"abcd"}},
            {"ending empty lines prints empty lines",
             [](TextPrinter& p) {
                 p.endLine();
                 p.printAt(2, "x");
                 p.endLine();
                 p.endLine();
             },
             {"", " x", ""}},
            {"CR LF inside a text starts new lines at the margin",
             [](TextPrinter& p) {
                 // Text after a CR LF starts at column 1, not at the column of the printAt; the
                 // blank before "Year" is part of the text. The closing break leaves an empty line
                 // open, which endLine then writes as the third line.
                 p.printAt(2, "Additional\r\n Year  1\r\n");
                 p.endLine();
             },
             {" Additional", " Year  1", ""}},
            {"an unfinished line goes out at the end of the job",
             [](TextPrinter& p) { p.printAt(3, "last"); },
             {"  last"}},
        };
        for (const Case& c : cases) {
            RecordingPrinter printer;
            c.print(printer);
            // Needed by the case that never calls endLine: its unfinished line reaches the record
            // only through the end of the job.
            printer.endJob();
            // Checked before lastJob() is read, since a case that recorded nothing would have no
            // job to look at. A failure leaves the whole test, so later cases do not run.
            QVERIFY2(printer.record().jobs.size() == 1, c.name);
            const QStringList lines = printer.lastJob().lines();
            QVERIFY2(lines == c.lines,
                     qPrintable(QStringLiteral("%1: got \"%2\"")
                                    .arg(c.name, lines.join(QStringLiteral("\" \"")))));
        }
    }

    // A reservation counts the lines as the backend gets them (a line break
    // inside a text is a line of its own) and ends with its page or job.
    void reservedLinesCountDownToTheEndOfTheirPage() {
        ReservationPrinter p;
        p.reserveLines(3);
        p.printAt(1, "one\r\ntwo");
        p.endLine();
        p.endLine();
        p.endLine(); // past the reservation
        p.reserveLines(5);
        p.printAt(1, "a");
        p.newPage();
        p.printAt(1, "b");
        p.endLine();
        // No line is printed under this reservation before the job ends, so a count left over
        // would show up as 4 on "c".
        p.reserveLines(4);
        p.endJob();
        p.printAt(1, "c");
        p.endLine();
        QCOMPARE(p.reserved, (std::vector<int>{3, 2, 1, 0, 5, 0, 0}));
    }

    void pagesAndPageNumbers() {
        RecordingPrinter p;
        QCOMPARE(p.page(), 1);
        QVERIFY(p.record().jobs.empty()); // nothing opens before the first print
        p.printAt(2, "one");
        p.endLine();
        p.printAt(2, "half");
        p.newPage(); // the unfinished line stays on page 1
        QCOMPARE(p.page(), 2);
        // newPage has already sent out "half", so this does not end that line: it puts an empty
        // line at the top of page 2.
        p.endLine();
        p.printAt(2, "two");
        p.endLine();
        // The page number moves on at once, but a page is recorded only when something is printed
        // on it, hence page() is 3 while the job holds two pages.
        p.newPage();
        QCOMPARE(p.page(), 3);
        p.endJob();

        const ui::RecordedJob& job = p.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(job.pages.size(), std::size_t(2)); // no empty third page
        QCOMPARE(job.pages[0], (QStringList{" one", " half"}));
        QCOMPARE(job.pages[1], (QStringList{"", " two"}));
    }

    void endJobStartsAfreshAtPageOne() {
        auto record = std::make_shared<ui::PrintRecord>();
        RecordingPrinter p(record);
        p.printAt(1, "a");
        p.newPage();
        p.printAt(1, "b");
        p.endJob();
        QCOMPARE(p.page(), 1);
        p.endJob(); // nothing open: no empty job
        QCOMPARE(record->jobs.size(), std::size_t(1));
        // The first print after endJob opens the next job, even though this line is never ended.
        // That job is therefore counted while still open.
        p.printAt(5, "c");
        QCOMPARE(record->jobs.size(), std::size_t(2));
        QVERIFY(!p.lastJob().ended);
        QCOMPARE(p.lastJob().pages.size(), std::size_t(1));
    }

    void fontsAreRecordedWhereTheyApply() {
        RecordingPrinter p;
        p.endLine(); // opens the job, as the report set-up does
        p.setFont("Courier New", 11);
        p.printAt(2, "in Courier");
        p.endLine();
        p.newPage();
        p.endLine();
        p.setFont("Courier New", 10);
        p.endJob();
        const auto& fonts = p.lastJob().fonts;
        QCOMPARE(fonts.size(), std::size_t(2));
        QCOMPARE(fonts[0].name, QStringLiteral("Courier New"));
        QCOMPARE(fonts[0].points, 11.0);
        QCOMPARE(fonts[0].page, 0);
        QCOMPARE(fonts[0].line, 1);
        QCOMPARE(fonts[1].page, 1);
        // After the job the standard font is back.
        QCOMPARE(p.fontName(), QStringLiteral("Liberation Mono"));
    }

    void fontFailureIsReportedToTheCaller() {
        RecordingPrinter p;
        // Makes setFont throw. The job must survive that: later text still prints, and the font
        // that failed is not recorded.
        p.setFontFailure(true);
        p.endLine();
        QVERIFY_THROWS_EXCEPTION(ui::PrinterError, p.setFont("Courier New", 11));
        p.printAt(2, "still prints");
        p.endJob();
        QCOMPARE(p.lastJob().lines(), (QStringList{"", " still prints"}));
        QVERIFY(p.lastJob().fonts.empty());
    }

    void imageIsAJobOfItsOwn() {
        RecordingPrinter p;
        p.printAt(1, "text");
        QLabel widget("chart");
        widget.resize(120, 80);
        // The open job still holds an unfinished line. It has to be written and its job ended
        // before the image starts a second one.
        p.printImage(widget);
        QCOMPARE(p.record().jobs.size(), std::size_t(2));
        QVERIFY(p.record().jobs[0].ended); // the open text job went out first
        QCOMPARE(p.record().jobs[0].lines(), QStringList{"text"});
        QCOMPARE(p.lastJob().image.size(), QSize(120, 80));
        QCOMPARE(p.lastJob().pages.size(), std::size_t(1));
    }

    void drawingIsAPageOfItsOwnAtPrinterResolution() {
        RecordingPrinter p;
        p.printAt(1, "text");
        QRectF paintedArea;
        p.printDrawing(QSizeF(634, 424), [&](QPainter& painter, const QRectF& area) {
            paintedArea = area;
            painter.fillRect(area, Qt::black);
        });
        QCOMPARE(p.record().jobs.size(), std::size_t(2));
        QVERIFY(p.record().jobs[0].ended);
        const ui::RecordedJob& job = p.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(job.image.size(), RecordingPrinter::DrawingPage);
        QCOMPARE(job.image.logicalDpiX(), RecordingPrinter::DrawingDotsPerInch);
        QCOMPARE(paintedArea, job.drawingArea);
        // The whole width of the landscape page, in the drawing's proportions.
        QCOMPARE(job.drawingArea.width(), double(RecordingPrinter::DrawingPage.width()));
        // Compared with a tolerance because both ratios come from floating-point divisions.
        QVERIFY(qAbs(job.drawingArea.height() / job.drawingArea.width() - 424.0 / 634) < 1e-9);
        // One sample near the top edge, inside the black area, and one near the bottom left
        // corner, where the drawing does not reach and the paper stays white.
        QCOMPARE(job.image.pixel(job.image.width() / 2, 5), QColor(Qt::black).rgb());
        QCOMPARE(job.image.pixel(5, job.image.height() - 5), QColor(Qt::white).rgb());
    }

    void drawingFitsThePage_data() {
        QTest::addColumn<QSizeF>("design");
        QTest::addColumn<QRectF>("page");
        QTest::addColumn<QRectF>("fitted");
        const QRectF page(0, 0, 1100, 850);
        // The smaller of the two scales wins: 1100/200 is 5.5 and 850/100 is 8.5, so the drawing
        // becomes 1100 by 550.
        QTest::newRow("wide: full width, at the top")
            << QSizeF(200, 100) << page << QRectF(0, 0, 1100, 550);
        // Here the height decides: 850/170 is 5, giving a width of 500, and the 600 left over is
        // split into 300 on each side.
        QTest::newRow("tall: full height, centred")
            << QSizeF(100, 170) << page << QRectF(300, 0, 500, 850);
        QTest::newRow("offset page")
            << QSizeF(10, 10) << QRectF(50, 20, 100, 200) << QRectF(50, 20, 100, 100);
        // A design without usable proportions, or a page without area, gives an empty rectangle
        // instead of a division by zero or a NaN size.
        QTest::newRow("no width") << QSizeF(0, 100) << page << QRectF();
        QTest::newRow("not a number") << QSizeF(qQNaN(), 100) << page << QRectF();
        QTest::newRow("empty page") << QSizeF(200, 100) << QRectF() << QRectF();
    }

    void drawingFitsThePage() {
        QFETCH(QSizeF, design);
        QFETCH(QRectF, page);
        QFETCH(QRectF, fitted);
        QCOMPARE(ui::FitDrawing(design, page), fitted);
    }

    void factoryPrintersShareOneRecord() {
        auto record = std::make_shared<ui::PrintRecord>();
        ui::PrinterFactory factory = RecordingPrinter::factory(record);
        // This printer is not kept, and its job is never ended. The job must still be in the
        // shared record, which puts the second printer's job at index 1.
        factory()->printAt(1, "first");
        auto second = factory();
        second->printAt(1, "second");
        second->endJob();
        QCOMPARE(record->jobs.size(), std::size_t(2));
        QCOMPARE(record->jobs[1].lines(), QStringList{"second"});
    }
};

QTEST_MAIN(PrinterTest)
#include "PrinterTest.moc"
