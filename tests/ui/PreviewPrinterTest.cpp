// The print preview every printout opens: it shows the job's pages as they
// will print, prints nothing when closed, and prints (a PDF through the
// file dialog's hook, there being no printer here) from its print key.

#include "ui/PreviewPrinter.h"
#include "ui/ModalDialog.h"
#include "ui/PrintPreview.h"
#include "ui/RecordingPrinter.h"
#include "ui/TestMode.h"

#include <QFile>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A job of `pages` pages of `lines` numbered lines each.
void printPages(ui::TextPrinter& printer, int pages, int lines) {
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            printer.newPage();
        printer.reserveLines(lines);
        for (int l = 0; l < lines; ++l) {
            printer.printAt(2, QString("Page %1 line %2").arg(p + 1).arg(l + 1));
            printer.endLine();
        }
    }
    printer.endJob();
}

int pdfPages(const QString& path) {
    QProcess info;
    info.start(FERNMOOR_PDFINFO, {path});
    info.waitForFinished();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class PreviewPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }
    void init() { ui::ModalDialogs::reset(); }

    // Closing the preview (Escape) prints nothing and asks for no file.
    void thePreviewShowsThePagesAndEscapePrintsNothing_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lines");
        QTest::newRow("one page") << 1 << 10;
        QTest::newRow("three pages") << 3 << 53;
        QTest::newRow("long pages on one sheet each") << 4 << 62;
    }

    void thePreviewShowsThePagesAndEscapePrintsNothing() {
        QFETCH(int, pages);
        QFETCH(int, lines);
        int asked = 0;
        ui::PdfHooks hooks;
        hooks.askSavePath = [&](const QString&) {
            ++asked;
            return QString();
        };
        ui::PreviewPrinter printer(hooks);
        int shown = -1;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            auto& preview = static_cast<ui::PrintPreview&>(dialog);
            shown = preview.pageCount();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        printPages(printer, pages, lines);
        QCOMPARE(shown, pages);
        QVERIFY(!printer.printed());
        QCOMPARE(asked, 0);
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
        // The report reads the page numbers as it prints.
        QCOMPARE(printer.page(), 1);
    }

    // Ctrl+P prints; without a printer that is the PDF, page for page.
    void ctrlPPrintsWhatThePreviewShows() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: Ctrl+P opens the print dialog");
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        ui::PdfHooks hooks;
        hooks.askSavePath = [&](const QString&) { return path; };
        ui::PreviewPrinter printer(hooks);
        int shown = -1;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            shown = static_cast<ui::PrintPreview&>(dialog).pageCount();
            QTest::keyClick(&dialog, Qt::Key_P, Qt::ControlModifier);
        });
        printPages(printer, 3, 58);
        QVERIFY(printer.printed());
        QCOMPARE(shown, 3);
        QVERIFY(QFile::exists(path));
        QCOMPARE(pdfPages(path), shown);
    }

    // A page range chosen in the print dialog prints those pages alone,
    // in the fonts the report set before them.
    void aPageRangePrintsThosePages_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("firstLines");
        QTest::newRow("all") << 0 << 0
                             << QStringList{"Page 1 line 1", "Page 2 line 1", "Page 3 line 1",
                                            "Page 4 line 1"};
        QTest::newRow("2 to 3") << 2 << 3 << QStringList{"Page 2 line 1", "Page 3 line 1"};
        QTest::newRow("the last") << 4 << 4 << QStringList{"Page 4 line 1"};
        QTest::newRow("beyond the end") << 5 << 9 << QStringList{};
    }

    void aPageRangePrintsThosePages() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, firstLines);
        ui::PreviewPrinter printer;
        ui::ModalDialogs::queueDriver([](QDialog& dialog) { dialog.reject(); });
        printer.setFont("Courier New", 11);
        printPages(printer, 4, 5);
        auto record = std::make_shared<ui::PrintRecord>();
        ui::RecordingPrinter paper(record);
        printer.printLastJob(paper, from, to);
        QStringList shown;
        if (!record->jobs.empty()) {
            for (const QStringList& page : record->jobs.front().pages)
                shown << page.value(0).trimmed();
            QCOMPARE(record->jobs.front().fonts.front().name, QString("Courier New"));
        }
        QCOMPARE(shown, firstLines);
    }

    // A chart is one landscape page.
    void aDrawingPreviewsOnOneLandscapePage() {
        ui::PreviewPrinter printer;
        int shown = -1;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            auto& preview = static_cast<ui::PrintPreview&>(dialog);
            shown = preview.pageCount();
            orientation = preview.view().orientation();
            dialog.reject();
        });
        int painted = 0;
        printer.printDrawing(QSizeF(630, 420), [&](QPainter& painter, const QRectF& area) {
            ++painted;
            painter.drawRect(area);
        });
        QCOMPARE(shown, 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QVERIFY(painted >= 1);
        QVERIFY(!printer.printed());
    }

    // A font the printer lacks fails when the report sets it, as on paper.
    void aMissingFontFailsAtOnce() {
        ui::PreviewPrinter printer;
        QVERIFY_THROWS_EXCEPTION(ui::PrinterError, printer.setFont("No Such Face 123", 11));
        QVERIFY_THROWS_EXCEPTION(ui::PrinterError, printer.setFont("Courier New", 0));
    }
};

QTEST_MAIN(PreviewPrinterTest)
#include "PreviewPrinterTest.moc"
