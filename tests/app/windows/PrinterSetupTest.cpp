// The printer set-up before a report and at each new page, and the end of a
// job, against the recording printer.
#include "WindowTestSupport.h"
#include "app/windows/ReportPrinting.h"

#include "ui/RecordingPrinter.h"

#include <QTest>

namespace fernmoor::test {

// Runs the printer set-up against a recording printer and reads back the pages and fonts it was
// given. A set-up has to leave an empty line at the top of the page, choose the font from the
// settings and return the page length that goes with the font really in use. It is called again
// after a page break, and EndPrintJob comes last, since the checks read a job that has ended.
class PrinterSetupTest : public QObject {
    Q_OBJECT
private slots:
    void printerSetupAppliesTheFontSetting_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("fontFails");
        QTest::addColumn<int>("linesPerPage");
        QTest::addColumn<QString>("font");
        QTest::newRow("standard font") << 0 << false << 53 << QString();
        QTest::newRow("Courier New") << 1 << false << 58 << "Courier New";
        QTest::newRow("font not available") << 1 << true << 53 << QString();
    }

    void printerSetupAppliesTheFontSetting() {
        QFETCH(int, choice);
        QFETCH(bool, fontFails);
        QFETCH(int, linesPerPage);
        QFETCH(QString, font);
        AppState state;
        state.settings.printerFontChoice = static_cast<std::int16_t>(choice);
        ui::RecordingPrinter printer;
        printer.setFontFailure(fontFails);
        const int pageLength = PrinterSetup(state.settings, printer);
        printer.printAt(2, "Heading");
        printer.endLine();
        EndPrintJob(printer);

        QCOMPARE(pageLength, linesPerPage);
        const ui::RecordedJob& job = printer.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(int(job.pages.size()), 1);
        QCOMPARE(job.pages[0].value(0), QString());
        QCOMPARE(job.pages[0].value(1), QString(" Heading"));
        // No font name in the row means that no font may be recorded. That covers both choice 0
        // and a font that fails; both return 53 lines.
        if (font.isEmpty()) {
            QVERIFY(job.fonts.empty());
        } else {
            QCOMPARE(int(job.fonts.size()), 1);
            QCOMPARE(job.fonts[0].name, font);
            QCOMPARE(job.fonts[0].points, 11.0);
        }
    }

    void everyPageStartsWithAnEmptyLineAndTheJobEndsWithoutAnEmptyPage() {
        AppState state;
        state.settings.printerFontChoice = 1;
        ui::RecordingPrinter printer;
        PrinterSetup(state.settings, printer);
        printer.printAt(2, "page one");
        printer.endLine();
        printer.newPage();
        PrinterSetup(state.settings, printer);
        printer.printAt(2, "page two");
        printer.endLine();
        EndPrintJob(printer);
        const ui::RecordedJob& job = printer.lastJob();
        QCOMPARE(int(job.pages.size()), 2);
        QCOMPARE(job.pages[1], (QStringList{"", " page two"}));
    }
};

static Register<PrinterSetupTest> registerPrinterSetupTest;

} // namespace fernmoor::test

#include "PrinterSetupTest.moc"
