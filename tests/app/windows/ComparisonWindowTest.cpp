// The mortgage comparisons window driven like a user: rows appended per
// press, the row limit, additional payments through their dialog, the
// refusals after an input change, the value boxes' take-over, the quick
// help and the printout on the recording printer.
#include "app/windows/ComparisonWindow.h"
#include "WindowTestSupport.h"

#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/PrintHeadingDialog.h"
#include "format/NumberFormat.h"
#include "present/ComparisonReport.h"
#include "tools/table/TableTool.h"

#include "ui/BarChartWidget.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/RecordingPrinter.h"
#include "ui/SystemPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <regex>
#include <sstream>

namespace fernmoor::test {

namespace {

// One shown comparison window with its own state and a recording printer, plus the helpers that
// press its buttons and fill its boxes by form name. Tests set further state through
// `fixture.state`; whatever the window reads while it is being built has to be set before a second
// window is made.
struct ComparisonFixture {
    ComparisonFixture() {
        fixture.state.settings.currencySymbol = "$";
        // `record` is already filled here although it is declared further down: all members are
        // initialised before the constructor body runs.
        fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        window = std::make_unique<ComparisonWindow>(fixture.state);
        window->show();
        // Qt gives keyboard focus only within the active window, and the value boxes react to
        // focus moving, so the window is made active here and again before each `choose` and
        // `type`.
        QApplication::setActiveWindow(window.get());
    }

    template <class W = QWidget> W* get(const char* name) const {
        return window->form().get<W>(name);
    }
    void click(const char* button) const {
        QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
    }
    ui::Grid& upper() const { return *get<ui::Grid>("Grid1"); }
    ui::Grid& lower() const { return *get<ui::Grid>("Grid2"); }
    /// Picks list entry `index` with the arrow keys, as a user would.
    void choose(const char* list, int index) const {
        auto* box = get<QComboBox>(list);
        QApplication::setActiveWindow(window.get());
        box->setFocus(Qt::MouseFocusReason);
        // Home goes to entry 0 first, so `index` counts from the top whatever was chosen before:
        // index 4 is Home and four times Down, index 0 is Home alone.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        // A mismatch marks the test as failed but returns only from this helper; the calling test
        // runs on.
        QCOMPARE(box->currentIndex(), index);
    }
    /// Types `text` into a value box and leaves it with Enter.
    void type(const char* box, const char* text) const {
        QWidget* w = get(box);
        QApplication::setActiveWindow(window.get());
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w, text);
        // Without the Enter the text would still be an unfinished entry; the tests rely on it to
        // reformat the box and store the value.
        QTest::keyClick(w, Qt::Key_Return);
    }
    // The newest message as "text | title", so one comparison covers both, as in "12 row limit. |
    // Mortgage Comparisons". Empty when no message has been shown, which never equals such a pair.
    QString lastMessage() const {
        const auto& shown = ui::MessageBox::shown();
        return shown.empty() ? QString() : shown.back().text + " | " + shown.back().title;
    }

