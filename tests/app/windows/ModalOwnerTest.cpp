// Every kind of modal dialog run through its real loop, and, from inside
// that loop, its window closed, left by its exit button or the whole program
// ended. The window must outlive the dialog (a deletion under the loop would
// free the dialog, which lives on the window's stack as its child), and then
// close as it was asked to.
#include "WindowTestSupport.h"

#include "app/windows/GraphWindow.h"
#include "app/windows/ProgramStart.h"

#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/RecordingPrinter.h"
#include "ui/SystemPrinter.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace fernmoor::test {

namespace {

enum class Leave { Close, ExitButton, EndProgram };

QWidget* topLevel(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->isVisible())
            return w;
    }
    return nullptr;
}

void press(QWidget* window, const char* button) {
    auto* b = window->findChild<QPushButton*>(button);
    QVERIFY2(b, button);
    b->click();
}

} // namespace

class ModalOwnerTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
        ui::MessageBox::setShownForReal(true);
    }
    void cleanup() {
        ui::MessageBox::setShownForReal(false);
        QCOMPARE(ui::ModalDialogs::queuedDrivers(), 0);
        ui::ModalDialogs::reset();
    }

    void windowOutlivesItsDialog_data() {
        QTest::addColumn<QString>("menuButton");  // opens the window
        QTest::addColumn<QString>("window");      // its objectName
        QTest::addColumn<QString>("calculate");   // pressed first, when given
        QTest::addColumn<bool>("graph");          // the graph window opened over it is the one left
        QTest::addColumn<QString>("opener");      // opens the dialog
        QTest::addColumn<QString>("dialogClass"); // what runs the loop
        QTest::addColumn<bool>("pdf"); // printed to a PDF: heading first, then where to save
        QTest::addColumn<QString>("exitButton");
        QTest::addColumn<int>("leave");

        const int close = int(Leave::Close);
        const int exit = int(Leave::ExitButton);
        const int end = int(Leave::EndProgram);
        // clang-format off
        QTest::newRow("comparisons, additional payments, exit") << "CompMort" << "MortComp" << "" << false << "AddPrePay1" << "fernmoor::AdditionalPaymentsDialog" << false << "Exitbut1" << exit;
        QTest::newRow("comparisons, additional payments, end")  << "CompMort" << "MortComp" << "" << false << "AddPrePay1" << "fernmoor::AdditionalPaymentsDialog" << false << "Exitbut1" << end;
        QTest::newRow("comparisons, message box, close")        << "CompMort" << "MortComp" << "" << false << "Prt1" << "QMessageBox" << false << "Exitbut1" << close;
        QTest::newRow("comparisons, print heading, exit")       << "CompMort" << "MortComp" << "Calc1" << false << "Prt1" << "fernmoor::PrintHeadingDialog" << false << "Exitbut1" << exit;
        QTest::newRow("comparisons, PDF file dialog, exit")     << "CompMort" << "MortComp" << "Calc1" << false << "Prt1" << "QFileDialog" << true << "Exitbut1" << exit;
        QTest::newRow("mortgage tables, payment date, exit")    << "MortCalc" << "CdnMort" << "" << false << "DateNumber" << "fernmoor::PaymentDateDialog" << false << "ExitButt" << exit;
        QTest::newRow("mortgage tables, additional payments, close") << "MortCalc" << "CdnMort" << "" << false << "AddPrePay" << "fernmoor::AdditionalPaymentsDialog" << false << "ExitButt" << close;
        QTest::newRow("mortgage tables, print heading, end")    << "MortCalc" << "CdnMort" << "Calc4" << false << "Ptr3" << "fernmoor::PrintHeadingDialog" << false << "ExitButt" << end;
        QTest::newRow("loan tables, message box, exit")         << "PersonalLoans" << "Loans" << "" << false << "Ptr2" << "QMessageBox" << false << "ExitButt" << exit;
        QTest::newRow("loan tables, PDF file dialog, end")      << "PersonalLoans" << "Loans" << "Calc2" << false << "Ptr2" << "QFileDialog" << true << "ExitButt" << end;
        QTest::newRow("graph, print question, exit")            << "MortCalc" << "CdnMort" << "Calc4" << true << "Ptr" << "QMessageBox" << false << "ExitBut" << exit;
        QTest::newRow("graph, print question, close")           << "CompMort" << "MortComp" << "Calc1" << true << "Ptr" << "QMessageBox" << false << "ExitBut" << close;
        QTest::newRow("graph, print question, end")             << "MortCalc" << "CdnMort" << "Calc4" << true << "Ptr" << "QMessageBox" << false << "ExitBut" << end;
        QTest::newRow("menu, personalize, end")                 << "" << "MenuMain" << "" << false << "PtrFnt" << "fernmoor::PersonalizeDialog" << false << "EndMort" << end;
        // clang-format on
    }

    void windowOutlivesItsDialog() {
        QFETCH(QString, menuButton);
        QFETCH(QString, window);
        QFETCH(QString, calculate);
        QFETCH(bool, graph);
        QFETCH(QString, opener);
        QFETCH(QString, dialogClass);
        QFETCH(bool, pdf);
        QFETCH(QString, exitButton);
        QFETCH(int, leave);

        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        auto record = std::make_shared<ui::PrintRecord>();
        if (pdf)
            fixture.state.printerFactory = [] {
                return std::make_unique<ui::SystemPrinter>(ui::SystemPrinter::Destination::Pdf);
            };
        else
            fixture.state.printerFactory = ui::RecordingPrinter::factory(record);
        std::unique_ptr<ProgramWindows> program = StartProgram(fixture.state);
        MainMenu& menu = program->menu;

        if (!menuButton.isEmpty())
            press(&menu, menuButton.toLatin1());
        QPointer<QWidget> work = window == "MenuMain" ? &menu : topLevel(window);
        QVERIFY(work);
        if (!calculate.isEmpty())
            press(work, calculate.toLatin1());
        QPointer<QWidget> left = work;
        if (graph) {
            press(work, work->objectName() == "MortComp" ? "Graphs1" : "Graphs");
            left = GraphWindow::openWindow();
            QVERIFY(left);
            // "Continue printing?" is the box under test.
        }
        if (pdf) {
            ui::ModalDialogs::queueDriver(
                [](QDialog& dialog) { dialog.findChild<QPushButton*>("Acept")->click(); });
        }

        bool ran = false;
        bool survived = false;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            ran = true;
            QCOMPARE(QString(dialog.metaObject()->className()), dialogClass);
            switch (Leave(leave)) {
            case Leave::Close:
                left->close();
                break;
            case Leave::ExitButton:
                press(left, exitButton.toLatin1());
                break;
            case Leave::EndProgram:
                press(&menu, "EndMort");
                break;
            }
            // Whatever was posted runs now, inside the loop, deletions included.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Ending the program closes the dialog as well; its window waits.
            // The menu hides under Personalize: the program is still there.
            // The end of the program waits for the dialog as well.
            const bool stays = left == &menu ? program->background.isVisible() : left->isVisible();
            survived = left && stays && (dialog.isVisible() || Leave(leave) == Leave::EndProgram);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            if (dialog.isVisible())
                dialog.reject();
        });
        press(left, opener.toLatin1());
        QVERIFY(ran);
        QVERIFY2(survived, "the window went while its dialog ran");
        QVERIFY2(left, "the window went as soon as its dialog returned");
        QVERIFY(ui::ModalDialogs::heldBackCount() > 0);

        // Then it goes as it was asked to.
        if (Leave(leave) == Leave::EndProgram) {
            QTRY_VERIFY(!menu.isVisible());
            QTRY_VERIFY(!left || !left->isVisible());
            QVERIFY(!program->background.isVisible());
        } else {
            QTRY_VERIFY(!left);
            if (graph)
                QTRY_VERIFY(work && work->isVisible());
            else
                QTRY_VERIFY(menu.isVisible());
        }
        program.reset();
        QTest::qWait(0);
    }

    // The first payment date dialog, holding a text that is no date, is
    // closed by its frame: it closes, with no complaint about the text, and
    // the date shown before stays.
    void dateDialogWithNoDateClosesByItsFrame() {
        TestState fixture;
        std::unique_ptr<ProgramWindows> program = StartProgram(fixture.state);
        press(&program->menu, "MortCalc");
        QPointer<QWidget> tables = topLevel("CdnMort");
        QVERIFY(tables);
        const QString before = fixture.state.firstPayDate;
        bool closed = false;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            auto* date = dialog.findChild<QLineEdit*>("InDate");
            date->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(date, "1-");
            dialog.close();
            closed = !dialog.isVisible();
        });
        press(tables, "DateNumber");
        QVERIFY(closed);
        QCOMPARE(fixture.state.firstPayDate, before);
        QCOMPARE(int(ui::MessageBox::shown().size()), 0);
    }

    // A window left and opened again before its deletion came round (a
    // second menu press among the events in hand) is a new window, and
    // leaving that one brings the menu back too.
    void windowLeftAndReopenedAtOnce_data() {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("exitButton");
        QTest::newRow("mortgage tables") << "MortCalc"
                                         << "CdnMort"
                                         << "ExitButt";
        QTest::newRow("loan tables") << "PersonalLoans"
                                     << "Loans"
                                     << "ExitButt";
        QTest::newRow("comparisons") << "CompMort"
                                     << "MortComp"
                                     << "Exitbut1";
    }

    void windowLeftAndReopenedAtOnce() {
        QFETCH(QString, menuButton);
        QFETCH(QString, window);
        QFETCH(QString, exitButton);
        TestState fixture;
        std::unique_ptr<ProgramWindows> program = StartProgram(fixture.state);
        MainMenu& menu = program->menu;
        press(&menu, menuButton.toLatin1());
        QPointer<QWidget> first = topLevel(window);
        QVERIFY(first);
        press(first, exitButton.toLatin1());
        QVERIFY(menu.isVisible());
        press(&menu, menuButton.toLatin1()); // before the first window is deleted
        QPointer<QWidget> second = topLevel(window);
        QVERIFY(second);
        QVERIFY(second != first);
        QTest::qWait(0);
        QVERIFY(!first);
        QVERIFY(second && second->isVisible());
        press(second, exitButton.toLatin1());
        QVERIFY(menu.isVisible());
    }
};

static Register<ModalOwnerTest> registerModalOwnerTest;

} // namespace fernmoor::test

#include "ModalOwnerTest.moc"
