// The mortgage tables and personal loan tables windows, driven as a user
// drives them: typing into the value boxes, picking from the lists, the
// table options, the calculation, the quick help and the refusals.
#include "app/windows/TableWindow.h"
#include "WindowTestSupport.h"
#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/PaymentDateDialog.h"
#include "app/windows/PrintHeadingDialog.h"
#include "tools/table/TableArguments.h"
#include "tools/table/TableReportOutput.h"
#include "tools/table/TableTool.h"

#include "engine/DayCount.h"
#include "format/NumberFormat.h"

#include "ui/BarChartWidget.h"
#include "ui/Beep.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/RecordingPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <regex>
#include <sstream>

namespace fernmoor::test {

namespace {

// Drives the two tables windows through key and mouse events and checks what they show, store,
// print and chart. OpenTables builds a prepared state and a window on it, and its helpers move the
// focus, type, choose and calculate. Dialogs run modally inside a click, so the user who answers
// one is queued before that click. Message boxes, dialog runs and beeps are recorded outside the
// window and start afresh for each test. Printouts and charts are compared with what the
// command-line tool's code gives for the same loan, called within the test process.
const TableWindowProfile& profileNamed(const QString& name) {
    return name == "Loans" ? PersonalLoanTablesProfile : MortgageTablesProfile;
}

// A tables window open on the screen, with the settings the start-up leaves.
struct OpenTables {
    // The inner parentheses make a comma expression: prepare fills the state first, then the same
    // state is passed on as the window's first argument. The currency symbol, default compounding
    // and first date are thus in place before the window is built.
    explicit OpenTables(const QString& name, int defaultCompounding = 0)
        : window((prepare(fixture.state, defaultCompounding), fixture.state), profileNamed(name)) {
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Static, because it runs while the window member is still being initialised. The compounding
    // number is an index into the window's list: 0 gives Monthly and 3 Semiannual in the mortgage
    // window, while the loan window takes no notice of it.
    static void prepare(AppState& state, int defaultCompounding) {
        state.settings.currencySymbol = "$";
        state.settings.defaultCompounding = static_cast<std::int16_t>(defaultCompounding);
        state.dayCount.apply(NormalDayCountIndex);
        state.firstPayDate = "1/31/97";
    }

    // QWidget as the default type lets a caller reach the focus, geometry and visibility of a
    // control without naming its class.
    template <class W = QWidget> W* get(const QString& name) { return window.form().get<W>(name); }
    QLineEdit* principal() { return get<QLineEdit>("InPrincipal"); }
    QComboBox* rate() { return get<QComboBox>("InRate"); }
    QComboBox* term() { return get<QComboBox>("InTerm"); }
    ui::Grid* grid() { return get<ui::Grid>(window.profile().gridName); }
    QString cell(const char* name) { return get<ui::Label>(name)->text(); }
    // The principal is a line edit, rate and term are lists. The second cast is unchecked, so a
    // widget that is not a list must be a QLineEdit.
    QString boxText(QWidget* box) {
        if (auto* list = qobject_cast<QComboBox*>(box))
            return list->currentText();
        return static_cast<QLineEdit*>(box)->text();
    }

    void focus(QWidget* w) {
        // A dialog that was shown took the activation with it.
        if (!window.isActiveWindow()) {
            QApplication::setActiveWindow(&window);
            QTRY_VERIFY(window.isActiveWindow());
        }
        w->setFocus(Qt::TabFocusReason);
        // The focus may arrive some events later, so the check retries instead of reading it once.
        QTRY_VERIFY(w->hasFocus());
    }
    /// Clicks into `box`, types `keys` and leaves the box for the next control.
    void type(QWidget* box, const QString& keys) {
        // The box is not cleared first: after a value has been shown, the first key typed replaces
        // it. Leaving is part of the step, because the typed text is taken over as the value when
        // the focus moves on.
        focus(box);
        QTest::keyClicks(box, keys);
        leave();
    }
    /// Picks entry `index` of a list with the arrow keys, as a user may.
    void choose(QComboBox* list, int index) {
        // At most one of the two loops does anything, depending on the side the entry lies on; if
        // the entry is already chosen, no key is sent. The index has to exist in the list, or the
        // loop would not end. The focus stays on the list, and callers that need the value taken
        // over call leave afterwards.
        focus(list);
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
    }
    /// Moves the focus off the value boxes, which takes the typed value over.
    void leave() { focus(get<QPushButton>("AddPrePay")); }
    void click(const char* name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void calculate() { click(window.profile().calcName); }

    // Declared before the window so that it is built first and destroyed last: the window works on
    // this state for its whole life.
    TestState fixture;
    TableWindow window;
};

// Queues a user for the additional payments dialog: enters `amounts` (year,
// amount) and closes the dialog with "&OK", or through its frame.
void queueAdditionalPayments(std::vector<std::pair<QString, QString>> amounts,
                             bool byFrame = false) {
    // Everything is captured by value, as the driver runs when the dialog opens, after this
    // function has returned. The cast is unchecked, so the dialog that meets this driver has to be
    // the additional payments dialog.
    ui::ModalDialogs::queueDriver([amounts, byFrame](QDialog& dialog) {
        auto& prePay = static_cast<AdditionalPaymentsDialog&>(dialog);
        auto* year = prePay.form().get<QLineEdit>("InYear");
        auto* payment = prePay.form().get<QLineEdit>("InPayment");
        year->setFocus();
        for (const auto& [y, amount] : amounts) {
            QTest::keyClicks(year, y);
            // Return ends each entry, year before amount. The keys are sent to the named box
            // directly, so the loop can go on with the next year without moving the focus itself.
            QTest::keyClick(year, Qt::Key_Return);
            QTest::keyClicks(payment, amount);
            QTest::keyClick(payment, Qt::Key_Return);
        }
        // reject stands for closing through the frame. Both ways out keep the payments, which
        // additionalPaymentsAreListed checks with the same amounts.
        if (byFrame)
            dialog.reject();
        else
            QTest::mouseClick(prePay.form().get<QPushButton>("UsePrePay"), Qt::LeftButton);
    });
}

// Queues a user for the first payment date dialog who types `date`.
void queueFirstPaymentDate(const QString& date) {
    // Holds a copy of the date until the dialog opens. Return is sent before the button is
    // clicked. A year of four digits is accepted: 1/31/1997 ends up in the state as 1/31/97.
    ui::ModalDialogs::queueDriver([date](QDialog& dialog) {
        auto& dateInput = static_cast<PaymentDateDialog&>(dialog);
        auto* box = dateInput.form().get<QLineEdit>("InDate");
        box->setFocus();
        QTest::keyClicks(box, date);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::mouseClick(dateInput.form().get<QPushButton>("OkExit"), Qt::LeftButton);
    });
}

// Queues a user for the print header dialog: types `heading` and goes on,
// or cancels.
void queuePrintHeading(const QString& heading, bool cancel = false) {
    ui::ModalDialogs::queueDriver([heading, cancel](QDialog& dialog) {
        auto& header = static_cast<PrintHeadingDialog&>(dialog);
        // The heading is typed even when the dialog is then cancelled, so a test can show that a
        // cancelled heading prints nothing. An empty heading sends no keys.
        QTest::keyClicks(header.form().get<QLineEdit>("InFName"), heading);
        QTest::mouseClick(header.form().get<QPushButton>(cancel ? "NAcept" : "Acept"),
                          Qt::LeftButton);
    });
}

// The lines a recorded job put on paper, as the report's plain text lays
// them out: pages of lines, a form feed line between pages, no trailing blanks.
std::string PaperText(const ui::RecordedJob& job) {
    std::string text;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        // The separator is written before each page but the first: two pages holding a and b give
        // a, line end, form feed, line end, b, line end. Blanks at the end of a line are kept
        // here; WithoutTrailingBlanks removes them from both sides of a comparison.
        if (p > 0)
            text += "\f\n";
        for (const QString& line : job.pages[p])
            text += line.toStdString() + "\n";
    }
    return text;
}

// Cuts the text at line ends and rebuilds it, so a last line without a line end gains one and
// empty text stays empty. Only blanks are removed, which leaves the form feeds, and with them the
// page breaks, in the comparison.
std::string WithoutTrailingBlanks(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // For a line of blanks alone find_last_not_of gives npos; adding 1 wraps it to 0 and the
        // whole line is erased. For "ab  " it gives 1, so erasing starts at 2 and "ab" remains.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

// What fernmoor-table --format report writes for `arguments`.
std::string ToolReport(std::vector<std::string> arguments) {
    // The format is added here, so callers pass just the loan, the heading and the printer
    // options. A refusal is returned as text instead of failing at once: the comparison then shows
    // the reason beside the expected paper.
    arguments.insert(arguments.end(), {"--format", "report"});
    const ParsedArguments parsed = ParseTableArguments(arguments);
    if (!parsed.request)
        return "refused: " + parsed.error;
    return WriteTableReport(*parsed.request, CalculateSchedule(parsed.request->input)).out;
}

// An amount as the JSON writes it: exact, without trailing zeros.
std::string JsonAmount(Money amount) {
    std::string text = amount.toExactString();
    // Relies on the exact text having a decimal point: 917.5300 becomes 917.53, and 100000.0000
    // loses its zeros down to the point, which the next step drops. Without a point, zeros that
    // belong to the whole number would go too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// The balance chart's bars as fernmoor-table --format json lists them:
// year and amount.
std::vector<std::pair<std::string, std::string>> ToolChart(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--format", "json"});
    const std::string json = RunTableTool(arguments).out;
    // The search is limited to the chart's own list, from its key up to the bracket that closes it
    // at an indent of two blanks, so that year and balance pairs elsewhere in the output cannot be
    // taken for bars.
    const std::size_t start = json.find("\"chart\": ");
    const std::string line = json.substr(start, json.find("\n  ]", start) - start);
    // The two groups are the year and the amount, whose sign and decimals are optional. Amounts
    // stay text, so the comparison with DrawnChart is exact.
    static const std::regex pair(R"re(\{"year": (\d+), "balance": (-?\d+(?:\.\d+)?)\})re");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair);
         it != std::sregex_iterator(); ++it)
        pairs.emplace_back((*it)[1], (*it)[2]);
    return pairs;
}

// The bars a graph window draws, in the same form.
std::vector<std::pair<std::string, std::string>> DrawnChart(const GraphWindow& graph) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // A bar's value is a double. Passing it through Money before writing brings it to that type's
    // fixed steps, so its text can equal the tool's. The label is taken unchanged as the year.
    for (const ui::ChartPoint& point : graph.chart().settings().drawn().points)
        pairs.emplace_back(point.label, JsonAmount(Money::fromDouble(point.value)));
    return pairs;
}

// With no message shown this is a null QString, which compares equal to the empty text that data
// rows use for "no message".
QString lastMessage() {
    return ui::MessageBox::shown().empty() ? QString() : ui::MessageBox::shown().back().text;
}
QString lastTitle() {
    return ui::MessageBox::shown().empty() ? QString() : ui::MessageBox::shown().back().title;
}

} // namespace

// Qt Test calls the private slots in turn, and a slot with a _data partner runs once for each row.
// init and cleanup surround each of these runs, so a row starts without the messages, queued
// dialogs or charts of the one before.
class TableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // These recorders are shared by all tests, which compare their counts with absolute
        // numbers, such as one dialog run. Without the reset, earlier tests would add to them.
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
        ui::resetBeepCount();
    }

    // A graph window left open by a test goes with it.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* graph = qobject_cast<GraphWindow*>(w))
                graph->close();
        }
        // A closed graph window is deleted through a deferred event, which would otherwise wait
        // for an event loop. Sending it now makes the window go before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensWithItsDefaults_data() {
        // Texts are compared with their leading blanks, which are part of what the controls show,
        // so a change of padding fails here too.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("defaultCompounding");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QStringList>("termItems");
        QTest::addColumn<QString>("compounding");
        QTest::addColumn<QString>("termCaption");
        QTest::addColumn<QString>("firstHeader");
        QTest::newRow("mortgage") << "CdnMort" << 0 << "Mortgage Tables"
                                  << "   $100,000.00"
                                  << "            25" << QStringList{"25", "30", "40"}
                                  << "      Monthly"
                                  << " Amortization period     in years."
                                  << " Year Number";
        QTest::newRow("mortgage, semiannual by default")
            << "CdnMort" << 3 << "Mortgage Tables"
            << "   $100,000.00"
            << "            25" << QStringList{"25", "30", "40"} << "   Semiannual"
            << " Amortization period     in years."
            << " Year Number";
        // Compounding 3 gives Semiannual in the mortgage window above; here the same setting must
        // still leave Monthly.
        QTest::newRow("loan ignores the default compounding")
            << "Loans" << 3 << "Personal Loan Tables"
            << "   $20,000.00"
            << "            48" << QStringList{"24", "36", "48", "60"} << "      Monthly"
            << " Payback period of       the loan in months."
            << " Payment Year";
    }

    void opensWithItsDefaults() {
        QFETCH(QString, window);
        QFETCH(int, defaultCompounding);
        QFETCH(QString, caption);
        QFETCH(QString, principal);
        QFETCH(QString, term);
        QFETCH(QStringList, termItems);
        QFETCH(QString, compounding);
        QFETCH(QString, termCaption);
        QFETCH(QString, firstHeader);
        OpenTables open(window, defaultCompounding);
        QCOMPARE(open.window.objectName(), window);
        QCOMPARE(open.window.windowTitle(), caption);
        QCOMPARE(open.principal()->text(), principal);
        QCOMPARE(open.rate()->currentText(), QString("         10.125%"));
        QCOMPARE(open.term()->currentText(), term);
        QStringList items;
        for (int i = 0; i < open.term()->count(); ++i)
            items << open.term()->itemText(i);
        QCOMPARE(items, termItems);
        QCOMPARE(open.get<QComboBox>("Comperiod")->currentText(), compounding);
        QCOMPARE(open.get<QComboBox>("Comperiod")->count(), 5);
        QCOMPARE(open.get<QComboBox>("FreqPmt")->currentText(), QString("      Monthly"));
        QCOMPARE(open.get<QComboBox>("FreqPmt")->count(), 6);
        QCOMPARE(open.get<ui::Label>("Label3")->text(), termCaption);
        // Option2 is the yearly table and is on at the start; tests that want a row for each
        // payment click Option1.
        QVERIFY(open.get<QRadioButton>("Option2")->isChecked());
        QVERIFY(open.principal()->hasFocus());

        ui::Grid* grid = open.grid();
        // Before a calculation the grid has a fixed size, header row included; afterwards its size
        // follows the result.
        QCOMPARE(grid->rows(), 26);
        QCOMPARE(grid->cols(), 6);
        QCOMPARE(grid->cell(0, 0), firstHeader);
        QCOMPARE(grid->cell(0, 5), QString("Cumulative Principal"));
        QCOMPARE(grid->cell(1, 1), QString());
        QVERIFY(grid->isVisible());
        QVERIFY(!open.get("TxtBox")->isVisible());
        // A row count of 0 is the mark of a window without results. Other tests read it to see
        // whether a change has cleared them, and print and graph refuse in that state.
        QCOMPARE(open.window.work().rowCount, 0);
    }

    // The worked values of both windows, by payment and by year.
    void calculatesTheWorkedValues_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("perPayment");
        QTest::addColumn<QString>("payment");
        // Months in the loan window, years in the mortgage window: 48.00 and 25.00 are the full
        // default terms.
        QTest::addColumn<QString>("toFinalPayment");
        // tableRows is the number of rows listed, rowCount the number the window keeps, and the
        // two can differ. By payment the kept number is one more, as with 48 and 49; by year it
        // can be one less, as in the weekly mortgage with 25 and 24.
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("firstHeader");
        QTest::addColumn<QString>("firstLabel");
        QTest::newRow("loan defaults") << "Loans" << 0 << true << "     $508.45"
                                       << "       48.00" << 48 << 49 << "  Payment   No.  Month"
                                       << "   1       1";
        QTest::newRow("loan, yearly") << "Loans" << 0 << false << "     $508.45"
                                      << "       48.00" << 4 << 4 << " Payment  Year"
                                      << "   1";
        QTest::newRow("mortgage monthly") << "CdnMort" << 0 << true << "     $917.53"
                                          << "       25.00" << 300 << 301 << "  Payment   No.  Year"
                                          << "   1       1";
        // The weekly payment spreads a year's monthly payments over 52 weeks: 917.53 x 12 / 52 =
        // 211.74. The mortgage ends after 24.42 years, so a 25th year, used in part, is still
        // listed.
        QTest::newRow("mortgage weekly, yearly") << "CdnMort" << 3 << false << "     $211.74"
                                                 << "       24.42" << 25 << 24 << " Payment  Year"
                                                 << "   1";
        // Half the monthly payment, 917.53 / 2 cut to 458.76, is paid 26 times a year, which comes
        // to 13 monthly payments instead of 12. The mortgage therefore ends early: 482 payments /
        // 26 = 18.54 years.
        QTest::newRow("mortgage accelerated biweekly")
            << "CdnMort" << 4 << true << "     $458.76"
            << "       18.54" << 482 << 483 << "  Payment   No.  Year"
            << "   1       1";
    }

    void calculatesTheWorkedValues() {
        QFETCH(QString, window);
        QFETCH(int, frequency);
        QFETCH(bool, perPayment);
        QFETCH(QString, payment);
        QFETCH(QString, toFinalPayment);
        QFETCH(int, tableRows);
        QFETCH(int, rowCount);
        QFETCH(QString, firstHeader);
        QFETCH(QString, firstLabel);
        OpenTables open(window);
        // The choices come before the calculation, because a change of the table option afterwards
        // clears the results. Frequency 0 is the entry shown at the start, so choosing it sends no
        // key.
        open.choose(open.get<QComboBox>("FreqPmt"), frequency);
        if (perPayment)
            QTest::mouseClick(open.get<QRadioButton>("Option1"), Qt::LeftButton);
        open.calculate();

        QVERIFY(ui::MessageBox::shown().empty());
        QCOMPARE(open.cell("InMonthPI"), payment);
        QCOMPARE(open.cell("EndMortYear"), toFinalPayment);
        QCOMPARE(open.window.work().rowCount, rowCount);
        ui::Grid* grid = open.grid();
        QCOMPARE(grid->cell(0, 0), firstHeader);
        QCOMPARE(grid->cell(1, 0), firstLabel);
        // The last table row must be filled, the one below it empty, and the totals follow after
        // that gap. Column 3 is the balance, which must have come down to zero.
        QVERIFY(!grid->cell(tableRows, 4).isEmpty());
        QCOMPARE(grid->cell(tableRows + 1, 0), QString());
        QCOMPARE(grid->cell(tableRows + 2, 0), QString("Total:"));
        QCOMPARE(grid->cell(tableRows + 2, 3), QString("$.00"));
        // The grid has four rows more than the table but at least 23: the loan of four years gives
        // 23, 300 payments give 304.
        QCOMPARE(grid->rows(), std::max(tableRows + 4, 23));
        // The grid holds exactly what the presentation gave, row for row.
        const TablePresentation& shown = open.window.work().shown;
        QCOMPARE(int(shown.rows.size()), tableRows);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(grid->cell(tableRows, c), QString::fromStdString(shown.rows.back()[c]));
        // A calculation leaves one cell selected, the first one below the header.
        QCOMPARE(grid->selection(), (ui::CellRange{1, 0, 1, 0}));
    }

    void theFirstPaymentOfTheDefaultMortgage() {
        OpenTables open("CdnMort");
        QTest::mouseClick(open.get<QRadioButton>("Option1"), Qt::LeftButton);
        open.calculate();
        // At 10.125% a year the monthly rate is 0.0084375, so the interest is 100,000 x 0.0084375
        // = 843.75. The payment of 917.53 leaves 73.78 for the principal and a balance of
        // 99,926.22. The last two columns are running sums, which on the first row equal its own
        // interest and principal.
        const QStringList first{"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(open.grid()->cell(1, c), first[c]);
        // Payment 13 opens year 2, as the default frequency has 12 payments a year.
        QCOMPARE(open.grid()->cell(13, 0), QString("  13       2"));
        QCOMPARE(open.cell("InDays"), QString("Normal"));
        QCOMPARE(open.cell("PeriodicR"), QString("0.0084375"));
        QCOMPARE(open.cell("NumPmtsYear"), QString("          12"));
        // A little under 300 x 917.53 = 275,259.00, so the payments are not all equal to the one
        // shown.
        QCOMPARE(open.cell("AllPayments"), QString(" $275,258.56"));
        QCOMPARE(open.cell("TotSavd"), QString("        $.00"));
    }

    // What each box shows and keeps after typing or choosing and leaving it.
    void valueBoxesTakeTheirValueOver_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // An index of 0 or more picks that entry of the list; -1 means that the text in the typed
        // column is entered instead.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("shows");
        // Money in units of 1/10000, written with the digit separator at the decimal point:
        // 150000'0000 is 150,000.
        QTest::addColumn<qint64>("storedUnits");
        QTest::addColumn<QString>("message");
        QTest::newRow("principal typed")
            << "CdnMort"
            << "InPrincipal"
            << "150000" << -1 << "     $150,000.00" << qint64(150000'0000) << "";
        // The box shows cents, but the stored value keeps the third decimal: 1234567.891 is shown
        // as 1,234,567.89 and held as 12345678910 units.
        QTest::newRow("principal with a decimal point")
            << "Loans"
            << "InPrincipal"
            << "1234567.891" << -1 << "   $1,234,567.89" << qint64(1234567'8910) << "";
        QTest::newRow("rate chosen from the list")
            << "CdnMort"
            << "InRate"
            << "" << 4 << "         10.000%" << qint64(10'0000) << "";
        QTest::newRow("rate typed") << "Loans"
                                    << "InRate"
                                    << "7.25" << -1 << "          7.250%" << qint64(7'2500) << "";
        QTest::newRow("years typed") << "CdnMort"
                                     << "InTerm"
                                     << "30" << -1 << "              30" << qint64(30'0000) << "";
        // A term over the limit is not thrown away but brought down to it: the box and the stored
        // value both become 40, and a message tells the user.
        QTest::newRow("45 years") << "CdnMort"
                                  << "InTerm"
                                  << "45" << -1 << "              40" << qint64(40'0000)
                                  << "Wrong entry, 40 Years limit.";
        // The box counts months, but years are stored: 50 / 12 = 4.1667, rounded to the four
        // decimals of the units.
        QTest::newRow("50 months") << "Loans"
                                   << "InTerm"
                                   << "50" << -1 << "              50" << qint64(4'1667) << "";
        // 480 months are the same 40 years as the limit of the mortgage window, told in the unit
        // of this one.
        QTest::newRow("481 months") << "Loans"
                                    << "InTerm"
                                    << "481" << -1 << "             480" << qint64(40'0000)
                                    << "Wrong entry, 480 Month limit.";
        QTest::newRow("months chosen from the list")
            << "Loans"
            << "InTerm"
            << "" << 3 << "              60" << qint64(5'0000) << "";
    }

    void valueBoxesTakeTheirValueOver() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(QString, shows);
        QFETCH(qint64, storedUnits);
        QFETCH(QString, message);
        OpenTables open(window);
        // Results have to exist first, or the checks that a key empties them would prove nothing.
        open.calculate();
        QVERIFY(!open.cell("InMonthPI").isEmpty());

        QWidget* w = open.get(box);
        if (chosen >= 0) {
            open.choose(static_cast<QComboBox*>(w), chosen);
            open.leave();
        } else {
            open.focus(w);
            // Sent apart from the rest, so that the window can be checked right after the first
            // key. A row that types therefore needs at least one character.
            QTest::keyClick(w, typed.at(0).toLatin1());
            // The first key replaced the shown value and emptied the results.
            QCOMPARE(open.boxText(w), typed.left(1));
            QCOMPARE(open.cell("InMonthPI"), QString());
            QCOMPARE(open.grid()->cell(1, 1), QString());
            QCOMPARE(open.window.work().rowCount, 0);
            QTest::keyClicks(w, typed.mid(1));
            open.leave();
        }
        QCOMPARE(open.boxText(w), shows);
        // A name other than the first two counts as the term, so a further value box would need a
        // case of its own here.
        const EntryBox entry = box == "InPrincipal" ? EntryBox::Principal
                               : box == "InRate"    ? EntryBox::Rate
                                                    : EntryBox::Term;
        const Money stored = open.window.boxes().value(entry);
        QCOMPARE(stored.units(), storedUnits);
        QCOMPARE(lastMessage(), message);
        if (!message.isEmpty())
            QCOMPARE(lastTitle(), QString("Help"));
    }

    void aFiftyMonthLoanHasFiftyPayments() {
        OpenTables open("Loans");
        open.type(open.term(), "50");
        QTest::mouseClick(open.get<QRadioButton>("Option1"), Qt::LeftButton);
        open.calculate();
        // The stored term is 4.1667 years, and 4.1667 x 12 is slightly over 50. It must still give
        // 50 payments, not 51. Payment 50 falls in year 5, as payment 48 closes year 4.
        QCOMPARE(open.window.work().result.gridRows, 50);
        QCOMPARE(open.cell("EndMortYear"), QString("       50.00"));
        QCOMPARE(open.grid()->cell(50, 0), QString("  50       5"));
    }

    // Refused keys beep and are not typed. The first key after a value was
    // shown empties the value box even when refused, which clears the
    // results; on the lists every refused key clears them.
    void refusedKeys_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<bool>("clearsResults");
        // Both keys are refused, so two beeps are expected; the box ends up empty because the
        // first of them removed the shown value.
        QTest::newRow("letter in the principal") << "InPrincipal"
                                                 << "a-"
                                                 << "" << true;
        QTest::newRow("point in the term") << "InTerm"
                                           << "."
                                           << "" << true;
        // A list keeps its shown entry when a key is refused, yet the results are cleared all the
        // same.
        QTest::newRow("letter in the compounding list") << "Comperiod"
                                                        << "q"
                                                        << "      Monthly" << true;
        QTest::newRow("digit in the frequency list") << "FreqPmt"
                                                     << "2"
                                                     << "      Monthly" << true;
        QTest::newRow("blank in the frequency list") << "FreqPmt"
                                                     << " "
                                                     << "      Monthly" << true;
    }

    void refusedKeys() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shows);
        QFETCH(bool, clearsResults);
        OpenTables open("CdnMort");
        open.calculate();
        QWidget* w = open.get(box);
        open.focus(w);
        QTest::keyClicks(w, keys);
        QCOMPARE(ui::beepCount(), keys.size());
        QCOMPARE(open.boxText(w), shows);
        // What is shown and what is kept have to agree: a kept row count beside emptied cells
        // would let print and graph go on after the results were cleared.
        QCOMPARE(open.cell("InMonthPI").isEmpty(), clearsResults);
        QCOMPARE(open.window.work().rowCount == 0, clearsResults);
    }

    // Pasted text would pass the key filters, so the paste keys are
    // refused like any other key the filters do not take.
    void pasteKeysDoNotBringTextIn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+Insert, principal")
            << "CdnMort"
            << "InPrincipal" << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+V, rate") << "CdnMort"
                                      << "InRate" << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert, months")
            << "Loans"
            << "InTerm" << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }

    void pasteKeysDoNotBringTextIn() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The letter between the digits makes the clipboard text one that a user could not type
        // into these boxes.
        QApplication::clipboard()->setText("7x9");
        OpenTables open(window);
        QWidget* w = open.get(box);
        open.focus(w);
        QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ui::beepCount(), 1);
        // Looks for the pasted text, not for an exact value, because a refused first key may have
        // emptied the box.
        QVERIFY(!open.boxText(w).contains("7x9"));
    }

    void enterMovesTheFocusOn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("principal") << "CdnMort"
                                   << "InPrincipal"
                                   << "InRate";
        QTest::newRow("rate") << "CdnMort"
                              << "InRate"
                              << "InTerm";
        QTest::newRow("term") << "Loans"
                              << "InTerm"
                              << "Comperiod";
        QTest::newRow("compounding") << "CdnMort"
                                     << "Comperiod"
                                     << "FreqPmt";
        // The control after the frequency list has a different name in each window, hence a row
        // for both.
        QTest::newRow("frequency") << "CdnMort"
                                   << "FreqPmt"
                                   << "Calc4";
        QTest::newRow("frequency, loans") << "Loans"
                                          << "FreqPmt"
                                          << "Calc2";
    }

    void enterMovesTheFocusOn() {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        OpenTables open(window);
        open.focus(open.get(from));
        QTest::keyClick(open.get(from), Qt::Key_Return);
        QTRY_VERIFY(open.get(to)->hasFocus());
        // Enter counts as a move to the next control, not as a refused key, so it must not beep.
        QCOMPARE(ui::beepCount(), 0);
    }

    void deleteKeyClearsTheResults() {
        OpenTables open("CdnMort");
        open.calculate();
        open.focus(open.principal());
        // Delete types no character, yet it has to clear the results just as a typed key does.
        QTest::keyClick(open.principal(), Qt::Key_Delete);
        QCOMPARE(open.cell("AllPayments"), QString());
        QCOMPARE(open.window.work().rowCount, 0);
    }

    // Applied additional payments are listed two rows below the totals.
    void additionalPaymentsAreListed_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("closed with OK") << false;
        QTest::newRow("closed through the frame") << true;
    }

    void additionalPaymentsAreListed() {
        QFETCH(bool, byFrame);
        OpenTables open("CdnMort");
        open.calculate();
        // Queued before the click, because the click returns only after the dialog has been
        // answered and closed.
        queueAdditionalPayments({{"3", "5000"}, {"5", "2500.5"}}, byFrame);
        open.click("AddPrePay");
        QCOMPARE(ui::ModalDialogs::runCount(), 1);
        // Closing the dialog clears the old results; the payments appear in the grid with the next
        // calculation.
        QCOMPARE(open.window.work().rowCount, 0);
        QCOMPARE(open.window.extraPaymentCount(), 2);
        open.calculate();
        // The rows below are counted from the last table row: the totals stand at +2, the heading
        // of the listing at +4 and its entries from +6 on, one row each.
        const int last = open.window.work().result.gridRows;
        ui::Grid* grid = open.grid();
        QCOMPARE(grid->cell(last + 4, 0), QString("Additional "));
        QCOMPARE(grid->cell(last + 4, 1), QString("Payments  "));
        QCOMPARE(grid->cell(last + 4, 2), QString("Applied  "));
        QCOMPARE(grid->cell(last + 6, 0), QString("Year    3"));
        QCOMPARE(grid->cell(last + 6, 2), QString("5,000.00"));
        QCOMPARE(grid->cell(last + 7, 0), QString("Year    5"));
        QCOMPARE(grid->cell(last + 7, 2), QString("2,500.50"));
        QCOMPARE(open.window.work().shown.extraLineCount, 2);
        // Two lines come before the first entry in the printed listing, so year 3 is at index 2.
        QCOMPARE(open.window.work().shown.extraReportLines.at(2),
                 std::string(" Year     3              5,000.00"));
        // The exact saving does not matter here; without additional payments the cell reads $.00.
        QVERIFY(open.cell("TotSavd") != QString("        $.00"));
    }

    // An amount larger than the loan is not applied: the grid and the
    // printout list the years the schedule applied (3, 5 and 7, not the
    // first three holding an amount), as the tool's report does.
    void listingNamesTheYearsTheScheduleApplied() {
        OpenTables open("CdnMort");
        auto record = std::make_shared<ui::PrintRecord>();
        // Set after the window was built, so the window has to take the printer from the state
        // when it prints. The record is shared with the test and can be read once the printout is
        // done.
        open.fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        // The 99,999,999 in year 1 is more than the 100,000 owed and is not applied. The window
        // still counts four amounts entered, while the table lists three.
        queueAdditionalPayments({{"1", "99999999"}, {"3", "5000"}, {"5", "2000"}, {"7", "1234.5"}});
        open.click("AddPrePay");
        QCOMPARE(open.window.extraPaymentCount(), 4);
        open.calculate();
        const int last = open.window.work().result.gridRows;
        ui::Grid* grid = open.grid();
        const QStringList years{"Year    3", "Year    5", "Year    7"};
        const QStringList amounts{"5,000.00", "2,000.00", "1,234.50"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(grid->cell(last + 6 + i, 0), years[i]);
            QCOMPARE(grid->cell(last + 6 + i, 2), amounts[i]);
        }
        // Three entries fill the rows +6 to +8; text here would mean that a fourth amount was
        // listed.
        QCOMPARE(grid->cell(last + 9, 0), QString());

        queuePrintHeading("Smith residence");
        open.click(open.window.profile().printName);
        QCOMPARE(int(record->jobs.size()), 1);
        const std::string paper = PaperText(record->jobs.front());
        QVERIFY(paper.find(" Year     7              1,234.50\n") != std::string::npos);
        // --annual matches the yearly table the window opens with. The amount that is not applied
        // is passed to the tool as well, so both sides have to leave it out in the same way.
        QCOMPARE(WithoutTrailingBlanks(paper),
                 WithoutTrailingBlanks(ToolReport({"--heading", "Smith residence", "--annual",
                                                   "--extra", "1=99999999", "--extra", "3=5000",
                                                   "--extra", "5=2000", "--extra", "7=1234.50"})));
    }

    // A period chosen from the list drops the additional payments; one typed
    // keeps them. Both clear the results.
    void choosingAPeriodDropsAdditionalPayments() {
        OpenTables open("CdnMort");
        queueAdditionalPayments({{"2", "1000"}});
        open.click("AddPrePay");
        open.calculate();
        QCOMPARE(open.window.work().shown.extraLineCount, 1);

        // A typed period clears the results but keeps the payments, so the next calculation lists
        // the one line again.
        open.type(open.term(), "30");
        QCOMPARE(open.window.work().rowCount, 0);
        QCOMPARE(open.window.boxes().value(EntryBox::Term), Money::fromInteger(30));
        open.calculate();
        QCOMPARE(open.window.work().shown.extraLineCount, 1);
        QCOMPARE(open.window.extraPayments().amount(2), Money::fromInteger(1000));

        // Entry 1 is 30 years, the value just typed, so what drops the payments is the act of
        // choosing and not a changed number.
        open.choose(open.term(), 1);
        // The list shows the plain entry while it has the focus; the padded form belongs to a box
        // that has been left.
        QCOMPARE(open.term()->currentText(), QString("30"));
        QCOMPARE(open.window.work().rowCount, 0);
        open.leave();
        open.calculate();
        QCOMPARE(open.window.extraPaymentCount(), 0);
        QCOMPARE(open.window.extraPayments().amount(2), Money());
        QCOMPARE(open.window.work().shown.extraLineCount, 0);
        // No room is kept for a listing.
        QCOMPARE(open.grid()->rows(), open.window.work().result.gridRows + 4);
    }

    // The dates button asks for the first payment date; the table then
    // lists dates, by year or by payment, until the button is pressed again.
    void tableOptionsAndDates() {
        OpenTables open("CdnMort");
        QPushButton* dates = open.get<QPushButton>("DateNumber");
        QCOMPARE(dates->text(), QString("&View Payment dates"));
        queueFirstPaymentDate("1/31/1997");
        open.click("DateNumber");
        QCOMPARE(ui::ModalDialogs::runCount(), 1);
        // The caption names what the next press will switch to, not what the table shows now.
        QCOMPARE(dates->text(), QString("&View Payment No."));
        QVERIFY(open.window.work().showDates);
        QCOMPARE(open.fixture.state.firstPayDate, QString("1/31/97"));
        open.calculate();
        // A yearly table with dates: each year's first payment.
        QCOMPARE(open.grid()->cell(0, 0), QString(" Payment  Date"));
        QCOMPARE(open.grid()->cell(1, 0), QString("1/31/97"));
        QCOMPARE(open.grid()->cell(2, 0), QString("1/31/98"));
        QTest::mouseClick(open.get<QRadioButton>("Option1"), Qt::LeftButton);
        QCOMPARE(open.window.work().rowCount, 0);
        open.calculate();
        // Payments are due on the 31st. February is cut to its last day, the 28th, and March is
        // back on the 31st, so a date cannot be worked out from the shortened one before it.
        QCOMPARE(open.grid()->cell(2, 0), QString("2/28/97"));
        QCOMPARE(open.grid()->cell(3, 0), QString("3/31/97"));
        open.click("DateNumber");
        // Switching back to numbers asks for no date: the count of dialog runs stays at 1.
        QCOMPARE(ui::ModalDialogs::runCount(), 1);
        QCOMPARE(dates->text(), QString("&View Payment dates"));
        QVERIFY(!open.window.work().showDates);
        // The switch empties the grid and does not relabel its rows; the payment numbers come with
        // the next calculation.
        QCOMPARE(open.grid()->cell(2, 0), QString());
        open.calculate();
        QCOMPARE(open.grid()->cell(0, 0), QString("  Payment   No.  Year"));
        QCOMPARE(open.grid()->cell(2, 0), QString("   2       1"));
    }

    // A failed calculation leaves no results: graph and print refuse.
    void failedCalculation_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero rate") << "InRate"
                                   << "0"
                                   << "Wrong entry, try again";
        QTest::newRow("zero principal") << "InPrincipal"
                                        << "0"
                                        << "Wrong entry, try again";
        QTest::newRow("zero term") << "InTerm"
                                   << "0"
                                   << "Wrong entry, try again";
    }

    void failedCalculation() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        OpenTables open("CdnMort");
        open.type(open.get(box), typed);
        open.calculate();
        QCOMPARE(lastMessage(), message);
        QCOMPARE(lastTitle(), QString("Help"));
        QCOMPARE(open.window.work().rowCount, 0);
        QCOMPARE(open.grid()->cell(1, 1), QString());

        // Both buttons answer with a message of their own after the failure. The texts and titles
        // differ, down to the leading blank in the print message.
        open.click("Graphs");
        QCOMPARE(lastMessage(), QString("No Data to work with. Calculate."));
        QCOMPARE(lastTitle(), QString("Advisory"));
        open.click(open.window.profile().printName);
        QCOMPARE(lastMessage(), QString(" No data to Print. Calculate."));
        QCOMPARE(lastTitle(), QString("Help"));
        // Print has to refuse before it asks for a heading; no driver is queued to answer that
        // dialog.
        QCOMPARE(ui::ModalDialogs::runCount(), 0);
    }

    void quickHelpTakesTheGridsPlace_data() {
        QTest::addColumn<QString>("window");
        // An example value from the help text, used to find the line that must stand beside the
        // principal box.
        QTest::addColumn<QString>("firstValue");
        QTest::newRow("mortgage") << "CdnMort"
                                  << "100,000.00";
        QTest::newRow("loan") << "Loans"
                              << "10,000.00";
    }

    void quickHelpTakesTheGridsPlace() {
        QFETCH(QString, window);
        QFETCH(QString, firstValue);
        OpenTables open(window);
        const TableWindowProfile& profile = open.window.profile();
        QPushButton* help = open.get<QPushButton>(profile.helpName);
        auto* box = open.get<QTextEdit>("TxtBox");
        open.calculate();
        open.click(profile.helpName);
        QCOMPARE(help->text(), QString("Close &Help"));
        QVERIFY(box->isVisible());
        QVERIFY(!open.grid()->isVisible());
        // Print and graph are disabled while the help covers the grid; further down the test
        // checks that print comes back with the grid.
        QVERIFY(!open.get<QPushButton>(profile.printName)->isEnabled());
        QVERIFY(!open.get<QPushButton>("Graphs")->isEnabled());
        QVERIFY(box->hasFocus());
        // The help text has CR LF line ends, while QTextEdit gives its plain text with LF alone.
        QCOMPARE(box->toPlainText(),
                 QString::fromStdString(open.window.helpText()).replace("\r\n", "\n"));
        // A key typed into the help is refused with a beep, like a wrong key in a value box.
        QTest::keyClicks(box, "x");
        QCOMPARE(ui::beepCount(), 1);

        // The first example value stands level with the principal box.
        QTextDocument* doc = box->document();
        // Each paragraph is a block. The search wants the whole text of a block to match and ends
        // on an invalid block when none does, which the check after it reports.
        QTextBlock value = doc->begin();
        while (value.isValid() && value.text() != firstValue)
            value = value.next();
        QVERIFY(value.isValid());
        // The rectangle is in document coordinates and is mapped as if these were the viewport's.
        // That holds while the box is not scrolled, which fits the check for a hidden scroll bar
        // below. The two centres may differ by two pixels.
        const QRectF line = doc->documentLayout()->blockBoundingRect(value);
        const int lineCentre = box->viewport()->mapTo(&open.window, line.center().toPoint()).y();
        QVERIFY2(std::abs(lineCentre - open.principal()->geometry().center().y()) <= 2,
                 qPrintable(QString::number(lineCentre)));
        QCOMPARE(box->verticalScrollBar()->isVisible(), false);

        // An input change empties the results but leaves the help.
        open.type(open.principal(), "5");
        QCOMPARE(open.cell("InMonthPI"), QString());
        QVERIFY(box->isVisible());
        QCOMPARE(help->text(), QString("Close &Help"));

        open.click(profile.helpName);
        QCOMPARE(help->text(), QString("Quick &Help"));
        QVERIFY(open.grid()->isVisible());
        QVERIFY(!box->isVisible());
        QVERIFY(open.get<QPushButton>(profile.printName)->isEnabled());
        QVERIFY(!open.window.helpShown());

        // "&Calculate" brings the grid back too.
        open.click(profile.helpName);
        open.calculate();
        QVERIFY(open.grid()->isVisible());
        QCOMPARE(help->text(), QString("Quick &Help"));
        QVERIFY(!open.cell("InMonthPI").isEmpty());
    }

    // The printout is the report the command-line tool writes for the same
    // loan, line for line, page for page; also after the balance chart has
    // been looked at, which counts years, not the table's rows.
    void printsTheToolsReport_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("fontChoice");
        QTest::addColumn<bool>("perPayment");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("withExtra");
        QTest::addColumn<bool>("afterChart");
        // With no arguments the tool works on the default mortgage by payment. The loan rows
        // therefore name principal and months, and a yearly table, a longer period, an extra
        // payment or the Courier font needs its own option.
        QTest::addColumn<QStringList>("toolArguments");
        QTest::newRow("mortgage by payment, Courier")
            << "CdnMort" << 1 << true << "" << false << false
            << QStringList{"--printer-font", "courier"};
        QTest::newRow("mortgage by year, additional payment")
            << "CdnMort" << 0 << false << "30" << true << false
            << QStringList{"--years", "30", "--annual", "--extra", "3=5000"};
        QTest::newRow("loan by payment") << "Loans" << 0 << true << "50" << false << false
                                         << QStringList{"--principal", "20000", "--months", "50"};
        QTest::newRow("mortgage by payment, after its chart")
            << "CdnMort" << 0 << true << "" << false << true << QStringList{};
        QTest::newRow("loan by payment, after its chart")
            << "Loans" << 0 << true << "50" << false << true
            << QStringList{"--principal", "20000", "--months", "50"};
    }

    void printsTheToolsReport() {
        QFETCH(QString, window);
        QFETCH(int, fontChoice);
        QFETCH(bool, perPayment);
        QFETCH(QString, term);
        QFETCH(bool, withExtra);
        QFETCH(bool, afterChart);
        QFETCH(QStringList, toolArguments);
        OpenTables open(window);
        auto record = std::make_shared<ui::PrintRecord>();
        open.fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        open.fixture.state.settings.printerFontChoice = static_cast<std::int16_t>(fontChoice);
        if (!term.isEmpty())
            open.type(open.term(), term);
        if (perPayment)
            QTest::mouseClick(open.get<QRadioButton>("Option1"), Qt::LeftButton);
        if (withExtra) {
            queueAdditionalPayments({{"3", "5000"}});
            open.click("AddPrePay");
        }
        open.calculate();
        if (afterChart) {
            open.click("Graphs");
            // Stops the test here if no chart was opened, before the pointer is used to reach the
            // exit button.
            QVERIFY(open.window.graphWindow());
            QTest::mouseClick(open.window.graphWindow()->form().get<QPushButton>("ExitBut"),
                              Qt::LeftButton);
            QVERIFY(open.window.isVisible());
        }
        // Has to be the same heading as the one passed to the tool below, or the two reports would
        // differ.
        queuePrintHeading("Smith residence");
        open.click(open.window.profile().printName);

        QVERIFY(ui::MessageBox::shown().empty());
        QCOMPARE(int(record->jobs.size()), 1);
        const ui::RecordedJob& job = record->jobs.front();
        QVERIFY(job.ended);
        // By payment the report must run over more than one page, so that page breaks are really
        // compared; by year a single page will do.
        QVERIFY(job.pages.size() > (perPayment ? 1u : 0u));
        std::vector<std::string> arguments{"--heading", "Smith residence"};
        for (const QString& a : toolArguments)
            arguments.push_back(a.toStdString());
        QCOMPARE(WithoutTrailingBlanks(PaperText(job)),
                 WithoutTrailingBlanks(ToolReport(arguments)));
    }

    void aCancelledHeadingPrintsNothing() {
        OpenTables open("CdnMort");
        auto record = std::make_shared<ui::PrintRecord>();
        open.fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        open.calculate();
        queuePrintHeading("ignored", true);
        open.click("Ptr3");
        // Shows that the dialog was reached: without this check, an empty record could also come
        // from a print that was refused earlier.
        QCOMPARE(ui::ModalDialogs::runCount(), 1);
        QVERIFY(record->jobs.empty());
    }

    // A heading dialog closed without either button repeats the last
    // printout's answer, whichever window printed it.
    void aHeadingClosedWithoutAButtonRepeatsTheLastAnswer() {
        OpenTables loans("Loans");
        auto record = std::make_shared<ui::PrintRecord>();
        loans.fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        loans.calculate();
        // Leaves a cancelled answer behind, which the mortgage window is to repeat.
        queuePrintHeading("", true);
        loans.click(loans.window.profile().printName);

        const TableWindowProfile& profile = profileNamed("CdnMort");
        // Built on the loan window's state, so that the two windows share what the last printout
        // left there.
        TableWindow mortgage(loans.fixture.state, profile);
        mortgage.show();
        mortgage.form().get<QPushButton>(profile.calcName)->click();
        auto closeWithoutAButton = [](QDialog& dialog) { dialog.reject(); };
        ui::ModalDialogs::queueDriver(closeWithoutAButton);
        mortgage.form().get<QPushButton>(profile.printName)->click();
        QVERIFY(record->jobs.empty()); // cancelled, as the loan's printout was

        // Now the answer to repeat is an accepted heading, so closing the loan window's dialog
        // prints with it. That makes two jobs, with the heading on one line in each.
        queuePrintHeading("Smith residence");
        mortgage.form().get<QPushButton>(profile.printName)->click();
        ui::ModalDialogs::queueDriver(closeWithoutAButton);
        loans.click(loans.window.profile().printName);
        QCOMPARE(record->jobs.size(), std::size_t(2));
        for (const ui::RecordedJob& job : record->jobs)
            QCOMPARE(job.lines().filter("Smith residence").size(), 1);
    }

    // Leaving the principal box after a list choice, without typing, keeps
    // the principal: its shown text stops at the currency symbol when read.
    void aShownPrincipalLeftAloneIsKept() {
        OpenTables open("CdnMort");
        // The choice marks an edit as started, though no key went to a value box. This is the
        // state in which leaving the untouched principal box could lose its value.
        open.choose(open.get<QComboBox>("Comperiod"), 3);
        QVERIFY(open.window.boxes().editStarted());
        open.focus(open.principal());
        open.leave();
        QCOMPARE(open.window.boxes().value(EntryBox::Principal), Money::fromInteger(100000));
        QCOMPARE(open.principal()->text(), QString("     $100,000.00"));
        open.calculate();
        QVERIFY(ui::MessageBox::shown().empty());
        // Differs from the 917.53 of monthly compounding, so the chosen entry was used together
        // with the kept principal.
        QCOMPARE(open.cell("InMonthPI"), QString("     $902.91"));
    }

    void aValueTooLargeToHoldIsAWrongEntry() {
        OpenTables open("CdnMort");
        // Twenty digits are more than the window can hold as an amount. Unlike a term over its
        // limit, the value is not brought down to a largest one: the box returns to 100,000, and
        // the next calculation uses that principal.
        open.type(open.principal(), "99999999999999999999");
        QCOMPARE(lastMessage(), QString("Wrong entry, try again"));
        QCOMPARE(lastTitle(), QString("Help"));
        QCOMPARE(open.window.boxes().value(EntryBox::Principal), Money::fromInteger(100000));
        QCOMPARE(open.principal()->text(), QString("     $100,000.00"));
        open.calculate();
        QCOMPARE(open.cell("InMonthPI"), QString("     $917.53"));
    }

    // Figures wider than their place are shown whole: in the value box, in
    // the result cells and in the grid, whose columns widen to fit them.
    void figuresAreNeverCut() {
        OpenTables open("CdnMort");
        open.type(open.principal(), "99999999999");
        QCOMPARE(open.principal()->text(), QString("$99,999,999,999.00"));
        // Entry 2 is 40 years, the longest period in the list; the longer the term, the larger the
        // total paid.
        open.choose(open.term(), 2);
        open.calculate();
        QVERIFY(ui::MessageBox::shown().empty());
        const ScheduleResult& result = open.window.work().result;
        auto* total = open.get<ui::Label>("AllPayments");
        QCOMPARE(total->text(),
                 "$" + QString::fromStdString(FormatNumber(result.totalPaid, "###,,###.00")));
        // The default mortgage's total, " $275,258.56", has twelve characters; the check makes
        // sure that this one is really wider.
        QVERIFY(total->text().size() > 12);
        QVERIFY(total->contentsRect().width() >=
                total->fontMetrics().horizontalAdvance(total->text()));
        // A smaller font keeps the long figures off their neighbours.
        const char* cells[] = {"InDays",      "PeriodicR",   "NumPmtsYear", "InMonthPI",
                               "EndMortYear", "AllPayments", "TotSavd"};
        // Compares each cell with the one after it in the array, so the array has to list the
        // cells in their order on the window. Stopping one short keeps i + 1 inside it.
        for (std::size_t i = 0; i + 1 < std::size(cells); ++i) {
            const QRect left = open.get(cells[i])->geometry();
            const QRect right = open.get(cells[i + 1])->geometry();
            QVERIFY2(!left.intersects(right), cells[i]);
        }
        ui::Grid* grid = open.grid();
        const QFontMetrics metrics(grid->view()->font());
        for (int c = 0; c < grid->cols(); ++c) {
            int widest = 0;
            // Row 0 holds the headers and is left out: the column has to fit its figures, with 2
            // pixels to spare.
            for (int r = 1; r < grid->rows(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(grid->cell(r, c)));
            QVERIFY2(grid->view()->columnWidth(c) >= widest + 2, qPrintable(QString::number(c)));
        }
    }

    // A yearly table of a loan shorter than half a year has one row, and
    // after it print and graph have data to work with.
    void aShortYearlyLoanHasResults() {
        OpenTables open("Loans");
        auto record = std::make_shared<ui::PrintRecord>();
        open.fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        open.type(open.term(), "5");
        open.calculate();
        // Five months are 0.42 years, which would round to 0. As a count of 0 means no results, it
        // has to be 1 here for print and graph to go on.
        QCOMPARE(open.window.work().result.gridRows, 1);
        QCOMPARE(open.window.work().rowCount, 1);
        open.click("Graphs");
        QVERIFY(ui::MessageBox::shown().empty());
        queuePrintHeading("");
        open.click(open.window.profile().printName);
        QVERIFY(ui::MessageBox::shown().empty());
        QCOMPARE(int(record->jobs.size()), 1);
        QCOMPARE(WithoutTrailingBlanks(PaperText(record->jobs.front())),
                 WithoutTrailingBlanks(
                     ToolReport({"--principal", "20000", "--months", "5", "--annual"})));
    }

    // "Show Graph" opens the balance chart of the table shown: the same bars
    // that fernmoor-table lists for the same loan.
    void showGraphDrawsTheToolsChart_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("perPayment");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QStringList>("arguments");
        // Held as an int, to which the test also converts the graph's caller before comparing.
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("title");
        const QString mortgage = "Mortgage balance at start of each Year";
        const QString loan = "Personal Loan balance at start of each Year";
        const int mortgageCaller = int(ChartCaller::MortgageTables);
        const int loanCaller = int(ChartCaller::PersonalLoans);
        QTest::newRow("mortgage, yearly")
            << "CdnMort" << false << "" << QStringList{"--annual"} << mortgageCaller << mortgage;
        QTest::newRow("mortgage, per payment")
            << "CdnMort" << true << "" << QStringList{} << mortgageCaller << mortgage;
        QTest::newRow("mortgage of one year")
            << "CdnMort" << true << "1" << QStringList{"--years", "1"} << mortgageCaller
            << mortgage;
        QTest::newRow("loan, yearly")
            << "Loans" << false << ""
            << QStringList{"--principal", "20000", "--months", "48", "--annual"} << loanCaller
            << loan;
        QTest::newRow("loan of five months, yearly")
            << "Loans" << false << "5"
            << QStringList{"--principal", "20000", "--months", "5", "--annual"} << loanCaller
            << loan;
        QTest::newRow("loan of 50 months, per payment")
            << "Loans" << true << "50" << QStringList{"--principal", "20000", "--months", "50"}
            << loanCaller << loan;
    }

    void showGraphDrawsTheToolsChart() {
        QFETCH(QString, window);
        QFETCH(bool, perPayment);
        QFETCH(QString, term);
        QFETCH(QStringList, arguments);
        QFETCH(int, caller);
        QFETCH(QString, title);
        OpenTables open(window);
        if (perPayment)
            QTest::mouseClick(open.get<QRadioButton>("Option1"), Qt::LeftButton);
        if (!term.isEmpty())
            open.type(open.term(), term);
        open.calculate();
        // Read before the chart opens, to be compared at the end with what the window still keeps.
        const int tableRows = open.window.work().rowCount;
        QVERIFY(tableRows > 0);
        open.click("Graphs");
        QVERIFY(ui::MessageBox::shown().empty());
        GraphWindow* graph = open.window.graphWindow();
        QVERIFY(graph);
        QVERIFY(graph->isVisible());
        // The chart opens exactly over the table window, at the same place and size.
        QCOMPARE(graph->geometry(), open.window.geometry());
        QCOMPARE(int(graph->caller()), caller);
        QCOMPARE(QString::fromStdString(graph->chart().settings().drawn().title), title);

        std::vector<std::string> toolArguments;
        for (const QString& a : arguments)
            toolArguments.push_back(a.toStdString());
        const auto expected = ToolChart(toolArguments);
        // Two empty lists would be equal, so the tool must have given bars for the comparison to
        // mean anything.
        QVERIFY(!expected.empty());
        QVERIFY(DrawnChart(*graph) == expected);
        // The chart counts years; the table keeps its own rows for printing.
        QCOMPARE(open.window.work().rowCount, tableRows);
        graph->close();
    }

    // The graph window's exit shows the table window again; a second
    // "Show Graph" while it is open only brings it to the front.
    void graphWindowReturnsToTheTableWindow() {
        OpenTables open("CdnMort");
        open.calculate();
        open.click("Graphs");
        // A QPointer turns null when the window is deleted, which the test waits for below; a
        // plain pointer would be left dangling.
        QPointer<GraphWindow> graph = open.window.graphWindow();
        QVERIFY(graph);
        QTest::mouseClick(graph->form().get<QPushButton>("ThreeDee"), Qt::LeftButton);
        // Taken after the click on ThreeDee, so an equal count later shows that the second "Show
        // Graph" did not draw the chart again.
        const int draws = graph->chart().settings().drawCount();
        open.click("Graphs");
        QCOMPARE(open.window.graphWindow(), graph.data());
        QCOMPARE(graph->chart().settings().drawCount(), draws);

        // Hidden by hand, so that its being visible afterwards has to come from the graph's exit.
        open.window.hide();
        QTest::mouseClick(graph->form().get<QPushButton>("ExitBut"), Qt::LeftButton);
        QVERIFY(open.window.isVisible());
        QTRY_VERIFY(graph.isNull()); // unloaded

        // Opened again, it loads afresh.
        open.click("Graphs");
        QVERIFY(open.window.graphWindow());
        // ThreeDee was clicked in the earlier window; a new one starts on the flat balance chart
        // and does not carry that over.
        QCOMPARE(open.window.graphWindow()->shownChart(), ShownChart::BalanceFlat);
        open.window.graphWindow()->close();
    }

    // The table window closed while its chart stays open: the chart has no
    // caller any more and its exit shows no window.
    void closingTheTableWindowLeavesTheChartWithoutCaller() {
        // Held by a pointer so that the window and its state can be destroyed in the middle of the
        // test, while the chart is still open.
        auto open = std::make_unique<OpenTables>("Loans");
        open->calculate();
        open->click("Graphs");
        QPointer<GraphWindow> graph = open->window.graphWindow();
        QVERIFY(graph);
        open->click("ExitButt");
        // The chart loses its caller as soon as the table window closes, before that window is
        // destroyed.
        QCOMPARE(graph->caller(), ChartCaller::None);
        open.reset();
        QVERIFY(graph);
        QTest::mouseClick(graph->form().get<QPushButton>("ThreeDee"), Qt::LeftButton);
        // The chart still answers its buttons with the table window gone, and what it shows
        // depends on the caller being None.
        QCOMPARE(graph->shownChart(), ShownChart::ThreeDWithoutCaller);
        // With no window to show again, the exit just closes the chart, which is then deleted.
        QTest::mouseClick(graph->form().get<QPushButton>("ExitBut"), Qt::LeftButton);
        QTRY_VERIFY(graph.isNull());
    }
};

static Register<TableWindowTest> registerTableWindowTest;

} // namespace fernmoor::test

#include "TableWindowTest.moc"