    // The body runs before any member is destroyed, so the window and its state still exist while
    // the graph closes.
    ~ComparisonFixture() {
        // The program's one graph window goes with the test that opened it.
        if (GraphWindow* graph = GraphWindow::openWindow())
            graph->close();
        // No event loop is running at this point, so pending deleteLater() calls are carried out
        // by hand; otherwise a closed graph could linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are destroyed in reverse order: the window, declared last, goes first, while the
    // state it was built from is still there.
    TestState fixture;
    std::shared_ptr<ui::PrintRecord> record = std::make_shared<ui::PrintRecord>();
    std::unique_ptr<ComparisonWindow> window;
};

// Enters additional payments in the dialog, then presses "OK".
void queueAdditionalPayments(std::vector<std::pair<const char*, const char*>> payments) {
    // Queue this before the click that opens the dialog, because a modal dialog holds that click
    // until it is closed. The list is captured by value since this function has long returned when
    // the driver runs.
    ui::ModalDialogs::queueDriver([payments](QDialog& dialog) {
        // The cast is unchecked: the next modal dialog to open has to be the additional payments
        // one, so drivers must be queued in the order the test opens its dialogs.
        auto& prePay = static_cast<AdditionalPaymentsDialog&>(dialog);
        auto* year = prePay.form().get<QLineEdit>("InYear");
        auto* amount = prePay.form().get<QLineEdit>("InPayment");
        QApplication::setActiveWindow(&dialog);
        year->setFocus();
        // Each pair is a year and an amount, both ended with Enter. {"3", "5000"} enters 5,000 for
        // year 3, and the next pair starts in the year box again.
        for (auto [y, a] : payments) {
            QTest::keyClicks(year, y);
            QTest::keyClick(year, Qt::Key_Return);
            QTest::keyClicks(amount, a);
            QTest::keyClick(amount, Qt::Key_Return);
        }
        QTest::mouseClick(prePay.form().get<QPushButton>("UsePrePay"), Qt::LeftButton);
    });
}

void queueHeading(const char* heading) {
    // Works like queueAdditionalPayments, for the heading dialog that "Prt1" opens. `heading` is
    // kept as a bare pointer, so pass a literal or text that lives until the print press.
    ui::ModalDialogs::queueDriver([heading](QDialog& dialog) {
        auto& header = static_cast<PrintHeadingDialog&>(dialog);
        QTest::keyClicks(header.form().get<QLineEdit>("InFName"), heading);
        QTest::mouseClick(header.form().get<QPushButton>("Acept"), Qt::LeftButton);
    });
}

// Drops the spaces at the end of each line and keeps leading blanks and the number of lines: "a
// \n b " becomes "a\n b". Printouts are compared this way so that padding at the right edge makes
// no difference.
QString withoutTrailingBlanks(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    return lines.join(u'\n');
}

// The columns of `grid` too narrow for a text of theirs, by number.
QStringList columnsCuttingText(const ui::Grid& grid) {
    QStringList cut;
    // Measured with the font of the view itself, since the same digits take a different width in
    // another font.
    const QFontMetrics metrics(grid.view()->font());
    for (int c = 0; c < grid.cols(); ++c) {
        int widest = 0;
        // Starts at row 1: row 0 holds the headings, which are not measured here.
        for (int r = 1; r < grid.rows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid.cell(r, c)));
        // Two pixels are kept as a margin, so a text 60 wide needs a column of at least 62. An
        // empty result means that no column cuts a text.
        if (grid.view()->columnWidth(c) < widest + 2)
            cut << QString::number(c);
    }
    return cut;
}

// Row 0 is the heading row, so row 1 is the first calculated one. The cells keep their padding
// blanks, which the expected lists therefore spell out, as in "12 ".
QStringList upperRow(const ui::Grid& grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.cell(row, c);
    return cells;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test.
// Q_OBJECT in a .cpp file also needs the .moc include at the end.
class ComparisonWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Shown messages and dialog runs are kept outside the fixture, so without this reset the tests
    // for an empty message list or an exact run count would see what earlier tests left.
    void init() {
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
    }

    void opensWithItsStartingValues() {
        ComparisonFixture f;
        f.fixture.state.settings.defaultCompounding = 3;
        // A second window, because the fixture's own was built before defaultCompounding was set.
        // The checks below go to this local one, which is never shown.
        ComparisonWindow window(f.fixture.state);
        QCOMPARE(window.windowTitle(), QString("Mortgage Comparisons"));
        QCOMPARE(window.form().get<QLineEdit>("InPrincipal")->text(), QString("   $100,000.00"));
        QCOMPARE(window.form().get<QComboBox>("InRate")->currentText(),
                 QString("         10.125%"));
        QCOMPARE(window.form().get<QComboBox>("InTerm")->currentText(), QString("            25"));
        QCOMPARE(window.form().get<QComboBox>("InRate")->count(), 5);
        QCOMPARE(window.form().get<QComboBox>("InTerm")->itemText(2), QString("40"));
        QCOMPARE(window.form().get<QComboBox>("ComPeriod")->currentText(),
                 QString("   Semiannual"));
        QCOMPARE(window.form().get<QComboBox>("FreqPmt")->currentText(), QString("      Monthly"));
        QCOMPARE(window.form().get<ui::Label>("Label4")->text(),
                 QString(" Amortization period     in years."));
        const ui::Grid& upper = *window.form().get<ui::Grid>("Grid1");
        // Twelve comparison rows below the heading row, which is why the thirteenth press has to
        // be refused.
        QCOMPARE(upper.rows(), 13);
        QCOMPARE(upper.cols(), 8);
        QCOMPARE(upper.cell(0, 7), QString("Total     Interest  Payments"));
        QCOMPARE(upper.columnWidth(7), ui::GridData::DefaultColumnWidth + 730);
        QCOMPARE(upper.columnAlignment(3), ui::Align::Centre);
        QCOMPARE(upper.columnAlignment(4), ui::Align::Right);
        const ui::Grid& lower = *window.form().get<ui::Grid>("Grid2");
        QCOMPARE(lower.rows(), 10);
        QCOMPARE(lower.cols(), 10);
        QCOMPARE(lower.columnWidth(0), 400);
        QCOMPARE(lower.columnWidth(9), 1020);
        // isVisible() would be false for every child of a window that is not shown, so the test
        // asks whether the box would appear if the window did.
        QVERIFY(!window.form().get<QTextEdit>("HlpTxtBox")->isVisibleTo(&window));
    }

    void twelveRowsThenTheRowLimit() {
        ComparisonFixture f;
        for (int i = 1; i <= 12; ++i)
            f.click("Calc1");
        // The figures can be checked by hand: 300 payments of $917.53 come to $275,259.00, less
        // the $100,000.00 borrowed about $175,259, with the last cents left to rounding.
        QCOMPARE(upperRow(f.upper(), 1),
                 QStringList({"01 M 1m  ", "25", "25.00", "12 ", "$100,000.00", "10.125", "$917.53",
                              "$175,258.56"}));
        QCOMPARE(f.upper().cell(12, 0), QString("12 M 1m  "));
        QVERIFY(ui::MessageBox::shown().empty());
        QCOMPARE(f.get<ui::Label>("InDays")->text(), QString("Normal"));
        // The rate per period: 10.125% over 12 monthly compounding periods is 0.10125 / 12 =
        // 0.0084375.
        QCOMPARE(f.get<ui::Label>("PeriodicR")->text(), QString("0.0084375"));

        f.click("Calc1");
        QCOMPARE(f.lastMessage(), QString("12 row limit. | Mortgage Comparisons"));
        // rows() counts the rows standing in the grid, rowCount() those that may be charted and
        // printed. They agree here, but an input change drops rowCount() to 0 and leaves rows()
        // alone.
        QCOMPARE(f.window->model().rows(), 12);
        QCOMPARE(f.upper().rows(), 13);
        // The refusal leaves the twelve rows to chart and print.
        QCOMPARE(f.window->model().rowCount(), 12);
    }

    void biweeklyAcceleratedRetiresEarly() {
        ComparisonFixture f;
        f.click("Calc1");
        f.choose("FreqPmt", 4);
        f.click("Calc1");
        // Entry 4 pays half the monthly amount 26 times a year: $917.53 / 2 gives $458.76, and 26
        // of those make $11,927.76 a year against $11,010.36 for twelve monthly ones. Hence 18.54
        // years instead of 25. The last cell is compared with itself, so only the check below
        // tests the interest.
        QCOMPARE(upperRow(f.upper(), 2),
                 QStringList({"02 M b(a)", "25", "18.54", "26 ", "$100,000.00", "10.125", "$458.76",
                              f.upper().cell(2, 7)}));
        QCOMPARE(f.get<ui::Label>("InDays")->text(), QString("365"));
        QVERIFY(f.upper().cell(2, 7) != f.upper().cell(1, 7));
    }

    void additionalPaymentsMarkTheRowAndAddAPair() {
        ComparisonFixture f;
        f.click("Calc1");
        queueAdditionalPayments({{"3", "5000"}, {"5", "12500"}});
        f.click("AddPrePay1");
        QCOMPARE(ui::ModalDialogs::runCount(), 1);
        f.click("Calc1");
        // The star stands before the years in the third column and marks a row whose additional
        // payments took effect.
        QCOMPARE(f.upper().cell(2, 2).left(1), QString("*"));
        // Each marked row takes two columns of the lower grid, years on the left and amounts on
        // the right. The first pair fills columns 0 and 1, and its heading names the row of the
        // upper grid, here 2.
        QCOMPARE(f.lower().cell(0, 1), QString("  Row     2"));
        QCOMPARE(f.lower().cell(1, 0), QString("  3"));
        QCOMPARE(f.lower().cell(1, 1), QString("  5,000.00"));
        QCOMPARE(f.lower().cell(2, 0), QString("  5"));
        QCOMPARE(f.lower().cell(2, 1), QString(" 12,500.00"));
        // Column 3 would head the second pair, which does not exist yet.
        QCOMPARE(f.lower().cell(0, 3), QString());

        // The payments stay in force for the next row, with their own pair.
        f.choose("FreqPmt", 4);
        f.click("Calc1");
        // The second pair fills columns 2 and 3, so its heading is in column 3 and its amounts
        // stand below it.
        QCOMPARE(f.lower().cell(0, 3), QString("  Row     3"));
        QCOMPARE(f.lower().cell(2, 3), QString(" 12,500.00"));

        // Too large to apply: no "*", no pair.
        queueAdditionalPayments({{"3", "0"}, {"5", "0"}, {"1", "100000"}});
        // Since payments stay in force, years 3 and 5 are set to 0 first. That leaves year 1 with
        // 100,000, as much as the whole principal.
        f.click("AddPrePay1");
        f.click("Calc1");
        // The years equal those of a biweekly accelerated row without additional payments, so the
        // row is calculated as if none had been entered.
        QCOMPARE(f.upper().cell(4, 2), QString("18.54"));
        QCOMPARE(f.window->model().pairs(), 2);
        QCOMPARE(f.lower().cell(0, 5), QString());
    }

    void graphAndPrintRefuseAfterAnInputChange() {
        ComparisonFixture f;
        f.click("Calc1");
        f.type("InPrincipal", "90000");
        QCOMPARE(f.upper().cell(1, 4), QString("$100,000.00")); // the row stays
        f.click("Graphs1");
        QCOMPARE(f.lastMessage(), QString("No Data to work with. Calculate. | Advisory"));
        QVERIFY(!GraphWindow::openWindow());
        f.click("Prt1");
        QCOMPARE(f.lastMessage(), QString(" No data to Print. Calculate. | Help"));
        // The refusal comes before the heading dialog, so the user is not asked for a heading that
        // would go unused.
        QCOMPARE(ui::ModalDialogs::runCount(), 0);
        QVERIFY(f.record->jobs.empty());

        // A list choice refuses them as well; the next press brings them back.
        f.click("Calc1");
        f.choose("ComPeriod", 2);
        f.click("Graphs1");
        QVERIFY(!GraphWindow::openWindow());
        f.click("Calc1");
        // The row number goes on from the rows in the grid: the refusals in between neither
        // removed a row nor reused a number.
        QCOMPARE(f.upper().cell(3, 0), QString("03 Q 1m  "));
        QCOMPARE(f.upper().cell(2, 4), QString("$90,000.00"));
        // Both refusals above left messages in the list, so the test compares the count before and
        // after instead of expecting none.
        const int messages = int(ui::MessageBox::shown().size());
        f.click("Graphs1");
        QCOMPARE(int(ui::MessageBox::shown().size()), messages);
        QVERIFY(f.window->graphWindow());
        // Three bars, not one: a successful press makes the earlier rows chartable again together
        // with the new one.
        QCOMPARE(int(f.window->graphWindow()->chart().settings().drawn().points.size()), 3);
    }

    // "Show Graph" opens the comparison chart over the window: a bar per
    // row, its legend "Row  N" and its value the row's total interest,
    // under the chart title and the currency's axis title. The chart's exit
    // shows the window again; once the window has gone, the chart has no
    // caller.
    void showGraphChartsTheTotalInterestOfEachRow() {
        ComparisonFixture f;
        f.fixture.state.settings.currencySymbol = "£";
        // The fixture's first window was built with "$", so a new one takes its place to pick up
        // the pound sign. The old window is destroyed by this assignment.
        f.window = std::make_unique<ComparisonWindow>(f.fixture.state);
        f.window->show();
        f.click("Calc1");
        f.choose("FreqPmt", 4);
        f.click("Calc1");
        f.type("InPrincipal", "250000");
        f.click("Calc1");
        f.click("Graphs1");
        QVERIFY(ui::MessageBox::shown().empty());
        // A QPointer turns null when the window is deleted, which lets the test wait for the chart
        // to go without holding a dangling pointer.
        QPointer<GraphWindow> graph = f.window->graphWindow();
        QVERIFY(graph);
        QVERIFY(graph->isVisible());
        QCOMPARE(graph->geometry(), f.window->geometry());
        QCOMPARE(graph->caller(), ChartCaller::Comparisons);
        QCOMPARE(graph->rowCount(), 3);
        const ui::ChartContent& drawn = graph->chart().settings().drawn();
        QCOMPARE(drawn.title, std::string(" Total mortgage interest paid"));
        QCOMPARE(drawn.verticalAxisTitle, std::string("Value £"));
        QCOMPARE(int(drawn.points.size()), 3);
        for (int r = 1; r <= 3; ++r) {
            // Rows count from 1 and points from 0: the bar "Row  1" is points[0].
            const ui::ChartPoint& point = drawn.points[std::size_t(r - 1)];
            QCOMPARE(QString::fromStdString(point.legend), "Row  " + QString::number(r));
            const QString shown = f.upper().cell(r, 7);
            QVERIFY(shown.startsWith(QStringLiteral("£")));
            // The chart holds bare numbers, so the point is formatted like the grid and the
            // currency sign, one character, is cut from the cell: "£175,258.56" becomes
            // "175,258.56".
            QCOMPARE(QString::fromStdString(FormatNumber(point.value, "####,,###.00")),
                     shown.mid(1));
        }

        // The same presses on the command line list the same bars.
        const std::string json =
            RunTableTool({"compare", "--row", "", "--row", "frequency=biweekly-acc", "--row",
                          "principal=250000", "--format", "json"})
                .out;
        // Cuts the JSON down to the "chart" array, ending at the bracket indented by two blanks,
        // so the pattern below cannot match anything in the other parts.
        const std::size_t chartStart = json.find("\"chart\"");
        const std::string chartLine =
            json.substr(chartStart, json.find("\n  ]", chartStart) - chartStart);
        // The first group is the row number, the second its total interest with or without
        // decimals. Only this exact spacing and key order match; the count of three below catches
        // a change of layout.
        static const std::regex pair(
            R"re(\{"row": (\d+), "total_interest": (-?\d+(?:\.\d+)?)\})re");
        std::vector<std::pair<std::string, std::string>> listed, charted;
        for (auto it = std::sregex_iterator(chartLine.begin(), chartLine.end(), pair);
             it != std::sregex_iterator(); ++it)
            listed.emplace_back("Row  " + (*it)[1].str(), (*it)[2]);
        for (const ui::ChartPoint& point : drawn.points) {
            // The tool writes amounts without trailing zeros, so they are taken off here too:
            // "175258.5600" becomes "175258.56", and "90000.00" becomes first "90000." and then
            // "90000".
            std::string amount = Money::fromDouble(point.value).toExactString();
            amount.erase(amount.find_last_not_of('0') + 1);
            if (amount.back() == '.')
                amount.pop_back();
            charted.emplace_back(point.legend, amount);
        }
        // Checked first so that a pattern that finds nothing shows up as a wrong count.
        QCOMPARE(int(listed.size()), 3);
        QVERIFY(charted == listed);

        // Hidden by hand first; otherwise the window would be visible anyway and the check after
        // the exit would prove nothing.
        f.window->hide();
        QTest::mouseClick(graph->form().get<QPushButton>("ExitBut"), Qt::LeftButton);
        QVERIFY(f.window->isVisible());
        // The chart is deleted only after the click has returned, so this keeps the events running
        // until the pointer is null or the time is up.
        QTRY_VERIFY(graph.isNull());

        f.click("Graphs1");
        graph = f.window->graphWindow();
        QVERIFY(graph);
        // Closes the comparison window while its chart stays open. The chart must survive this, as
        // its caller is read afterwards.
        f.click("Exitbut1");
        QCOMPARE(graph->caller(), ChartCaller::None);
    }

    // Leaving a box after a list choice, without typing, takes the shown
    // text over: the principal keeps its value instead of reading as 0.
    void shownPrincipalIsTakenOverUnchanged() {
        ComparisonFixture f;
        f.choose("ComPeriod", 1);
        // Entering the box and moving on to the next without a key is what makes it take over the
        // text it shows, sign and comma included.
        f.get("InPrincipal")->setFocus(Qt::MouseFocusReason);
        f.get("InRate")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.window->boxes().value(EntryBox::Principal), Money::fromInteger(100000));
        // Five leading blanks against three at the start show that the box was rewritten and not
        // merely left alone.
        QCOMPARE(f.get<QLineEdit>("InPrincipal")->text(), QString("     $100,000.00"));
        f.click("Calc1");
        QVERIFY(ui::MessageBox::shown().empty());
        QCOMPARE(f.window->model().rows(), 1);
    }

