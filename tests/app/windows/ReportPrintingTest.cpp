// A built table report sent to the recording printer: the paper holds the
// report's lines page for page, with the printer set-up (font and its empty
// line) on the pages that ask for it and the end of the job.
#include "app/windows/ReportPrinting.h"
#include "WindowTestSupport.h"

#include "app/windows/SharedRoutines.h"
#include "present/ListEntries.h"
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
    TablePresentation shown;

    LoanReport(int months, int extraYears) {
        input.principal = Money::fromInteger(20000);
        input.termYears = Money::fromDouble(months / 12.0);
        input.extraPayments.numberYears((months + 11) / 12);
        for (int y = 1; y <= extraYears; ++y)
            input.extraPayments.setAmount(y, Money::fromInteger(1));
        result = CalculateSchedule(input);
        PresentationOptions options;
        options.termUnit = TermUnit::Months;
        options.extraPaymentCount = extraYears;
        shown = PresentSchedule(result, input, options);
    }

    Report build(int linesPerPage) const {
        TableReportRequest request;
        request.input = &input;
        request.result = &result;
        request.shown = &shown;
        request.termUnit = TermUnit::Months;
        request.currencySymbol = "$";
        request.heading = "Car loan";
        request.linesPerPage = linesPerPage;
        request.termText = "48";
        request.compoundingText = std::string(CompoundingEntry(input.compounding));
        request.frequencyText = std::string(FrequencyEntry(input.frequency));
        return BuildTableReport(request);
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
        PrinterSetup(state, printer);
        const LoanReport loan(months, extraYears);
        const Report report = loan.build(state.linesPerPage);
        QCOMPARE(int(report.size()), pages);
        SendReport(report, state, printer);

        const ui::RecordedJob& job = printer.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(int(job.pages.size()), pages);
        QCOMPARE(recordedText(job), QString::fromStdString(ReportText(report)));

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
        QCOMPARE(int(state.linesPerPage), fontChoice == 1 ? 58 : 53);
    }

    void emptyReportClosesTheJobTheSetUpOpened() {
        AppState state;
        ui::RecordingPrinter printer;
        PrinterSetup(state, printer);
        SendReport({}, state, printer);
        const ui::RecordedJob& job = printer.lastJob();
        QVERIFY(job.ended);
        QCOMPARE(int(job.pages.size()), 1);
        QCOMPARE(job.pages[0], QStringList{QString()});
    }

    void failingFontOnALaterPageKeepsPrinting() {
        AppState state;
        state.settings.printerFontChoice = 1;
        ui::RecordingPrinter printer;
        PrinterSetup(state, printer);
        const Report report = LoanReport(60, 0).build(state.linesPerPage);
        printer.setFontFailure(true);
        SendReport(report, state, printer);
        const ui::RecordedJob& job = printer.lastJob();
        QCOMPARE(recordedText(job), QString::fromStdString(ReportText(report)));
        QCOMPARE(int(state.linesPerPage), 53);
    }
};

static Register<ReportPrintingTest> registerReportPrintingTest;

} // namespace fernmoor::test

#include "ReportPrintingTest.moc"
