// The longest pages of the table and comparison reports printed through the
// real printer layer into a PDF: each report page is one sheet of A4 or
// Letter paper, with every line on it; and the graph window's printout, one
// sheet of drawing. The PDF is read back with pdfinfo and pdftotext.
#include "app/windows/ReportPrinting.h"

#include "app/windows/GraphWindow.h"

#include "present/ComparisonReport.h"
#include "present/MortgageDefaults.h"
#include "present/TableReport.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/SystemPrinter.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QLocale>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace fernmoor::test {

namespace {

QString run(const char* program, const QStringList& arguments) {
    QProcess p;
    p.start(QString::fromUtf8(program), arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each sheet's text, its lines without trailing blanks and with the empty
// lines pdftotext keeps.
QList<QStringList> sheets(const QString& path) {
    QList<QStringList> out;
    for (const QString& page : run(FERNMOOR_PDFTOTEXT, {"-layout", path, "-"}).split(u'\f')) {
        QStringList lines = page.split(u'\n');
        for (QString& line : lines)
            line = line.trimmed();
        out.append(lines);
    }
    if (!out.isEmpty() && out.last().join(QString()).isEmpty())
        out.removeLast();
    return out;
}

int sheetCount(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(run(FERNMOOR_PDFINFO, {path})).captured(1).toInt();
}

// A report built for the page length of the printer set-up, printed with
// Courier New 11 pt or the standard font on `paper` into `target`.
Report print(const std::function<Report(int linesPerPage)>& build, int fontChoice,
             const QPageSize& paper, const QString& target) {
    AppState state;
    state.settings.printerFontChoice = static_cast<std::int16_t>(fontChoice);
    ui::SystemPrinter printer(ui::SystemPrinter::Destination::Pdf,
                              [&](const QString&) { return target; });
    printer.setPdfPageSize(paper);
    const Report report = build(PrinterSetup(state.settings, printer));
    SendReport(report, state.settings, printer);
    return report;
}

// A loan of `months` monthly payments with $1 in each of the first
// `extraYears` years.
Report printLoan(int months, int extraYears, int fontChoice, const QPageSize& paper,
                 const QString& target) {
    ScheduleInput input = DefaultMortgageInput();
    input.principal = Money::fromInteger(20000);
    input.termYears = Money::fromDouble(months / 12.0);
    input.extraPayments.numberYears((months + 11) / 12);
    for (int y = 1; y <= extraYears; ++y)
        input.extraPayments.setAmount(y, Money::fromInteger(1));
    const ScheduleResult result = CalculateSchedule(input);
    PresentationOptions options;
    options.termUnit = TermUnit::Months;
    options.extraPaymentCount = extraYears;
    const TablePresentation shown = PresentSchedule(result, input, options);
    return print(
        [&](int linesPerPage) {
            return BuildTableReport({input, result, shown, options, "Sheet check", linesPerPage});
        },
        fontChoice, paper, target);
}

// `rows` comparison rows, each with $1 in each of the first `extraYears` years.
Report printComparison(int rows, int extraYears, int fontChoice, const QPageSize& paper,
                       const QString& target) {
    ComparisonModel model;
    ScheduleInput input = ComparisonStartInput(0, DayCountRow(NormalDayCountIndex));
    input.extraPayments.numberYears(25);
    for (int y = 1; y <= extraYears; ++y)
        input.extraPayments.setAmount(y, Money::fromInteger(1));
    for (int r = 0; r < rows; ++r)
        model.calculate(input);
    return print(
        [&](int linesPerPage) { return BuildComparisonReport(model, "Sheet check", linesPerPage); },
        fontChoice, paper, target);
}

int longestPage(const Report& report) {
    std::size_t longest = 0;
    for (const ReportPage& page : report)
        longest = std::max(longest, page.lines.size());
    return int(longest);
}

// Every report page is one sheet, which holds the page's first and last
// lines that are not empty.
void verifySheets(const Report& report, const QString& target) {
    QCOMPARE(sheetCount(target), int(report.size()));
    const QList<QStringList> text = sheets(target);
    QCOMPARE(int(text.size()), int(report.size()));
    for (int p = 0; p < int(report.size()); ++p) {
        const std::vector<ReportLine>& lines = report[p].lines;
        const auto notEmpty = [](const ReportLine& line) { return !line.empty(); };
        const auto first = std::find_if(lines.begin(), lines.end(), notEmpty);
        const auto last = std::find_if(lines.rbegin(), lines.rend(), notEmpty);
        QVERIFY(first != lines.end() && last != lines.rend());
        const QString sheet = text[p].join(u'\n');
        for (const ReportLine* line : {&*first, &*last}) {
            const QString expected = QString::fromStdString(line->front().text).trimmed();
            QVERIFY2(sheet.contains(expected),
                     qPrintable(QStringLiteral("sheet %1 lacks %2").arg(p + 1).arg(expected)));
        }
    }
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(QStringLiteral(FERNMOOR_PDFTOTEXT)) &&
                     QFile::exists(QStringLiteral(FERNMOOR_PDFINFO)),
                 "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF back");
    }

    void everyReportPageIsOneSheet_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("extraYears");
        QTest::addColumn<int>("fontChoice");
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<int>("longestPage"); // lines
        const QPageSize letter(QPageSize::Letter), a4(QPageSize::A4);
        // 60 lines on every full page of Courier New 11 pt.
        QTest::newRow("Courier New, 300 payments, Letter") << 300 << 0 << 1 << letter << 60;
        QTest::newRow("Courier New, 300 payments, A4") << 300 << 0 << 1 << a4 << 60;
        QTest::newRow("standard font, 300 payments, Letter") << 300 << 0 << 0 << letter << 55;
        // The standard font's longest page: 27 rows leave the counter at 52.
        QTest::newRow("standard font, longest page, Letter") << 27 << 3 << 0 << letter << 57;
        QTest::newRow("standard font, longest page, A4") << 27 << 3 << 0 << a4 << 57;
        // 32 rows leave the counter at 57: the totals and the page number of
        // the additional payments block make the longest page, 62 lines.
        QTest::newRow("Courier New, longest page, Letter") << 32 << 3 << 1 << letter << 62;
        QTest::newRow("Courier New, longest page, A4") << 32 << 3 << 1 << a4 << 62;
        // A sheet on which the 62 lines are set closer to fit, all of them in
        // Courier New (a second page, after the set-up line of its own font):
        // the last line must still land on it. The same spacing arises on
        // Letter at 300 and 600 dots per inch, the resolutions of most printers.
        QTest::newRow("Courier New, longest second page, B5 Extra")
            << 83 << 3 << 1 << QPageSize(QPageSize::B5Extra) << 62;
    }