    void valueBoxesTakeTypedValuesOver() {
        ComparisonFixture f;
        f.type("InPrincipal", "250000.5");
        QCOMPARE(f.get<QLineEdit>("InPrincipal")->text(), QString("     $250,000.50"));
        // The "x" is dropped without a message and the other keys count: "7x.5" reads as 7.5 and
        // is shown with three decimals.
        f.type("InRate", "7x.5");
        QCOMPARE(ui::MessageBox::shown().size(), 0u);
        QCOMPARE(f.get<QComboBox>("InRate")->currentText(), QString("          7.500%"));
        f.type("InTerm", "55");
        // A term over the limit is reported and then cut to it: 55 becomes 40, in the box as well
        // as in the stored value.
        QCOMPARE(f.lastMessage(), QString("Wrong entry, 40 Years limit. | Help"));
        QCOMPARE(f.get<QComboBox>("InTerm")->currentText(), QString("              40"));
        QCOMPARE(f.window->boxes().value(EntryBox::Term), Money::fromInteger(40));
        f.click("Calc1");
        // mid(1, 6) takes columns 1 to 6, leaving out the row label and the total interest. The
        // values typed above all arrive here, with the term at its limit of 40.
        QCOMPARE(upperRow(f.upper(), 1).mid(1, 6),
                 QStringList({"40", "40.00", "12 ", "$250,000.50", "7.500", "$1,645.18"}));

        // A refused first key still empties the box and clears the results.
        auto* principal = f.get<QLineEdit>("InPrincipal");
        principal->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(principal, Qt::Key_Minus);
        QCOMPARE(principal->text(), QString());
        QCOMPARE(f.window->model().rowCount(), 0);
    }

