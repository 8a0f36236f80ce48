// The print header dialog: the typed heading, cancelling, and Enter moving
// to "Continue Printout" without printing.
#include "app/windows/PrintHeadingDialog.h"
#include "WindowTestSupport.h"

#include "ui/Form.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fernmoor::test {

namespace {

PrintHeadingDialog& header(QDialog& dialog) {
    return static_cast<PrintHeadingDialog&>(dialog);
}

} // namespace

class PrintHeadingDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::ModalDialogs::reset(); }

    void headingOrCancel_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("printed");
        QTest::newRow("typed heading") << "Smith residence"
                                       << "Acept"
                                       << "Smith residence" << true;
        QTest::newRow("empty heading") << ""
                                       << "Acept"
                                       << "" << true;
        QTest::newRow("cancel") << "ignored"
                                << "NAcept"
                                << "1" << false;
        QTest::newRow("heading typed as 1") << "1"
                                            << "Acept"
                                            << "1" << false;
    }

    void headingOrCancel() {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, heading);
        QFETCH(bool, printed);
        TestState fixture;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            QLineEdit* box = header(dialog).form().get<QLineEdit>("InFName");
            QVERIFY(box->text().isEmpty());
            QTest::keyClicks(box, typed);
            QTest::mouseClick(header(dialog).form().get<QPushButton>(button), Qt::LeftButton);
        });
        QCOMPARE(AskPrintHeading(fixture.state, nullptr), printed);
        QCOMPARE(fixture.state.PrintHeading, heading);
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
    }

    void closingWithoutAButtonKeepsThePreviousHeading() {
        TestState fixture;
        fixture.state.PrintHeading = "Last time";
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            QTest::keyClicks(header(dialog).form().get<QLineEdit>("InFName"), "new");
            dialog.close();
        });
        QVERIFY(AskPrintHeading(fixture.state, nullptr));
        QCOMPARE(fixture.state.PrintHeading, QString("Last time"));
    }

    void enterMovesToContinueAndASecondEnterPressesIt() {
        TestState fixture;
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QLineEdit* box = header(dialog).form().get<QLineEdit>("InFName");
            QPushButton* accept = header(dialog).form().get<QPushButton>("Acept");
            box->setFocus();
            QTest::keyClicks(box, "Heading");
            QTest::keyClick(box, Qt::Key_Return);
            QTRY_VERIFY(accept->hasFocus());
            QVERIFY(dialog.isVisible());
            QCOMPARE(box->text(), QString("Heading"));
            QTest::keyClick(accept, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        QVERIFY(AskPrintHeading(fixture.state, nullptr));
        QCOMPARE(fixture.state.PrintHeading, QString("Heading"));
    }
};

static Register<PrintHeadingDialogTest> registerNamInputTest;

} // namespace fernmoor::test

#include "PrintHeadingDialogTest.moc"
