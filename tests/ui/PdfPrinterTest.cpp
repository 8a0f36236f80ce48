// The Qt printer on a machine without a printer: the job becomes a PDF that
// the save step puts where it is told. The PDF is read back as text.

#include "ui/BarChart.h"
#include "ui/MessageBox.h"
#include "ui/SystemPrinter.h"
#include "ui/TestMode.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using ui::SystemPrinter;

namespace {

// The text of each page of a PDF, as pdftotext lays it out.
QStringList pdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral(FERNMOOR_PDFTOTEXT), {"-layout", path, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

struct Word {
    int page; // from 0
    QString text;
    double left;
    double right;
};

// Every word of a PDF with its horizontal extent in points.
QList<Word> pdfWords(const QString& path) {
    QProcess p;
    p.start(QStringLiteral(FERNMOOR_PDFTOTEXT), {"-bbox", path, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QList<Word> words;
    int page = -1;
    for (const QRegularExpressionMatch& m :
         word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            ++page;
        else
            words.append({page, m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

int modeOf(const QString& path) {
    struct stat info {};
    return stat(path.toLocal8Bit().constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The runs of `image` along the pixels from `from` to `to` (a straight
// line) whose grey is within 60 of `grey`.
int runsOfGrey(const QImage& image, QPoint from, QPoint to, int grey) {
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / std::max(steps, 1);
        const bool match = std::abs(qGray(image.pixel(p)) - grey) < 60;
        runs += match && !inRun;
        inRun = match;
    }
    return runs;
}

// The most runs of the pattern colour across `box`, through its middle row
// or its middle column, inset a little from its outline.
int patternRuns(const QImage& image, const QRect& box, const QColor& patternColour) {
    const QRect in = box.adjusted(2, 2, -2, -2);
    const int grey = qGray(patternColour.rgb());
    const int across = runsOfGrey(image, QPoint(in.left(), in.center().y()),
                                  QPoint(in.right(), in.center().y()), grey);
    const int down = runsOfGrey(image, QPoint(in.center().x(), in.top()),
                                QPoint(in.center().x(), in.bottom()), grey);
    return std::max(across, down);
}

QStringList reportFilesInTemp() {
    return QDir::temp().entryList({QStringLiteral("fernmoor-report-*.pdf")}, QDir::Files);
}

} // namespace

class PdfPrinterTest : public QObject {
    Q_OBJECT
    QTemporaryDir privateTemp_;

private slots:
    void initTestCase() {
        ui::setTestMode(true);
        // Other suites print at the same time; a temporary folder of our own
        // keeps their report files out of the before/after listings below.
        QVERIFY(privateTemp_.isValid());
        qputenv("TMPDIR", QFile::encodeName(privateTemp_.path()));
        QCOMPARE(QDir::tempPath(), privateTemp_.path());
        QVERIFY2(QFile::exists(QStringLiteral(FERNMOOR_PDFTOTEXT)) &&
                     QFile::exists(QStringLiteral(FERNMOOR_PDFTOPPM)),
                 "pdftotext and pdftoppm (poppler-utils) are needed to read the PDF back");
    }

    void reportBecomesPdfWithColumnsAndPages() {
        QTemporaryDir dir;
        const QString target = dir.filePath("report.pdf");
        QStringList asked;
        SystemPrinter printer(SystemPrinter::Destination::Pdf, [&](const QString& suggested) {
            asked << suggested;
            return target;
        });

        printer.endLine();
        printer.setFont("Courier New", 11);
        printer.printAt(2, "Fernmoor column check");
        printer.endLine();
        printer.printAt(2, "A");
        printer.printAt(13, "B13");
        printer.printAt(40, "C40");
        printer.endLine();
        printer.printAt(13, "D13");
        printer.endLine();
        printer.newPage();
        printer.printAt(2, "second page");
        printer.endLine();
        printer.newPage();
        printer.endJob(); // the new page just started adds nothing

        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].endsWith(".pdf"));
        const QStringList pages = pdfPages(target);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Fernmoor column check"));
        QVERIFY(!pages[0].contains("second page"));
        QVERIFY(pages[1].contains("second page"));

        // Columns from the words' positions: "Fernmoor" starts in column 2
        // and gives the character width.
        const QList<Word> words = pdfWords(target);
        const auto find = [&](const QString& text) {
            for (const Word& w : words)
                if (w.text == text)
                    return w;
            return Word{-1, {}, 0, 0};
        };
        const Word heading = find("Fernmoor");
        const double charWidth = (heading.right - heading.left) / 8;
        QVERIFY(charWidth > 0);
        const auto column = [&](const QString& text) {
            return qRound((find(text).left - heading.left) / charWidth) + 2;
        };
        QCOMPARE(column("A"), 2);
        QCOMPARE(column("B13"), 13);
        QCOMPARE(column("C40"), 40);
        QCOMPARE(column("D13"), 13);
        QCOMPARE(find("page").page, 1);
        // 11-point Courier New: 0.6 of the size wide.
        QVERIFY(qAbs(charWidth - 6.6) < 0.1);
    }

    void overfullPageContinuesOnANewSheet() {
        QTemporaryDir dir;
        const QString target = dir.filePath("long.pdf");
        SystemPrinter printer(SystemPrinter::Destination::Pdf,
                              [&](const QString&) { return target; });
        for (int i = 1; i <= 150; ++i) {
            printer.printAt(2, QStringLiteral("line %1").arg(i));
            printer.endLine();
        }
        QCOMPARE(printer.page(), 1); // the report's own page number stays
        printer.endJob();

        const QStringList pages = pdfPages(target);
        QVERIFY2(pages.size() >= 2, "150 lines do not fit on one sheet");
        QVERIFY(pages.last().contains("line 150"));
        QVERIFY(!pages.first().contains("line 150"));
    }

    void cancelledSaveDiscardsTheJob() {
        const QStringList before = reportFilesInTemp();
        int asked = 0;
        SystemPrinter printer(SystemPrinter::Destination::Pdf, [&](const QString&) {
            ++asked;
            return QString();
        });
        printer.printAt(2, "nobody wants this");
        printer.endJob();
        QCOMPARE(asked, 1);
        QCOMPARE(reportFilesInTemp(), before); // the temporary PDF is gone too
    }

    // A save that fails is told, not taken for done; the temporary PDF is
    // cleaned up either way. Saving over an existing file replaces it.
    void saveFailureIsReported_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("folder that cannot be written") << false;
        QTest::newRow("file replaced") << true;
    }

    void saveFailureIsReported() {
        QFETCH(bool, writable);
        QTemporaryDir dir;
        QString target = dir.filePath("old.pdf");
        if (writable) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("not a PDF");
        } else {
            target = QStringLiteral("/proc/fernmoor-no-such-place/report.pdf");
        }
        const QStringList before = reportFilesInTemp();
        QStringList told;
        int askedToReplace = 0;
        SystemPrinter printer(
            SystemPrinter::Destination::Pdf, [&](const QString&) { return target; },
            [&](const QString& message) { told << message; },
            [&](const QString&) { return ++askedToReplace > 0; });
        printer.printAt(2, "a report worth keeping");
        printer.endJob();
        QCOMPARE(reportFilesInTemp(), before);
        if (writable) {
            QVERIFY(told.isEmpty());
            QCOMPARE(askedToReplace, 1);
            QVERIFY(pdfPages(target).value(0).contains("a report worth keeping"));
        } else {
            QCOMPARE(told.size(), 1);
            QVERIFY(told[0].startsWith("The report could not be saved as " + target + "."));
        }
    }

    // A file of the name chosen is replaced only after a yes; a no asks for
    // the name again and leaves the file alone.
    void existingFileIsReplacedOnlyWhenTheUserAgrees_data() {
        QTest::addColumn<QList<int>>("answers"); // ui::Answer per question
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("namesAsked");
        QTest::newRow("yes") << QList<int>{int(ui::Answer::Yes)} << true << 1;
        QTest::newRow("no, then cancel") << QList<int>{int(ui::Answer::No)} << false << 2;
        QTest::newRow("no, then yes")
            << QList<int>{int(ui::Answer::No), int(ui::Answer::Yes)} << true << 2;
    }

    void existingFileIsReplacedOnlyWhenTheUserAgrees() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, replaced);
        QFETCH(int, namesAsked);
        QTemporaryDir dir;
        const QString target = dir.filePath("old.pdf");
        writeFile(target, "the old file");
        ui::MessageBox::reset();
        for (int answer : answers)
            ui::MessageBox::queueAnswer(ui::Answer(answer));
        int asked = 0;
        QStringList suggested;
        SystemPrinter printer(SystemPrinter::Destination::Pdf, [&](const QString& suggestion) {
            suggested << suggestion;
            // The second time the user cancels unless a second answer is queued.
            return ++asked == 1 || ui::MessageBox::queuedAnswers() > 0 ? target : QString();
        });
        printer.printAt(2, "the new report");
        printer.endJob();
        QCOMPARE(asked, namesAsked);
        QCOMPARE(ui::MessageBox::queuedAnswers(), 0);
        const auto& shown = ui::MessageBox::shown();
        QCOMPARE(int(shown.size()), int(answers.size()));
        QCOMPARE(shown.front().text, target + " already exists.\r\nDo you want to replace it?");
        QCOMPARE(shown.front().buttons, ui::Buttons::YesNo);
        if (namesAsked > 1)
            QCOMPARE(suggested.value(1), target); // asked again from the name refused
        QCOMPARE(pdfPages(target).value(0).contains("the new report"), replaced);
        if (!replaced)
            QCOMPARE(contentOf(target), QByteArray("the old file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.pdf"});
    }

    // A new PDF gets the mode of any new file, not that of the private
    // temporary file it was made in; a replaced one keeps its mode.
    void savedFileHasTheModeOfANewFile() {
        QTemporaryDir dir;
        const QString fresh = dir.filePath("new.pdf");
        const QString kept = dir.filePath("kept.pdf");
        writeFile(kept, "old");
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
        const mode_t before = umask(022);
        for (const QString& target : {fresh, kept}) {
            SystemPrinter printer(
                SystemPrinter::Destination::Pdf, [&](const QString&) { return target; }, {},
                [](const QString&) { return true; });
            printer.printAt(2, "report");
            printer.endJob();
        }
        umask(before);
        QCOMPARE(modeOf(fresh), 0644);
        QCOMPARE(modeOf(kept), 0600);
        QVERIFY(pdfPages(kept).value(0).contains("report"));
    }

    // A disk that fills up (here a size limit) during the save keeps the old
    // file whole and tells why.
    void failedSaveKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString target = dir.filePath("old.pdf");
        writeFile(target, "the old file");
        QStringList told;
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        {
            // The limit comes once the PDF is made, when its place is asked.
            SystemPrinter printer(
                SystemPrinter::Destination::Pdf,
                [&](const QString&) {
                    rlimit small = before;
                    small.rlim_cur = 64;
                    setrlimit(RLIMIT_FSIZE, &small);
                    return target;
                },
                [&](const QString& message) { told << message; },
                [](const QString&) { return true; });
            printer.printAt(2, "a report too big for the disk");
            printer.endJob();
        }
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].startsWith("The report could not be saved as " + target + "."));
        QCOMPARE(contentOf(target), QByteArray("the old file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.pdf"});
    }