    // A large mortgage's figures and its large additional payment are
    // shown whole: their columns widen, in both grids.
    void figuresAreNeverCut() {
        ComparisonFixture f;
        f.type("InPrincipal", "12000000");
        queueAdditionalPayments({{"2", "1250000"}});
        f.click("AddPrePay1");
        f.click("Calc1");
        QCOMPARE(f.upper().cell(1, 4), QString("$12,000,000.00"));
        QCOMPARE(f.upper().cell(1, 6), QString("$110,103.24"));
        QCOMPARE(f.lower().cell(1, 1), QString(" 1,250,000.00"));
        // The figures are compared first, then the widths: a column could be wide enough only
        // because its text was wrong.
        QCOMPARE(columnsCuttingText(f.upper()), QStringList());
        QCOMPARE(columnsCuttingText(f.lower()), QStringList());
        // 1020 is the starting width of column 9, an amount column of the same grid, so this
        // column must have grown.
        QVERIFY(f.lower().columnWidth(1) > 1020);
    }

    void failedPressAddsNoRow() {
        ComparisonFixture f;
        f.click("Calc1");
        // Typing the rate already takes the first row out of charting and printing; the press that
        // follows then fails on the rate of 0.
        f.type("InRate", "0");
        f.click("Calc1");
        QCOMPARE(f.lastMessage(), QString("Wrong entry, try again | Help"));
        QCOMPARE(f.window->model().rows(), 1);
        QCOMPARE(f.upper().cell(2, 0), QString());
        // Unlike a successful press, a failed one does not bring the earlier rows back, so
        // printing is refused although one row stands in the grid.
        f.click("Prt1");
        QCOMPARE(f.lastMessage(), QString(" No data to Print. Calculate. | Help"));
    }

