// Every printout opens its print preview after the heading dialog, showing
// exactly the pages the report prints: a 40-year weekly table's 46 pages,
// the comparison report, the chart on one page. Closing it prints nothing.
#include "WindowTestSupport.h"

#include "app/windows/ComparisonWindow.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/TableWindow.h"
#include "tools/table/TableTool.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/PreviewPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace fernmoor::test {

namespace {

// Pages of a report as fernmoor-table --format report writes it: a line
// holding only a form feed between pages.
int toolReportPages(std::vector<std::string> arguments) {
    // The vector is a copy, so the caller's arguments stay as they were. The heading is the one
    // the driver types into the dialog, which keeps both reports alike.
    arguments.insert(arguments.end(), {"--format", "report", "--heading", "Smith"});
    const std::string report = RunTableTool(arguments).out;
    // Form feeds stand between pages, so there is one fewer than there are pages: 45 of them make
    // 46 pages.
    return 1 + int(std::count(report.begin(), report.end(), '\f'));
}

// Answers the heading dialog with "Smith", then the preview: its pages are
// kept in `pages`, and it is closed with Escape.
void queueHeadingAndPreview(int& pages) {
    // Drivers are used up in the order they were queued, so the one for the heading has to come
    // first. Both must be queued before the print button is clicked.
    ui::ModalDialogs::queueDriver([](QDialog& dialog) {
        auto& header = static_cast<PrintHeadingDialog&>(dialog);
        QTest::keyClicks(header.form().get<QLineEdit>("InFName"), "Smith");
        QTest::mouseClick(header.form().get<QPushButton>("Acept"), Qt::LeftButton);
    });
    ui::ModalDialogs::queueDriver([&pages](QDialog& dialog) {
        // If another kind of dialog turns up, the cast gives null and the count becomes -1, which
        // matches no report. Escape is sent in either case so that the modal call can return.
        auto* preview = qobject_cast<ui::PrintPreview*>(&dialog);
        pages = preview ? preview->pageCount() : -1;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// Makes a factory whose printers count every request for a save path instead of asking the user.
// The counter is held by reference and must outlive the printers.
ui::PrinterFactory previewsOnly(int& pdfsAsked) {
    return [&pdfsAsked] {
        ui::PdfHooks hooks;
        hooks.askSavePath = [&pdfsAsked](const QString&) {
            ++pdfsAsked;
            return QString();
        };
        return std::make_unique<ui::PreviewPrinter>(hooks);
    };
}

} // namespace

// Each test produces the same report twice, once through the window and its preview and once as
// text from the table tool, and compares the page counts. Settings not given to the tool have to
// match what the window starts with.
class PrintPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ui::ModalDialogs::reset();
        ui::MessageBox::reset();
    }

    void theTableReportPreviewsPageForPage_data() {
        QTest::addColumn<int>("fontChoice");
        QTest::newRow("standard font") << 0;
        QTest::newRow("Courier New") << 1;
    }

    void theTableReportPreviewsPageForPage() {
        QFETCH(int, fontChoice);
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        fixture.state.settings.printerFontChoice = static_cast<std::int16_t>(fontChoice);
        int asked = 0;
        fixture.state.printerFactory = previewsOnly(asked);
        TableWindow w(fixture.state, MortgageTablesProfile);
        w.show();
        // The term is taken over when its box loses the focus, and focus events need an active
        // window.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // 40 years of weekly payments, every payment listed.
        auto* termList = w.form().get<QComboBox>("InTerm");
        QLineEdit* term = termList->lineEdit();
        termList->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(termList->hasFocus());
        QTest::keyClicks(termList, "40");
        // Leaving the box takes the term over.
        w.form().get<QPushButton>("AddPrePay")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!termList->hasFocus());
        // Index 3 is the weekly payment, the fourth entry after monthly, semimonthly and every two
        // weeks; the tool is given the same as 1week. Forty years of it come to about 2080
        // payments.
        w.form().get<QComboBox>("FreqPmt")->setCurrentIndex(3);
        w.form().get<QRadioButton>("Option1")->click();
        w.form().get<QPushButton>("Calc4")->click();
        QCOMPARE(term->text().trimmed(), QString("40"));
        int pages = 0;
        // The click on the print button returns only after both dialogs are closed, and by then
        // the driver has filled in the page count.
        queueHeadingAndPreview(pages);
        w.form().get<QPushButton>("Ptr3")->click();
        std::vector<std::string> arguments{"--years", "40", "--frequency", "1week"};
        if (fontChoice == 1)
            arguments.insert(arguments.end(), {"--printer-font", "courier"});
        const int expected = toolReportPages(arguments);
        // Makes sure the comparison is about a long report: output without any form feed would
        // count as a single page.
        QVERIFY2(expected > 35, qPrintable(QString::number(expected)));
        QCOMPARE(pages, expected);
        QCOMPARE(asked, 0); // closed: nothing printed
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
        // No dialog appeared beyond the two that had a driver waiting.
        QCOMPARE(ui::ModalDialogs::undrivenCount(), 0);
    }

    void theComparisonReportPreviewsPageForPage() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        int asked = 0;
        fixture.state.printerFactory = previewsOnly(asked);
        ComparisonWindow w(fixture.state);
        w.show();
        auto* frequency = w.form().get<QComboBox>("FreqPmt");
        // One calculation for each frequency in the order of the list. The tool's rows below name
        // the same six in the same order, so an entry added to the list needs a row there too.
        for (int f = 0; f < frequency->count(); ++f) {
            frequency->setCurrentIndex(f);
            w.form().get<QPushButton>("Calc1")->click();
        }
        int pages = 0;
        queueHeadingAndPreview(pages);
        w.form().get<QPushButton>("Prt1")->click();
        std::vector<std::string> arguments{"compare"};
        for (const char* f :
             {"monthly", "semimonthly", "2weeks", "1week", "biweekly-acc", "weekly-acc"})
            arguments.insert(arguments.end(), {"--row", std::string("frequency=") + f});
        // Only the number of pages is compared here, not their text.
        QCOMPARE(pages, toolReportPages(arguments));
        QCOMPARE(asked, 0);
    }
};

static Register<PrintPreviewTest> registerPrintPreviewTest;

} // namespace fernmoor::test

#include "PrintPreviewTest.moc"