    void unknownFontIsReported() {
        SystemPrinter printer(SystemPrinter::Destination::Pdf,
                              [](const QString&) { return QString(); });
        printer.endLine();
        printer.setFont("Courier New", 11);
        QVERIFY_THROWS_EXCEPTION(ui::PrinterError, printer.setFont("No Such Face At All", 11));
        printer.endJob();
    }

    void widgetImageIsOnePage() {
        QTemporaryDir dir;
        const QString target = dir.filePath("image.pdf");
        SystemPrinter printer(SystemPrinter::Destination::Pdf,
                              [&](const QString&) { return target; });
        QLabel widget("chart");
        widget.resize(634, 455);
        printer.printImage(widget);
        QVERIFY(QFile::exists(target));
        QCOMPARE(pdfPages(target).size(), 1);
    }

    // A drawing goes onto the page as drawing, not as a picture of the
    // screen: its text can be read back from the PDF, on a landscape page.
    void drawingIsOneLandscapePageOfText() {
        QTemporaryDir dir;
        const QString target = dir.filePath("drawing.pdf");
        SystemPrinter printer(SystemPrinter::Destination::Pdf,
                              [&](const QString&) { return target; });
        printer.printDrawing(QSizeF(634, 424), [](QPainter& painter, const QRectF& area) {
            painter.drawRect(area);
            painter.drawText(area, Qt::AlignCenter, QStringLiteral("Balance at start of year"));
        });
        QCOMPARE(pdfPages(target).size(), 1);
        QVERIFY(pdfPages(target).constFirst().contains(QStringLiteral("Balance at start of year")));
        QProcess info;
        info.start(QStringLiteral(FERNMOOR_PDFTOTEXT), {"-bbox", target, "-"});
        QVERIFY(info.waitForFinished(30000));
        static const QRegularExpression pageSize(
            QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
        const QRegularExpressionMatch m =
            pageSize.match(QString::fromUtf8(info.readAllStandardOutput()));
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
    }

    // A black-and-white chart on paper keeps its patterns: their lines
    // stand millimetres apart at the page's scale, so on the page, read
    // back at 100 dots per inch, every patterned bar shows several lines of
    // its pattern and its legend swatch at least one.
    void monochromePatternsStayVisibleOnPaper() {
        ui::ChartContent content;
        content.title = "Total mortgage interest paid";
        content.printStyle = ui::PrintStyle::Monochrome;
        for (int i = 1; i <= 12; ++i)
            content.points.push_back({"", "Row  " + std::to_string(i), 150000.0 + 1000 * i});
        QTemporaryDir dir;
        const QString target = dir.filePath("chart.pdf");
        SystemPrinter printer(SystemPrinter::Destination::Pdf,
                              [&](const QString&) { return target; });
        ui::BarChartLayout layout;
        QPointF pageOffset; // the printable area's corner on the sheet, device pixels
        double dpi = 0;
        printer.printDrawing(QSizeF(634, 424), [&](QPainter& painter, const QRectF& area) {
            layout = ui::LayOutBarChart(painter.worldTransform().mapRect(area), content,
                                        painter.device());
            auto* device = static_cast<QPrinter*>(painter.device());
            pageOffset = device->pageLayout().paintRectPixels(device->resolution()).topLeft();
            dpi = device->resolution();
            ui::PaintBarChart(painter, area, content);
        });
        QProcess raster;
        raster.start(QStringLiteral(FERNMOOR_PDFTOPPM),
                     {"-r", "100", "-png", "-singlefile", target, dir.filePath("page")});
        QVERIFY(raster.waitForFinished(30000) && raster.exitCode() == 0);
        const QImage page(dir.filePath("page.png"));
        QVERIFY(!page.isNull());
        const auto onPage = [&](const QRectF& r) {
            const double k = 100 / dpi;
            return QRectF((r.topLeft() + pageOffset) * k, r.size() * k).toRect();
        };

        QCOMPARE(layout.bars.size(), std::size_t(12));
        QCOMPARE(layout.legend.size(), std::size_t(12));
        int patterned = 0;
        for (std::size_t i = 0; i < 12; ++i) {
            const ui::BarFill& fill = layout.fills[i];
            if (fill.pattern == Qt::SolidPattern)
                continue;
            ++patterned;
            const QByteArray which = "bar " + QByteArray::number(int(i) + 1);
            QVERIFY2(patternRuns(page, onPage(layout.bars[i]), fill.patternColour) >= 3, which);
            QVERIFY2(patternRuns(page, onPage(layout.legend[i].swatch), fill.patternColour) >= 1,
                     which);
        }
        QCOMPARE(patterned, 8);
    }
};

QTEST_MAIN(PdfPrinterTest)
#include "PdfPrinterTest.moc"