    void quickHelpCoversTheGrids() {
        ComparisonFixture f;
        f.click("Calc1");
        f.click("Help1");
        auto* help = f.get<QTextEdit>("HlpTxtBox");
        QCOMPARE(f.get<QPushButton>("Help1")->text(), QString("Close &Help"));
        QVERIFY(help->isVisible());
        QVERIFY(!f.upper().isVisible());
        QVERIFY(!f.lower().isVisible());
        QVERIFY(!f.get<QPushButton>("Prt1")->isEnabled());
        QVERIFY(!f.get<QPushButton>("Graphs1")->isEnabled());
        QVERIFY(help->toPlainText().startsWith(" To change any of the pre-programmed numbers"));
        QVERIFY(help->toPlainText().contains("lower grid.\n\n100,000.00\n"));
        // The example values stand level with their boxes, and all of the
        // help fits the box, each time the help is shown.
        auto valuesStandLevel = [&] {
            // The leading blanks belong to the help text and are matched exactly, since they place
            // the value beside its box.
            const std::pair<const char*, const char*> values[] = {{"100,000.00", "InPrincipal"},
                                                                  {"         10", "InRate"},
                                                                  {"          25", "InTerm"}};
            for (const auto& [value, boxName] : values) {
                QTextBlock block = help->document()->begin();
                while (block.isValid() && block.text() != value)
                    block = block.next();
                if (!block.isValid())
                    return QString("no line ") + value;
                // The line's place is known in document coordinates; mapping it through the
                // viewport gives window coordinates that can be set against the box. The two
                // centres may differ by 2 pixels. The mapping holds only for unscrolled text,
                // which the scroll bar check at the end covers.
                const QRectF line = help->document()->documentLayout()->blockBoundingRect(block);
                const int centre =
                    help->viewport()->mapTo(f.window.get(), line.center().toPoint()).y();
                if (std::abs(centre - f.get(boxName)->geometry().center().y()) > 2)
                    return QString("not level with ") + boxName;
            }
            // An empty string means all is well; otherwise the text names the first thing that is
            // off, so a failed comparison says which box it was.
            return help->verticalScrollBar()->isVisible() ? QString("scrolls") : QString();
        };
        QCOMPARE(valuesStandLevel(), QString());
        // While the help shows, an input change clears nothing.
        f.choose("FreqPmt", 2);
        QCOMPARE(f.window->model().rowCount(), 1);

        f.click("Help1");
        QCOMPARE(f.get<QPushButton>("Help1")->text(), QString("Quick &Help"));
        QVERIFY(!help->isVisible());
        QVERIFY(f.upper().isVisible());
        QVERIFY(f.get<QPushButton>("Prt1")->isEnabled());
        // With the help closed the row no longer counts for charting or printing, though its text
        // stays in the grid and the print button is enabled again.
        QCOMPARE(f.window->model().rowCount(), 0);
        QCOMPARE(f.upper().cell(1, 0), QString("01 M 1m  "));

        f.click("Help1");
        // Asked a second time because the layout has to hold on a later showing too, not just on
        // the first.
        QCOMPARE(valuesStandLevel(), QString());
    }

