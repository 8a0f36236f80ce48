// A built table report sent to the recording printer: the paper holds the
// report's lines page for page, with the printer set-up (font and its empty
// line) on the pages that ask for it and the end of the job.
#include "app/windows/ReportPrinting.h"
#include "WindowTestSupport.h"

#include "present/MortgageDefaults.h"
#include "present/TableReport.h"
#include "ui/RecordingPrinter.h"

#include <QTest>

namespace fernmoor::test {

namespace {

// A personal loan of `months` monthly payments, with $1 in each of the
// first `extraYears` years.
struct LoanReport {
    ScheduleInput input = DefaultMortgageInput();
    ScheduleResult result;
    PresentationOptions options;
    TablePresentation shown;

    LoanReport(int months, int extraYears) {
        input.principal = Money::fromInteger(20000);
        input.termYears = Money::fromDouble(months / 12.0);
        input.extraPayments.numberYears((months + 11) / 12);
        for (int y = 1; y <= extraYears; ++y)
            input.extraPayments.setAmount(y, Money::fromInteger(1));
        result = CalculateSchedule(input);
        options.termUnit = TermUnit::Months;
        options.extraPaymentCount = extraYears;
        shown = PresentSchedule(result, input, options);
    }

    Report build(int linesPerPage) const {
        return BuildTableReport({input, result, shown, options, "Car loan", linesPerPage});
    }
};

QString recordedText(const ui::RecordedJob& job) {
    QString text;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        if (p > 0)
            text += "\f\n";
        for (const QString& line : job.pages[p])
            text += line + "\n";
    }
    return text;
}

} // namespace

class ReportPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void paperHoldsTheReportPageForPage_data() {
        QTest::addColumn<int>("fontChoice");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("extraYears");
        QTest::addColumn<int>("pages");
        QTest::newRow("Courier New, 300 payments") << 1 << 300 << 0 << 7;
        QTest::newRow("standard font, 300 payments") << 0 << 300 << 0 << 7;
        // The additional payments block moves to a page without the set-up.
        QTest::newRow("additional payments on their own page") << 1 << 27 << 2 << 2;
        QTest::newRow("one page") << 1 << 12 << 1 << 1;
    }

    void paperHoldsTheReportPageForPage() {
        QFETCH(int, fontChoice);
        QFETCH(int, months);
        QFETCH(int, extraYears);
        QFETCH(int, pages);
        AppState state;
        state.settings.printerFontChoice = static_cast<std::int16_t>(fontChoice);
        ui::RecordingPrinter printer;
        // The print button's order: set-up, then the report built for its page length.
        const int linesPerPage = PrinterSetup(state.settings, printer);
        QCOMPARE(linesPerPage, fontChoice == 1 ? 58 : 53);
        const LoanReport loan(months, extraYears);
        const Report report = loan.build(linesPerPage);
        QCOMPARE(int(report.size()), pages);
        SendReport(report, state.settings, printer);

        const ui::RecordedJob& job = printer.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(int(job.pages.size()), pages);
        QCOMPARE(recordedText(job), QString::fromStdString(ReportText(report)));

        // Each page reserved the lines it went on to print, so none spills
        // onto a sheet of its own: page 1 after its set-up line, the others
        // from their first line.
        for (int p = 0; p < pages; ++p) {
            const std::vector<int>& reserved = job.reserved[p];
            const int lines = int(reserved.size());
            const int first = p == 0 ? 1 : 0;
            std::vector<int> countdown(std::size_t(first), 0);
            for (int left = lines - first; left > 0; --left)
                countdown.push_back(left);
            QCOMPARE(reserved, countdown);
        }

        // The font is set right after the empty line of every page that
        // starts with the set-up.
        std::vector<int> fontPages;
        for (const ui::RecordedFont& font : job.fonts) {
            QCOMPARE(font.name, QString("Courier New"));
            QCOMPARE(font.line, 1);
            fontPages.push_back(font.page);
        }
        std::vector<int> setUpPages;
        for (int p = 0; p < pages; ++p)
            if (report[p].startsWithPrinterSetup && fontChoice == 1)
                setUpPages.push_back(p);
        QCOMPARE(fontPages, setUpPages);
    }

    void emptyReportClosesTheJobTheSetUpOpened() {
        AppState state;
        ui::RecordingPrinter printer;
        PrinterSetup(state.settings, printer);
        SendReport({}, state.settings, printer);
        const ui::RecordedJob& job = printer.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(int(job.pages.size()), 1);
        QCOMPARE(job.pages[0], QStringList{QString()});
    }

    void failingFontOnALaterPageKeepsPrinting() {
        AppState state;
        state.settings.printerFontChoice = 1;
        ui::RecordingPrinter printer;
        const Report report = LoanReport(60, 0).build(PrinterSetup(state.settings, printer));
        printer.setFontFailure(true);
        SendReport(report, state.settings, printer);
        const ui::RecordedJob& job = printer.lastJob();
        QCOMPARE(recordedText(job), QString::fromStdString(ReportText(report)));
        // The later pages' set-ups fail, but the report keeps its page length.
        QCOMPARE(PrinterSetup(state.settings, printer), 53);
    }
};

static Register<ReportPrintingTest> registerReportPrintingTest;

} // namespace fernmoor::test

#include "ReportPrintingTest.moc"