    void everyReportPageIsOneSheet() {
        QFETCH(int, months);
        QFETCH(int, extraYears);
        QFETCH(int, fontChoice);
        QFETCH(QPageSize, paper);
        QFETCH(int, longestPage);
        QTemporaryDir dir;
        const QString target = dir.filePath("report.pdf");
        const Report report = printLoan(months, extraYears, fontChoice, paper, target);
        QCOMPARE(fernmoor::test::longestPage(report), longestPage);
        verifySheets(report, target);
    }

    // The comparison's longest pages: the first page when the second table
    // breaks at L = 60 (its counter runs one line behind the page), or a
    // later page breaking at L = 55 with the standard font's 53 lines.
    void everyComparisonPageIsOneSheet_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("extraYears");
        QTest::addColumn<int>("fontChoice");
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<int>("longestPage"); // lines
        const QPageSize letter(QPageSize::Letter), a4(QPageSize::A4);
        QTest::newRow("Courier New, longest first page, Letter") << 2 << 13 << 1 << letter << 61;
        QTest::newRow("Courier New, longest first page, A4") << 2 << 13 << 1 << a4 << 61;
        QTest::newRow("standard font, longest later page, Letter") << 6 << 12 << 0 << letter << 57;
        QTest::newRow("standard font, longest later page, A4") << 6 << 12 << 0 << a4 << 57;
    }

    void everyComparisonPageIsOneSheet() {
        QFETCH(int, rows);
        QFETCH(int, extraYears);
        QFETCH(int, fontChoice);
        QFETCH(QPageSize, paper);
        QFETCH(int, longestPage);
        QTemporaryDir dir;
        const QString target = dir.filePath("comparison.pdf");
        const Report report = printComparison(rows, extraYears, fontChoice, paper, target);
        QVERIFY(report.size() > 1);
        QCOMPARE(fernmoor::test::longestPage(report), longestPage);
        verifySheets(report, target);
    }

    // A page far longer than any report makes today still takes one sheet:
    // the page holds what the report put on it, not what the report's line
    // counter estimated.
    void aPageOfAnyLengthIsOneSheet_data() {
        QTest::addColumn<int>("fontChoice");
        QTest::addColumn<QPageSize>("paper");
        QTest::newRow("Courier New, Letter") << 1 << QPageSize(QPageSize::Letter);
        QTest::newRow("standard font, A4") << 0 << QPageSize(QPageSize::A4);
    }

    void aPageOfAnyLengthIsOneSheet() {
        QFETCH(int, fontChoice);
        QFETCH(QPageSize, paper);
        QTemporaryDir dir;
        const QString target = dir.filePath("long.pdf");
        const Report report = print(
            [](int) {
                Report pages(2);
                for (ReportPage& page : pages) {
                    page.startsWithPrinterSetup = true;
                    page.lines.emplace_back();
                    for (int l = 1; l <= 100; ++l)
                        page.lines.push_back({{2, "line " + std::to_string(l)}});
                }
                return pages;
            },
            fontChoice, paper, target);
        verifySheets(report, target);
    }

    // "To Printer" in the graph window, answered Yes twice, with no printer:
    // one landscape sheet on which the chart is drawn, its title and its
    // year labels readable as text.
    void graphPrintoutIsOneSheetOfDrawing() {
        QTemporaryDir dir;
        const QString target = dir.filePath("chart.pdf");
        AppState state;
        state.printerFactory = [&] {
            return std::make_unique<ui::SystemPrinter>(ui::SystemPrinter::Destination::Pdf,
                                                       [&](const QString&) { return target; });
        };
        ScheduleInput input = DefaultMortgageInput();
        GraphRequest request;
        request.caller = ChartCaller::MortgageTables;
        request.title = "Mortgage balance at start of each Year";
        request.schedule = BalanceChartSourceOf(CalculateSchedule(input), input);
        GraphWindow graph(state, std::move(request));
        graph.show();
        ui::MessageBox::reset();
        ui::MessageBox::queueAnswer(ui::Answer::Yes);
        ui::MessageBox::queueAnswer(ui::Answer::Yes);
        graph.form().get<QPushButton>("Ptr")->click();
        QCOMPARE(ui::MessageBox::unansweredCount(), 0);

        QCOMPARE(sheetCount(target), 1);
        const QString text = run(FERNMOOR_PDFTOTEXT, {"-layout", target, "-"});
        QVERIFY(text.contains("Mortgage balance at start of each Year"));
        QVERIFY(text.contains("100,000"));
        QVERIFY(text.contains("25"));
        static const QRegularExpression pageSize(
            QStringLiteral(R"re(Page size:\s+([\d.]+) x ([\d.]+))re"));
        const QRegularExpressionMatch size = pageSize.match(run(FERNMOOR_PDFINFO, {target}));
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    }
};

} // namespace fernmoor::test

int main(int argc, char** argv) {
    // The printer's temporary PDFs go to a folder of this run, out of the
    // way of other tests that watch the shared temporary folder.
    QTemporaryDir temporary;
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::setTestMode(true);
    fernmoor::test::ReportPdfTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "ReportPdfTest.moc"