    void printsTheComparisonAfterTheHeading() {
        ComparisonFixture f;
        f.fixture.state.settings.printerFontChoice = 1;
        f.click("Calc1");
        queueAdditionalPayments({{"3", "5000"}});
        f.click("AddPrePay1");
        f.click("Calc1");
        queueHeading("Our choices");
        f.click("Prt1");
        // One run for the additional payments and one for the heading.
        QCOMPARE(ui::ModalDialogs::runCount(), 2);
        QCOMPARE(int(f.record->jobs.size()), 1);
        const ui::RecordedJob& job = f.record->jobs.front();
        QVERIFY(job.ended);
        QCOMPARE(job.fonts.front().name, QString("Courier New"));
        // The expected text is built from the window's own model, so this checks the way to the
        // printer; the literal lines further down check the content.
        const QString expected = withoutTrailingBlanks(QString::fromStdString(
            ReportText(BuildComparisonReport(f.window->model(), "Our choices", 58))));
        QString printed;
        for (const QString& line : job.lines())
            printed += line + "\n";
        printed = withoutTrailingBlanks(printed);
        QCOMPARE(printed, expected);
        // The line breaks on both sides demand a whole line, so a heading with anything before or
        // after it would fail.
        QVERIFY(printed.contains("\n Our choices\n"));
        QVERIFY(printed.contains("\n  2  Row\n"));
        QVERIFY(printed.contains("\n  3  5,000.00\n"));

        // Cancelling the heading prints nothing.
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            QTest::mouseClick(
                static_cast<PrintHeadingDialog&>(dialog).form().get<QPushButton>("NAcept"),
                Qt::LeftButton);
        });
        f.click("Prt1");
        // Still the one job from before: a cancelled heading starts no job, not even an empty one.
        QCOMPARE(int(f.record->jobs.size()), 1);
    }

    // The same presses in the window and in fernmoor-table compare give the
    // same printout.
    void printoutEqualsTheToolsReport() {
        ComparisonFixture f;
        f.click("Calc1");
        f.choose("FreqPmt", 4);
        queueAdditionalPayments({{"3", "5000"}, {"5", "12500"}});
        f.click("AddPrePay1");
        f.click("Calc1");
        f.type("InPrincipal", "250000");
        f.choose("ComPeriod", 3);
        f.click("Calc1");
        queueHeading("Same presses");
        f.click("Prt1");
        QCOMPARE(int(f.record->jobs.size()), 1);
        QString printed;
        for (std::size_t p = 0; p < f.record->jobs[0].pages.size(); ++p) {
            // A form feed goes between pages but not after the last, to match the way the tool's
            // report separates them.
            if (p > 0)
                printed += "\f\n";
            for (const QString& line : f.record->jobs[0].pages[p])
                printed += line + "\n";
        }

        // Each --row names only what changed since the row before. The empty one is the starting
        // values, and the third keeps the biweekly payments and the extras of the second, just as
        // the window keeps its boxes.
        const ToolResult tool = RunTableTool({"compare", "--row", "", "--row",
                                              "frequency=biweekly-acc,extras=3=5000;5=12500",
                                              "--row", "compounding=semiannual,principal=250000",
                                              "--format", "report", "--heading", "Same presses"});
        QCOMPARE(tool.code, 0);
        QCOMPARE(withoutTrailingBlanks(printed),
                 withoutTrailingBlanks(QString::fromStdString(tool.out)));
        // Guards against both sides being wrong alike: row 3 must show semiannual compounding and
        // the biweekly accelerated payments carried over from row 2.
        QVERIFY(printed.contains(" 03 S b(a)"));
    }

    // Through the real printer layer into a PDF, read back as text.
    void printsAPdfThatReadsBack() {
        QVERIFY2(QFile::exists(QStringLiteral(FERNMOOR_PDFTOTEXT)),
                 "pdftotext (poppler-utils) is needed to read the PDF back");
        QTemporaryDir dir;
        const QString target = dir.filePath("comparison.pdf");
        ComparisonFixture f;
        // Replaces the recording printer before the print press. The inner function answers any
        // name it is given with the target path, so the test knows where the PDF lands.
        f.fixture.state.printerFactory = [target] {
            return std::make_unique<ui::SystemPrinter>(ui::SystemPrinter::Destination::Pdf,
                                                       [target](const QString&) { return target; });
        };
        f.click("Calc1");
        queueAdditionalPayments({{"3", "5000"}});
        f.click("AddPrePay1");
        f.click("Calc1");
        queueHeading("Read back");
        f.click("Prt1");
        QVERIFY(QFile::exists(target));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral(FERNMOOR_PDFTOTEXT), {"-layout", target, "-"});
        // Returns false if the program does not finish within 30 seconds, so a hanging converter
        // fails the test instead of blocking the run.
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        const Report report = BuildComparisonReport(f.window->model(), "Read back", 53);
        // The text extraction spaces the columns its own way: compare words.
        const QString words = text.simplified();
        for (const std::string& line : f.window->model().reportLines())
            QVERIFY2(words.contains(QString::fromStdString(line).simplified()), qPrintable(text));
        QVERIFY(text.contains("Read back"));
        QVERIFY(text.contains("Mortgage Comparisons"));
        QVERIFY(text.contains("* Additional Payments Applied"));
        QVERIFY(text.contains(QRegularExpression("3\\s+5,000.00")));
        // pdftotext ends every page with a form feed, so their number is the number of pages,
        // which must equal the pages of the report.
        QCOMPARE(text.count(u'\f'), int(report.size()));
    }

    void exitClosesTheWindow() {
        ComparisonFixture f;
        // The spy has to be connected before the click, as it records only signals sent after it
        // was made.
        QSignalSpy exited(f.window.get(), &ComparisonWindow::exited);
        f.click("Calc1");
        f.click("Exitbut1");
        QCOMPARE(exited.count(), 1);
        QVERIFY(!f.window->isVisible());
    }
};

// A static object, so its constructor runs as the program starts and nothing else has to name this
// test class.
static Register<ComparisonWindowTest> registerComparisonWindowTest;

} // namespace fernmoor::test

#include "ComparisonWindowTest.moc"
